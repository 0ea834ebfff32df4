#pragma once

#include <QString>

#include <string>

namespace tessaly {

// A core message (UTF-8) as the window and the batch tool show it.
inline QString qtText(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace tessaly
