// The lab's protocols run from the experiment page: each protocol's table and plot, Stop in
// the middle of a sweep, pins, the exports, the fits and the trials' error bars.
#include "WindowTestSupport.h"

#include "FieldFits.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "PlotPainter.h"
#include "Protocol.h"
#include "ScriptedFileDialogs.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Parameter #2 of 1 gives a receptive field of radius 17, quick to sweep.
constexpr char SmallNeuronSettings[] = "[TessalyDemo]\nActivePage=4\n[ReceptiveField]\nParameter2=1\n";

// One row of the parameterised suite per protocol. The name also becomes the test's name, with its
// dashes turned into underscores at the instantiation below, and `fits` decides both whether fit
// curves must be drawn and whether the CSV goes on past the blank line after the data.
struct ProtocolCase {
    const char* name;
    Protocol protocol;
    const char* csvHeading;  // the exported table's first line
    bool fits;               // whether the protocol has a fit
};

// Orientation is the one protocol without a fit. Its run must leave the fit curves empty and put a
// non-empty text cell at the front of the fit table instead.
const ProtocolCase Cases[] = {
    {"area-summation", Protocol::AreaSummation, "radius,average_spike_frequency", true},
    {"annulus", Protocol::Annulus, "inner_radius,average_spike_frequency", true},
    {"position", Protocol::PositionScan, "offset,average_spike_frequency", true},
    {"spatial-frequency", Protocol::SpatialFrequency, "stripe_width,average_spike_frequency", true},
    {"orientation", Protocol::Orientation, "rotation_degrees,average_spike_frequency", false},
};

// The fixture is also the base of LabFitExportTest and LabTrialsTest. Those use TEST_F and never
// call GetParam, so they share the helpers and the scripted dialogs without a parameter.
class LabWindowTest : public WindowTest, public testing::WithParamInterface<ProtocolCase> {
protected:
    // The settings are written before the window opens so that it starts on the page given by
    // ActivePage=4 with the small neuron. The scripted dialogs let saveAs answer each save dialog
    // without a person.
    std::unique_ptr<MainWindow> openSmallWindow()
    {
        writeSettingsText(SmallNeuronSettings);
        MainWindowOptions options;
        options.fileDialogs = &dialogs;
        return openWindowWith(options);
    }

