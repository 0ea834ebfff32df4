#pragma once

#include "Parameters.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// A parameter file's bytes read without Qt, by the rules the program's own loader follows: INI
// lines (a UTF-8 byte order mark skipped, CR LF or LF), section and key names compared in any
// ASCII case, the first entry of a key within its section taken, the value trimmed and read
// as a number of the key's type; a missing or unreadable value keeps the start-up default.
struct ParameterFileContent {
    Parameters parameters;
    bool holdsParameterKeys = false;  // whether any key of the table is present at all
};

ParameterFileContent readParameterFileText(std::string_view text);

// The largest parameter or settings file either edition reads. A parameter set takes about
// 600 bytes; anything beyond this is no parameter file and is refused before it is read whole.
inline constexpr std::int64_t ParameterFileSizeLimit = 1024 * 1024;

// "The file \"path\" is too large to be a Tessaly parameter file."
std::string parameterFileTooLargeMessage(std::string_view path);

}  // namespace tessaly
