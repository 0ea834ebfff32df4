// The variable-radius experiment run from its page: the sweep, the table, the plot, Stop,
// closing the window mid-run, the window locked meanwhile, and the averaging range markers.
#include "WindowTestSupport.h"

#include "EditorTable.h"
#include "Experiment.h"
#include "ExportText.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "RecordingView.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <map>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Parameter #2 of 1 gives a receptive field of radius 17: a sweep of 17 radii, quick enough
// for every test here, the experiment page selected.
constexpr char SmallNeuronSettings[] = "[TessalyDemo]\nActivePage=4\n[ReceptiveField]\nParameter2=1\n";
// 17 is the last radius swept, so a sweep records radii 0 through 17 and sets the bar 18 times,
// with 17 steps after radius 0, which the paint test counts.
constexpr int SmallFieldRadius = 17;

// Each test opens its own window through the WindowTest fixture and drives it as a user would,
// with clicks, typed text and key presses. Results are checked against a model computed without a
// window from the same parameters.
class ExperimentRunTest : public WindowTest {
protected:
    // The settings are written before the window opens, so the window starts from the small neuron
    // and the experiment page rather than from defaults.
    std::unique_ptr<MainWindow> openSmallWindow()
    {
        writeSettingsText(SmallNeuronSettings);
        auto window = openWindow();
        // These are EXPECTs, not ASSERTs, because an ASSERT cannot be used in a function that
        // returns a value. A wrong start is reported, and the window is still returned to the
        // test.
        EXPECT_EQ(window->model().parameters.RadiusOfReceptiveField, SmallFieldRadius);
        EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::Experiment));
        return window;
    }

    static QPushButton* button(const MainWindow& window, const QString& name)
    {
        // Throws rather than returning null, so a renamed button fails the test with its name
        // instead of crashing on a null pointer. Google Test catches the exception and reports it
        // as a failure.
        auto* found = window.findChild<QPushButton*>(name);
        if (!found)
            throw std::runtime_error("no button " + name.toStdString());
        return found;
    }
    static QPushButton* runButton(const MainWindow& window)
    {
        return button(window, u"CircularStimulusOfVariableRadiusExperimentButton"_s);
    }
    static QPushButton* stopButton(const MainWindow& window)
    {
        return button(window, u"StopCircularStimulusOfVariableRadiusExperimentButton"_s);
    }
    static QProgressBar* progressBar(const MainWindow& window)
    {
        return window.findChild<QProgressBar*>(u"ExperimentProgressBar"_s);
    }
    static TrackBar* radiusBar(const MainWindow& window)
    {
        // The radius bar is the track bar paired with the stimulus radius edit. The sweep moves it
        // through each radius, which is why atRadius and the spies listen to it.
        return trackBarOf(window, u"RadiusOfStimulusEdit"_s);
    }

    // Every control whose use would change the model, each with the name a failure shows.
    static std::map<QString, QWidget*> modelChangingControls(const MainWindow& window)
    {
        std::map<QString, QWidget*> controls;
        // Both spec lists are walked, so the neuron and stimulus editors and the averaging range
        // editors are all covered.
        for (const auto* specs : {&parameterEditorSpecs(), &rangeEditorSpecs()}) {
            for (const EditorSpec& spec : *specs) {
                // A display-only editor shows a value but cannot change the model, so its enabled
                // state during a run is not checked.
                if (spec.displayOnly)
                    continue;
                // Keyed by name, so a failure lists which controls are wrong. The edit and its
                // track bar get separate entries, and either can fail on its own.
                controls[spec.editName] = &editOf(window, spec.editName);
                controls[spec.trackBarName] = trackBarOf(window, spec.editName);
            }
        }
        for (const QString& name : {u"ResetNeuronButton"_s, u"ResetStimulusButton"_s,
                                    u"ResetPSTHButton"_s, u"ResetCircularExperimentButton"_s,
                                    u"CircularStimulusOfVariableRadiusExperimentButton"_s})
            controls[name] = button(window, name);
        for (const QString& name :
             {u"CircularStimulusRadioButton"_s, u"GratingStimulusRadioButton"_s,
              u"InvertedStimulusCheckBox"_s})
            controls[name] = window.findChild<QAbstractButton*>(name);
        return controls;
    }

    // True when every model-changing control has this enabled state; failures name them.
    static testing::AssertionResult allControls(const MainWindow& window, bool enabled)
    {
        QStringList wrong;
        for (const auto& [name, control] : modelChangingControls(window))
            if (!control || control->isEnabled() != enabled)
                wrong << name;
        // Stop works the other way round from the rest: it is disabled when the others are enabled
        // and enabled during the run. Matching `enabled` therefore means it is wrong.
        if (stopButton(window)->isEnabled() == enabled)
            wrong << u"StopCircularStimulusOfVariableRadiusExperimentButton"_s;
        if (wrong.isEmpty())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << (enabled ? "disabled: " : "enabled: ") << wrong.join(u", "_s).toStdString();
    }

    // The same sweep without a window, from the same parameter set.
    static std::vector<double> headlessSweep(const Parameters& parameters)
    {
        // The model is built from a copy of the parameters, so the window's own model is never
        // touched by the reference sweep.
        auto model = std::make_unique<Model>();
        model->parameters = parameters;
        RecordingView view;
        HeadlessRadiusBar radiusBar(*model);
        // This is the same sweep function the window runs, fed by HeadlessRadiusBar, so the
        // window's values can be compared element by element.
        runVariableRadiusExperiment(*model, view, radiusBar);
        return model->ExperimentValues;
    }

    // Runs fn once, between two radii, when the radius bar reaches this position.
    static void atRadius(MainWindow& window, int radius, std::function<void()> fn)
    {
        // The connection is held in a shared pointer that the lambda captures. That lets the slot
        // disconnect itself after its first match, so fn runs exactly once even if the bar passes
        // the radius again.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            radiusBar(window), &TrackBar::positionChanged, &window,
            [connection, radius, fn = std::move(fn)](int position) {
                // positionChanged fires for every radius swept, including radius 0 at the start.
                // Every other position is ignored.
                if (position != radius)
                    return;
                QObject::disconnect(*connection);
                // Queued: it runs in the pause after this radius' PSTH, as a user's click would.
                QTimer::singleShot(0, fn);
            });
    }

    // A real mouse click goes through the event path. The whole sweep runs inside this call, with
    // events processed between radii, so the queued callbacks from atRadius fire during it and
    // results can be checked as soon as it returns.
    static void clickRun(MainWindow& window) { QTest::mouseClick(runButton(window), Qt::LeftButton); }
};

