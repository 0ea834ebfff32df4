// View > Colour-blind safe colours: the menu, the pictures, the colour key, the pins, every
// export and copy, and the settings file.
#include "WindowTestSupport.h"

#include "Experiment.h"
#include "OutputImage.h"
#include "PlotPainter.h"
#include "Psth.h"
#include "RecordingView.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <QtEndian>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

constexpr char PsthPageSettings[] = "[TessalyDemo]\nActivePage=3\n";

QAction* colourBlindItem(const MainWindow& window)
{
    return window.findChild<QAction*>(u"MenuColourBlindSafeColours"_s);
}

// The field, stimulus and PSTH pictures of the default parameters drawn in a palette.
std::unique_ptr<Model> computedIn(const Palette& palette)
{
    auto model = std::make_unique<Model>();
    model->palette = &palette;
    RecordingView view;
    computePSTH(*model, view);
    return model;
}

const QImage& bitmapOf(const Model& model, Page page)
{
    return page == Page::ReceptiveField ? model.ReceptiveFieldBitmap
         : page == Page::Stimulus       ? model.StimulusBitmap
                                        : model.PSTHBitmap;
}

QImage asRgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A PDF's drawing: its compressed streams inflated, where colours are set as "r g b scn" (fill)
// and "r g b SCN" (stroke).
QByteArray pdfDrawing(const QByteArray& pdf)
{
    QByteArray drawing;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream\n", at)) >= 0) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0)
            break;
        // qUncompress wants the size first; it grows its buffer when the guess is short.
        QByteArray packed(4, '\0');
        qToBigEndian<quint32>(1u << 20, packed.data());
        drawing += qUncompress(packed + pdf.mid(at, end - at));
        at = end + 9;
    }
    return drawing;
}

// The colour key's coloured squares, by their fill, and the labels' texts.
QStringList keyFills(const MainWindow& window)
{
    QStringList fills;
    for (const QFrame* frame : window.findChildren<QFrame*>()) {
        const QString style = frame->styleSheet();
        if (style.startsWith(u"background-color: "_s))
            fills.append(style.mid(18, 7));
    }
    fills.sort();
    return fills;
}

QStringList labelTexts(const MainWindow& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

using PaletteWindow = ScriptedDialogsTest;

TEST_F(PaletteWindow, ViewMenuSitsBetweenEditAndHelpWithTheItemUnchecked)
{
    auto window = openWindow();
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions())
        titles.append(menu->text());
    EXPECT_EQ(titles, (QStringList{u"&File"_s, u"&Edit"_s, u"&View"_s, u"&Help"_s}));
    QAction* item = colourBlindItem(*window);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), u"&Colour-blind safe colours"_s);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
}

// Switching redraws what the output image shows on each page, and the colour key; switching
// back gives the classic pictures byte for byte.
TEST_F(PaletteWindow, SwitchingRedrawsEveryPictureAndTheColourKey)
{
    auto window = open(PsthPageSettings);
    const auto classic = computedIn(DefaultPalette);
    const auto safe = computedIn(ColourBlindPalette);
    const QStringList classicKey = keyFills(*window);
    EXPECT_EQ(classicKey, (QStringList{u"#0000ff"_s, u"#008000"_s, u"#c0c0c0"_s, u"#ff0000"_s,
                                       u"#ffff00"_s, u"#ffffff"_s}));
    EXPECT_TRUE(labelTexts(*window).contains(u"ON field (green)"_s));

    struct State {
        bool colourBlind;
        const Model& expected;
        QStringList key;
        QStringList captions;
        const char* fieldTabTip;  // the tool tip's words for the field's colours
    };
    const State states[] = {
        {true, *safe,
         {u"#56b4e9"_s, u"#808080"_s, u"#d55e00"_s, u"#f0e442"_s, u"#f0e442"_s, u"#ffffff"_s},
         {u"ON field (sky blue)"_s, u"OFF field (vermillion)"_s, u"end of field (yellow)"_s,
          u"signal ON (yellow)"_s, u"signal OFF (gray)"_s},
         "ON zones sky blue, OFF zones vermillion, the field's edge yellow."},
        {false, *classic, classicKey,
         {u"ON field (green)"_s, u"OFF field (red)"_s, u"end of field (blue)"_s,
          u"signal ON (yellow)"_s, u"signal OFF (gray)"_s},
         "ON zones green, OFF zones red, the field's edge blue."},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.colourBlind ? "colour-blind" : "classic");
        colourBlindItem(*window)->trigger();
        EXPECT_EQ(colourBlindItem(*window)->isChecked(), state.colourBlind);
        EXPECT_EQ(window->colourBlindColours(), state.colourBlind);
        EXPECT_EQ(keyFills(*window), state.key);
        for (const QString& caption : state.captions)
            EXPECT_TRUE(labelTexts(*window).contains(caption)) << caption.toStdString();
        const int fieldTab = window->pageControl()->indexOf(window->page(Page::ReceptiveField));
        EXPECT_TRUE(window->pageControl()->tabToolTip(fieldTab).contains(QLatin1String(state.fieldTabTip)));
        for (Page page : {Page::PSTH, Page::ReceptiveField, Page::Stimulus}) {
            window->pageControl()->setCurrentWidget(window->page(page));
            EXPECT_EQ(asRgb32(window->outputImage()->picture()), asRgb32(bitmapOf(state.expected, page)))
                << static_cast<int>(page);
            EXPECT_EQ(asRgb32(bitmapOf(window->model(), page)), asRgb32(bitmapOf(state.expected, page)))
                << static_cast<int>(page);
        }
        window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    }
    EXPECT_EQ(window->undoStack().count(), 0) << "a view, not a change to undo";
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// The picture on screen follows at once, on whichever page it is switched.
TEST_F(PaletteWindow, TheShownPictureFollowsAtOnce)
{
    auto window = open(PsthPageSettings);
    const auto safe = computedIn(ColourBlindPalette);
    for (Page page : {Page::ReceptiveField, Page::Stimulus, Page::PSTH}) {
        SCOPED_TRACE(static_cast<int>(page));
        window->pageControl()->setCurrentWidget(window->page(page));
        window->usePalette(true);
        EXPECT_EQ(asRgb32(window->outputImage()->picture()), asRgb32(bitmapOf(*safe, page)));
        window->usePalette(false);
    }
}

