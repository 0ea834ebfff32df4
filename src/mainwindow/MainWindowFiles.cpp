// The file and clipboard commands: saving and loading parameter sets, saving the plots as
// images and the PSTH as text, and copying both to the clipboard. The commands export what
// the model holds at that moment, once a stale stimulus or PSTH has been brought up to date.
#include "MainWindow.h"

#include "AtomicFile.h"
#include "BusyCursor.h"
#include "ExportText.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "ImageExport.h"
#include "Model.h"
#include "NumberText.h"
#include "ParameterEditor.h"
#include "ParameterFile.h"
#include "Reporter.h"
#include "SaveCommand.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

const auto TextFileFilter = u"TXT file (*.txt)|*.txt|"_s;

}  // namespace

void MainWindow::connectFileCommands()
{
    const std::pair<QStringView, void (MainWindow::*)()> commands[] = {
        {u"menuLoadNeuronParameters", &MainWindow::menuLoadNeuronParametersClick},
        {u"menuSaveNeuronParameters", &MainWindow::menuSaveNeuronParametersClick},
        {u"MenuSaveNeuronReceptiveFieldImage", &MainWindow::menuSaveNeuronReceptiveFieldImageClick},
        {u"MenuSaveStimulusImage", &MainWindow::menuSaveStimulusImageClick},
        {u"MenuSavePSTHimage", &MainWindow::menuSavePSTHimageClick},
        {u"MenuSavePSTHdata", &MainWindow::menuSavePSTHdataClick},
        {u"MenuSaveSpikesAsSound", &MainWindow::menuSaveSpikesAsSoundClick},
        {u"MenuCopyNeuronFieldImage", &MainWindow::menuCopyNeuronFieldImageClick},
        {u"MenuCopyStimulusImage", &MainWindow::menuCopyStimulusImageClick},
        {u"MenuCopyPSTHImage", &MainWindow::menuCopyPSTHImageClick},
        {u"MenuCopyPSTHData", &MainWindow::menuCopyPSTHDataClick},
    };
    for (const auto& [name, handler] : commands) {
        auto* action = findChild<QAction*>(name.toString());
        Q_ASSERT(action);
        connect(action, &QAction::triggered, this, handler);
    }
}

// Parameter files.

ParameterFileValues MainWindow::parameterFileValuesFromControls() const
{
    // Every text is converted before anything is written, so that a text that is no number
    // leaves the file as it was instead of half updated.
    const std::pair<ParameterEditor*, double ParameterFileValues::*> edits[] = {
        {radiusOfReceptiveFieldEditor_, &ParameterFileValues::RadiusOfReceptiveField},
        {exponentialDecayEditor_, &ParameterFileValues::ExponentialDecay},
        {distanceToSomaEditor_, &ParameterFileValues::DistanceToSoma},
        {speedEditor_, &ParameterFileValues::Parameter1},
        {periodEditor_, &ParameterFileValues::Parameter2},
        {radiusOfStimulusEditor_, &ParameterFileValues::RadiusOfStimulus},
        {xOffsetEditor_, &ParameterFileValues::StimulusXOffset},
        {yOffsetEditor_, &ParameterFileValues::StimulusYOffset},
        {rotationEditor_, &ParameterFileValues::RotationOfStimulus},
        {spontaneousActivityEditor_, &ParameterFileValues::SpontaneousActivity},
        {timeScaleEditor_, &ParameterFileValues::TimeScale},
    };
    ParameterFileValues values;
    for (const auto& [editor, member] : edits) {
        const QString text = editor->lineEdit()->text();
        const std::optional<double> value = parseNumber(text);
        if (!value)
            throw HandlerError(invalidFloatMessage(text));
        values.*member = *value;
    }
    values.CircularStimulus = circularRadioButton_->isChecked();
    values.GratingStimulus = gratingRadioButton_->isChecked();
    values.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
    // Saved as well, so that a grating and its rotation load back as saved; the angle is the
    // rotation edit's text, as under RotationOfStimulus, even before Return applied it.
    values.StimulusType = model_->parameters.StimulusType;
    values.StimulusRotationAngle = values.RotationOfStimulus;
    return values;
}

void MainWindow::menuSaveNeuronParametersClick()
{
    guarded([this] {
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(TextFileFilter);
        if (!chosen)
            return;
        // A text that is no number ends the command before anything is asked or written.
        const ParameterFileValues values = parameterFileValuesFromControls();
        const QString path = withExtension(chosen->fileName, u".txt"_s);
        saveFile(*fileDialogs_, path,
                 [&] { return saveParameterFile(path, values, ParameterFileSizeLimit); });
    });
}

void MainWindow::menuLoadNeuronParametersClick()
{
    // The sweep in progress belongs to one parameter set.
    if (experimentRunning())
        return;
    guarded([this] {
        const std::optional<QString> path = fileDialogs_->askOpen(TextFileFilter);
        if (!path)
            return;
        // Any name, any extension; a file that cannot be read, one too large to be a parameter
        // file and one without any parameter (a file chosen by mistake) change nothing.
        const ParameterFileRead read = readParameterFile(*path, ParameterFileSizeLimit);
        if (read.error)
            throw HandlerError(*read.error);
        if (!read.holdsParameterKeys)
            throw HandlerError(noParametersMessage(*path));
        model_->parameters = read.parameters;

        setWindowTitle(u"Loading... Tessaly"_s);
        const auto restoreTitle = qScopeGuard([this] { setWindowTitle(u"Tessaly"_s); });
        const BusyCursor busy(this);
        applySettingsToControls();
    });
}

// Images and PSTH data.

void MainWindow::saveImageOf(const std::function<QImage()>& picture)
{
    guarded([this, &picture] {
        const std::optional<ChosenFile> chosen =
            fileDialogs_->askSave(QString::fromLatin1(ImageSaveFilter));
        if (!chosen)
            return;
        const ImageTarget target = imageTargetFor(chosen->fileName, chosen->filterIndex);
        // The picture as it is when the dialog closes.
        saveFile(*fileDialogs_, target.fileName, [&] { return saveImage(picture(), target); });
    });
}

void MainWindow::menuSaveNeuronReceptiveFieldImageClick()
{
    saveImageOf([this] { return model_->ReceptiveFieldBitmap; });
}

void MainWindow::menuSaveStimulusImageClick()
{
    if (bringPlotUpToDate(Page::Stimulus))
        saveImageOf([this] { return model_->StimulusBitmap; });
}

void MainWindow::menuSavePSTHimageClick()
{
    if (bringPlotUpToDate(Page::PSTH))
        saveImageOf([this] { return psthPicture(); });
}

void MainWindow::menuSavePSTHdataClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(TextFileFilter);
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".txt"_s);
        saveFile(*fileDialogs_, path,
                 [&] { return writeFileAtomically(path, psthDataFileText(model_->PSTHValues)); });
    });
}

void MainWindow::menuCopyNeuronFieldImageClick()
{
    QGuiApplication::clipboard()->setImage(model_->ReceptiveFieldBitmap);
}

void MainWindow::menuCopyStimulusImageClick()
{
    if (!bringPlotUpToDate(Page::Stimulus))
        return;
    QGuiApplication::clipboard()->setImage(model_->StimulusBitmap);
}

void MainWindow::menuCopyPSTHImageClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    QGuiApplication::clipboard()->setImage(psthPicture());
}

void MainWindow::menuCopyPSTHDataClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    // The three NUL characters at the end go along.
    QGuiApplication::clipboard()->setText(psthClipboardText(model_->PSTHValues));
}

}  // namespace tessaly
