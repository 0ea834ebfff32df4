// tessaly-batch-pictures: the module that tessaly-batch loads when it writes images. The plots
// need fonts and therefore a GUI application, but never a display.

#include "BatchOptions.h"
#include "BatchRun.h"
#include "Model.h"
#include "PicturesModule.h"
#include "StandardErrorView.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace tessaly {
namespace {

// While the GUI application starts, Qt warns about the environment of a session without a
// desktop (no XDG_RUNTIME_DIR over ssh or in CI) although nothing is wrong for drawing into
// images; standard error stays for the tool's own messages. Critical and fatal messages pass;
// a platform the user chose keeps all of its messages.
void quietStartupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs((qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
}

class ModelPng : public PictureEncoder {
public:
    explicit ModelPng(const Model& model) : model_(model) {}

    std::optional<QByteArray> png(Page page) const override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!bitmap(page).save(&buffer, "PNG"))
            return std::nullopt;
        return bytes;
    }

private:
    const QImage& bitmap(Page page) const
    {
        switch (page) {
        case Page::ReceptiveField:
            return model_.ReceptiveFieldBitmap;
        case Page::Stimulus:
            return model_.StimulusBitmap;
        case Page::PSTH:
            return model_.PSTHBitmap;
        case Page::Experiment:
            break;
        }
        return model_.ExperimentBitmap;
    }

    const Model& model_;
};

}  // namespace
}  // namespace tessaly

extern "C" Q_DECL_EXPORT int tessalyRunBatchWithPictures(const tessaly::BatchOptions* options,
                                                         const tessaly::Parameters* parameters,
                                                         tessaly::BatchResult* result, char* programName)
{
    using namespace tessaly;
    // Without a platform chosen by the user, the offscreen one serves (ssh sessions, CI).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietStartupHandler);
    }
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);

    // The model holds several megabytes of per-pixel arrays: keep it off the stack.
    auto model = std::make_unique<Model>();
    const ModelPng pictures(*model);
    StandardErrorView view;
    *result = runBatch(*options, *parameters, view, *model, &pictures);
    return 0;
}
