#include "MainWindow.h"

#include "AboutText.h"
#include "BusyCursor.h"
#include "ColourLegend.h"
#include "EditorTable.h"
#include "ExperimentPanel.h"
#include "FileDialogs.h"
#include "GuideWindow.h"
#include "MessageBoxReporter.h"
#include "Model.h"
#include "MysteryPanel.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "ParameterFile.h"
#include "PictureDescription.h"
#include "PictureExport.h"
#include "Psth.h"
#include "QtText.h"
#include "ReceptiveField.h"
#include "RecoverySaver.h"
#include "Reporter.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"
#include "SpikePanel.h"
#include "Stimulus.h"
#include "ValueTable.h"
#include "WindowHelp.h"
#include "WindowLanguages.h"
#include "WindowState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <utility>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The window as a rebuild for an export sees it: everything reaches the window but the
// pictures, so that the output image keeps what the current page shows.
class OutputImageKeepingView : public ModelView {
public:
    explicit OutputImageKeepingView(ModelView& window) : window_(window) {}

    void readNeuronParameters(ModelState& model) override { window_.readNeuronParameters(model); }
    void showBitmap(Page) override {}
    void receptiveFieldRadiusChanged(double radius) override
    {
        window_.receptiveFieldRadiusChanged(radius);
    }
    void stimulusBuilt() override { window_.stimulusBuilt(); }
    void psthCleared() override { window_.psthCleared(); }
    void psthComputed() override { window_.psthComputed(); }
    void psthRangeMaximumChanged(int maximum) override { window_.psthRangeMaximumChanged(maximum); }
    void report(const std::string& message) override { window_.report(message); }

private:
    ModelView& window_;
};

}  // namespace

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent),
      model_(std::make_unique<Model>()),
      language_(options.language.isEmpty() ? QString::fromLatin1(EnglishLanguage)
                                           : options.language)
{
    setWindowTitle(tr("Loading... Tessaly"));
    if (options.reporter) {
        reporter_ = options.reporter;
    } else {
        ownReporter_ = std::make_unique<MessageBoxReporter>(this);
        reporter_ = ownReporter_.get();
    }
    if (options.fileDialogs) {
        fileDialogs_ = options.fileDialogs;
    } else {
        ownFileDialogs_ = std::make_unique<QtFileDialogs>(this);
        fileDialogs_ = ownFileDialogs_.get();
    }

    // The model starts with every default and every flag at its start-up value; the page
    // change and stimulus type handlers stay detached (handlersAttached_) until the settings
    // have been applied.
    auto* central = new QWidget(this);
    central->setObjectName(u"ClientArea"_s);
    setCentralWidget(central);
    undoStack_ = new QUndoStack(this);
    createMysteryPanel();
    createMenus();
    connect(undoStack_, &QUndoStack::indexChanged, this, &MainWindow::updateUndoActions);
    connect(undoStack_, &QUndoStack::indexChanged, this, &MainWindow::markSessionChanged);
    updateUndoActions();
    createOutputImage(central);
    createPages(central, options.soundOutput);

    // Hidden until a grating is chosen.
    editorOf(&Parameters::StimulusRotationAngle)->setControlsVisible(false);

    outputImage_->showCopyOf(model_->ReceptiveFieldBitmap);

    sessionToOpen_ = options.sessionFilePath;
    if (!options.recoveryFilePath.isEmpty())
        recovery_ = new RecoverySaver(options.recoveryFilePath, [this] { return recoveryText(); },
                                      RecoverySaver::DefaultIntervalMs, RecoverySaver::DefaultSettleMs, this);
    settingsFilePath_ = options.settingsFilePath.isEmpty()
        ? settingsFilePathForProgram(QCoreApplication::applicationFilePath())
        : options.settingsFilePath;
    // A file that cannot be read leaves every default in place.
    if (const Result<SettingsRead> settings = readSettings(settingsFilePath_, ParameterFileSizeLimit)) {
        model_->parameters = settings->parameters;
        model_->GraphicsEngine = settings->graphicsEngine;
        spikes_->setSettings(settings->spikes);
        recentSessions_ = settings->recentSessions;
        updateRecentSessionsMenu();
        usePalette(settings->view.colourBlindColours);
    } else {
        settingsReadError_ = settings.error();
    }

    applyControlHelp(*this, colourBlindColours());

    aboutMemo_->setPlainText(aboutLinesForThisBuild(settingsFilePath_).join(u'\n'));

    startupTimer_ = new QTimer(this);
    startupTimer_->setObjectName(u"Timer1"_s);  // the name the start-up tests find it by
    startupTimer_->setInterval(100);
    connect(startupTimer_, &QTimer::timeout, this, &MainWindow::runDeferredStartup);

    placeWindow();
    fitCaptionsToLanguage();
}