// Every export and copy of every picture, in each file type, draws in the palette.
TEST_F(PaletteWindow, EveryExportAndCopyUsesThePalette)
{
    auto window = open(PsthPageSettings);
    colourBlindItem(*window)->trigger();
    const auto safe = computedIn(ColourBlindPalette);
    struct Command {
        const char* save;
        const char* copy;
        Page page;
        const char* classicColour;  // in the SVG's text: the classic edge or bars
        const char* classicPdfColour;  // the same in the PDF's drawing
    };
    const Command commands[] = {
        {"MenuSaveNeuronReceptiveFieldImage", "MenuCopyNeuronFieldImage", Page::ReceptiveField, "#0000ff", "0 0 1 SCN"},
        {"MenuSaveStimulusImage", "MenuCopyStimulusImage", Page::Stimulus, "#0000ff", "0 0 1 SCN"},
        {"MenuSavePSTHimage", "MenuCopyPSTHImage", Page::PSTH, "#ffff00", "1 1 0 scn"},
    };
    struct Format {
        const char* name;
        int filterIndex;
        const char* ending;
    };
    const Format bitmaps[] = {{"PNG", 1, "png"}, {"BMP", 3, "bmp"}};
    for (const Command& c : commands) {
        SCOPED_TRACE(c.save);
        const QImage expected = asRgb32(bitmapOf(*safe, c.page));
        for (const Format& f : bitmaps)
            EXPECT_EQ(asRgb32(QImage::fromData(save(*window, c.save, f.filterIndex,
                                                    u"chosen."_s + QLatin1String(f.ending)))),
                      expected)
                << f.name;
        trigger(*window, c.copy);
        EXPECT_EQ(asRgb32(QGuiApplication::clipboard()->image()), expected) << "clipboard";

        // The vector files: the field's edge or the PSTH's bars drawn in the palette's yellow.
        const QByteArray svg = save(*window, c.save, 4, u"chosen.svg"_s);
        EXPECT_TRUE(svg.contains("#f0e442")) << "SVG";
        EXPECT_FALSE(svg.contains(c.classicColour)) << "SVG";
        const QByteArray pdf = pdfDrawing(save(*window, c.save, 5, u"chosen.pdf"_s));
        EXPECT_TRUE(pdf.contains("0.941176474 0.894117653 0.258823543 ")) << "PDF";
        EXPECT_FALSE(pdf.contains(c.classicPdfColour)) << "PDF";
    }
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

TEST_F(PaletteWindow, PinsTakeThePalettesColours)
{
    auto window = open(PsthPageSettings);
    QTest::mouseClick(window->findChild<QPushButton*>(u"PinPSTHButton"_s), Qt::LeftButton);
    typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"50"_s);
    const auto pinPixels = [&window](const QColor& colour) {
        const QImage shown = window->outputImage()->picture();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixelColor(x, y) == colour;
        return count;
    };
    ASSERT_GT(pinPixels(pinColour(0)), 50);
    window->usePalette(true);
    EXPECT_GT(pinPixels(pinColour(0, ColourBlindPalette)), 50);
    EXPECT_EQ(pinPixels(pinColour(0)), 0);
}

// The settings file keeps the choice once it was changed, and a new window starts with it.
TEST_F(PaletteWindow, TheChoiceIsKeptOnlyOnceChanged)
{
    openWindow()->close();
    EXPECT_FALSE(settingsText().contains("[View]"));

    auto window = openWindow();
    colourBlindItem(*window)->trigger();
    window->close();
    EXPECT_TRUE(settingsText().contains("\n[View]\nColourBlindSafeColours=1\n"));

    auto reopened = openWindow();
    EXPECT_TRUE(colourBlindItem(*reopened)->isChecked());
    EXPECT_EQ(asRgb32(reopened->outputImage()->picture()),
              asRgb32(computedIn(ColourBlindPalette)->ReceptiveFieldBitmap));
    colourBlindItem(*reopened)->trigger();
    reopened->close();
    EXPECT_TRUE(settingsText().contains("\n[View]\nColourBlindSafeColours=0\n"));
}

}  // namespace
}  // namespace tessaly::test