    // Throwing instead of returning null makes a renamed or missing control fail the test with the
    // control's name, rather than crash on a null pointer.
    template <class Child>
    static Child* child(const MainWindow& window, const QString& name)
    {
        auto* found = window.findChild<Child*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return found;
    }
    // Each call sets all three controls, so a run never inherits the fit or trials of an earlier
    // call. The combo box index is the Protocol enumerator's integer value, so the box's entries
    // must keep the enum's order.
    static void choose(const MainWindow& window, Protocol protocol, bool fit = false, int trials = 0)
    {
        child<QComboBox>(window, u"ProtocolComboBox"_s)->setCurrentIndex(static_cast<int>(protocol));
        child<QCheckBox>(window, u"ProtocolFitCheckBox"_s)->setChecked(fit);
        child<QSpinBox>(window, u"ProtocolTrialsSpinBox"_s)->setValue(trials);
    }
    // Protocols and the variable-radius experiment start from the same button. With the default
    // choices it runs the variable-radius experiment, which shows no lab curve.
    static void run(const MainWindow& window)
    {
        QTest::mouseClick(child<QPushButton>(window, u"CircularStimulusOfVariableRadiusExperimentButton"_s),
                          Qt::LeftButton);
    }
    // The sweep a model with the window's parameters gives on its own.
    static ProtocolCurve referenceSweep(MainWindow& window, const ProtocolSettings& settings)
    {
        // A fresh model given only the window's parameters. Its sweep is the expected curve,
        // worked out without any of the window's own state.
        Model reference;
        reference.parameters = window.model().parameters;
        return runProtocol(reference, settings);
    }
    // The dialog is answered with chosen.dat and a filter index, but the file read back is
    // `written`, for example chosen.csv for filter 1. So the test expects the window to give the
    // name the extension of the chosen filter.
    QByteArray saveAs(const MainWindow& window, const char* command, int filterIndex, const QString& written)
    {
        dialogs.nextSave = ChosenFile{folder.filePath(u"chosen.dat"_s), filterIndex};
        QAction* action = child<QAction>(window, QString::fromLatin1(command));
        // EXPECT rather than ASSERT, so the action is still triggered and a missing file shows up
        // in the content checks.
        EXPECT_TRUE(action->isEnabled()) << command;
        action->trigger();
        QFile file(folder.filePath(written));
        // An unreadable file gives an empty array, which fails the caller's checks on the content.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }
    // The rows after the blank line that ends the data: the fit section's heading, then one
    // row per fitted value, keyed by "fit,key" and split into fields.
    struct FitSection {
        QByteArray heading;
        std::map<QByteArray, QList<QByteArray>> rows;
    };
    // Example: for "r,f\n1,2\n\nfit,key,value\ndog,a,3\n" the section starts after the first
    // "\n\n". Its heading is "fit,key,value", and "dog,a" maps to the fields dog, a, 3. The
    // trailing empty line is skipped. A CSV with no blank line gives an empty heading and no rows,
    // and a repeated key keeps its last row.
    static FitSection fitSectionOf(const QByteArray& csv)
    {
        FitSection section;
        const qsizetype start = csv.indexOf("\n\n");
        if (start < 0)
            return section;
        QList<QByteArray> lines = csv.mid(start + 2).split('\n');
        section.heading = lines.takeFirst();
        for (const QByteArray& line : lines)
            if (!line.isEmpty()) {
                const QList<QByteArray> fields = line.split(',');
                section.rows[fields[0] + ',' + fields[1]] = fields;
            }
        return section;
    }
    // Throws when nothing is drawn on the experiment page or when the drawn curve has no lab part.
    // The variable-radius experiment gives such a curve.
    static const LabCurve& shownLab(MainWindow& window)
    {
        const std::optional<PlotCurve>& shown = window.model().drawnFrom.experiment;
        if (!shown || !shown->lab)
            throw std::runtime_error("no lab curve shown");
        return *shown->lab;
    }

    // Kept in the fixture, so it outlives each window that was given a pointer to it.
    ScriptedFileDialogs dialogs;
};

TEST_P(LabWindowTest, ARunTabulatesPlotsAndExportsTheProtocolsCurve)
{
    const ProtocolCase& c = GetParam();
    auto window = openSmallWindow();
    // Fit on: area summation too goes through the lab then.
    choose(*window, c.protocol, /*fit=*/true);
    // Only the protocol is set and the rest of the settings keep their defaults. The window ran
    // with its fit on, and its table is still expected to match these responses.
    ProtocolSettings settings;
    settings.protocol = c.protocol;
    const ProtocolCurve expected = referenceSweep(*window, settings);
    ASSERT_GT(expected.points.size(), 2u);

    run(*window);

    // The table: every point's swept value and response.
    const ValueTable& table = *window->experimentTable();
    const LabCurve& lab = shownLab(*window);
    ASSERT_EQ(lab.x.size(), expected.points.size());
    for (size_t i = 0; i < expected.points.size(); ++i) {
        // Row 0 of the table holds the headings, so point i is in row i + 1. Column 0 is checked
        // against the lab curve's x, and column 1 against the reference response.
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(table.cellText(row, 0), formatNumber(lab.x[i])) << row;
        EXPECT_EQ(table.cellText(row, 1), formatNumber(expected.points[i].response)) << row;
    }
    // The row after the last point must be empty, so no rows are left over from an earlier, longer
    // table.
    EXPECT_TRUE(table.cellText(static_cast<int>(expected.points.size()) + 1, 1).isEmpty());
    EXPECT_EQ(window->outputImage()->picture(), window->model().ExperimentBitmap);
    // The first column's heading is never cut.
    const auto* grid = child<QTableView>(*window, u"CircularStimulusOfVariableRadiusExperimentStringGrid"_s);
    EXPECT_GE(grid->columnWidth(0), grid->horizontalHeader()->sectionSizeHint(0)) << c.name;

    // A fit draws its curves, or says in words that there is none.
    if (c.fits) {
        EXPECT_FALSE(lab.fitCurves.empty()) << c.name;
    } else {
        EXPECT_TRUE(lab.fitCurves.empty());
        ASSERT_FALSE(lab.fitTable.empty());
        EXPECT_FALSE(lab.fitTable.front().front().empty());
    }

    // The exports: the CSV under the stimulus key, the clipboard with tabs, the image as shown.
    const QByteArray csv = saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s);
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], c.csvHeading);
    // The CSV writes numbers with shortestNumberText, whereas the table uses formatNumber.
    EXPECT_EQ(lines[1], shortestNumberText(lab.x[0]) + ',' + shortestNumberText(expected.points[0].response));
    // The data rows, then with a fit a blank line before the fit's rows.
    const qsizetype dataLines = static_cast<qsizetype>(expected.points.size()) + 1;
    ASSERT_GT(lines.size(), dataLines);
    EXPECT_EQ(lines[dataLines].isEmpty(), true);
    EXPECT_EQ(lines.size() == dataLines + 1, !c.fits) << c.name;
    child<QAction>(*window, u"MenuCopyExperimentData"_s)->trigger();
    // The clipboard holds the CSV with every comma turned into a tab, which works only while no
    // field holds a comma.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toLatin1(), QByteArray(csv).replace(',', '\t'));
    child<QAction>(*window, u"MenuCopyExperimentImage"_s)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window->model().ExperimentBitmap.convertToFormat(QImage::Format_RGB32));
    const QByteArray png = saveAs(*window, "MenuSaveExperimentImage", 1, u"chosen.png"_s);
    EXPECT_EQ(QImage::fromData(png).convertToFormat(QImage::Format_RGB32),
              window->model().ExperimentBitmap.convertToFormat(QImage::Format_RGB32));
    // Filter 1 of the image dialog gives a PNG and filter 4 an SVG. The SVG must carry the x title
    // and a "Protocol=" line naming the protocol.
    const QByteArray svg = saveAs(*window, "MenuSaveExperimentImage", 4, u"chosen.svg"_s);
    EXPECT_TRUE(svg.contains(lab.xTitle.c_str())) << c.name;
    // The file records the protocol that made the curve.
    EXPECT_TRUE(svg.contains("\nProtocol=" + protocolName(c.protocol)))
        << c.name;
}

