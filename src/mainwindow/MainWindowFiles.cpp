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
#include <QFileInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScopeGuard>

#include <optional>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

const auto TextFileFilter = u"TXT file (*.txt)|*.txt|"_s;

}  // namespace

// Parameter files.

void MainWindow::menuSaveNeuronParametersClick()
{
    guarded([this] {
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(TextFileFilter);
        if (!chosen)
            return;
        // Every text is converted before anything is written, so that a text that is no number
        // ends the command with the file as it was instead of half updated.
        Parameters fromEdits = model_->parameters;
        readEditsInto(fromEdits, parameterEditors_);
        ParameterFileValues values = parameterFileValuesFrom(fromEdits);
        // The stimulus type and the inversion as the controls show them. The type and the
        // rotation edit's angle are saved under their settings keys as well, so that a grating
        // loads back as saved.
        values.CircularStimulus = circularRadioButton_->isChecked();
        values.GratingStimulus = gratingRadioButton_->isChecked();
        values.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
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
        const Result<ParameterFileRead> read = readParameterFile(*path, ParameterFileSizeLimit);
        if (!read)
            throw HandlerError(read.error());
        if (!read->holdsParameterKeys)
            throw HandlerError(noParametersMessage(*path));
        // The whole file is one undo step.
        const QString fileName = QFileInfo(*path).fileName();
        const RecordedChange change(*this, [fileName](const WindowState&, const WindowState&) {
            return u"Load neuron parameters from "_s + fileName;
        });
        model_->parameters = read->parameters;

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
