#pragma once

#include "Computation.h"
#include "ModelView.h"
#include "OutputPicture.h"
#include "PinList.h"
#include "PlotSources.h"
#include "Result.h"
#include "Session.h"
#include "SpikeTrains.h"
#include "StimulusKeys.h"
#include "StimulusPointer.h"

#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAction;
class QUrl;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QUndoStack;

namespace tessaly {

struct EditorSpec;
struct Example;
struct ImageTarget;
struct PictureSource;
class ColourLegend;
class ExperimentPanel;
class FileDialogs;
class GuideWindow;
struct MysteryGuess;
class MysteryPanel;
struct Model;
struct ModelState;
struct Parameters;
class OutputImage;
class ParameterEditor;
class PinBar;
class RecoverySaver;
class Reporter;
class SoundOutput;
class SpikePanel;
class ValueTable;
struct WindowState;

struct MainWindowOptions {
    // Where the settings are read at start-up and written at close; empty: where the running
    // program keeps them (settingsFilePathForProgram: the user's configuration for an
    // installed program, otherwise beside the executable, named like it with ".ini").
    QString settingsFilePath;
    // Where messages go; null: a modal message box over the window.
    Reporter* reporter = nullptr;
    // The file dialogs; null: the real ones, modal over the window.
    FileDialogs* fileDialogs = nullptr;
    // Where "Play spikes" plays; null: the machine's default audio output.
    SoundOutput* soundOutput = nullptr;
    // A session file opened once the window has started; empty: none.
    QString sessionFilePath;
    // Where the session is kept for the next start after a crash (recoveryFilePath()); a copy
    // found there at start-up is offered back. Empty: no copy is kept.
    QString recoveryFilePath;
    // The language the window's texts were translated into before it was made
    // (WindowTranslations::language()): the guide's pages follow it and Help > Language checks
    // it. Empty: English.
    QString language;
};

// The program's one window: the output image with its colour key on the left, the five pages
// on the right. It owns the model and shows it: the computations report back through the
// ModelView interface that the window implements.
//
// Start-up runs in two stages. The constructor sets up the controls and reads the settings; the
// first tick of a 100 ms timer after the window is shown pushes the settings into the controls
// and computes the whole chain (applySettingsToControls). Until then the title reads
// "Loading... Tessaly", and page changes and stimulus type clicks reach no handler.
class MainWindow : public QMainWindow, public ModelView {
    Q_OBJECT

public:
    explicit MainWindow(const MainWindowOptions& options = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    Model& model() { return *model_; }
    const QString& settingsFilePath() const { return settingsFilePath_; }
    bool startupDone() const { return startupDone_; }
    bool experimentRunning() const;

    // The deferred start-up step; a second tick does nothing.
    void runDeferredStartup();
    // Limits the parameter set, shows it in every control, computes the PSTH chain and selects
    // the page named by ActivePage. Track bars that move and check boxes or radio buttons whose
    // state changes run their handlers on the way, as a user's change would.
    void applySettingsToControls();

    // Access for tests.
    OutputImage* outputImage() const { return outputImage_; }
    ValueTable* psthTable() const { return psthTable_; }
    ValueTable* experimentTable() const;
    QTabWidget* pageControl() const { return pageControl_; }
    QWidget* page(Page page) const;
    QWidget* aboutPage() const { return aboutPage_; }
    QPlainTextEdit* aboutMemo() const { return aboutMemo_; }
    const StimulusPointer& stimulusPointer() const { return stimulusPointer_; }
    const QUndoStack& undoStack() const { return *undoStack_; }

    // The offline guide's window, opened at a topic (empty: its beginning); one window,
    // raised when it is open already (MainWindowHelp.cpp).
    void showGuide(const QString& topic);
    // The guide's window at one of its pages: the guide or the lecturer notes.
    void showGuidePage(const QUrl& url);
    GuideWindow* guideWindow() const { return guide_; }
    // Loads a bundled example as Load neuron parameters loads a file.
    void loadExample(const Example& example);

    // The mapping exercise (MainWindowMystery.cpp): the neuron of this seed hidden in the
    // model, the student's guess judged, and the reveal that ends it.
    void startMystery(std::uint64_t seed);
    void guessMystery(const MysteryGuess& guess);
    void revealMystery();
    bool mysteryActive() const;

    // Sessions (MainWindowSession.cpp). The window as a session: what Save session writes.
    Session currentSession() const;
    // Writes currentSession() to any path, without a dialog and without changing the window.
    Result<void> saveSessionTo(const QString& path) const;
    // Puts a session into the window: the parameters as one undo step of this name (empty:
    // "Open session"), the lab's choice, the spike controls, the pins computed again, the
    // results shown as they were saved, and an exercise started again from its seed. Nothing
    // happens during a run or an exercise.
    void applySession(const Session& session, const QString& stepName = {});
    // Reads and applies the file, which becomes the open session; a file that is refused is
    // reported and changes nothing. False when nothing was opened.
    bool openSession(const QString& path);
    // The open session's file; empty: none.
    const QString& sessionPath() const { return sessionPath_; }
    const QStringList& recentSessions() const { return recentSessions_; }

    // View > Colour-blind safe colours (MainWindowView.cpp): the pictures, the colour key and
    // the pins in the palette of Okabe & Ito, or in the classic colours. Switching draws every
    // picture again from what it shows; it is no undo step.
    void usePalette(bool colourBlind);
    bool colourBlindColours() const;

    // ModelView.
    void readNeuronParameters(ModelState& model) override;
    void showBitmap(Page page) override;
    void receptiveFieldRadiusChanged(double radius) override;
    void stimulusBuilt() override;
    void psthCleared() override;
    void psthComputed() override;
    void psthRangeMaximumChanged(int maximum) override;
    void report(const std::string& message) override;

Q_SIGNALS:
    // Something a session keeps has changed: a parameter, a pin, a run's results, the lab's
    // choice, a spike control.
    void sessionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Window construction, one part each.
    void createMenus();
    // One menu item: its object name, caption and handler, where the window keeps it when it
    // changes later (null: nowhere), and its shortcut.
    struct MenuItem {
        const char* name;
        QString caption;
        void (MainWindow::*handler)();
        QAction** kept = nullptr;
        QKeySequence shortcut = {};
    };
    QMenu* addMenu(const QString& title, const char* name);
    void addMenuItems(QMenu* menu, std::initializer_list<MenuItem> items);
    void createOutputImage(QWidget* central);
    void createPages(QWidget* central, SoundOutput* soundOutput);
    void createReceptiveFieldPage(QWidget* page);
    void createStimulusPage(QWidget* page);
    void createExperimentPage(QWidget* page);
    void createPsthPage(QWidget* page, SoundOutput* soundOutput);
    void createAboutPage(QWidget* page);
    void createEditors(QWidget* page, const std::vector<EditorSpec>& specs, Page onPage);
    void createResetButton(Page plot, const QString& name, const QString& caption, int height,
                           void (MainWindow::*handler)());
    // The editor of a parameter or bound, and a page's editors in the tables' order.
    ParameterEditor* editorOf(double Parameters::*parameter) const;
    ParameterEditor* editorOf(std::int32_t Parameters::*bound) const;
    std::vector<ParameterEditor*> editorsOn(Page page) const;
    QPushButton* createButton(QWidget* page, const QString& name, const QString& caption,
                              int top, int height);
    QPushButton* createHiddenButton(QWidget* page, const QString& name, const QString& caption,
                                    int top, Computation computation);
    void placeWindow();
    // File > Examples, and the Help menu's guide and mapping exercise items (MainWindowHelp.cpp).
    void createExamplesMenu(QMenu* file);
    void createViewMenu();
    void createHelpMenuItems(QMenu* help);
    // Help > Language: the choice is kept in the settings file at close and takes effect at
    // the next start (MainWindowLanguage.cpp).
    void createLanguageMenu(QMenu* help);
    // In a translation, the controls listed in MainWindowLanguage.cpp grow to fit captions
    // that no shorter wording fits; English keeps the window's design.
    void fitCaptionsToLanguage();
    void chooseLanguage(const QString& language);
    void createMysteryPanel();

    // Runs a handler's work; an error escaping it goes to the reporter.
    void guarded(const std::function<void()>& work);

    // Rebuilds the page's plot when it is stale, through the given view; true when a rebuild
    // ran and succeeded (a failure has been reported). Nothing is rebuilt during an experiment
    // run, which owns the model, nor before the deferred start-up step.
    bool rebuildIfStale(Page page, ModelView& view);
    bool isStale(Page page) const;
    // What an export or the range markers show is what the editors hold: a stale plot is
    // rebuilt first, as showing its page would, but the page and the output image stay as they
    // are. False when the plot could not be brought up to date; the reason has been reported.
    bool bringPlotUpToDate(Page page);

    // The three computations, as the hidden buttons and the editors start them.
    void runComputation(Computation computation);
    void createNeuronButtonClick();
    void createStimulusButtonClick();
    void calculatePeriStimulusTimeHistogramButtonClick();

    // Handlers.
    void neuronPageControlChange();
    void menuAboutClick();
    void menuExitClick();
    void circularStimulusRadioButtonClick();
    void gratingStimulusRadioButtonClick();
    void invertedStimulusCheckBoxClick();
    void resetNeuronButtonClick();
    void resetStimulusButtonClick();
    void resetPsthButtonClick();
    void resetCircularExperimentButtonClick();
    // The variable-radius experiment run from its page (MainWindowExperiment.cpp).
    void circularStimulusOfVariableRadiusExperimentButtonClick();
    void runExperimentSweep();
    void orderAveragingRange();
    void setExperimentLocked(bool locked);
    void showStimulusPreview();
    void showRangeMarkers();
    // Moving and resizing the stimulus with the pointer or the keys on the output image.
    void outputImageMouseMove(int x, int y, bool leftButtonHeld);
    void outputImageMouseUp(int x, int y);
    void outputImageKeyPress(int key, const StimulusKeyStep& step, bool autoRepeat);
    // The stimulus moved or resized as a pointer release applies it, as one undo step, and
    // rebuilt.
    void applyStimulusGeometry(const PointerReleaseResult& target);

    // The file and clipboard commands of the File and Edit menus.
    void menuLoadNeuronParametersClick();
    void menuSaveNeuronParametersClick();
    void menuSaveNeuronReceptiveFieldImageClick();
    void menuSaveStimulusImageClick();
    void menuSavePSTHimageClick();
    void menuSavePSTHdataClick();
    void menuCopyNeuronFieldImageClick();
    void menuCopyStimulusImageClick();
    void menuCopyPSTHImageClick();
    void menuCopyPSTHDataClick();
    void saveImageOf(Page page);
    Result<void> saveShownPicture(Page page, const ImageTarget& target) const;
    PictureSource pictureSource() const;

    // The experiment's results out of the window (MainWindowExperimentExports.cpp): its table as
    // CSV or tab-separated text and its plot as an image, each usable once a run has ended.
    void menuSaveExperimentDataClick();
    void menuCopyExperimentDataClick();
    void menuSaveExperimentImageClick();
    void menuCopyExperimentImageClick();
    bool experimentResultsAvailable() const;
    void updateExperimentExportItems();

    // Pinned curves of the PSTH and experiment plots (MainWindowPins.cpp).
    void createPinBar(QWidget* page, Page plot, int height);
    void pinClick(Page plot);
    void clearPinsClick(Page plot);
    void updatePinButtons();
    // The pins drawn on this page's plot; none for the field and stimulus pictures.
    std::span<const Pin> pinsOf(Page page) const;
    // The page's picture as the window shows and exports it: its bitmap, with the pins drawn
    // and, on the PSTH page, the spike raster when it is asked for.
    QImage pictureOf(Page page) const;

    // The spike trains behind the PSTH, seen, heard and saved (MainWindowSpikes.cpp).
    void createSpikePanel(QWidget* page, SoundOutput* soundOutput);
    // The trials drawn over this page's plot (SpikePanel::rasterOf).
    std::vector<SpikeTrain> rasterOf(Page page) const;
    void spikeRasterChanged();
    void playSpikesButtonClick();
    void menuSaveSpikesAsSoundClick();

    // Each edit's text read strictly into its parameter of `parameters`, in the order given. A
    // text that is no number throws its HandlerError; the parameters read before it keep
    // their new values.
    static void readEditsInto(Parameters& parameters, std::span<ParameterEditor* const> editors);

    // One reset command: the page's editors' parameters back to their defaults, then the
    // page's own step, then each editor's edit and bar (a bar's change step runs where it
    // moves), then the PSTH computation when asked for.
    // It is one undo step, named after the page's reset button.
    void resetPage(Page page, const std::function<void()>& ownStep, bool computesPsth);

    // Undo and redo (MainWindowUndo.cpp). A user's change runs between beginChange() and
    // endChange(); the outermost pair records it as one step on the undo stack when a setting
    // changed, described from the states before and after. Changes nested inside it (a radio
    // button's handler run by a reset) are part of it.
    using Describe = std::function<QString(const WindowState& before, const WindowState& after)>;
    void beginChange();
    void endChange(const Describe& describe);
    // Forgets a change in progress (undo and redo come between its two ends).
    void abandonChange();
    // beginChange() and endChange() around one synchronous handler.
    class RecordedChange {
    public:
        RecordedChange(MainWindow& window, Describe describe);
        ~RecordedChange();
        RecordedChange(const RecordedChange&) = delete;
        RecordedChange& operator=(const RecordedChange&) = delete;

    private:
        MainWindow& window_;
        Describe describe_;
    };
    // "Size of stimulus 36 → 50", one part for each of these editors whose value changed.
    Describe describeEditors(std::initializer_list<const ParameterEditor*> editors) const;
    // "Stimulus type Circular stimulus → Grating stimulus".
    Describe describeStimulusType() const;
    WindowState captureState() const;
    void restoreState(const WindowState& target, const WindowState& leaving);
    // Rebuilds the plots whose inputs differ from the target's, without showing anything.
    void rebuildPlotsFrom(const PlotSources& target);
    void showOutput(const OutputPicture& picture);
    void undoClick();
    void redoClick();
    void updateUndoActions();

    // The session commands; saveSession writes to a chosen path (asking before it replaces
    // another file) and makes it the open session.
    void menuSaveSessionClick();
    void menuSaveSessionAsClick();
    void menuOpenSessionClick();
    bool saveSession(const QString& path);
    // The file just opened or saved becomes the open session, with nothing unsaved.
    void becomeOpenSession(const QString& path);
    bool saveSessionAs();
    void rememberRecentSession(const QString& path);
    void updateRecentSessionsMenu();
    void markSessionChanged();
    // "Tessaly" without a session, "NAME[*] – Tessaly" with one.
    void showTitle();
    // Asks Save / Discard / Cancel when the open session has unsaved changes; false: Cancel
    // (or a save that failed).
    bool sessionMayClose();
    // A session is open: a file opened or saved, or one restored after a crash.
    bool sessionOpen() const { return !sessionPath_.isEmpty() || recoveredSession_; }
    // The open session's name in the title and the questions.
    QString sessionName() const;
    // Crash recovery (MainWindowRecovery.cpp): the copy's text, with the open session's file,
    // and the offer at start-up to restore a copy that a crash left.
    QByteArray recoveryText() const;
    void offerRecovery();

    // A parameter set read from a file or an example replaces the model's and is applied, as
    // one undo step of this name.
    void loadParameterSet(const Parameters& parameters, const QString& stepName);

    // Help and the mapping exercise.
    void menuGuideClick();
    void menuLecturerNotesClick();
    void guideForFocusClick();
    void menuMysteryClick();
    void menuGuessClick();
    // What the pictures of the hidden field show instead, and what an export takes.
    QImage shownBitmap(QImage Model::*bitmap) const;
    const QImage& fieldShownUnderStimulus() const;
    // Controls that would change or reveal the hidden neuron stay disabled while it lasts.
    void updateMysteryControls();
    // The parameters with the user's own neuron in place of a hidden one: what the settings
    // keep.
    Parameters parametersToKeep() const;

    // The output image's accessible description: what the page's plot shows, in words.
    void describeOutput(Page page);

    // Shared steps of the start-up and the resets.
    void showStimulusType();
    void showInversion();
    void setRotationRadiansFromAngle();

    std::unique_ptr<Model> model_;
    std::unique_ptr<Reporter> ownReporter_;
    Reporter* reporter_ = nullptr;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_ = nullptr;
    QString settingsFilePath_;
    QString settingsReadError_;  // told once the window is usable; empty: none

    bool startupDone_ = false;
    // The page control's and the stimulus type radio buttons' handlers stay detached until
    // the deferred start-up step, so that the controls' own signals while the window is built
    // cannot overwrite ActivePage or StimulusType before they are applied.
    bool handlersAttached_ = false;

    QTimer* startupTimer_ = nullptr;
    OutputImage* outputImage_ = nullptr;
    StimulusPointer stimulusPointer_;
    QTabWidget* pageControl_ = nullptr;
    // The four plot pages, each with its reset button, at plotIndex(page).
    struct PlotPage {
        QWidget* widget = nullptr;
        QPushButton* resetButton = nullptr;
    };
    static constexpr size_t plotIndex(Page page) { return static_cast<size_t>(page) - 1; }
    QPushButton* resetButton(Page page) const { return plotPages_[plotIndex(page)].resetButton; }
    std::array<PlotPage, 4> plotPages_{};
    QWidget* aboutPage_ = nullptr;
    QPlainTextEdit* aboutMemo_ = nullptr;
    QRadioButton* circularRadioButton_ = nullptr;
    QRadioButton* gratingRadioButton_ = nullptr;
    QCheckBox* invertedCheckBox_ = nullptr;
    ValueTable* psthTable_ = nullptr;
    QString experimentTableName_;  // its grid's accessible name, which the plot's description names

    // The self-contained features, each given the model and heard through its signals; their
    // headers tell what each does.
    ExperimentPanel* experiment_ = nullptr;
    PinBar* psthPins_ = nullptr;
    PinBar* experimentPins_ = nullptr;
    SpikePanel* spikes_ = nullptr;
    MysteryPanel* mystery_ = nullptr;

    // Save and copy experiment image, save and copy experiment data: usable once a run ended.
    std::array<QAction*, 4> experimentExportActions_{};
    QAction* loadParametersAction_ = nullptr;
    QAction* openSessionAction_ = nullptr;
    QMenu* recentSessionsMenu_ = nullptr;
    QString sessionPath_;
    QString sessionToOpen_;  // at the end of start-up
    QStringList recentSessions_;
    QString language_;        // the language the window runs in
    QString chosenLanguage_;  // chosen under Help > Language; empty: none, nothing to store
    bool applyingSession_ = false;
    bool unsavedChanges_ = false;  // since the session was opened or saved
    bool recoveredSession_ = false;  // restored after a crash from a session never saved
    RecoverySaver* recovery_ = nullptr;  // null: no copy is kept
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QMenu* examplesMenu_ = nullptr;
    QAction* colourBlindAction_ = nullptr;
    QAction* arrivalTimesAction_ = nullptr;  // View > Show arrival times, off at start-up
    void markArrivalTimes();
    std::unique_ptr<ColourLegend> legend_;
    GuideWindow* guide_ = nullptr;  // made on first use; closing it only hides it

    QUndoStack* undoStack_ = nullptr;
    // What each plot was made from and what the output image shows, as the computations and
    // the window's drawing report them: what a change's states record.
    PlotSources sources_;
    OutputPicture shown_;
    int changeDepth_ = 0;
    std::unique_ptr<WindowState> changeBefore_;  // the state a change in progress started from
    bool restoring_ = false;                      // undo or redo is putting a state back
    // The key whose press is being applied, and whether it repeats a held key; empty: the
    // change comes from elsewhere.
    struct KeyRun {
        int key = 0;
        bool repeat = false;
    };
    std::optional<KeyRun> keyRun_;
    // The PSTH values of the last state taken, shared by the next one while they stay the same.
    mutable std::shared_ptr<const std::vector<double>> lastPsthValues_;

    // Every editor in the order of creation (the tables' order, page by page), and the eleven
    // of the parameter table alone, in its order.
    std::vector<ParameterEditor*> editors_;
    std::vector<ParameterEditor*> parameterEditors_;
};

}  // namespace tessaly
