// The file and clipboard commands: saving and loading parameter sets, saving the plots as
// images and the PSTH as text, and copying both to the clipboard. The commands export what
// the model holds at that moment, once a stale stimulus or PSTH has been brought up to date.
#include "MainWindow.h"

#include "MysteryPanel.h"

#include "AtomicFile.h"
#include "BusyCursor.h"
#include "ExampleTexts.h"
#include "Examples.h"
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
#include "SpikePanel.h"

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

QString textFileFilter()
{
    return fileFilter(MainWindow::tr("TXT file (*.txt)"), u".txt");
}

}  // namespace

// Parameter files.

void MainWindow::menuSaveNeuronParametersClick()
{
    // A parameter file holds the neuron: a hidden one is not written, and nothing else alone.
    if (mystery_->active()) {
        reporter_->report(tr("The mystery neuron's parameters stay secret until you reveal it "
                             "(Help > Reveal), so no parameters were saved."));
        return;
    }
    guarded([this] {
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(textFileFilter());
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
        values.parameters.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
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
        const std::optional<QString> path = fileDialogs_->askOpen(textFileFilter());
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
        loadParameterSet(read->parameters,
                         tr("Load neuron parameters from %1").arg(QFileInfo(*path).fileName()));
    });
}

void MainWindow::loadExample(const Example& example)
{
    if (experimentRunning() || mystery_->active())
        return;
    guarded([&] {
        const Result<ParameterFileRead> read = readExample(example);
        if (!read)
            throw HandlerError(read.error());
        // As a file: one undo step.
        loadParameterSet(read->parameters, tr("Load example %1").arg(shownTitle(example)));
    });
}

void MainWindow::loadParameterSet(const Parameters& parameters, const QString& stepName)
{
    const RecordedChange change(*this, [stepName](const WindowState&, const WindowState&) {
        return stepName;
    });
    model_->parameters = parameters;

    setWindowTitle(tr("Loading... Tessaly"));
    const auto restoreTitle = qScopeGuard([this] { showTitle(); });
    const BusyCursor busy(this);
    applySettingsToControls();
}

// Images and PSTH data.

void MainWindow::saveImageOf(Page page)
{
    guarded([this, page] {
        const std::optional<ChosenFile> chosen =
            fileDialogs_->askSave(imageSaveFilter());
        if (!chosen)
            return;
        const ImageTarget target = imageTargetFor(chosen->fileName, chosen->filterIndex);
        // The picture as it is when the dialog closes, with the page's pins.
        saveFile(*fileDialogs_, target.fileName,
                 [&] { return saveShownPicture(page, target); });
    });
}

// During a mystery the field and stimulus pictures go out as the window shows them, grey; their
// vector drawings would give the field away (its edge is drawn over them), so only bitmaps then.
Result<void> MainWindow::saveShownPicture(Page page, const ImageTarget& target) const
{
    const bool hiddenPicture =
        mystery_->active() && (page == Page::ReceptiveField || page == Page::Stimulus);
    if (!hiddenPicture)
        return savePicture(*model_, page, pinsOf(page), rasterOf(page), spikes_->msPerUnit(),
                           pictureSource(), target);
    if (pictureFormatRow(target.type).vector)
        return Failure{tr("While the mystery neuron lasts, the receptive field and stimulus "
                          "pictures can be saved as PNG, JPG or BMP images only.")};
    return saveImage(shownBitmap(page == Page::ReceptiveField ? &Model::ReceptiveFieldBitmap
                                                              : &Model::StimulusBitmap),
                     target);
}

// The seeds a saved picture records: the spike controls' for a raster, the exercise's while a
// mystery neuron is hidden.
PictureSource MainWindow::pictureSource() const
{
    PictureSource source;
    source.rasterSeed = spikes_->settings().seed;
    if (mystery_->active())
        source.mysterySeed = mystery_->exercise().neuron.seed;
    return source;
}

void MainWindow::menuSaveNeuronReceptiveFieldImageClick()
{
    saveImageOf(Page::ReceptiveField);
}

void MainWindow::menuSaveStimulusImageClick()
{
    if (bringPlotUpToDate(Page::Stimulus))
        saveImageOf(Page::Stimulus);
}

void MainWindow::menuSavePSTHimageClick()
{
    if (bringPlotUpToDate(Page::PSTH))
        saveImageOf(Page::PSTH);
}

void MainWindow::menuSavePSTHdataClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(textFileFilter());
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".txt"_s);
        saveFile(*fileDialogs_, path,
                 [&] { return writeFileAtomically(path, psthDataFileText(model_->PSTHValues)); });
    });
}

void MainWindow::menuCopyNeuronFieldImageClick()
{
    QGuiApplication::clipboard()->setImage(shownBitmap(&Model::ReceptiveFieldBitmap));
}

void MainWindow::menuCopyStimulusImageClick()
{
    if (!bringPlotUpToDate(Page::Stimulus))
        return;
    QGuiApplication::clipboard()->setImage(shownBitmap(&Model::StimulusBitmap));
}

void MainWindow::menuCopyPSTHImageClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    QGuiApplication::clipboard()->setImage(pictureOf(Page::PSTH));
}

void MainWindow::menuCopyPSTHDataClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    // The three NUL characters at the end go along.
    QGuiApplication::clipboard()->setText(psthClipboardText(model_->PSTHValues));
}

}  // namespace tessaly