MainWindow::~MainWindow()
{
    // The stack, deleted with the window's children, empties itself and says so; by then
    // the window is no longer one to update its menu items.
    undoStack_->disconnect(this);
}

ParameterEditor* MainWindow::editorOf(double Parameters::*parameter) const
{
    for (ParameterEditor* editor : editors_)
        if (editor->spec().parameter == parameter)
            return editor;
    Q_ASSERT_X(false, "editorOf", "every parameter of the tables has its editor");
    return nullptr;
}

std::vector<ParameterEditor*> MainWindow::editorsOn(Page page) const
{
    std::vector<ParameterEditor*> onPage;
    for (ParameterEditor* editor : editors_)
        if (editor->spec().page == page)
            onPage.push_back(editor);
    return onPage;
}

ParameterEditor* MainWindow::editorOf(std::int32_t Parameters::*bound) const
{
    for (ParameterEditor* editor : editors_)
        if (editor->spec().integerParameter == bound)
            return editor;
    Q_ASSERT_X(false, "editorOf", "every parameter of the tables has its editor");
    return nullptr;
}

QWidget* MainWindow::page(Page page) const
{
    return plotPages_[plotIndex(page)].widget;
}

void MainWindow::guarded(const std::function<void()>& work)
{
    runGuarded(*reporter_, work);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Showing the window again after start-up has nothing left to do.
    if (!startupDone_)
        startupTimer_->start();
}

