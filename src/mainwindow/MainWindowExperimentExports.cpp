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
#include <QMenu>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::addExperimentExportItems(QMenu* file, QAction* beforeInFile, QMenu* edit)
{
    struct Item {
        QMenu* menu;
        QAction* before;  // null: at the end
        const char* name;
        QString caption;
        void (MainWindow::*handler)();
        QAction* MainWindow::*member;
    };
    const Item items[] = {
        {file, beforeInFile, "MenuSaveExperimentImage", u"Save experiment image"_s,
         &MainWindow::menuSaveExperimentImageClick, &MainWindow::saveExperimentImageAction_},
        {file, beforeInFile, "MenuSaveExperimentData", u"Save experiment data"_s,
         &MainWindow::menuSaveExperimentDataClick, &MainWindow::saveExperimentDataAction_},
        {edit, nullptr, "MenuCopyExperimentImage", u"Copy experiment image to clipboard"_s,
         &MainWindow::menuCopyExperimentImageClick, &MainWindow::copyExperimentImageAction_},
        {edit, nullptr, "MenuCopyExperimentData", u"Copy experiment data to clipboard"_s,
         &MainWindow::menuCopyExperimentDataClick, &MainWindow::copyExperimentDataAction_},
    };
    for (const Item& item : items) {
        auto* action = new QAction(item.caption, item.menu);
        action->setObjectName(QString::fromLatin1(item.name));
        item.menu->insertAction(item.before, action);
        connect(action, &QAction::triggered, this, item.handler);
        this->*item.member = action;
    }
    updateExperimentExportItems();
}

bool MainWindow::experimentResultsAvailable() const
{
    return !experimentRunning_ && model_->drawnFrom.experiment.has_value();
}

void MainWindow::updateExperimentExportItems()
{
    const bool enabled = experimentResultsAvailable();
    for (QAction* action : {saveExperimentImageAction_, saveExperimentDataAction_,
                            copyExperimentImageAction_, copyExperimentDataAction_})
        if (action)
            action->setEnabled(enabled);
}

void MainWindow::menuSaveExperimentDataClick()
{
    if (!experimentResultsAvailable())
        return;
    guarded([this] {
        const std::optional<ChosenFile> chosen =
            fileDialogs_->askSave(u"CSV file (*.csv)|*.csv|"_s);
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".csv"_s);
        // The rows of the run's table: its field radius, not the one the editors hold now.
        const PlotCurve& run = *model_->drawnFrom.experiment;
        saveFile(*fileDialogs_, path, [&] {
            return writeFileAtomically(
                path, experimentCsvText(run.values, run.parameters.RadiusOfReceptiveField));
        });
    });
}

void MainWindow::menuCopyExperimentDataClick()
{
    if (!experimentResultsAvailable())
        return;
    const PlotCurve& run = *model_->drawnFrom.experiment;
    QGuiApplication::clipboard()->setText(
        experimentClipboardTable(run.values, run.parameters.RadiusOfReceptiveField));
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
