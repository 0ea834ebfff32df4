// The experiment's results, the vector image files, pinned curves and copying from the grids,
// as the user reaches them: menu commands and buttons, the dialogs answering from a script.
#include "WindowTestSupport.h"

#include "ExportText.h"
#include "GridCopy.h"
#include "OutputImage.h"
#include "PlotPainter.h"
#include "ScriptedFileDialogs.h"
#include "SvgContent.h"
#include "TrackBar.h"
#include "ValueGrid.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Parameter #2 of 1 gives a receptive field of radius 17: a sweep of 17 radii.
constexpr char SmallNeuronSettings[] = "[TessalyDemo]\nActivePage=4\n[ReceptiveField]\nParameter2=1\n";
// Page 3 is the PSTH page, as the settings-file load test in the file commands shows: ActivePage=3
// brings up Page::PSTH.
constexpr char PsthPageSettings[] = "[TessalyDemo]\nActivePage=3\n";

// The four experiment menu commands, checked together because they are enabled and disabled as one
// group along with the experiment's pin button.
const char* const ExperimentCommands[] = {"MenuSaveExperimentImage", "MenuSaveExperimentData",
                                          "MenuCopyExperimentImage", "MenuCopyExperimentData"};

// Adds lookup and click helpers by object name to the scripted-dialog fixture; its open, save,
// trigger, typeAndReturn, dialogs, reporter and folder members come from ScriptedDialogsTest.
class ExportTest : public ScriptedDialogsTest {
protected:
    // Looks up a child of the window by its object name and throws if none has that name, so every
    // caller can dereference the result without a null check.
    template <class Child>
    static Child* child(const MainWindow& window, const char* name)
    {
        auto* found = window.findChild<Child*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return found;
    }
    static QAction* action(const MainWindow& window, const char* name)
    {
        return child<QAction>(window, name);
    }
    static QPushButton* button(const MainWindow& window, const char* name)
    {
        return child<QPushButton>(window, name);
    }
    // Asserts that the button is enabled before clicking, because a mouse click on a disabled
    // button would be ignored without any sign.
    static void click(const MainWindow& window, const char* name)
    {
        QPushButton* target = button(window, name);
        ASSERT_TRUE(target->isEnabled()) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }
    static void runExperiment(const MainWindow& window)
    {
        click(window, "CircularStimulusOfVariableRadiusExperimentButton");
    }

    // The plot with its pins as an SVG file: the legend's texts are in it as text.
    QByteArray svgOf(const MainWindow& window, const char* command)
    {
        // Filter 4 is the SVG entry of the image save filter (PNG, JPG, BMP, SVG, PDF, counted
        // from 1), so the file is written as SVG whatever its chosen name.
        return save(window, command, 4, u"chosen.svg"_s);
    }
};

// Parses an SVG and records any parse error as a test failure, then returns the content anyway so
// the caller's checks still run.
SvgContent svgContent(const QByteArray& svg)
{
    SvgContent content = readSvg(svg);
    EXPECT_TRUE(content.error.isEmpty()) << content.error.toStdString();
    return content;
}

// Counts the pixels whose colour is exactly the given one, visiting every pixel; each comparison
// adds its bool as 0 or 1.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// The experiment's commands

TEST_F(ExportTest, ExperimentCommandsAndPinWaitForARunToHaveEnded)
{
    // The small receptive field keeps the experiment short: 17 radii, so the run ends quickly and
    // the check can fire in the middle of it.
    auto window = open(SmallNeuronSettings);
    // Checks all four experiment commands and the experiment pin button against a single expected
    // state, since they switch together.
    auto allExperimentItems = [&](bool enabled) {
        for (const char* name : ExperimentCommands)
            EXPECT_EQ(action(*window, name)->isEnabled(), enabled) << name;
        EXPECT_EQ(button(*window, "PinExperimentButton")->isEnabled(), enabled);
    };
    // Before any run there are no experiment results, so none of them can be used. The PSTH pin
    // does not depend on a run.
    allExperimentItems(false);
    EXPECT_FALSE(button(*window, "ClearExperimentPinsButton")->isEnabled());
    EXPECT_TRUE(button(*window, "PinPSTHButton")->isEnabled());

    // Checked in the pause after radius 3, as a user's look at the menus would be.
    bool checked = false;
    // The radius bar moves once for each radius of the sweep, which gives a hook into the middle
    // of the run.
    auto* radiusBar = window->findChild<TrackBar*>(u"RadiusOfStimulusTrackBar"_s);
    ASSERT_TRUE(radiusBar);
    QObject::connect(radiusBar, &TrackBar::positionChanged, window.get(), [&](int position) {
        // The flag makes the check fire once, on the first time the bar reaches 3, even if the bar
        // returns to 3 later.
        if (position != 3 || checked)
            return;
        checked = true;
        // Queued with a zero delay so that the check runs from the event loop during the run's
        // pause, after the position handler has returned, as a user's look would.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(window->experimentRunning());
            allExperimentItems(false);
            EXPECT_FALSE(button(*window, "PinPSTHButton")->isEnabled());
        });
    });
    // The click returns only once the run has ended, which is why checked can be asserted straight
    // afterwards.
    runExperiment(*window);
    ASSERT_TRUE(checked);
    // After the run every experiment command and both pin buttons are back on.
    allExperimentItems(true);
    EXPECT_TRUE(button(*window, "PinPSTHButton")->isEnabled());
}

