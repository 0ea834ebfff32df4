// Help where the question arises: the guide's window (Help > Guide, and F1 at the focused
// control's topic), the bundled examples of the File menu, and the Help menu's items of the
// mapping exercise.
#include "MainWindow.h"

#include "Examples.h"
#include "GuideWindow.h"
#include "WindowHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::createExamplesMenu(QMenu* file, QAction* before)
{
    examplesMenu_ = new QMenu(u"Examples"_s, file);
    examplesMenu_->setObjectName(u"ExamplesMenu"_s);
    examplesMenu_->menuAction()->setObjectName(u"MenuExamples"_s);
    for (const Example& example : examples()) {
        QAction* action = examplesMenu_->addAction(example.title);
        action->setObjectName(u"MenuExample-"_s + example.name);
        action->setToolTip(example.description);
        action->setStatusTip(example.description);
        connect(action, &QAction::triggered, this, [this, &example] { loadExample(example); });
    }
    file->insertMenu(before, examplesMenu_);
}

void MainWindow::createHelpMenuItems(QMenu* help, QAction* before)
{
    // The menu item opens the guide at its beginning and shows F1, which opens it at the topic
    // of the control with the focus; the menu itself would take the focus's place.
    guideAction_ = new QAction(u"Guide\tF1"_s, help);
    guideAction_->setObjectName(u"MenuGuide"_s);
    connect(guideAction_, &QAction::triggered, this, [this] { showGuide(QString()); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setObjectName(u"GuideShortcut"_s);
    connect(f1, &QShortcut::activated, this, &MainWindow::guideForFocusClick);

    mysteryAction_ = new QAction(u"Mystery neuron…"_s, help);
    mysteryAction_->setObjectName(u"MenuMysteryNeuron"_s);
    connect(mysteryAction_, &QAction::triggered, this, &MainWindow::menuMysteryClick);
    guessAction_ = new QAction(u"Guess…"_s, help);
    guessAction_->setObjectName(u"MenuGuessMysteryNeuron"_s);
    connect(guessAction_, &QAction::triggered, this, &MainWindow::menuGuessClick);
    revealAction_ = new QAction(u"Reveal"_s, help);
    revealAction_->setObjectName(u"MenuRevealMysteryNeuron"_s);
    connect(revealAction_, &QAction::triggered, this, &MainWindow::revealMystery);
    guessAction_->setEnabled(false);
    revealAction_->setEnabled(false);

    help->insertAction(before, guideAction_);
    help->insertSeparator(before);
    help->insertActions(before, {mysteryAction_, guessAction_, revealAction_});
    help->insertSeparator(before);
}

void MainWindow::guideForFocusClick()
{
    showGuide(guideTopicFor(QApplication::focusWidget()));
}

void MainWindow::showGuide(const QString& topic)
{
    if (!guide_)
        guide_ = new GuideWindow(this);
    guide_->showTopic(topic);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

}  // namespace tessaly
