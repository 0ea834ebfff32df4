// The experiment's results out of the window: its table as a CSV file or as tab-separated
// clipboard text, and its plot (with its pins) as an image file or on the clipboard. All four
// commands wait for a run to have ended: before it there is nothing to export, during it the
// curve is not yet whole.
#include "MainWindow.h"

#include "AtomicFile.h"
#include "ExportText.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "Model.h"
#include "SaveCommand.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace tessaly {

using namespace Qt::StringLiterals;

bool MainWindow::experimentResultsAvailable() const
{
    return !experimentRunning() && model_->drawnFrom.experiment.has_value();
}

void MainWindow::updateExperimentExportItems()
{
    const bool enabled = experimentResultsAvailable();
    for (QAction* action : experimentExportActions_)
        action->setEnabled(enabled);
}

void MainWindow::menuSaveExperimentDataClick()
{
    if (!experimentResultsAvailable())
        return;
    guarded([this] {
        const std::optional<ChosenFile> chosen =
            fileDialogs_->askSave(fileFilter(tr("CSV file (*.csv)"), u".csv"));
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".csv"_s);
        // The rows of the run's table: its field radius, not the one the editors hold now.
        const PlotCurve& run = *model_->drawnFrom.experiment;
        saveFile(*fileDialogs_, path, [&] {
            return writeFileAtomically(
                path, run.lab ? labCsvText(*run.lab, run.values)
                              : experimentCsvText(run.values, run.parameters.RadiusOfReceptiveField));
        });
    });
}

void MainWindow::menuCopyExperimentDataClick()
{
    if (!experimentResultsAvailable())
        return;
    const PlotCurve& run = *model_->drawnFrom.experiment;
    QGuiApplication::clipboard()->setText(
        run.lab ? labClipboardTable(*run.lab, run.values)
                : experimentClipboardTable(run.values, run.parameters.RadiusOfReceptiveField));
}

void MainWindow::menuSaveExperimentImageClick()
{
    if (experimentResultsAvailable())
        saveImageOf(Page::Experiment);
}

void MainWindow::menuCopyExperimentImageClick()
{
    if (experimentResultsAvailable())
        QGuiApplication::clipboard()->setImage(pictureOf(Page::Experiment));
}

}  // namespace tessaly