TEST_F(ExportTest, SavedExperimentDataReadsBackToTheRunsValues)
{
    auto window = open(SmallNeuronSettings);
    runExperiment(*window);
    // ExperimentValues is indexed by radius, so values[row] is the value for radius row. Index 0
    // is never compared.
    const std::vector<double>& values = window->model().ExperimentValues;
    const ValueTable& table = *window->experimentTable();

    const QByteArray csv = save(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s);
    // The save dialog was offered only the CSV filter, in the classic "description|pattern|" form.
    EXPECT_EQ(dialogs.saveFilters.constLast(), u"CSV file (*.csv)|*.csv|"_s);
    const QList<QByteArray> lines = csv.split('\n');
    // At least a heading and the empty piece that follows the final line feed.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), "radius,average_spike_frequency");
    EXPECT_EQ(lines.back(), "");  // every line ends with its line feed
    // One line for each row the table shows, radius 1 up to 16 for a field of radius 17.
    int tableRows = 0;
    // Counts the table's rows by reading cells until the first empty one. cellText row 1 is the
    // first data row.
    while (!table.cellText(tableRows + 1, 0).isEmpty())
        ++tableRows;
    EXPECT_EQ(tableRows, 16);
    // Heading, 16 data rows and the empty piece after the last line feed: 18 pieces.
    ASSERT_EQ(lines.size(), tableRows + 2);
    for (int row = 1; row <= tableRows; ++row) {
        const QList<QByteArray> cells = lines[row].split(',');
        ASSERT_EQ(cells.size(), 2) << lines[row].toStdString();
        EXPECT_EQ(cells[0].toInt(), row);
        bool ok = false;
        // An exact double comparison, so the text must carry enough digits to read back to the
        // very same value.
        EXPECT_EQ(cells[1].toDouble(&ok), values[size_t(row)]) << lines[row].toStdString();
        EXPECT_TRUE(ok);
        EXPECT_EQ(table.cellText(row, 0), QString::fromLatin1(cells[0]));
    }

    // The clipboard has the same rows with a tab between the columns.
    trigger(*window, "MenuCopyExperimentData");
    // The clipboard text is the file's text with each comma replaced by a tab, line feeds
    // included.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(csv).replace(u',', u'\t'));
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// Vector files

TEST_F(ExportTest, SvgAndPdfFilesDrawThePlotsAsPathsAndEmbedOnlyTheFieldPictures)
{
    // Each case pairs an export command with whether its picture is a plot, drawn as vectors, or a
    // field picture, embedded as a single raster.
    struct Case {
        const char* command;
        bool plot;  // drawn as paths and text; otherwise one embedded picture
    };
    const Case cases[] = {{"MenuSavePSTHimage", true},
                          {"MenuSaveExperimentImage", true},
                          {"MenuSaveNeuronReceptiveFieldImage", false},
                          {"MenuSaveStimulusImage", false}};
    auto window = open(SmallNeuronSettings);
    runExperiment(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const SvgContent svg = svgContent(save(*window, c.command, 4, u"chosen.svg"_s));
        // Every file draws paths, even the field pictures. Only the image count tells the two
        // kinds apart.
        EXPECT_GT(svg.count(u"path"_s), 0);
        EXPECT_EQ(svg.count(u"image"_s), c.plot ? 0 : 1);

        const QByteArray pdf = save(*window, c.command, 5, u"chosen.pdf"_s);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // In the PDF an embedded raster shows up as an image object. The plots must have none.
        EXPECT_EQ(pdf.contains("/Subtype /Image"), !c.plot);
    }
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

// Where the window's vector files came from: the plot's parameters, and the raster's seed
// while the raster is drawn; the same text the batch tool writes for the same picture.
TEST_F(ExportTest, VectorFilesRecordTheParametersAndTheRastersSeed)
{
    auto window = open(PsthPageSettings);
    // With the raster hidden, the metadata holds the parameters, TimeScale among them, but no Seed
    // line.
    const QByteArray plain = svgOf(*window, "MenuSavePSTHimage");
    EXPECT_TRUE(plain.contains("<metadata>Tessaly "));
    EXPECT_TRUE(plain.contains("\nTimeScale=" + QByteArray::number(window->model().parameters.TimeScale) + '\n'));
    EXPECT_FALSE(plain.contains("\nSeed="));

    // Showing the raster and setting its seed adds a Seed line as the last line of the metadata.
    child<QCheckBox>(*window, "ShowSpikeRasterCheckBox")->setChecked(true);
    child<QSpinBox>(*window, "SpikeSeedSpinBox")->setValue(9);
    EXPECT_TRUE(svgOf(*window, "MenuSavePSTHimage").contains("\nSeed=9\n</metadata>"));
    const QByteArray pdf = save(*window, "MenuSavePSTHimage", 5, u"chosen.pdf"_s);
    // In the PDF the same text is a string whose newlines are written as backslash-n escapes, and
    // the Keywords entry follows it.
    EXPECT_TRUE(pdf.contains("\\nSeed=9\\n)\n/Keywords (Tessaly "));
}

TEST_F(ExportTest, AVectorFileReplacesOnlyAfterAskingAboutItsFinalName)
{
    auto window = open(PsthPageSettings);
    // Both the chosen name and the name that will really be written exist beforehand, each holding
    // "old".
    for (const QString& name : {u"plot.png"_s, u"plot.pdf"_s}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    dialogs.replaceAnswer = false;
    // plot.png is chosen with filter 5, PDF, so the file written is plot.pdf. Only that name is
    // asked about.
    dialogs.nextSave = ChosenFile{folder.filePath(u"plot.png"_s), 5};
    trigger(*window, "MenuSavePSTHimage");
    EXPECT_EQ(dialogs.replaceQuestions, QStringList{folder.filePath(u"plot.pdf"_s)});
    QFile kept(folder.filePath(u"plot.pdf"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The answer was No, so the PDF keeps its old content.
    EXPECT_EQ(kept.readAll(), "old");
}

// Pins

TEST_F(ExportTest, PinnedPsthsAreDrawnNamedAndExportedUntilCleared)
{
    auto window = open(PsthPageSettings);
    const Model& model = window->model();
    // A reference to the window's picture, so each later check reads the picture as it is redrawn.
    const QImage& shown = window->outputImage()->picture();
    EXPECT_FALSE(button(*window, "ClearPSTHPinsButton")->isEnabled());

    // The first pin holds the current set. The second holds spontaneous activity 50. After that
    // the time scale changes to 0.5, so the current set differs from both pins.
    click(*window, "PinPSTHButton");
    typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"50"_s);
    click(*window, "PinPSTHButton");
    typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.5"_s);
    EXPECT_TRUE(button(*window, "ClearPSTHPinsButton")->isEnabled());

    // Each pin in its own colour on the window's copy; the model's bitmap has none of them.
    for (const QColor& colour : {pinColour(0), pinColour(1)}) {
        EXPECT_GT(pixelsOf(shown, colour), 50) << colour.name().toStdString();
        EXPECT_EQ(pixelsOf(model.PSTHBitmap, colour), 0) << colour.name().toStdString();
    }
    // The legend names what differs from the current set.
    const SvgContent svg = svgContent(svgOf(*window, "MenuSavePSTHimage"));
    // The first pin differs from the current set in two parameters and the second only in the time
    // scale, so their entries are "Spontaneous activity 30, Time scale 0.3" and "Time scale 0.3".
    for (const QString& entry : {u"Current"_s, u"Spontaneous activity 30, Time scale 0.3"_s,
                                 u"Time scale 0.3"_s})
        EXPECT_TRUE(svg.texts.contains(entry)) << entry.toStdString();
    EXPECT_EQ(svg.count(u"image"_s), 0);

    // The bitmap exports are the window's picture.
    EXPECT_EQ(QImage::fromData(save(*window, "MenuSavePSTHimage", 1, u"chosen.png"_s))
                  .convertToFormat(shown.format()),
              shown);
    // The clipboard copy is the window's picture too, pins included.
    trigger(*window, "MenuCopyPSTHImage");
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(shown.format()), shown);

    // They stay through a page change and back.
    window->pageControl()->setCurrentWidget(window->page(Page::ReceptiveField));
    // Leaving the PSTH page and coming back must redraw the pins.
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    EXPECT_GT(pixelsOf(shown, pinColour(1)), 50);

    click(*window, "ClearPSTHPinsButton");
    // With the pins cleared, the window shows exactly the model's bitmap again.
    EXPECT_EQ(shown, model.PSTHBitmap);
    EXPECT_FALSE(button(*window, "ClearPSTHPinsButton")->isEnabled());
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

TEST_F(ExportTest, ANinthPinReplacesTheOldestAndTheStatusBarSaysSo)
{
    auto window = open(PsthPageSettings);
    // Nine pins with activities 10 to 90. The status bar is checked before each click, so it stays
    // empty through the first eight pins and the message comes only with the ninth.
    for (int activity = 10; activity <= 90; activity += 10) {
        typeAndReturn(*window, u"SpontaneousActivityEdit"_s, QString::number(activity));
        EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
        click(*window, "PinPSTHButton");
    }
    EXPECT_EQ(window->statusBar()->currentMessage(),
              u"At most 8 curves can be pinned: the oldest pin was replaced."_s);
    // Moving to 95 makes the current set differ from every pin, so each pin gets its own legend
    // entry.
    typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"95"_s);
    const QStringList legend = svgContent(svgOf(*window, "MenuSavePSTHimage")).texts;
    // The pin for 10 was the oldest and is gone. The pins for 20 to 90 remain.
    EXPECT_FALSE(legend.contains(u"Spontaneous activity 10"_s));
    for (int activity = 20; activity <= 90; activity += 10)
        EXPECT_TRUE(legend.contains(u"Spontaneous activity "_s + QString::number(activity)))
            << activity;
}

// Pins are the view's, not parameters: undo and redo leave them, and every picture the window
// puts back or draws over the PSTH plot (the range markers) carries them.
TEST_F(ExportTest, PsthPinsStayThroughUndoRedoAndUnderTheRangeMarkers)
{
    auto window = open(PsthPageSettings);
    const QImage& shown = window->outputImage()->picture();
    click(*window, "PinPSTHButton");
    typeAndReturn(*window, u"SpontaneousActivityEdit"_s, u"50"_s);
    ASSERT_GT(pixelsOf(shown, pinColour(0)), 50);

    // Undo takes spontaneous activity back from 50, but the pin and the clear button stay.
    trigger(*window, "MenuUndo");
    EXPECT_GT(pixelsOf(shown, pinColour(0)), 50);
    EXPECT_TRUE(button(*window, "ClearPSTHPinsButton")->isEnabled());
    trigger(*window, "MenuRedo");
    EXPECT_GT(pixelsOf(shown, pinColour(0)), 50);

    // The range markers on the experiment page stand on the PSTH plot with its pins.
    window->pageControl()->setCurrentWidget(window->page(Page::Experiment));
    // The begin marker of the averaging range is moved one step with the keyboard, which draws the
    // range markers over the PSTH plot.
    TrackBar* begin = trackBarOf(*window, u"PSTHbeginLabeledEdit"_s);
    begin->setFocus();
    QTest::keyClick(begin, Qt::Key_Right);
    // A black pixel just right of the plot's origin shows that a range marker is drawn.
    ASSERT_EQ(shown.pixelColor(Model::PlotOrigin + 1, 250), QColor(Qt::black));
    EXPECT_GT(pixelsOf(shown, pinColour(0)), 50);
    // Undo and redo of the marker step must put back a picture that still has both the marker and
    // the pin.
    trigger(*window, "MenuUndo");
    trigger(*window, "MenuRedo");
    EXPECT_EQ(shown.pixelColor(Model::PlotOrigin + 1, 250), QColor(Qt::black));
    EXPECT_GT(pixelsOf(shown, pinColour(0)), 50);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

TEST_F(ExportTest, ExperimentPinsStayThroughALaterRun)
{
    auto window = open(SmallNeuronSettings);
    runExperiment(*window);
    click(*window, "PinExperimentButton");
    // The pin holds the first run's distance to soma of 18. Changing it to 25 makes the legend
    // name the pin "Distance to soma 18".
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"25"_s);
    window->pageControl()->setCurrentWidget(window->page(Page::Experiment));
    runExperiment(*window);

    const QImage& shown = window->outputImage()->picture();
    EXPECT_GT(pixelsOf(shown, pinColour(0)), 20);
    // The pin is drawn only on the window's copy. The model's experiment bitmap stays free of it.
    EXPECT_EQ(pixelsOf(window->model().ExperimentBitmap, pinColour(0)), 0);
    trigger(*window, "MenuCopyExperimentImage");
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(shown.format()), shown);
    EXPECT_TRUE(svgContent(svgOf(*window, "MenuSaveExperimentImage"))
                    .texts.contains(u"Distance to soma 18"_s));
}

// Grids

TEST(GridCopy, SelectedCellsKeepTheirColumnsUnderTheHeadings)
{
    // A five-row table. The expected texts below show data row 1 holding time 1 with 1.5 and data
    // row 5 left empty.
    ValueTable table(u"Time"_s, u"Spike frequency"_s, 5);
    table.fill({0.0, 1.5, 2.25, 3.0, 4.0}, 1, 4);
    // Converts a 1-based data row to the model row, since model row 0 is the first data row.
    auto cell = [&](int dataRow, int column) { return table.index(dataRow - 1, column); };

    // An empty selection gives an empty string, not even a heading.
    EXPECT_EQ(selectedCellsText(table, {}), QString());
    // Only the columns that hold selected cells get headings. In the check that follows, rows come
    // out in row order, whatever the order of selection, and a row missing a selected cell still
    // gets its tab, so row 3 reads "\t3" and empty row 5 reads "\t".
    EXPECT_EQ(selectedCellsText(table, {cell(2, 1)}), u"Spike frequency\n2.25\n"_s);
    // Out of order, a row with one cell of two columns, an empty row.
    EXPECT_EQ(selectedCellsText(table, {cell(5, 0), cell(3, 1), cell(1, 0), cell(1, 1)}),
              u"Time\tSpike frequency\n1\t1.5\n\t3\n\t\n"_s);
}

TEST_F(ExportTest, TheGridsCopyTheirSelectionWithCtrlCAndFromTheirContextMenu)
{
    auto window = open(PsthPageSettings);
    // Both grids must offer the same two context-menu actions, in this order.
    for (const char* name : {"PSTHStringGrid", "CircularStimulusOfVariableRadiusExperimentStringGrid"}) {
        auto* grid = window->findChild<ValueGrid*>(QString::fromLatin1(name));
        ASSERT_TRUE(grid) << name;
        QStringList captions;
        for (const QAction* item : grid->actions())
            captions << item->text();
        EXPECT_EQ(captions, (QStringList{u"Copy"_s, u"Select all"_s})) << name;
        EXPECT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    auto* grid = window->findChild<ValueGrid*>(u"PSTHStringGrid"_s);
    const ValueTable& table = *window->psthTable();
    grid->setFocus();
    // Model rows 0 to 2, both columns: data rows 1 to 3 with the heading line before them.
    QItemSelection rows(table.index(0, 0), table.index(2, 1));
    grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    // Ctrl+C on the focused grid copies through the same path as the context menu's Copy.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QString expected = u"Time\tSpike frequency\n"_s;
    for (int row = 1; row <= 3; ++row)
        expected += table.cellText(row, 0) + u'\t' + table.cellText(row, 1) + u'\n';
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // Ctrl+A selects every row, so the copy holds the heading, each data row and a trailing empty
    // piece.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(lines.size(), table.dataRowCount() + 2);
    EXPECT_EQ(lines[1], expected.split(u'\n')[1]);
    EXPECT_EQ(lines[1023], u"1023\t"_s + table.cellText(1023, 1));
}

}  // namespace
}  // namespace tessaly::test