TEST_F(ExperimentRunTest, ARunTabulatesEveryRadiusAndShowsThePlot)
{
    auto window = openSmallWindow();
    Model& model = window->model();
    ASSERT_TRUE(allControls(*window, true));
    // The reference sweep is computed before the run, while the parameters still hold the user's
    // stimulus.
    const std::vector<double> expected = headlessSweep(model.parameters);

    clickRun(*window);

    EXPECT_EQ(model.ExperimentValues, expected);
    // A nonzero value at radius 1 shows the sweep measured something, not just a table of zeros.
    EXPECT_NE(model.ExperimentValues[1], 0.0);
    const ValueTable& table = *window->experimentTable();
    // Rows 1 to 16 hold the radius in column 0 and its value, formatted as the window formats
    // numbers, in column 1.
    for (int row = 1; row < SmallFieldRadius; ++row) {
        EXPECT_EQ(table.cellText(row, 0), QString::number(row));
        EXPECT_EQ(table.cellText(row, 1), formatNumber(model.ExperimentValues[size_t(row)]));
    }
    // The field radius itself is computed but lies beyond the table.
    EXPECT_NE(model.ExperimentValues[SmallFieldRadius - 1], 0.0);
    // The table has no row 17, so both cells there read empty.
    EXPECT_TRUE(table.cellText(SmallFieldRadius, 0).isEmpty());
    EXPECT_TRUE(table.cellText(SmallFieldRadius, 1).isEmpty());
    // The progress bar ends full whenever the sweep completes.
    EXPECT_EQ(progressBar(*window)->value(), 100);

    // The plot is drawn and shown: more than a white page.
    EXPECT_EQ(window->outputImage()->picture(), model.ExperimentBitmap);
    // A plot of only white would pass the picture check above, so one pixel on the plot origin's
    // column must be drawn.
    EXPECT_NE(model.ExperimentBitmap.pixelColor(Model::PlotOrigin, 250), QColor(Qt::white));

    // The user's stimulus is back where the run found it.
    EXPECT_EQ(radiusBar(*window)->position(), 36);
    EXPECT_EQ(model.parameters.RadiusOfStimulus, 36.0);
    EXPECT_EQ(editOf(*window, u"RadiusOfStimulusEdit"_s).text(), u"36"_s);
    EXPECT_EQ(model.parameters.StimulusYOffset, 30.0);

    EXPECT_TRUE(allControls(*window, true));
    EXPECT_FALSE(window->experimentRunning());
    // The run turns PSTH display mode off while sweeping, and it must be back on afterwards.
    EXPECT_TRUE(model.PSTHDisplayEnabled);
    EXPECT_FALSE(model.ExperimentStopRequested);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();

    // A second run gives the same curve.
    clickRun(*window);
    // The second run is compared with the same reference, so nothing left over from the first run
    // changes the curve.
    EXPECT_EQ(model.ExperimentValues, expected);
}

