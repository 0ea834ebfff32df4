// Vector files of the four pictures: what they are made of, their size, and that they show
// what the bitmaps show.

#include "CoreFixture.h"
#include "Experiment.h"
#include "PictureExport.h"
#include "PinList.h"
#include "Psth.h"
#include "SpikeRaster.h"
#include "Stimulus.h"
#include "SvgContent.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <map>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

// How often each element occurs in an SVG document; fails the test if it is not well-formed XML.
std::map<QString, int> svgElements(const QByteArray& svg)
{
    const test::SvgContent content = test::readSvg(svg);
    EXPECT_TRUE(content.error.isEmpty()) << content.error.toStdString();
    return content.elements;
}

// The texts of an SVG document's text elements.
QStringList svgTexts(const QByteArray& svg)
{
    return test::readSvg(svg).texts;
}

// An SVG document drawn into a bitmap of the plots' size.
QImage rendered(const QByteArray& svg)
{
    QImage image(Model::FieldWidth, Model::FieldHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The mean colour of each pixel's 3 x 3 neighbourhood: an antialiased rendering and the
// bitmap's hard pixels then differ only where the drawing itself differs.
std::vector<QColor> blurred(const QImage& image)
{
    std::vector<QColor> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.valid(x + dx, y + dy)) {
                        const QColor c = image.pixelColor(x + dx, y + dy);
                        r += c.red(), g += c.green(), b += c.blue(), ++n;
                    }
            result.emplace_back(r / n, g / n, b / n);
        }
    return result;
}

// Of the pixels where either picture has something drawn (not white), the share that both
// show in nearly the same colour.
double drawnAlike(const QImage& rendering, const QImage& bitmap)
{
    const std::vector<QColor> a = blurred(rendering);
    const std::vector<QColor> b = blurred(bitmap);
    int drawn = 0;
    int alike = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == QColor(Qt::white) && b[i] == QColor(Qt::white))
            continue;
        ++drawn;
        alike += std::abs(a[i].red() - b[i].red()) + std::abs(a[i].green() - b[i].green())
                     + std::abs(a[i].blue() - b[i].blue()) <= 120;
    }
    return double(alike) / drawn;
}

class VectorFiles : public CoreTest, public testing::WithParamInterface<Page> {
protected:
    void SetUp() override
    {
        computePSTH(*model, view);
        HeadlessRadiusBar bar(*model);
        runVariableRadiusExperiment(*model, view, bar);
    }
    static bool isPlot(Page page) { return page == Page::PSTH || page == Page::Experiment; }
};

TEST_P(VectorFiles, SvgIsVectorDrawingOverAtMostOneLosslessImage)
{
    const Page page = GetParam();
    const QByteArray svg = pictureSvg(*model, page);
    std::map<QString, int> elements = svgElements(svg);
    EXPECT_GT(elements[u"path"_s], 0);
    EXPECT_GT(elements[u"text"_s], 0);  // the labels, or the scale bar's
    EXPECT_EQ(elements[u"image"_s], isPlot(page) ? 0 : 1);
    if (!isPlot(page)) {
        EXPECT_TRUE(svg.contains("xlink:href=\"data:image/png;base64,"));
    }
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 500 500\""));
}

TEST_P(VectorFiles, PdfHoldsAnImageObjectOnlyForThePixelPictures)
{
    const Page page = GetParam();
    const QByteArray pdf = picturePdf(*model, page);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Subtype /Image"), isPlot(page) ? 0 : 1);
    // Lossless: never the JPEG filter.
    EXPECT_FALSE(pdf.contains("/DCTDecode"));
    // 500 px at 96 per inch.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 375.000000 375.000000]"));
}

TEST_P(VectorFiles, SvgShowsWhatTheBitmapShows)
{
    const Page page = GetParam();
    const QImage& bitmap = page == Page::ReceptiveField ? model->ReceptiveFieldBitmap
                         : page == Page::Stimulus       ? model->StimulusBitmap
                         : page == Page::PSTH           ? model->PSTHBitmap
                                                        : model->ExperimentBitmap;
    // Antialiased edges and the overlays' strokes differ; the drawing itself does not (a plot
    // shifted by three pixels scores below 0.85).
    EXPECT_GT(drawnAlike(rendered(pictureSvg(*model, page)), bitmap), 0.95);
}

std::string testName(const testing::TestParamInfo<Page>& info)
{
    return pageName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Pages, VectorFiles,
                         testing::Values(Page::ReceptiveField, Page::Stimulus, Page::PSTH, Page::Experiment),
                         testName);

using VectorPlots = CoreTest;

TEST_F(VectorPlots, LabelsAreText)
{
    computePSTH(*model, view);
    const QStringList psthTexts = svgTexts(pictureSvg(*model, Page::PSTH));
    for (const char* label : {"0", "58.65", "117.29"})
        EXPECT_TRUE(psthTexts.contains(QLatin1String(label))) << label;
    HeadlessRadiusBar bar(*model);
    runVariableRadiusExperiment(*model, view, bar);
    EXPECT_TRUE(svgTexts(pictureSvg(*model, Page::Experiment)).contains(u"106"_s));
    EXPECT_TRUE(svgTexts(pictureSvg(*model, Page::Stimulus)).contains(u"100 px"_s));
}

