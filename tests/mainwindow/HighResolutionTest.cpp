// The window on a screen with two device pixels to a picture pixel (QT_SCALE_FACTOR=2): the
// field's pixels shown as exact squares, the plots drawn at the screen's resolution, and the
// pictures copied and exported at their own 500 x 500 pixels.
#include "WindowTestSupport.h"

#include "OutputImage.h"
#include "PictureExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

class HighResolutionTest : public WindowTest {
protected:
    void SetUp() override
    {
        window = openWindow();
        image = window->outputImage();
        ASSERT_EQ(image->devicePixelRatioF(), 2.0);
    }
    void showPage(Page page) { window->pageControl()->setCurrentWidget(window->page(page)); }
    // What the screen shows of the image, in device pixels.
    QImage shown() const
    {
        return image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<MainWindow> window;
    OutputImage* image = nullptr;
};

// How many 2 x 2 squares of device pixels hold more than one colour: detail finer than a
// picture pixel, which no enlarged 500 x 500 bitmap has.
int finerSquares(const QImage& screen)
{
    int finer = 0;
    for (int y = 0; y + 1 < screen.height(); y += 2)
        for (int x = 0; x + 1 < screen.width(); x += 2) {
            const QRgb corner = screen.pixel(x, y);
            if (screen.pixel(x + 1, y) != corner || screen.pixel(x, y + 1) != corner
                || screen.pixel(x + 1, y + 1) != corner)
                ++finer;
        }
    return finer;
}

TEST_F(HighResolutionTest, FieldPixelsAreExactSquaresAndPlotsAreDrawnAtTheScreensResolution)
{
    for (Page page : {Page::ReceptiveField, Page::Stimulus}) {
        showPage(page);
        const QImage screen = shown();
        ASSERT_EQ(screen.size(), QSize(1000, 1000));
        const QImage picture = image->picture().convertToFormat(QImage::Format_RGB32);
        // Each model pixel is the 2 x 2 square under it, colour for colour.
        EXPECT_EQ(finerSquares(screen), 0) << static_cast<int>(page);
        EXPECT_EQ(screen.scaled(500, 500), picture) << static_cast<int>(page);
    }
    showPage(Page::PSTH);
    const QImage psth = shown();
    ASSERT_EQ(psth.size(), QSize(1000, 1000));
    // Lines one device pixel wide and text at full resolution: many squares hold two colours.
    EXPECT_GT(finerSquares(psth), 1000);
    // The picture the plot is made from stays the model's bitmap.
    EXPECT_EQ(image->picture(), window->model().PSTHBitmap);
}

TEST_F(HighResolutionTest, CopiedPicturesKeepTheirPixels)
{
    const struct {
        const char* action;
        Page page;
    } copies[] = {
        {"MenuCopyNeuronFieldImage", Page::ReceptiveField},
        {"MenuCopyStimulusImage", Page::Stimulus},
        {"MenuCopyPSTHImage", Page::PSTH},
    };
    for (const auto& copy : copies) {
        showPage(copy.page);
        window->findChild<QAction*>(QString::fromLatin1(copy.action))->trigger();
        const QImage copied = QApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(500, 500)) << copy.action;
        // Exactly what a screen of ordinary resolution copies: the page's picture.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  pictureImage(window->model(), copy.page).convertToFormat(QImage::Format_RGB32))
            << copy.action;
    }
}

}  // namespace
}  // namespace tessaly::test

// Its own main: the scale factor must be set before the application starts.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