TEST_F(ExperimentRunTest, TheWindowIsLockedForLookingOnlyDuringTheRun)
{
    auto window = openSmallWindow();
    Model& model = window->model();
    const std::vector<double> expected = headlessSweep(model.parameters);
    // A PSTH page in display mode as the run starts; the run must not touch its grid.
    const QString psthCell = window->psthTable()->cellText(20, 1);
    ASSERT_FALSE(psthCell.isEmpty());

    auto* load = window->findChild<QAction*>(u"menuLoadNeuronParameters"_s);
    ASSERT_TRUE(load);
    // Whatever state Load had before the run is the state it must return to. The test does not
    // assume it was enabled.
    const bool loadEnabled = load->isEnabled();

    bool checked = false;
    // Radius 3 lies well inside the sweep, so everything below is checked while the window is
    // locked.
    atRadius(*window, 3, [&] {
        checked = true;
        EXPECT_TRUE(window->experimentRunning());
        EXPECT_TRUE(allControls(*window, false));
        EXPECT_FALSE(load->isEnabled());
        EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
        EXPECT_FALSE(model.PSTHDisplayEnabled);

        // A second Run (a click already queued) does not start a sweep inside this one.
        Q_EMIT runButton(*window)->clicked();
        EXPECT_EQ(radiusBar(*window)->position(), 3);

        // Looking at the stimulus page neither switches the sweep to display mode nor
        // rebuilds a stale plot; the wait cursor survives the page change's own.
        window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
        EXPECT_FALSE(model.PSTHDisplayEnabled);
        // Marking the PSTH stale and then showing its page must not rebuild it mid-run. The flag
        // stays set, and the page shows the current bitmap.
        model.PSTHStale = true;
        window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
        EXPECT_TRUE(model.PSTHStale);
        EXPECT_EQ(window->outputImage()->picture(), model.PSTHBitmap);
        EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    });
    clickRun(*window);

    // Without this flag the callback could have silently never run, and every check inside it
    // would be skipped.
    ASSERT_TRUE(checked);
    // Every radius was recorded, none plotted; the PSTH grid still shows its display-mode PSTH.
    EXPECT_EQ(model.ExperimentValues, expected);
    EXPECT_EQ(window->psthTable()->cellText(20, 1), psthCell);
    EXPECT_TRUE(allControls(*window, true));
    EXPECT_EQ(load->isEnabled(), loadEnabled);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    // The run leaves ActivePage as the page in front when it ended, the PSTH page chosen inside
    // the callback, not the experiment page the settings named (4).
    EXPECT_EQ(model.parameters.ActivePage, 3);
}