TEST_F(VectorPlots, DrawTheCurveTheBitmapShowsAfterTheStateMovedOn)
{
    computePSTH(*model, view);
    const QByteArray plotted = pictureSvg(*model, Page::PSTH);
    // The run leaves the PSTH of its last radius in PSTHValues and its stimulus in the
    // parameters; the PSTH plot still shows the one computed before.
    HeadlessRadiusBar bar(*model);
    runVariableRadiusExperiment(*model, view, bar);
    ASSERT_NE(psthCurveOf(*model).values, model->drawnFrom.psth->values);
    EXPECT_EQ(pictureSvg(*model, Page::PSTH), plotted);
}

TEST_F(VectorPlots, ABlankPlotIsABlankPage)
{
    computePSTH(*model, view);
    parameters().RadiusOfStimulus = 20;
    buildStimulus(*model, view);  // blanks the PSTH plot
    const std::map<QString, int> elements = svgElements(pictureSvg(*model, Page::PSTH));
    EXPECT_EQ(elements.count(u"path"_s), 0u);
    EXPECT_EQ(elements.count(u"text"_s), 0u);
    EXPECT_EQ(rendered(pictureSvg(*model, Page::PSTH)).pixelColor(250, 250), QColor(Qt::white));
    // Before the first run the experiment plot is as blank.
    EXPECT_EQ(svgElements(pictureSvg(*model, Page::Experiment)).count(u"path"_s), 0u);
}

TEST_F(VectorPlots, RasterInEveryFormShowsWhatTheBitmapShows)
{
    computePSTH(*model, view);
    const std::vector<SpikeTrain> trains = drawSpikeTrains(*model, 20, 3, DefaultMsPerUnit);
    const double timeScale = parameters().TimeScale * DefaultMsPerUnit;  // a bin's ms
    const QImage withRaster = psthPlotWithRaster(model->PSTHBitmap, trains, timeScale);
    EXPECT_EQ(pictureImage(*model, Page::PSTH, {}, trains), withRaster);
    // On another clock the same trains stand at other bins: the picture follows the clock.
    EXPECT_EQ(pictureImage(*model, Page::PSTH, {}, trains, 1.0),
              psthPlotWithRaster(model->PSTHBitmap, trains, parameters().TimeScale));

    // Over pinned curves the ticks go on the pinned picture, as they go on the bitmap.
    PinList pins;
    parameters().RadiusOfStimulus = 60;
    computePSTH(*model, view);
    ASSERT_FALSE(pins.add(*model->drawnFrom.psth));
    parameters().RadiusOfStimulus = 36;
    computePSTH(*model, view);
    EXPECT_EQ(pictureImage(*model, Page::PSTH, pins.pins(), trains),
              psthPlotWithRaster(pictureImage(*model, Page::PSTH, pins.pins()), trains, timeScale));

    // The file: ticks and label as on the bitmap, the curve in front of the ticks.
    const QByteArray svg = pictureSvg(*model, Page::PSTH, {}, trains);
    EXPECT_TRUE(svgTexts(svg).contains(u"20 trials"_s));
    const QImage rendering = rendered(svg);
    EXPECT_GT(drawnAlike(rendering, withRaster), 0.95);
    // Trial k's ticks: rows 40 + 6 (k - 1) to 4 rows below, at x = 35 + the spike's bin.
    const QImage plain = rendered(pictureSvg(*model, Page::PSTH));
    int ticks = 0, ticksShown = 0, underDark = 0, darkInFront = 0;
    for (int k = 1; k <= 20; ++k)
        for (double t : trains[static_cast<size_t>(k - 1)])
            for (int y = 40 + 6 * (k - 1); y < 44 + 6 * (k - 1); ++y) {
                const int x = 35 + static_cast<int>(std::floor(t / timeScale));
                const QColor shown = rendering.pixelColor(x, y);
                ++ticks;
                if (qGray(plain.pixel(x, y)) < 100) {
                    // The curve, an axis or a label lies here, mostly covering the pixel: it
                    // stays in front (a tick in front would leave it bright blue).
                    ++underDark;
                    darkInFront += shown.blue() < 120;
                } else if (qGray(plain.pixel(x, y)) > 200) {
                    ticksShown += shown.blue() > 200 && shown.red() < 60;
                }
            }
    ASSERT_GT(ticks, 100);
    EXPECT_GT(ticksShown, ticks / 2);
    ASSERT_GT(underDark, 0);
    EXPECT_EQ(darkInFront, underDark);
    EXPECT_TRUE(picturePdf(*model, Page::PSTH, {}, trains).startsWith("%PDF-"));

    // No raster on a blank plot: there is no PSTH to draw the trains from.
    parameters().RadiusOfStimulus = 20;
    buildStimulus(*model, view);
    EXPECT_EQ(pictureImage(*model, Page::PSTH, {}, trains), model->PSTHBitmap);
}

}  // namespace
}  // namespace tessaly
