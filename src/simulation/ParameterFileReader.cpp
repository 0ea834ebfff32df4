/*
 * Reads parameter values from INI-style text. entriesOf splits the text into section, key and
 * value views, and readParameterFileText looks up each parameter row by section and key, ignoring
 * ASCII case, starting from the defaults. A value that fails to parse keeps its default but still
 * marks the file as holding parameter keys. The entries are views into the text passed in, so they
 * are valid only during the call.
 */
#include "ParameterFileReader.h"

#include "NumberFormat.h"
#include "ParameterTable.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only ASCII A to Z fold; names of different lengths never match.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

struct Entry {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// The entries of the file with the section each belongs to; blank, comment, binary and
// malformed lines hold none.
std::vector<Entry> entriesOf(std::string_view text)
{
    if (text.starts_with(Utf8ByteOrderMark))
        text.remove_prefix(Utf8ByteOrderMark.size());
    std::vector<Entry> entries;
    std::optional<std::string_view> section;
    while (!text.empty()) {
        // Without a line feed, the rest of the text is the last line, and removing the prefix then
        // empties the text and ends the loop.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Accepts CRLF line ends.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string_view content = trimmed(line);
        // A NUL byte anywhere skips the line as binary; ';' and '#' start a comment only as the
        // first character after spaces.
        if (content.empty() || line.find('\0') != std::string_view::npos || content.front() == ';'
            || content.front() == '#')
            continue;
        if (content.front() == '[') {
            const size_t close = content.find(']');
            // "[]" gives an empty section name, while a line starting with '[' but lacking ']'
            // leaves the previous section in force.
            if (close != std::string_view::npos && close > 0)
                section = trimmed(content.substr(1, close - 1));
            continue;
        }
        const size_t separator = line.find('=');
        if (separator == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, separator));
        // Keys before the first section header are dropped. The value is everything after the
        // first '=', so values may contain '='.
        if (!key.empty() && section)
            entries.push_back({*section, key, trimmed(line.substr(separator + 1))});
    }
    return entries;
}

const Entry* findEntry(const std::vector<Entry>& entries, std::string_view section, std::string_view key)
{
    // The first matching entry wins, so a key repeated in a file keeps its first value.
    for (const Entry& entry : entries)
        if (sameName(entry.section, section) && sameName(entry.key, key))
            return &entry;
    return nullptr;
}

}  // namespace

ParameterFileContent readParameterFileText(std::string_view text)
{
    const std::vector<Entry> entries = entriesOf(text);
    ParameterFileContent content{DefaultParameters, false};
    for (const ParameterRow* row : parametersInSettingsOrder()) {
        const Entry* entry = findEntry(entries, row->section, row->key);
        if (!entry)
            continue;
        content.holdsParameterKeys = true;
        // Float rows use the strict number parser; integer rows accept only 32-bit values, their
        // spaces already trimmed.
        if (row->type == ValueType::Float) {
            if (const std::optional<double> number = parseNumberText(entry->value))
                content.parameters.*row->number = *number;
        } else if (const std::optional<std::int32_t> number = parseIntegerText(entry->value)) {
            content.parameters.*row->integer = *number;
        }
    }
    return content;
}

std::string parameterFileTooLargeMessage(std::string_view path)
{
    return "The file \"" + std::string(path) + "\" is too large to be a Tessaly parameter file.";
}

}  // namespace tessaly