TEST_P(LabWindowTest, StopEndsTheSweepMidwayAndThePointsDoneArePinnedAndExported)
{
    const ProtocolCase& c = GetParam();
    auto window = openSmallWindow();
    // Trials are asked for only with area summation, so the stop is also tested on a sweep that
    // repeats its points.
    choose(*window, c.protocol, false, /*trials=*/c.protocol == Protocol::AreaSummation ? 3 : 0);
    // Heard in the pause after the first point.
    QTimer::singleShot(0, window.get(), [&] {
        QTest::mouseClick(child<QPushButton>(*window, u"StopCircularStimulusOfVariableRadiusExperimentButton"_s),
                          Qt::LeftButton);
    });
    run(*window);

    const LabCurve& lab = shownLab(*window);
    ProtocolSettings settings;
    settings.protocol = c.protocol;
    const size_t all = referenceSweep(*window, settings).points.size();
    ASSERT_GE(lab.x.size(), 1u);
    EXPECT_LT(lab.x.size(), all);
    EXPECT_TRUE(window->experimentTable()->cellText(static_cast<int>(lab.x.size()) + 1, 0).isEmpty());
    const QByteArray csv = saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s);
    // One newline for the heading and one for each point done. With the fit off there is no fit
    // section.
    EXPECT_EQ(csv.count('\n'), static_cast<qsizetype>(lab.x.size()) + 1);

    // Pinned, then run whole: the pin is drawn behind the new curve, in the pin's colour.
    auto* pin = child<QPushButton>(*window, u"PinExperimentButton"_s);
    ASSERT_TRUE(pin->isEnabled());
    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_TRUE(child<QPushButton>(*window, u"ClearExperimentPinsButton"_s)->isEnabled());
    run(*window);
    EXPECT_EQ(shownLab(*window).x.size(), all);
    child<QAction>(*window, u"MenuCopyExperimentImage"_s)->trigger();
    const QImage pinned = QGuiApplication::clipboard()->image();
    // Counts the pixels of the copied image that have exactly the first pin's colour. More than 20
    // shows that the pinned curve is drawn under the full one.
    int pinPixels = 0;
    for (int y = 0; y < pinned.height(); ++y)
        for (int x = 0; x < pinned.width(); ++x)
            pinPixels += pinned.pixelColor(x, y) == pinColour(0);
    EXPECT_GT(pinPixels, 20) << c.name;
}

