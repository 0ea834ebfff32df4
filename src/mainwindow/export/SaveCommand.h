#pragma once

#include "Result.h"

#include <QString>

#include <functional>

namespace tessaly {

class FileDialogs;

// How every save command writes the file the user chose, fileName being the name finally
// written (its extension already set from the chosen file type):
// 1. an existing file of that name is replaced only when the user says Yes to the question;
//    No ends the command with nothing written;
// 2. write runs under the application's busy cursor;
// 3. the cursor is normal again before an error ends the command as a HandlerError, so that
//    no hourglass stands over the message box.
void saveFile(FileDialogs& dialogs, const QString& fileName,
              const std::function<Result<void>()>& write);

}  // namespace tessaly
