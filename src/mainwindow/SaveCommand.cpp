#include "SaveCommand.h"

#include "BusyCursor.h"
#include "FileDialogs.h"
#include "Reporter.h"

#include <QFileInfo>

namespace tessaly {

void saveFile(FileDialogs& dialogs, const QString& fileName,
              const std::function<std::optional<QString>()>& write)
{
    // A folder of that name is no file to replace: the write reports it.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isDir() && !dialogs.askReplace(fileName))
        return;
    std::optional<QString> error;
    {
        const ApplicationBusyCursor busy;
        error = write();
    }
    if (error)
        throw HandlerError(*error);
}

}  // namespace tessaly