TEST_F(ExperimentRunTest, StopEndsTheRunAfterTheRadiusInProgress)
{
    auto window = openSmallWindow();
    Model& model = window->model();
    const std::vector<double> full = headlessSweep(model.parameters);
    int progressWhenStopped = -1;
    // Stop is clicked in the pause after the bar reaches 5, before radius 5's value is recorded.
    atRadius(*window, 5, [&] {
        progressWhenStopped = progressBar(*window)->value();
        QTest::mouseClick(stopButton(*window), Qt::LeftButton);
    });

    // The spy is made before the run, so it sees every position the bar announces during it.
    QSignalSpy sweptRadii(radiusBar(*window), &TrackBar::positionChanged);

    clickRun(*window);

    // Radius 5 was in progress when Stop was clicked: it is recorded, the bar moved on to 6,
    // and then the user's size came back.
    EXPECT_EQ(progressWhenStopped, int(std::floor(5 * 100.0 / SmallFieldRadius)));
    EXPECT_EQ(progressBar(*window)->value(), 100);
    ASSERT_FALSE(sweptRadii.isEmpty());
    // The last position announced during the run is 6, the next radius, which Stop prevented from
    // being computed. The return to 36 does not appear in the spy and is checked by position
    // instead.
    EXPECT_EQ(sweptRadii.constLast().constFirst().toInt(), 6);
    EXPECT_EQ(radiusBar(*window)->position(), 36);
    for (size_t radius = 0; radius < full.size(); ++radius)
        ASSERT_EQ(model.ExperimentValues[radius], radius <= 5 ? full[radius] : 0.0) << radius;
    const ValueTable& table = *window->experimentTable();
    EXPECT_EQ(table.cellText(5, 1), formatNumber(full[5]));
    EXPECT_EQ(table.cellText(6, 0), u"6"_s);
    // The table still lists radius 6 and later with value 0, rather than dropping those rows.
    EXPECT_EQ(table.cellText(6, 1), u"0"_s);
    EXPECT_EQ(table.cellText(SmallFieldRadius - 1, 1), u"0"_s);
    EXPECT_EQ(window->outputImage()->picture(), model.ExperimentBitmap);
    // The stop request is cleared when the run ends, so the next run is not stopped at once.
    EXPECT_FALSE(model.ExperimentStopRequested);
    EXPECT_TRUE(allControls(*window, true));

    // The next run sweeps all radii again.
    clickRun(*window);
    EXPECT_EQ(model.ExperimentValues, full);
}