void MainWindow::runDeferredStartup()
{
    if (startupDone_)
        return;
    startupTimer_->stop();
    guarded([this] { applySettingsToControls(); });
    startupDone_ = true;
    updatePinButtons();
    showTitle();
    // Told once, after the window is usable; the defaults stand.
    if (!settingsReadError_.isEmpty()) {
        reporter_->report(settingsReadError_ + u'\n' + tr("The default settings are used."));
        settingsReadError_.clear();
    }
    // A session named on the command line, once the window is usable.
    if (!sessionToOpen_.isEmpty())
        openSession(std::exchange(sessionToOpen_, QString()));
    // What a crash left, once the window is usable; from here on the session is kept.
    if (recovery_) {
        offerRecovery();
        connect(this, &MainWindow::sessionChanged, recovery_, &RecoverySaver::changed);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The page control keeps its size; the memo fills it but for a 20 pixel margin.
    const int left = 0;
    const int top = 0;
    aboutMemo_->setGeometry(left, top, pageControl_->width() - left - 20,
                            pageControl_->height() - top - 20);
    aboutMemo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The sweep still draws into the model's bitmaps: it stops after the radius in progress,
    // and the window closes when the run has ended.
    if (experimentRunning()) {
        model_->ExperimentStopRequested = true;
        experiment_->closeAfterRun();
        event->ignore();
        return;
    }
    if (!sessionMayClose()) {
        event->ignore();
        return;
    }
    // A settings file that cannot be written costs the settings, not the close.
    // A file refused at start-up as too large is left as it is.
    if (const Result<void> written =
            writeSettings(settingsFilePath_, parametersToKeep(), ParameterFileSizeLimit,
                          spikes_->settings(), recentSessions_, chosenLanguage_,
                          ViewSettings{colourBlindColours()});
        !written)
        reporter_->report(written.error() + u'\n' + tr("The settings were not saved."));
    // The guide belongs to this window: it goes with it.
    if (guide_)
        guide_->close();
    // A clean close: nothing to recover.
    if (recovery_)
        recovery_->discard();
    event->accept();
}

void MainWindow::menuAboutClick()
{
    pageControl_->setCurrentWidget(aboutPage_);
}

void MainWindow::menuExitClick()
{
    close();
}

void MainWindow::neuronPageControlChange()
{
    if (!handlersAttached_)
        return;
    const BusyCursor busy(this);
    QWidget* current = pageControl_->currentWidget();
    // ActivePage is set before a stale plot is rebuilt, so that the build shows its own
    // picture in the output image; otherwise the page shows its own bitmap as it stands, never
    // the previous page's.
    auto enter = [this](Page page) {
        model_->parameters.ActivePage = static_cast<int>(page);
        if (!rebuildIfStale(page, *this))
            showBitmap(page);
    };
    if (current == page(Page::ReceptiveField)) {
        enter(Page::ReceptiveField);
    } else if (current == page(Page::Stimulus)) {
        // Display mode comes back here, but never in the middle of a sweep.
        if (!experimentRunning())
            model_->PSTHDisplayEnabled = true;
        enter(Page::Stimulus);
    } else if (current == page(Page::PSTH)) {
        enter(Page::PSTH);
    } else if (current == page(Page::Experiment)) {
        // The experiment's plot is only ever drawn by a run.
        enter(Page::Experiment);
    }
}

bool MainWindow::isStale(Page page) const
{
    switch (page) {
    case Page::ReceptiveField:
        return model_->ReceptiveFieldStale;
    case Page::Stimulus:
        return model_->StimulusStale;
    case Page::PSTH:
        return model_->PSTHStale;
    case Page::Experiment:
        return false;
    }
    return false;
}

bool MainWindow::rebuildIfStale(Page page, ModelView& view)
{
    // During an experiment run the sweep owns the model: every plot stands as it is. Before
    // the deferred start-up step the edits hold no values to build from.
    if (experimentRunning() || !startupDone_ || !isStale(page))
        return false;
    Model& m = *model_;
    guarded([&] {
        switch (page) {
        case Page::ReceptiveField:
            buildReceptiveField(m, view);
            return;
        case Page::Stimulus:
            buildStimulus(m, view);
            return;
        case Page::PSTH:
            computePSTH(m, view);
            return;
        case Page::Experiment:
            return;
        }
    });
    return !isStale(page);
}

bool MainWindow::bringPlotUpToDate(Page page)
{
    OutputImageKeepingView view(*this);
    rebuildIfStale(page, view);
    return experimentRunning() || !startupDone_ || !isStale(page);
}

void MainWindow::runComputation(Computation computation)
{
    switch (computation) {
    case Computation::None:
        return;
    case Computation::ReceptiveField:
        createNeuronButtonClick();
        return;
    case Computation::Stimulus:
        createStimulusButtonClick();
        return;
    case Computation::PSTH:
        calculatePeriStimulusTimeHistogramButtonClick();
        return;
    }
}

void MainWindow::createNeuronButtonClick()
{
    guarded([this] { buildReceptiveField(*model_, *this); });
}

void MainWindow::createStimulusButtonClick()
{
    guarded([this] { buildStimulus(*model_, *this); });
}

void MainWindow::calculatePeriStimulusTimeHistogramButtonClick()
{
    guarded([this] { computePSTH(*model_, *this); });
}

void MainWindow::showStimulusPreview()
{
    const Parameters& p = model_->parameters;
    shown_ = OutputPicture{};
    shown_.kind = OutputPicture::Kind::StimulusPreview;
    shown_.xOffset = p.StimulusXOffset;
    shown_.yOffset = p.StimulusYOffset;
    shown_.radius = p.RadiusOfStimulus;
    showOutput(shown_);
}

void MainWindow::showRangeMarkers()
{
    // The markers stand on the PSTH of the parameters in the editors.
    bringPlotUpToDate(Page::PSTH);
    const Parameters& p = model_->parameters;
    shown_ = OutputPicture{};
    shown_.kind = OutputPicture::Kind::RangeMarkers;
    shown_.begin = p.begin_PSTH_circular_stimulus_of_variable_radius_experiment;
    shown_.end = p.end_PSTH_circular_stimulus_of_variable_radius_experiment;
    showOutput(shown_);
}

// ModelView.

void MainWindow::readEditsInto(Parameters& parameters, std::span<ParameterEditor* const> editors)
{
    for (ParameterEditor* editor : editors)
        parameters.*editor->spec().parameter = editor->parsedValue();
}

void MainWindow::readNeuronParameters(ModelState& model)
{
    // A hidden neuron's editors show "?": the model holds its values.
    if (mystery_->active())
        return;
    // In this order; a bad text stops the build, the values read before it stay.
    // Settled as read: buildReceptiveField takes its inputs from them next (see ModelView.h).
    const std::array neuronEditors{editorOf(&Parameters::DistanceToSoma),
                                   editorOf(&Parameters::Parameter1),
                                   editorOf(&Parameters::Parameter2)};
    readEditsInto(model.parameters, neuronEditors);
}

void MainWindow::describeOutput(Page page)
{
    PictureFacts facts;
    facts.page = page;
    facts.neuronHidden = mystery_->active();
    facts.psthComputed = sources_.psthPlot.has_value();
    facts.experimentResults = experimentResultsAvailable();
    facts.experimentTable = experimentTableName_;
    outputImage_->setAccessibleDescription(pictureDescription(*model_, facts));
}

void MainWindow::showBitmap(Page page)
{
    shown_ = OutputPicture{};
    shown_.page = page;
    describeOutput(page);
    switch (page) {
    case Page::ReceptiveField:
        outputImage_->showCopyOf(mystery_->fieldShown(model_->ReceptiveFieldBitmap));
        return;
    case Page::Stimulus:
        outputImage_->showCopyOf(mystery_->stimulusShown(*model_, model_->StimulusBitmap));
        return;
    case Page::PSTH:
    case Page::Experiment:
        // The plot with its pins; with none, the model's bitmap itself.
        outputImage_->showCopyOf(pictureOf(page));
        // A high-resolution screen shows the plot drawn at its own resolution.
        if (const double ratio = outputImage_->devicePixelRatioF(); ratio > 1.0)
            outputImage_->showSharpPlot(screenPicture(*model_, page, pinsOf(page), rasterOf(page),
                                                      spikes_->msPerUnit(), ratio));
        if (page == Page::PSTH)
            markArrivalTimes();
        spikes_->updateSpikeCount();
        updatePinButtons();
        updateExperimentExportItems();
        return;
    }
}

void MainWindow::receptiveFieldRadiusChanged(double radius)
{
    sources_.receptiveField = inputsOf(*model_);
    // Writes floor(radius) through the bar; buildReceptiveField's next line settles the radius.
    editorOf(&Parameters::RadiusOfReceptiveField)->showComputedValue(radius);
}

void MainWindow::stimulusBuilt()
{
    sources_.stimulus = inputsOf(*model_);
}

void MainWindow::psthCleared()
{
    sources_.psthPlot.reset();
    psthTable_->clear();
    updatePinButtons();
    if (shown_.page == Page::PSTH)
        describeOutput(Page::PSTH);
}

void MainWindow::psthComputed()
{
    sources_.psthPlot = inputsOf(*model_);
    // Bin 0 is not tabulated; data row i shows bin i.
    psthTable_->fill(model_->PSTHValues, 1, Model::PSTHLength - 1);
    updatePinButtons();
    // The plot was shown before its values were complete.
    if (shown_.page == Page::PSTH)
        describeOutput(Page::PSTH);
}

void MainWindow::psthRangeMaximumChanged(int maximum)
{
    const std::vector<ParameterEditor*> rangeEditors = editorsOn(Page::Experiment);
    for (ParameterEditor* editor : rangeEditors)
        editor->setRange(0, maximum);
    // The range the edits show is the range a run averages.
    for (ParameterEditor* editor : rangeEditors)
        editor->keepValueWithinBar();
}

void MainWindow::report(const std::string& message)
{
    reporter_->report(qtText(message));
}

}  // namespace tessaly
