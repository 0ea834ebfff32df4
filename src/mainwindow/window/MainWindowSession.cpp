// Sessions: the whole lab saved to a file and opened again (SessionFile.h): the parameters,
// the lab's choice, the pins, the experiment's last results and the spike controls. The
// window's title names the open session and marks unsaved changes; closing with them asks.
#include "MainWindow.h"

#include "BuildInfo.h"
#include "ExperimentPanel.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "LabControls.h"
#include "Model.h"
#include "MysteryExercise.h"
#include "MysteryPanel.h"
#include "PinBar.h"
#include "PinCurves.h"
#include "RecentSessions.h"
#include "Reporter.h"
#include "SaveCommand.h"
#include "SessionFile.h"
#include "SpikePanel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// Open and Save As both use this filter, so the two dialogs offer the same kind of file.
QString sessionFileFilter()
{
    return fileFilter(MainWindow::tr("Tessaly session (*.tessaly)"), u".tessaly");
}

// The experiment's curve as a session keeps it: each point's swept value and response, with
// the single trials of a lab sweep.
SessionResults resultsOf(const PlotCurve& curve)
{
    // A radius sweep is kept as complete and without lab settings; the lab branch below overwrites
    // both.
    SessionResults results{curve.parameters, std::nullopt, {}, true};
    if (!curve.lab) {
        // The averages by radius, without the zeros past the last radius run.
        size_t count = curve.values.size();
        // Only the trailing zeros go: values {3, 5, 0, 2, 0, 0} give count 4 and the points (0,3),
        // (1,5), (2,0), (3,2), so the zero inside the run stays.
        while (count > 0 && curve.values[count - 1] == 0.0)
            --count;
        // The radius index is the point's x, which valuesOf reads back as the position in the
        // vector.
        for (size_t r = 0; r < count; ++r)
            results.points.push_back({double(r), curve.values[r]});
        return results;
    }
    const LabCurve& lab = *curve.lab;
    results.lab = SessionLab{lab.settings, lab.fitted};
    results.complete = lab.complete;
    // The shorter of the swept values and the responses sets the count: five swept values and
    // three responses give three points.
    for (size_t i = 0; i < lab.swept.size() && i < curve.values.size(); ++i) {
        SessionPoint point{lab.swept[i], curve.values[i]};
        // Trial rates, mean and sem are optional per point; mean and sem are written only
        // together, when both vectors reach this index.
        if (i < lab.trialRates.size())
            point.trialRates = lab.trialRates[i];
        if (i < lab.trialMean.size() && i < lab.sem.size()) {
            point.trialMean = lab.trialMean[i];
            point.sem = lab.sem[i];
        }
        results.points.push_back(std::move(point));
    }
    return results;
}

// A lab sweep as its run left it, from the points a session kept.
ProtocolCurve sweepOf(const SessionResults& results)
{
    // Callers must pass results whose lab is set; applySession checks this before calling. The
    // sweep's completeness comes from the saved flag.
    ProtocolCurve sweep{results.lab->settings.protocol, {}, results.complete};
    for (const SessionPoint& point : results.points)
        sweep.points.push_back({point.x, point.y, point.trialRates, {point.trialMean, point.sem}});
    return sweep;
}

// Rebuilds the averages by radius from x, truncated to an index. Gaps are filled with zeros, and a
// later point with the same index wins: (0,3) and (2,7) give {3, 0, 7}.
std::vector<double> valuesOf(const SessionResults& results)
{
    std::vector<double> values;
    for (const SessionPoint& point : results.points) {
        const auto r = static_cast<size_t>(point.x);
        if (values.size() <= r)
            values.resize(r + 1, 0.0);
        values[r] = point.y;
    }
    return values;
}

}  // namespace

