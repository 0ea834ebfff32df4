/*
 * Finds the picture module beside the running program or in the TESSALY_PICTURES_MODULE_DIR folder
 * below it, loads it with dlopen, and calls its batch entry point, which fills the BatchResult.
 * The program's folder comes from /proc/self/exe.
 */
#include "PicturesModule.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace tessaly {

BatchResult runBatchWithPictures(const BatchOptions& options, const Parameters& parameters,
                                 char* programName)
{
    const QDir programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QStringList candidates{
        programFolder.filePath(QLatin1String(PicturesModuleFileName)),
        programFolder.filePath(QStringLiteral(TESSALY_PICTURES_MODULE_DIR "/")
                               + QLatin1String(PicturesModuleFileName)),
    };
    QString reasons;
    // A candidate that does not exist is skipped silently. One that exists but fails to load, or
    // lacks the symbol, adds dlerror's text to the reasons.
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Kept loaded until the process ends: the QGuiApplication it made lives that long.
        void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        const auto run = module ? reinterpret_cast<RunBatchWithPictures>(
                                      dlsym(module, RunBatchWithPicturesSymbol))
                                : nullptr;
        if (run) {
            // Starts as an empty summary; the module's entry point overwrites it with runBatch's
            // result.
            BatchResult result = QString();
            run(&options, &parameters, &result, programName);
            return result;
        }
        reasons += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(dlerror()));
    }
    return Failure{QStringLiteral("Cannot draw the images: %1 was not found or not loaded beside "
                                  "the program or in %2%3")
                       .arg(QLatin1String(PicturesModuleFileName),
                            QDir::cleanPath(programFolder.filePath(
                                QStringLiteral(TESSALY_PICTURES_MODULE_DIR))),
                            reasons)};
}

}  // namespace tessaly
