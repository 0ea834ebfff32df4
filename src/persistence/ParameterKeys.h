#pragma once

#include "ParameterTable.h"
#include "Result.h"

#include <QLatin1String>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessaly {

class IniDocument;

// One persisted parameter as the files spell it: a row of the parameter table with its
// section and key as Qt text. Exactly one of the two member pointers is set, the one matching
// type.
struct ParameterKey {
    QLatin1String section;
    QLatin1String key;
    ValueType type;
    double Parameters::*floatMember = nullptr;
    std::int32_t Parameters::*integerMember = nullptr;
    const ParameterRow* row = nullptr;
};

// The drawing method switch: read from the settings file, never written by the program.
inline constexpr QLatin1String GraphicsEngineSection{"LinuxGraphicsEngine"};
inline constexpr QLatin1String GraphicsEngineKey{"linux_graphics_engine"};

// Every persisted parameter, in the order in which the settings are read.
std::span<const ParameterKey> parameterKeys();

// The same keys in the order in which the settings are written: the page first.
std::vector<const ParameterKey*> settingsSaveOrder();

// The entry of a key name (any case), or nullptr.
const ParameterKey* findParameterKey(const QString& key);

// Every key of the table; a missing or unparsable value takes the start-up default.
Parameters readParameters(const IniDocument& document);

// Whether any key of the table is present in its section, whatever its value.
bool holdsParameterKeys(const IniDocument& document);

// The value as written to a file: the general number format for floats, decimal integers.
QString parameterText(const Parameters& parameters, const ParameterKey& key);
QString parameterText(const Parameters& parameters, const ParameterRow& row);

// Sets one parameter from text, for command-line overrides. An unknown key or a value that is
// no number of the key's type is an error, and the parameters stay unchanged.
Result<void> setParameter(Parameters& parameters, const QString& key, const QString& valueText);

}  // namespace tessaly