TEST_F(ExperimentRunTest, ClosingDuringARunClosesAfterTheRadiusInProgress)
{
    auto window = openSmallWindow();
    Model& model = window->model();
    bool acceptedAtOnce = true;
    atRadius(*window, 4, [&] {
        // close() is called from inside the sweep. Its return value shows whether the close was
        // accepted at once.
        acceptedAtOnce = window->close();
        // Still there, still sweeping, until the radius in progress is done.
        EXPECT_TRUE(window->isVisible());
        // Nothing is saved mid-run. The settings file still holds exactly what the test wrote.
        EXPECT_EQ(settingsText(), QByteArray(SmallNeuronSettings));
    });

    clickRun(*window);

    // The close was refused at first, yet the window is hidden once the radius in progress is
    // done.
    EXPECT_FALSE(acceptedAtOnce);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->experimentRunning());
    // Radius 4 was finished before the deferred close took effect. Radius 5 was never computed.
    EXPECT_NE(model.ExperimentValues[4], 0.0);
    EXPECT_EQ(model.ExperimentValues[5], 0.0);
    // The settings hold the user's stimulus, not the radius the run stopped at.
    const QByteArray saved = settingsText();
    // The saved radius, offset and page are the user's values from before the run, not the swept
    // radius 4.
    EXPECT_TRUE(saved.contains("RadiusOfStimulus=36\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("StimulusYOffset=30\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("ActivePage=4\n")) << saved.toStdString();
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

TEST_F(ExperimentRunTest, TheUserStimulusComesBackHoweverTheRunEnds)
{
    enum class Ending { Finished, Stopped, Error };
    const std::pair<const char*, Ending> cases[] = {
        {"finished", Ending::Finished}, {"stopped", Ending::Stopped}, {"error", Ending::Error}};
    // Each ending gets a fresh window, so one case's leftovers cannot hide another's.
    for (const auto& [name, ending] : cases) {
        SCOPED_TRACE(name);
        auto window = openSmallWindow();
        Model& model = window->model();
        // A stimulus off the centre whose size lies inside a step of its bar.
        window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
        typeAndReturn(*window, u"StimulusXOffsetEdit"_s, u"-12"_s);
        typeAndReturn(*window, u"StimulusYOffsetEdit"_s, u"-5"_s);
        typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"20"_s);
        // 20.5 lies between two bar steps, so the bar shows 20. Restoring the radius must bring
        // back 20.5 from the model, not take the bar's 20.
        typeAndReturn(*window, u"RadiusOfStimulusEdit"_s, u"20.5"_s);
        window->pageControl()->setCurrentWidget(window->page(Page::Experiment));
        ASSERT_EQ(model.parameters.RadiusOfStimulus, 20.5);
        ASSERT_EQ(radiusBar(*window)->position(), 20);
        // This reference model is built from the user's stimulus before the run and used to check
        // exports and plots afterwards.
        const std::unique_ptr<Model> expected = computedFrom(model.parameters);

        if (ending == Ending::Stopped)
            atRadius(*window, 5, [&] { stopButton(*window)->click(); });
        if (ending == Ending::Error)
            atRadius(*window, 5, [&] { editOf(*window, u"PeriodEdit"_s).setText(QString()); });
        clickRun(*window);
        if (ending == Ending::Error) {
            EXPECT_EQ(reporter.messages, QStringList{u"\"\" is an invalid float"_s});
            // The period is made valid again, so the export and page changes below compute without
            // reporting a second error.
            editOf(*window, u"PeriodEdit"_s).setText(u"1"_s);
            reporter.messages.clear();
        }
        ASSERT_FALSE(window->experimentRunning());

        // Model, bars and edits hold the user's stimulus again.
        const struct {
            QString editName;
            double value;
            int position;
            QString text;
        } editors[] = {{u"StimulusXOffsetEdit"_s, -12, -12, u"-12"_s},
                       {u"StimulusYOffsetEdit"_s, -5, -5, u"-5"_s},
                       {u"RadiusOfStimulusEdit"_s, 20.5, 20, u"20.5"_s}};
        for (const auto& e : editors) {
            // For each editor, the value, bar position and text must all match the user's
            // stimulus: -12 and -5 exactly, and 20.5 with the bar at 20.
            EXPECT_EQ(editorOf(*window, e.editName)->value(), e.value) << e.editName.toStdString();
            EXPECT_EQ(trackBarOf(*window, e.editName)->position(), e.position);
            EXPECT_EQ(editOf(*window, e.editName).text(), e.text);
        }
        // The run's swept stimuli leave the user's stimulus and PSTH stale. The export and page
        // changes below must therefore recompute them, not reuse the run's last bitmaps.
        EXPECT_TRUE(model.StimulusStale);
        EXPECT_TRUE(model.PSTHStale);
        // The run's plot and one table cell are kept, to show that recomputing the user's PSTH
        // leaves the experiment results untouched.
        const QImage experimentPlot = model.ExperimentBitmap;
        const QString experimentCell = window->experimentTable()->cellText(3, 1);

        // What is exported and shown next is made for the user's stimulus.
        window->findChild<QAction*>(u"MenuCopyPSTHData"_s)->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), psthClipboardText(expected->PSTHValues));
        window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
        EXPECT_EQ(window->outputImage()->picture(), expected->StimulusBitmap);
        window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
        EXPECT_EQ(window->outputImage()->picture(), expected->PSTHBitmap);
        EXPECT_EQ(window->psthTable()->cellText(20, 1), formatNumber(expected->PSTHValues[20]));
        // The run's own results stay as it left them.
        EXPECT_EQ(model.ExperimentBitmap, experimentPlot);
        EXPECT_EQ(window->experimentTable()->cellText(3, 1), experimentCell);
        EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
        reporter.messages.clear();
    }
}

