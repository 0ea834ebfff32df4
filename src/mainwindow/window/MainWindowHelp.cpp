// Help where the question arises: the guide's window (Help > Guide, and F1 at the focused
// control's topic), the bundled examples of the File menu, and the Help menu's items of the
// mapping exercise.
#include "MainWindow.h"

#include "ExampleTexts.h"
#include "Examples.h"
#include "Guide.h"
#include "GuideWindow.h"
#include "MysteryPanel.h"
#include "WindowHelp.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QUrl>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::createExamplesMenu(QMenu* file)
{
    examplesMenu_ = file->addMenu(tr("E&xamples"));
    examplesMenu_->setObjectName(u"ExamplesMenu"_s);
    examplesMenu_->menuAction()->setObjectName(u"MenuExamples"_s);
    for (const Example& example : examples()) {
        QAction* action = examplesMenu_->addAction(shownTitle(example));
        action->setObjectName(u"MenuExample-"_s + example.name);
        action->setToolTip(shownDescription(example));
        action->setStatusTip(shownDescription(example));
        connect(action, &QAction::triggered, this, [this, &example] { loadExample(example); });
    }
}

void MainWindow::createHelpMenuItems(QMenu* help)
{
    using W = MainWindow;
    // The menu item opens the guide at its beginning and shows F1, which opens it at the topic
    // of the control with the focus; the menu itself would take the focus's place.
    addMenuItems(help, {{"MenuGuide", tr("&Guide	F1"), &W::menuGuideClick},
                        {"MenuLecturerNotes", tr("&Lecturer notes"), &W::menuLecturerNotesClick}});
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setObjectName(u"GuideShortcut"_s);
    connect(f1, &QShortcut::activated, this, &MainWindow::guideForFocusClick);
    help->addSeparator();
    mystery_->addMenuItems(help);
    help->addSeparator();
}

void MainWindow::menuGuideClick()
{
    showGuide(QString());
}

void MainWindow::guideForFocusClick()
{
    showGuide(guideTopicFor(QApplication::focusWidget()));
}

void MainWindow::menuLecturerNotesClick()
{
    showGuidePage(lecturerNotesUrl(language_));
}

void MainWindow::showGuide(const QString& topic)
{
    showGuidePage(guideUrl(topic, language_));
}

void MainWindow::showGuidePage(const QUrl& url)
{
    if (!guide_)
        guide_ = new GuideWindow(language_, this);
    guide_->showPage(url);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

}  // namespace tessaly