// One protocol per kind of fit: the fit the export names and the same fit made on the
// protocol's curve by the model on its own, x as the fit takes it.
struct FitExportCase {
    const char* name;
    Protocol protocol;
    const char* fit;
    std::function<CurveFit(std::span<const double>, std::span<const double>)> fitter;
};

// Annulus uses the area-summation fitter with its extra flag set.
const FitExportCase FitExportCases[] = {
    {"area-summation-dog", Protocol::AreaSummation, "dog",
     [](auto x, auto y) { return fitAreaSummation(AreaModel::DifferenceOfGaussians, x, y); }},
    {"area-summation-rog", Protocol::AreaSummation, "rog",
     [](auto x, auto y) { return fitAreaSummation(AreaModel::RatioOfGaussians, x, y); }},
    {"annulus-dog", Protocol::Annulus, "dog",
     [](auto x, auto y) { return fitAreaSummation(AreaModel::DifferenceOfGaussians, x, y, true); }},
    {"position-dog", Protocol::PositionScan, "dog", [](auto x, auto y) { return fitPositionProfile(x, y); }},
    {"spatial-frequency-dog", Protocol::SpatialFrequency, "dog",
     [](auto x, auto y) { return fitSpatialFrequency(x, y); }},
};

class LabFitExportTest : public LabWindowTest {};

TEST_F(LabFitExportTest, TheExportedFitRowsReadBackAsTheFitsValues)
{
    for (const FitExportCase& c : FitExportCases) {
        SCOPED_TRACE(c.name);
        auto window = openSmallWindow();
        choose(*window, c.protocol, /*fit=*/true);
        ProtocolSettings settings;
        settings.protocol = c.protocol;
        const ProtocolCurve sweep = referenceSweep(*window, settings);
        std::vector<double> x, y;
        for (const ProtocolPoint& point : sweep.points) {
            // For spatial frequency each swept value goes through cyclesPer100PixelsOfSize and is
            // divided by 100 before fitting. The other protocols fit the swept value as it is.
            x.push_back(c.protocol == Protocol::SpatialFrequency ? cyclesPer100PixelsOfSize(point.value) / 100.0
                                                                 : point.value);
            y.push_back(point.response);
        }
        const CurveFit expected = c.fitter(x, y);
        ASSERT_TRUE(expected.ok()) << expected.error;

        run(*window);
        // Every case writes the same chosen.csv in the same folder. Removing it first keeps a
        // failed save from passing on the previous case's file.
        QFile::remove(folder.filePath(u"chosen.csv"_s));
        const QByteArray csv = saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s);
        const FitSection section = fitSectionOf(csv);
        EXPECT_EQ(section.heading, "fit,key,value");
        for (const FittedValue& value : expected.values) {
            const auto row = section.rows.find(QByteArray(c.fit) + ',' + value.key.c_str());
            ASSERT_NE(row, section.rows.end()) << value.key;
            ASSERT_EQ(row->second.size(), 3) << value.key;
            // Exact equality: the exported text must read back as the very same double that the
            // fit produced.
            EXPECT_EQ(row->second[2].toDouble(), value.value) << value.key;
        }
        child<QAction>(*window, u"MenuCopyExperimentData"_s)->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toLatin1(), QByteArray(csv).replace(',', '\t'));
    }
}

