#include "SaveCommand.h"

#include "BusyCursor.h"
#include "FileDialogs.h"
#include "Reporter.h"

#include <QFileInfo>

namespace tessaly {

void saveFile(FileDialogs& dialogs, const QString& fileName,
              const std::function<Result<void>()>& write)
{
    // A folder of that name is no file to replace: the write reports it.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isDir() && !dialogs.askReplace(fileName))
        return;
    const Result<void> written = [&] {
        const ApplicationBusyCursor busy;
        return write();
    }();
    if (!written)
        throw HandlerError(written.error());
}

}  // namespace tessaly
