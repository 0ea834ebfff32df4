/*
 * Translates between Protocol values and batch-tool names through one table, so both directions
 * use the same spellings.
 */
#include "ProtocolSettings.h"

#include <array>
#include <utility>

namespace tessaly {

namespace {

constexpr std::array<std::pair<Protocol, const char*>, 5> Names{{
    {Protocol::AreaSummation, "area-summation"},
    {Protocol::Annulus, "annulus"},
    {Protocol::PositionScan, "position"},
    {Protocol::SpatialFrequency, "spatial-frequency"},
    {Protocol::Orientation, "orientation"},
}};

}  // namespace

std::string protocolName(Protocol protocol)
{
    for (const auto& [value, name] : Names)
        if (value == protocol)
            return name;
    // An enum value that is not in the table gives an empty name.
    return {};
}

std::optional<Protocol> protocolNamed(const std::string& name)
{
    for (const auto& [value, text] : Names)
        if (name == text)
            return value;
    // Matching is exact and case-sensitive; any other name gives no protocol.
    return std::nullopt;
}

}  // namespace tessaly