TEST_F(ExperimentRunTest, TheRangeIsPutInOrderBeforeTheRun)
{
    auto window = openSmallWindow();
    Model& model = window->model();
    TrackBar* begin = trackBarOf(*window, u"PSTHbeginLabeledEdit"_s);
    TrackBar* end = trackBarOf(*window, u"PSTHendLabeledEdit"_s);
    // The begin bar is set above the end, 40 against 10. Run must swap them to 10 and 40, which is
    // why the reference sweep uses the ordered pair.
    begin->setPosition(40);
    end->setPosition(10);
    Parameters ordered = model.parameters;
    ordered.begin_PSTH_circular_stimulus_of_variable_radius_experiment = 10;
    ordered.end_PSTH_circular_stimulus_of_variable_radius_experiment = 40;
    const std::vector<double> expected = headlessSweep(ordered);

    clickRun(*window);

    EXPECT_EQ(begin->position(), 10);
    EXPECT_EQ(end->position(), 40);
    EXPECT_EQ(model.parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 10);
    EXPECT_EQ(model.parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment, 40);
    EXPECT_EQ(editOf(*window, u"PSTHbeginLabeledEdit"_s).text(), u"10"_s);
    EXPECT_EQ(editOf(*window, u"PSTHendLabeledEdit"_s).text(), u"40"_s);
    EXPECT_EQ(model.ExperimentValues, expected);
}

// The output image is painted at least once between two radii, whether the experiment page
// (with its progress bar) is in front or not.
TEST_F(ExperimentRunTest, TheWindowRepaintsOnceForEveryRadius)
{
    // One case has the experiment page and its progress bar in front; the other hides it behind
    // the About page.
    for (const bool experimentPageInFront : {true, false}) {
        SCOPED_TRACE(experimentPageInFront ? "experiment page" : "About page");
        auto window = openSmallWindow();
        if (!experimentPageInFront)
            window->pageControl()->setCurrentWidget(window->aboutPage());
        struct PaintCounter : QObject {
            // The filter returns false, so each paint still reaches the output image and is only
            // counted.
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    ++paints;
                return false;
            }
            int paints = 0;
        } counter;
        window->outputImage()->installEventFilter(&counter);
        // The paints seen by the time the bar moves on to each radius.
        std::vector<int> paintsAtRadius;
        // The counter is the connection's context, so the connection ends when the counter is
        // destroyed at the end of the iteration.
        QObject::connect(radiusBar(*window), &TrackBar::positionChanged, &counter,
                         [&](int) { paintsAtRadius.push_back(counter.paints); });

        runButton(*window)->click();

        // Radius 0 and then one move per radius computed.
        ASSERT_EQ(paintsAtRadius.size(), size_t(SmallFieldRadius + 1));
        for (size_t radius = 1; radius < paintsAtRadius.size(); ++radius)
            EXPECT_GE(paintsAtRadius[radius] - paintsAtRadius[radius - 1], 1) << "radius " << radius;
    }
}

TEST_F(ExperimentRunTest, MovingARangeBarMarksTheRangeOnTheShownPsthPlot)
{
    auto window = openWindow();
    Model& model = window->model();
    window->pageControl()->setCurrentWidget(window->page(Page::Experiment));
    ASSERT_EQ(window->outputImage()->picture(), model.ExperimentBitmap);
    TrackBar* begin = trackBarOf(*window, u"PSTHbeginLabeledEdit"_s);

    // The user's key steps the begin bar from 0 to 1; the end stays at 30.
    begin->setFocus();
    // With the begin bar focused, one Right key press steps it from 0 to 1, the way a user moves
    // it.
    QTest::keyClick(begin, Qt::Key_Right);
    ASSERT_EQ(model.parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 1);
    EXPECT_EQ(editOf(*window, u"PSTHbeginLabeledEdit"_s).text(), u"1"_s);

    const QImage& shown = window->outputImage()->picture();
    // Markers are black columns at PlotOrigin plus each bound, 1 and 30, checked at the top,
    // middle and bottom rows 0, 250 and 499.
    for (const int bound : {1, 30}) {
        for (const int y : {0, 250, 499})
            EXPECT_EQ(shown.pixelColor(Model::PlotOrigin + bound, y), QColor(Qt::black))
                << bound << ", " << y;
    }
    // Between the markers the plot is the PSTH plot itself, which is left unmarked.
    for (const int y : {0, 100, 250, 400})
        EXPECT_EQ(shown.pixel(Model::PlotOrigin + 15, y), model.PSTHBitmap.pixel(Model::PlotOrigin + 15, y));
    // The PSTH bitmap itself is not black at the end marker's column. The markers live only on the
    // shown copy.
    EXPECT_NE(model.PSTHBitmap.pixelColor(Model::PlotOrigin + 30, 0), QColor(Qt::black));

    // The PSTH page shows its plot without the markers.
    window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
    EXPECT_EQ(window->outputImage()->picture(), model.PSTHBitmap);
}

