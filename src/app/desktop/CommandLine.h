#pragma once

#include "Result.h"

#include <QString>
#include <QtCore/qcontainerfwd.h>

#include <optional>

namespace tessaly {

// The application's name and version, as --version, the platform and the desktop see them.
void nameApplication();

// --help and --version, answered before the application object exists, so that neither
// needs a display: prints the text and gives the exit status. Nothing for any other command
// line, which the application checks once Qt has taken its own options.
std::optional<int> answerInformationOptions(int argc, char** argv);

// The arguments left once Qt has taken its own options (-platform, -style, ...): the session
// file to open (empty: none), or a failure naming the first argument the program does not
// take.
Result<QString> checkArguments(const QStringList& arguments);

}  // namespace tessaly
