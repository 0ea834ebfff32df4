// Every text the window shows goes through the translator: with one installed that marks each
// text it is asked for, every caption, tool tip, menu item, heading and dialog filter the
// window builds comes out marked. A text put on the window without tr() comes out bare.
#include "ScriptedFileDialogs.h"
#include "WindowLanguages.h"
#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTranslator>
#include <QUndoStack>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Answers every text with itself between guillemets: "Pin" becomes "«Pin»".
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return u"\u00ab"_s + QString::fromUtf8(sourceText) + u"\u00bb"_s;
    }
    bool isEmpty() const override { return false; }
};

bool marked(const QString& text)
{
    return text.contains(u'\u00ab');
}

class WindowTranslationTest : public WindowTest {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // Every visible text of the window's widgets, menus and tables that is no value: the edits,
    // spin boxes and grid cells hold numbers.
    static std::vector<std::pair<std::string, QString>> visibleTexts(const MainWindow& window)
    {
        std::vector<std::pair<std::string, QString>> texts;
        auto add = [&texts](const QObject* owner, const char* what, const QString& text) {
            if (!text.isEmpty())
                texts.emplace_back(std::string(owner->metaObject()->className()) + " '"
                                       + owner->objectName().toStdString() + "' " + what,
                                   text);
        };
        add(&window, "title", window.windowTitle());
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            add(widget, "tool tip", widget->toolTip());
            add(widget, "status tip", widget->statusTip());
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                add(label, "text", label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(button, "text", button->text());
            if (const auto* box = qobject_cast<const QGroupBox*>(widget))
                add(box, "title", box->title());
            if (const auto* menu = qobject_cast<const QMenu*>(widget))
                add(menu, "title", menu->title());
            if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
                for (int index = 0; index < tabs->count(); ++index) {
                    add(tabs, "tab", tabs->tabText(index));
                    add(tabs, "tab tip", tabs->tabToolTip(index));
                }
            if (const auto* table = qobject_cast<const QTableView*>(widget))
                for (int column = 0; column < table->model()->columnCount(); ++column)
                    add(table, "heading",
                        table->model()->headerData(column, Qt::Horizontal).toString());
        }
        for (const QAction* action : window.findChildren<QAction*>()) {
            add(action, "text", action->text());
            add(action, "tool tip", action->toolTip());
            add(action, "status tip", action->statusTip());
        }
        return texts;
    }

    MarkingTranslator translator;
    ScriptedFileDialogs dialogs;
};

// Help > Language names each language in its own language, whatever the window's: those five
// menu items are the texts that stay as they are, and only they.
bool isLanguageItem(const std::string& where, const QString& text)
{
    for (const WindowLanguage& language : windowLanguages())
        if (where == "QAction 'MenuLanguage-" + std::string(language.code) + "' text")
            return text == QString::fromUtf8(language.nativeName);
    return false;
}

TEST_F(WindowTranslationTest, EveryCaptionTipMenuItemAndHeadingIsTranslated)
{
    auto window = openWindow();
    const auto texts = visibleTexts(*window);
    EXPECT_GT(texts.size(), 200u);  // the walk reached the pages, the menus and the tips
    int languageItems = 0;
    for (const auto& [where, text] : texts) {
        if (isLanguageItem(where, text))
            ++languageItems;
        else
            EXPECT_TRUE(marked(text)) << where << ": " << text.toStdString();
    }
    EXPECT_EQ(languageItems, qsizetype(windowLanguages().size()));
}

// The file dialogs' captions, one filter pair or several, each marked.
TEST_F(WindowTranslationTest, EveryFileDialogCaptionIsTranslated)
{
    MainWindowOptions options;
    options.fileDialogs = &dialogs;
    auto window = openWindowWith(options);
    for (const char* command :
         {"menuLoadNeuronParameters", "menuSaveNeuronParameters", "MenuSaveNeuronReceptiveFieldImage",
          "MenuSavePSTHdata", "MenuSaveSpikesAsSound"}) {
        QAction* action = window->findChild<QAction*>(QLatin1String(command));
        ASSERT_TRUE(action) << command;
        action->trigger();
    }
    const QStringList filters = dialogs.openFilters + dialogs.saveFilters;
    ASSERT_EQ(filters.size(), 5);
    for (const QString& filter : filters) {
        const QStringList pieces = filter.split(u'|', Qt::SkipEmptyParts);
        for (qsizetype caption = 0; caption < pieces.size(); caption += 2)
            EXPECT_TRUE(marked(pieces[caption])) << filter.toStdString();
    }
}

// The undo step of an edited value names the parameter and its change in the user's language.
TEST_F(WindowTranslationTest, AnEditsUndoStepIsTranslated)
{
    auto window = openWindow();
    typeAndReturn(*window, u"DistanceToSomaEdit"_s, u"20"_s);
    EXPECT_EQ(window->undoStack().undoText(), u"\u00ab%1 %2 \u2192 %3\u00bb"_s.arg(
                                                  u"\u00abDistance to soma\u00bb"_s, u"18"_s,
                                                  u"20"_s));
}

}  // namespace
}  // namespace tessaly::test