Session MainWindow::currentSession() const
{
    Session session;
    // The program and its version are written into every session alongside the data.
    session.program = u"Tessaly "_s + QLatin1String(buildinfo::ProductVersion);
    // The mystery panel chooses which parameters are written, so the parameters come from it and
    // not straight from the model.
    session.parameters = parametersToKeep();
    const SpikeSettings spikes = spikes_->settings();
    session.spikes = spikes;
    // The lab settings are taken together with the spike seed and time unit, so a reopened lab
    // matches the spike controls saved above.
    session.lab = {experiment_->lab().settings(spikes.seed, spikes.msPerUnit),
                   experiment_->lab().fit()};
    // During a mapping exercise the pins and results come from the hidden neuron: only its
    // seed is kept, and opening starts the exercise again.
    if (mystery_->active()) {
        session.mysterySeed = mystery_->exercise().neuron.seed;
        return session;
    }
    for (const Pin& pin : psthPins_->pins())
        session.psthPins.push_back(sessionPinOf(pin.curve));
    for (const Pin& pin : experimentPins_->pins())
        session.experimentPins.push_back(sessionPinOf(pin.curve));
    // Results are kept only when no run is going and an experiment curve exists.
    if (!experimentRunning() && model_->drawnFrom.experiment)
        session.results = resultsOf(*model_->drawnFrom.experiment);
    return session;
}

Result<void> MainWindow::saveSessionTo(const QString& path) const
{
    return saveSessionFile(path, currentSession());
}

void MainWindow::applySession(const Session& session, const QString& stepName)
{
    // A sweep owns the model, and an exercise's neuron would be given away.
    if (experimentRunning() || mystery_->active())
        return;
    // While set, markSessionChanged ignores the many changes made below; one call at the end marks
    // the session instead.
    applyingSession_ = true;
    // The parameters arrive as one named step, "Open session" unless the caller gives a name such
    // as the restore's.
    loadParameterSet(session.parameters, stepName.isEmpty() ? tr("Open session") : stepName);
    spikes_->setSettings(session.spikes);
    experiment_->lab().show(session.lab.settings, session.lab.fit);
    // The pins are cleared first, so a session replaces the pins on screen rather than adding to
    // them.
    psthPins_->clear();
    experimentPins_->clear();
    guarded([&] {
        for (const SessionPin& pin : session.psthPins)
            psthPins_->pin(recomputedPin(Page::PSTH, pin));
        for (const SessionPin& pin : session.experimentPins)
            experimentPins_->pin(recomputedPin(Page::Experiment, pin));
        if (session.results) {
            const SessionResults& results = *session.results;
            if (results.lab)
                experiment_->showLabSweep(*this, sweepOf(results), results.lab->settings,
                                          results.parameters, results.lab->fit);
            else
                experiment_->showExperimentValues(*this, valuesOf(results), results.parameters);
        }
    });
    // The exercise starts last, from the parameters just loaded. Its start clears the undo stack,
    // including the step loadParameterSet recorded.
    if (session.mysterySeed)
        startMystery(*session.mysterySeed);
    // What the page shows now: its plot with the pins and the raster just set.
    if (QWidget* current = pageControl_->currentWidget(); current == page(Page::PSTH)
                                                          || current == page(Page::Experiment))
        showBitmap(current == page(Page::PSTH) ? Page::PSTH : Page::Experiment);
    updatePinButtons();
    updateExperimentExportItems();
    applyingSession_ = false;
    markSessionChanged();
}

bool MainWindow::openSession(const QString& path)
{
    if (experimentRunning() || mystery_->active())
        return false;
    const Result<Session> read = readSessionFile(path);
    // On a read error nothing is applied and the open session, its path and its title stay as they
    // were.
    if (!read) {
        reporter_->report(read.error());
        return false;
    }
    applySession(*read, tr("Open session %1").arg(QFileInfo(path).fileName()));
    // This runs after applySession, so its clearing of unsavedChanges_ overrides the mark that
    // applySession left.
    becomeOpenSession(path);
    return true;
}

void MainWindow::becomeOpenSession(const QString& path)
{
    // The path is stored absolute, and a recovered session that is opened or saved this way no
    // longer counts as recovered.
    sessionPath_ = QFileInfo(path).absoluteFilePath();
    recoveredSession_ = false;
    rememberRecentSession(sessionPath_);
    unsavedChanges_ = false;
    showTitle();
}