TEST_F(ExperimentRunTest, RangeMarkersStandOnThePsthOfTheEditorsValues)
{
    auto window = openWindow();
    Model& model = window->model();
    // A new neuron on the receptive field page: the PSTH is blanked and stale.
    typeAndReturn(*window, u"PeriodEdit"_s, u"9"_s);
    // After the period changes, the PSTH is stale until something asks for it.
    ASSERT_TRUE(model.PSTHStale);
    const std::unique_ptr<Model> expected = computedFrom(model.parameters);
    ASSERT_NE(expected->parameters.turn_off_signal_PSTH_response, 195);
    window->pageControl()->setCurrentWidget(window->page(Page::Experiment));

    TrackBar* begin = trackBarOf(*window, u"PSTHbeginLabeledEdit"_s);
    begin->setFocus();
    // The key press on a range bar has to recompute the stale PSTH before marking it, so the
    // markers stand on the new plot.
    QTest::keyClick(begin, Qt::Key_Right);

    EXPECT_FALSE(model.PSTHStale);
    EXPECT_EQ(model.PSTHValues, expected->PSTHValues);
    // The range bars' maximum follows the recomputed PSTH's turn-off bin.
    EXPECT_EQ(begin->maximum(), expected->parameters.turn_off_signal_PSTH_response);
    const QImage& shown = window->outputImage()->picture();
    EXPECT_EQ(shown.pixelColor(Model::PlotOrigin + 1, 250), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(Model::PlotOrigin + 30, 250), QColor(Qt::black));
    // Beside the markers, the new plot.
    for (const int x : {Model::PlotOrigin + 15, Model::PlotOrigin + 100})
        for (int y = 0; y < Model::FieldHeight; ++y)
            ASSERT_EQ(shown.pixel(x, y), expected->PSTHBitmap.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(window->pageControl()->currentWidget(), window->page(Page::Experiment));
    EXPECT_EQ(model.parameters.ActivePage, 4);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'|').toStdString();
}

