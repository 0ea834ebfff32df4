// tessaly-batch-pictures: the module that tessaly-batch loads when it writes images. The plots
// need fonts and therefore a GUI application, but never a display.

#include "BatchOptions.h"
#include "BatchRun.h"
#include "Model.h"
#include "PictureExport.h"
#include "PicturesModule.h"
#include "StandardErrorView.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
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

class ModelImages : public PictureEncoder {
public:
    // rasterSeed: the seed of the trains drawn over the PSTH, which its picture records.
    ModelImages(const Model& model, std::uint64_t rasterSeed) : model_(model), source_{rasterSeed, {}} {}

    std::optional<QByteArray> encode(Page page, ImageFormat format) const override
    {
        return encoded(page, format, {}, DefaultMsPerUnit);
    }

    std::optional<QByteArray> encodeRaster(std::span<const SpikeTrain> trains, double msPerUnit,
                                           ImageFormat format) const override
    {
        return encoded(Page::PSTH, format, trains, msPerUnit);
    }

private:
    std::optional<QByteArray> encoded(Page page, ImageFormat format,
                                      std::span<const SpikeTrain> raster, double msPerUnit) const
    {
        const PictureFormatRow& row = pictureFormatRow(format);
        if (row.vector)
            return vectorPicture(model_, page, format, {}, raster, msPerUnit, source_);
        return encodedBitmap(pictureImage(model_, page, {}, raster, msPerUnit), row.bitmapEncoder);
    }

    static std::optional<QByteArray> encodedBitmap(const QImage& image, const char* encoder)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, encoder))
            return std::nullopt;
        return bytes;
    }

    const Model& model_;
    const PictureSource source_;
};

// Runs the drawing inside a QGuiApplication, made for the plots' text.
template <class Drawing>
void withGuiApplication(char* programName, Drawing draw)
{
    // Without a platform chosen by the user, the offscreen one serves (ssh sessions, CI).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietStartupHandler);
    }
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    draw();
}

}  // namespace
}  // namespace tessaly

extern "C" Q_DECL_EXPORT int tessalyRunBatchWithPictures(const tessaly::BatchOptions* options,
                                                         const tessaly::Parameters* parameters,
                                                         tessaly::BatchResult* result, char* programName)
{
    using namespace tessaly;
    withGuiApplication(programName, [&] {
        // The model holds several megabytes of per-pixel arrays: keep it off the stack.
        auto model = std::make_unique<Model>();
        if (options->colourBlindColours)
            model->palette = &ColourBlindPalette;
        const ModelImages pictures(*model, options->seed);
        StandardErrorView view;
        *result = runBatch(*options, *parameters, view, *model, &pictures);
    });
    return 0;
}

extern "C" Q_DECL_EXPORT int tessalyDrawPictures(const tessaly::Parameters* parameters,
                                                 unsigned char* pixels)
{
    using namespace tessaly;
    static char programName[] = "tessaly";
    bool sizesFit = true;
    withGuiApplication(programName, [&] {
        auto model = std::make_unique<Model>();
        StandardErrorView view;
        const auto copy = [&](Page page, int slot) {
            const QImage image = pictureImage(*model, page, {}, {}, DefaultMsPerUnit)
                                     .convertToFormat(QImage::Format_RGB888);
            if (image.width() != PictureSide || image.height() != PictureSide) {
                sizesFit = false;
                return;
            }
            constexpr size_t rowBytes = 3 * PictureSide;
            unsigned char* picture = pixels + size_t(slot) * rowBytes * PictureSide;
            for (int y = 0; y < PictureSide; ++y)
                std::memcpy(picture + size_t(y) * rowBytes, image.constScanLine(y), rowBytes);
        };
        computeDisplayPSTH(*model, *parameters, view);
        copy(Page::ReceptiveField, 0);
        copy(Page::Stimulus, 1);
        copy(Page::PSTH, 2);
        runExperiment(*model, view);
        copy(Page::Experiment, 3);
    });
    return sizesFit ? 0 : 1;
}
