// Help where the question arises: a tool tip on every control and menu item, the guide's
// window and F1 at the focused control's topic.
#include "Guide.h"
#include "GuideWindow.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

bool isInteractive(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget)
        || qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)
        || qobject_cast<const QAbstractScrollArea*>(widget);
}

// The parts Qt builds inside a control (a table's scroll bars and headers, a tab bar's scroll
// buttons, the menu bar's extension button) belong to that control.
bool isPartOfAControl(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QTabBar*>(parent)
            || qobject_cast<const QMenuBar*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent))
            return true;
    return false;
}

std::string describe(const QObject* object)
{
    return std::string(object->metaObject()->className()) + " '"
        + object->objectName().toStdString() + "'";
}

TEST_F(WindowTest, EveryControlPageAndMenuItemHasAToolTip)
{
    auto window = openWindow();
    int controls = 0;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!isInteractive(widget) || isPartOfAControl(widget) || widget->isWindow())
            continue;
        ++controls;
        EXPECT_FALSE(widget->toolTip().isEmpty()) << describe(widget);
    }
    EXPECT_GT(controls, 40);  // the walk reached the pages' editors and buttons

    // Every menu reached from the menu bar, submenus included. An action without a tip of
    // its own shows its text as one.
    int items = 0;
    std::vector<const QMenu*> menus;
    for (const QAction* title : window->menuBar()->actions())
        menus.push_back(title->menu());
    while (!menus.empty()) {
        const QMenu* menu = menus.back();
        menus.pop_back();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->toolTipsVisible()) << describe(menu);
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                menus.push_back(action->menu());
            ++items;
            const QString text = QString(action->text()).remove(u'&');
            EXPECT_FALSE(action->toolTip().isEmpty()) << describe(action);
            EXPECT_NE(action->toolTip(), text) << describe(action) << " " << text.toStdString();
        }
    }
    EXPECT_GT(items, 25);

    const QTabWidget* pages = window->pageControl();
    for (int index = 0; index < pages->count(); ++index)
        EXPECT_GT(pages->tabToolTip(index).size(), pages->tabText(index).size() + 20)
            << pages->tabText(index).toStdString();
}

TEST_F(WindowTest, HelpGuideAndLecturerNotesOpenOneGuideWindow)
{
    auto window = openWindow();
    QAction* guide = window->findChild<QAction*>(u"MenuGuide"_s);
    ASSERT_TRUE(guide);
    guide->trigger();
    GuideWindow* first = window->guideWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), u"Tessaly Guide"_s);
    EXPECT_TRUE(first->browser()->toPlainText().contains(u"mystery neuron"_s,
                                                         Qt::CaseInsensitive));
    EXPECT_EQ(first->browser()->source().fragment(), QString());

    first->close();
    guide->trigger();
    EXPECT_EQ(window->guideWindow(), first);
    EXPECT_TRUE(first->isVisible());

    // Help > Lecturer notes opens the notes in the same window, and Guide leads back.
    QAction* notes = window->findChild<QAction*>(u"MenuLecturerNotes"_s);
    ASSERT_TRUE(notes);
    notes->trigger();
    EXPECT_EQ(window->guideWindow(), first);
    EXPECT_EQ(first->browser()->source(), lecturerNotesUrl());
    EXPECT_TRUE(first->browser()->toPlainText().contains(u"Answer key"_s));
    guide->trigger();
    EXPECT_EQ(first->browser()->source(), guideUrl({}));

    // Closing the window closes its guide, which would otherwise keep the program running.
    ASSERT_TRUE(window->close());
    EXPECT_FALSE(first->isVisible());
}

TEST_F(WindowTest, F1OnAFocusedEditorOpensTheGuideAtItsTopic)
{
    auto window = openWindow();
    const struct {
        QString editName;
        QString anchor;
    } cases[] = {{u"DistanceToSomaEdit"_s, u"distance-to-soma"_s},
                 {u"TimeScaleEdit"_s, u"psth-controls"_s},
                 {u"RadiusOfStimulusEdit"_s, u"stimulus"_s}};
    for (const auto& [editName, anchor] : cases) {
        QLineEdit& edit = editOf(*window, editName);
        window->pageControl()->setCurrentWidget(edit.parentWidget());
        window->activateWindow();
        edit.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(waitFor([&] { return edit.hasFocus(); })) << editName.toStdString();
        QTest::keyClick(&edit, Qt::Key_F1);
        ASSERT_TRUE(window->guideWindow()) << editName.toStdString();
        const QUrl source = window->guideWindow()->browser()->source();
        EXPECT_EQ(source.scheme(), u"qrc"_s);
        EXPECT_EQ(source.fragment(), anchor) << editName.toStdString();
        // F1 is no key for the edit: its text stands.
        EXPECT_FALSE(edit.text().isEmpty());
        window->guideWindow()->close();
    }
}

TEST_F(WindowTest, GuideFollowsItsOwnLinksAndNoOtherOnes)
{
    auto window = openWindow();
    window->showGuide(u"psth"_s);
    QTextBrowser* browser = window->guideWindow()->browser();
    ASSERT_EQ(browser->source().fragment(), u"psth"_s);

    Q_EMIT browser->anchorClicked(QUrl(u"#experiment"_s));
    EXPECT_EQ(browser->source().fragment(), u"experiment"_s);
    for (const QString& away : {u"https://example.org/"_s, u"file:///etc/passwd"_s,
                                u"mailto:someone@example.org"_s})
        Q_EMIT browser->anchorClicked(QUrl(away));
    EXPECT_EQ(browser->source().fragment(), u"experiment"_s);
    EXPECT_EQ(browser->source().scheme(), u"qrc"_s);
}

}  // namespace
}  // namespace tessaly::test