// With trials, each fitted value's row gains a low and a high bound. There must be one row per fit
// value of the lab curve, and each interval must be in order.
TEST_F(LabFitExportTest, TrialsAddTheIntervalColumnsAroundEachValue)
{
    auto window = openSmallWindow();
    choose(*window, Protocol::PositionScan, /*fit=*/true, /*trials=*/8);
    run(*window);
    const LabCurve& lab = shownLab(*window);
    const FitSection section = fitSectionOf(saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s));
    EXPECT_EQ(section.heading, "fit,key,value,ci_low,ci_high");
    ASSERT_FALSE(lab.fitValues.empty());
    EXPECT_EQ(section.rows.size(), lab.fitValues.size());
    for (const LabFitValue& value : lab.fitValues) {
        SCOPED_TRACE(value.key);
        const auto row = section.rows.find(QByteArray("dog,") + value.key.c_str());
        ASSERT_NE(row, section.rows.end());
        ASSERT_EQ(row->second.size(), 5);
        ASSERT_TRUE(value.interval);
        EXPECT_EQ(row->second[2].toDouble(), value.value);
        EXPECT_EQ(row->second[3].toDouble(), value.interval->first);
        EXPECT_EQ(row->second[4].toDouble(), value.interval->second);
        EXPECT_LE(value.interval->first, value.interval->second);
    }
}

// Area summation has two fits, dog and rog. Each must write a fit_failed row whose third field is
// non-empty. `value(2)` gives an empty array for a short row, so such a row fails the check
// instead of crashing.
TEST_F(LabFitExportTest, AFailedFitWritesItsReason)
{
    // Stopped after the first point: too few points for any fit.
    auto window = openSmallWindow();
    choose(*window, Protocol::AreaSummation, /*fit=*/true);
    QTimer::singleShot(0, window.get(), [&] {
        QTest::mouseClick(child<QPushButton>(*window, u"StopCircularStimulusOfVariableRadiusExperimentButton"_s),
                          Qt::LeftButton);
    });
    run(*window);
    const LabCurve& lab = shownLab(*window);
    ASSERT_TRUE(lab.fitCurves.empty());
    const FitSection section = fitSectionOf(saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s));
    EXPECT_EQ(section.heading, "fit,key,value");
    for (const char* fit : {"dog", "rog"}) {
        const auto row = section.rows.find(QByteArray(fit) + ",fit_failed");
        ASSERT_NE(row, section.rows.end()) << fit;
        EXPECT_FALSE(row->second.value(2).isEmpty()) << fit;
    }
}