TEST_F(ExperimentRunTest, BoundsAboveALoweredMaximumFollowItWithTheirBarsAndEdits)
{
    struct Case {
        const char* name;
        int begin, end;
        bool beginFollows, endFollows;
    };
    const Case cases[] = {
        {"end above", 10, 150, false, true},
        {"both below", 10, 100, false, false},
        {"begin above, after the end", 160, 20, true, false},
        {"both above", 130, 190, true, true},
    };
    Parameters larger = DefaultParameters;
    larger.TimeScale = 0.5;
    // With TimeScale 0.5, the maximum falls between 100 and 130. The cases are chosen around it:
    // 150, 160, 130 and 190 lie above it and must drop to it, while 10, 100 and 20 lie below and
    // stay.
    const int maximum = computedFrom(larger)->parameters.turn_off_signal_PSTH_response;
    ASSERT_GT(maximum, 100);
    ASSERT_LT(maximum, 130);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsText(QByteArray("[CircularStimulusExperiment]\n"
                                     "begin_PSTH_circular_stimulus_of_variable_radius_experiment=")
                          + QByteArray::number(c.begin)
                          + "\nend_PSTH_circular_stimulus_of_variable_radius_experiment="
                          + QByteArray::number(c.end) + "\n");
        auto window = openWindow();
        window->pageControl()->setCurrentWidget(window->page(Page::PSTH));
        // Typing the time scale on the PSTH page lowers the maximum while the window is open. The
        // bounds read from the settings then have to follow.
        typeAndReturn(*window, u"TimeScaleEdit"_s, u"0.5"_s);
        const Parameters& p = window->model().parameters;
        ASSERT_EQ(p.turn_off_signal_PSTH_response, maximum);

        const int beginAfter = c.beginFollows ? maximum : c.begin;
        const int endAfter = c.endFollows ? maximum : c.end;
        EXPECT_EQ(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment, beginAfter);
        EXPECT_EQ(p.end_PSTH_circular_stimulus_of_variable_radius_experiment, endAfter);
        EXPECT_EQ(trackBarOf(*window, u"PSTHbeginLabeledEdit"_s)->position(), beginAfter);
        EXPECT_EQ(trackBarOf(*window, u"PSTHendLabeledEdit"_s)->position(), endAfter);
        EXPECT_EQ(editOf(*window, u"PSTHbeginLabeledEdit"_s).text(), QString::number(beginAfter));
        EXPECT_EQ(editOf(*window, u"PSTHendLabeledEdit"_s).text(), QString::number(endAfter));
        // Following is no user's move: the PSTH page keeps its plot, unmarked.
        EXPECT_EQ(window->outputImage()->picture(), window->model().PSTHBitmap);
    }
}

TEST_F(ExperimentRunTest, ARunWithAnEmptyRangeIsRefusedBeforeAnythingIsLocked)
{
    struct Case {
        const char* name;
        int begin, end;
        int bin;  // where the range begins and ends; -1: the bars' maximum
    };
    const Case cases[] = {
        {"begin equals end", 8, 8, 8},
        {"both follow the maximum", 300, 400, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsText(QByteArray(SmallNeuronSettings) + "[CircularStimulusExperiment]\n"
                          + "begin_PSTH_circular_stimulus_of_variable_radius_experiment="
                          + QByteArray::number(c.begin)
                          + "\nend_PSTH_circular_stimulus_of_variable_radius_experiment="
                          + QByteArray::number(c.end) + "\n");
        auto window = openWindow();
        Model& model = window->model();
        // In the second case both 300 and 400 are clamped to the maximum, so the range is empty at
        // that bin. The expected message is built from that bin.
        const int bin = c.bin >= 0 ? c.bin : model.parameters.turn_off_signal_PSTH_response;
        ASSERT_LT(bin, 100);
        bool locked = false;
        // The flag becomes true if the radius bar ever moves while a run is in progress, which
        // would mean the sweep started before the range was checked.
        QObject::connect(radiusBar(*window), &TrackBar::positionChanged, window.get(),
                         [&] { locked = locked || window->experimentRunning(); });

        clickRun(*window);

        EXPECT_EQ(reporter.messages,
                  QStringList{u"The averaging range is empty: it begins and ends at bin %1, so "
                              "the experiment has nothing to average. Please set the end of the "
                              "range above its beginning."_s.arg(bin)});
        reporter.messages.clear();
        EXPECT_FALSE(locked);
        // A refused run leaves the stimulus, values, table, progress bar and stale flags just as
        // the window opened them, and every control still enabled.
        EXPECT_EQ(radiusBar(*window)->position(), 36);
        EXPECT_EQ(model.parameters.RadiusOfStimulus, 36.0);
        EXPECT_EQ(model.parameters.StimulusYOffset, 30.0);
        EXPECT_EQ(model.ExperimentValues, std::vector<double>(Model::ExperimentLength, 0.0));
        EXPECT_TRUE(window->experimentTable()->cellText(1, 1).isEmpty());
        EXPECT_EQ(progressBar(*window)->value(), 0);
        EXPECT_FALSE(model.StimulusStale);
        EXPECT_FALSE(model.PSTHStale);
        EXPECT_TRUE(allControls(*window, true));
    }
}

}  // namespace
}  // namespace tessaly::test