bool MainWindow::saveSession(const QString& path)
{
    // written stays false unless the write callback runs and succeeds; the path and title then
    // change only on success.
    bool written = false;
    guarded([&] {
        saveFile(*fileDialogs_, path, [&] {
            const Result<void> saved = saveSessionTo(path);
            written = bool(saved);
            return saved;
        });
    });
    if (!written)
        return false;
    becomeOpenSession(path);
    return true;
}

bool MainWindow::saveSessionAs()
{
    const std::optional<ChosenFile> chosen = fileDialogs_->askSave(sessionFileFilter());
    // A cancelled dialog returns false before anything is written, and the chosen name gets the
    // extension added when needed.
    return chosen && saveSession(withExtension(chosen->fileName, u".tessaly"_s));
}

void MainWindow::menuSaveSessionClick()
{
    // With no file of its own, as for a recovered session that has no origin, saving asks for a
    // name.
    if (sessionPath_.isEmpty()) {
        saveSessionAs();
        return;
    }
    // The open session's own file is replaced without a question.
    bool written = false;
    guarded([&] {
        const Result<void> saved = saveSessionTo(sessionPath_);
        // The error is thrown out of the lambda, so written stays false and the unsaved mark
        // remains.
        if (!saved)
            throw HandlerError(saved.error());
        written = true;
    });
    if (written) {
        unsavedChanges_ = false;
        showTitle();
    }
}

void MainWindow::menuSaveSessionAsClick()
{
    saveSessionAs();
}

void MainWindow::menuOpenSessionClick()
{
    if (experimentRunning() || mystery_->active())
        return;
    if (const std::optional<QString> path = fileDialogs_->askOpen(sessionFileFilter()))
        openSession(*path);
}

void MainWindow::rememberRecentSession(const QString& path)
{
    // Paths are stored in the platform's separators, which the menu's tooltips then show.
    recentSessions_ = withRecentSession(recentSessions_, QDir::toNativeSeparators(path));
    updateRecentSessionsMenu();
}

void MainWindow::updateRecentSessionsMenu()
{
    // The menu is rebuilt from scratch on each call. Each action captures its own copy of the
    // path.
    recentSessionsMenu_->clear();
    for (const QString& path : recentSessions_) {
        QAction* action = recentSessionsMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openSession(path); });
    }
    // Opening a recent session is blocked as Open is: with no entries, during an exercise, or
    // during a run.
    recentSessionsMenu_->menuAction()->setEnabled(!recentSessions_.isEmpty() && !mystery_->active()
                                                  && !experimentRunning());
}

void MainWindow::markSessionChanged()
{
    // Changes made before start-up or while a session is being applied count as no unsaved change.
    if (applyingSession_ || !startupDone_)
        return;
    unsavedChanges_ = true;
    // Qt's marker stands in a session's title only.
    if (sessionOpen())
        setWindowModified(true);
    Q_EMIT sessionChanged();
}

void MainWindow::showTitle()
{
    // Without a session the title stays the program's name alone.
    if (!sessionOpen()) {
        setWindowTitle(tr("Tessaly"));
        return;
    }
    setWindowTitle(tr("%1[*] – Tessaly").arg(sessionName()));
    setWindowModified(unsavedChanges_);
}

QString MainWindow::sessionName() const
{
    // An empty path can only be a restored session whose copy named no file of origin.
    return sessionPath_.isEmpty() ? tr("Recovered session") : QFileInfo(sessionPath_).fileName();
}

bool MainWindow::sessionMayClose()
{
    // With no session open, or nothing unsaved, closing needs no question.
    if (!sessionOpen() || !unsavedChanges_)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Tessaly"),
                    tr("The session \"%1\" has unsaved changes. Save them?").arg(sessionName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(u"UnsavedSessionMessageBox"_s);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        menuSaveSessionClick();
        // Closing is allowed only if the save cleared the unsaved mark; a cancelled Save As or a
        // failed write keeps the window open.
        return !unsavedChanges_;
    case QMessageBox::Discard:
        return true;
    // Cancel, or closing the box, keeps the window open.
    default:
        return false;
    }
}

}  // namespace tessaly
