#pragma once

#include "Computation.h"
#include "ModelView.h"
#include "SpikeTrains.h"
#include "StimulusPointer.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QImage;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace tessaly {

struct EditorSpec;
class FileDialogs;
struct Model;
struct ModelState;
struct ParameterFileValues;
class OutputImage;
class ParameterEditor;
class Reporter;
class SoundOutput;
class SpikeControls;
class ValueTable;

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
    bool experimentRunning() const { return experimentRunning_; }

    // The deferred start-up step; a second tick does nothing.
    void timer1Timer();
    // Limits the parameter set, shows it in every control, computes the PSTH chain and selects
    // the page named by ActivePage. Track bars that move and check boxes or radio buttons whose
    // state changes run their handlers on the way, as a user's change would.
    void applySettingsToControls();

    // Access for tests and for the commands of later pages.
    ParameterEditor* editor(const QString& editName) const;
    OutputImage* outputImage() const { return outputImage_; }
    ValueTable* psthTable() const { return psthTable_; }
    ValueTable* experimentTable() const { return experimentTable_; }
    QTabWidget* pageControl() const { return pageControl_; }
    QWidget* page(Page page) const;
    QWidget* aboutPage() const { return aboutPage_; }
    QPlainTextEdit* aboutMemo() const { return aboutMemo_; }
    const StimulusPointer& stimulusPointer() const { return stimulusPointer_; }
    SpikeControls* spikeControls() const { return spikeControls_; }

    // ModelView.
    void readNeuronParameters(ModelState& model) override;
    void showBitmap(Page page) override;
    void receptiveFieldRadiusChanged(double radius) override;
    void psthCleared() override;
    void psthComputed() override;
    void psthRangeMaximumChanged(int maximum) override;
    void report(const QString& message) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Window construction, one part each.
    void createMenus();
    void createOutputImage(QWidget* central);
    void createPages(QWidget* central);
    void createReceptiveFieldPage(QWidget* page);
    void createStimulusPage(QWidget* page);
    void createExperimentPage(QWidget* page);
    void createPsthPage(QWidget* page);
    void createAboutPage(QWidget* page);
    ParameterEditor* createEditor(QWidget* page, const EditorSpec& spec);
    QPushButton* createButton(QWidget* page, const QString& name, const QString& caption,
                              int top, int height);
    void placeWindow();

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
    void stopCircularStimulusOfVariableRadiusExperimentButtonClick();
    void runExperimentSweep();
    void orderAveragingRange();
    void setExperimentLocked(bool locked);
    void showStimulusPreview();
    void showRangeMarkers();
    // Moving and resizing the stimulus with the pointer on the output image.
    void outputImageMouseMove(int x, int y, bool leftButtonHeld);
    void outputImageMouseUp(int x, int y);

    // The file and clipboard commands of the File and Edit menus.
    void connectFileCommands();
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
    // Saves the picture as the command finds it once the dialog has closed.
    void saveImageOf(const std::function<QImage()>& picture);

    // The spike trains behind the PSTH, seen, heard and saved (MainWindowSpikes.cpp).
    void createSpikeControls(QWidget* page);
    // The trials drawn over this page's plot: the PSTH page's while "Show spike raster" is on
    // and they can be drawn; none otherwise.
    std::vector<SpikeTrain> rasterOf(Page page) const;
    // The PSTH plot as the window shows and exports it: with the raster when it is asked for.
    QImage psthPicture() const;
    void spikeRasterChanged();
    void playSpikesButtonClick();
    void spikeSoundFinished();
    void menuSaveSpikesAsSoundClick();
    // Every edit's text as a number; a text that is no number ends the command.
    ParameterFileValues parameterFileValuesFromControls() const;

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
    std::optional<QString> settingsReadError_;

    bool startupDone_ = false;
    // The page control's and the stimulus type radio buttons' handlers stay detached until
    // the deferred start-up step, so that the controls' own signals while the window is built
    // cannot overwrite ActivePage or StimulusType before they are applied.
    bool handlersAttached_ = false;
    bool experimentRunning_ = false;
    // A close request arrived during a run: the window closes once the run has ended.
    bool closeAfterRun_ = false;

    QTimer* timer1_ = nullptr;
    OutputImage* outputImage_ = nullptr;
    StimulusPointer stimulusPointer_;
    QTabWidget* pageControl_ = nullptr;
    QWidget* receptiveFieldPage_ = nullptr;
    QWidget* stimulusPage_ = nullptr;
    QWidget* experimentPage_ = nullptr;
    QWidget* psthPage_ = nullptr;
    QWidget* aboutPage_ = nullptr;
    QPlainTextEdit* aboutMemo_ = nullptr;
    QRadioButton* circularRadioButton_ = nullptr;
    QRadioButton* gratingRadioButton_ = nullptr;
    QCheckBox* invertedCheckBox_ = nullptr;
    ValueTable* psthTable_ = nullptr;
    ValueTable* experimentTable_ = nullptr;
    QPushButton* runExperimentButton_ = nullptr;
    QPushButton* stopExperimentButton_ = nullptr;
    QProgressBar* experimentProgressBar_ = nullptr;
    SpikeControls* spikeControls_ = nullptr;
    std::unique_ptr<SoundOutput> ownSoundOutput_;
    SoundOutput* soundOutput_ = nullptr;

    std::vector<ParameterEditor*> editors_;
    ParameterEditor* radiusOfReceptiveFieldEditor_ = nullptr;
    ParameterEditor* exponentialDecayEditor_ = nullptr;
    ParameterEditor* distanceToSomaEditor_ = nullptr;
    ParameterEditor* speedEditor_ = nullptr;
    ParameterEditor* periodEditor_ = nullptr;
    ParameterEditor* radiusOfStimulusEditor_ = nullptr;
    ParameterEditor* xOffsetEditor_ = nullptr;
    ParameterEditor* yOffsetEditor_ = nullptr;
    ParameterEditor* rotationEditor_ = nullptr;
    ParameterEditor* spontaneousActivityEditor_ = nullptr;
    ParameterEditor* timeScaleEditor_ = nullptr;
    ParameterEditor* rangeBeginEditor_ = nullptr;
    ParameterEditor* rangeEndEditor_ = nullptr;
};

}  // namespace tessaly