// Test names may hold only letters, digits and underscores, so "area-summation" becomes
// "area_summation".
INSTANTIATE_TEST_SUITE_P(EveryProtocol, LabWindowTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ProtocolCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

class LabTrialsTest : public LabWindowTest {};

// Eight trials give one mean and one SEM per point, and a largest SEM above zero. Fit-table cells
// gain " [" intervals, the last fit-table row names the model's centre radius, and the CSV heading
// gains the trial columns.
TEST_F(LabTrialsTest, TrialsGiveErrorBarsAndTheFitIntervalsAndTheTrialColumns)
{
    auto window = openSmallWindow();
    choose(*window, Protocol::PositionScan, /*fit=*/true, /*trials=*/8);
    run(*window);
    const LabCurve& lab = shownLab(*window);
    ASSERT_EQ(lab.sem.size(), lab.x.size());
    ASSERT_EQ(lab.trialMean.size(), lab.x.size());
    EXPECT_GT(*std::max_element(lab.sem.begin(), lab.sem.end()), 0.0);
    ASSERT_FALSE(lab.fitTable.empty());
    bool intervals = false;
    for (const auto& row : lab.fitTable)
        for (const std::string& cell : row)
            intervals = intervals || cell.find(" [") != std::string::npos;
    EXPECT_TRUE(intervals);
    // The profile's zero crossing is shown beside the model's own centre radius.
    EXPECT_EQ(lab.fitTable.back().front(), "model's centre radius");
    const QByteArray csv = saveAs(*window, "MenuSaveExperimentData", 1, u"chosen.csv"_s);
    EXPECT_TRUE(csv.startsWith("offset,average_spike_frequency,trial_mean,trial_sem\n"));
}

// The lab's own window: unchecked, the neuron's sustained phase, named under the table; checked,
// the two boxes in time units, and a window ending before the last arrival says so there.
TEST_F(LabTrialsTest, TheLabWindowIsNamedUnderTheTableAndAnEarlyEndSaidThere)
{
    auto window = openSmallWindow();
    auto* note = child<QLabel>(*window, u"LabWindowNoteLabel"_s);
    choose(*window, Protocol::Annulus);
    run(*window);
    // The small neuron (Parameter2 1): its window from the model, as the lab computes it.
    const ProtocolCurve sustained = referenceSweep(*window, {.protocol = Protocol::Annulus});
    EXPECT_FALSE(sustained.window.endsEarly);
    EXPECT_EQ(note->text(), u"Lab window: %1 to %2 time units (bins %3 up to %4)."_s
                                .arg(sustained.window.from())
                                .arg(sustained.window.to())
                                .arg(sustained.window.bins.begin)
                                .arg(sustained.window.bins.end));

    // A window of 0 to 0.3 time units covers bins 0 up to 1. The note must say that it ends before
    // the neuron's last arrival.
    child<QCheckBox>(*window, u"LabWindowCheckBox"_s)->setChecked(true);
    child<QDoubleSpinBox>(*window, u"LabWindowFromSpinBox"_s)->setValue(0.0);
    child<QDoubleSpinBox>(*window, u"LabWindowToSpinBox"_s)->setValue(0.3);
    run(*window);
    EXPECT_TRUE(note->text().startsWith(u"Lab window: 0 to 0.3 time units (bins 0 up to 1). The window ends "
                                        "before the neuron's last arrival at "_s))
        << note->text().toStdString();
    // A reference sweep with the same window gives the responses the table must show.
    const ProtocolCurve early =
        referenceSweep(*window, {.protocol = Protocol::Annulus, .window = TimeWindow{0.0, 0.3}});
    const LabCurve& lab = shownLab(*window);
    ASSERT_EQ(lab.x.size(), early.points.size());
    for (size_t i = 0; i < lab.x.size(); ++i)
        EXPECT_EQ(window->experimentTable()->cellText(int(i) + 1, 1), formatNumber(early.points[i].response)) << i;
}

// With no protocol chosen the run shows no lab curve, and the table heads its first column "Radius
// of stimulus".
TEST_F(LabTrialsTest, TheDefaultChoicesLeaveTheVariableRadiusExperiment)
{
    auto window = openSmallWindow();
    run(*window);
    ASSERT_TRUE(window->model().drawnFrom.experiment);
    EXPECT_FALSE(window->model().drawnFrom.experiment->lab);
    EXPECT_EQ(window->experimentTable()->cellText(0, 0), u"Radius of stimulus"_s);
}

}  // namespace
}  // namespace tessaly::test
