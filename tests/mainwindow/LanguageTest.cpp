// The window's language: taken from the system's locale or from Help > Language, kept in the
// settings file only once chosen, the embedded translations loaded, and numbers written with
// "." whatever the language.
#include "GuideWindow.h"
#include "WindowLanguages.h"
#include "WindowTestSupport.h"
#include "WindowTranslations.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QRegularExpression>
#include <QTranslator>

#include <functional>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

TEST(WindowLanguages, TheSystemsLocaleNamesTheLanguageAsGettextWould)
{
    struct Case {
        const char* languageList;
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "en"},
        {"", "", "de_DE.UTF-8", "de"},
        {"", "", "de_AT@euro", "de"},
        {"", "", "fr_CA.UTF-8", "fr"},
        {"", "", "es_MX", "es"},
        {"", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "pt_PT.UTF-8", "pt_BR"},
        {"", "", "pt", "pt_BR"},
        {"", "", "en_GB.UTF-8", "en"},
        {"", "", "C.UTF-8", "en"},
        {"", "", "POSIX", "en"},
        {"", "", "ja_JP.UTF-8", "en"},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},      // LC_ALL before LANG
        {"", "C", "de_DE.UTF-8", "en"},                // LC_ALL set decides, even to none
        {"es", "fr_FR.UTF-8", "de_DE.UTF-8", "es"},    // LANGUAGE before both
        {"it:de:fr", "", "es_ES.UTF-8", "de"},         // its first entry the window speaks
        {"it", "", "de_DE.UTF-8", "en"},               // none of its entries: English
        {"en_GB:de", "", "", "en"},
        {":", "", "fr_FR", "fr"},                      // an empty list counts as unset
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageFromEnvironment(QString::fromLatin1(c.languageList),
                                          QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lang)),
                  QString::fromLatin1(c.expected))
            << c.languageList << " | " << c.lcAll << " | " << c.lang;
}

TEST(WindowLanguages, AChoiceInTheSettingsFileWinsOverTheSystemWhenItIsOneOfTheWindows)
{
    const QByteArray saved = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "es");
    EXPECT_EQ(startLanguage(u"fr"_s), u"fr"_s);
    EXPECT_EQ(startLanguage(u"en"_s), u"en"_s);
    EXPECT_EQ(startLanguage(u"klingon"_s), u"es"_s);
    EXPECT_EQ(startLanguage(QString()), u"es"_s);
    qputenv("LANGUAGE", saved);
}

// Each translated language is embedded and loads, with Qt's own texts of the standard dialogs
// (a message box's Cancel); a language without a translation, English. Whatever the system's
// locale, numbers keep their "." (a German locale would write "2,5").
TEST(WindowTranslationsTest, LoadTheEmbeddedLanguageAndKeepTheDecimalPoint)
{
    for (const WindowLanguage& language : windowLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        SCOPED_TRACE(language.code);
        EXPECT_EQ(QFile::exists(windowTranslationPath(code)), code != QLatin1String(EnglishLanguage));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const WindowTranslations translations(code);
        EXPECT_EQ(translations.language(), code);
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        EXPECT_EQ(cancel == u"Cancel"_s, code == QLatin1String(EnglishLanguage)) << cancel.toStdString();
        EXPECT_EQ(QLocale().toString(2.5), u"2.5"_s);
        QDoubleSpinBox box;
        box.setDecimals(1);
        box.setValue(2.5);
        EXPECT_EQ(box.text(), u"2.5"_s);
    }
    EXPECT_EQ(WindowTranslations(u"klingon"_s).language(), u"en"_s);
}

class LanguageMenu : public WindowTest {
protected:
    std::unique_ptr<MainWindow> openIn(const QString& language)
    {
        MainWindowOptions options;
        options.language = language;
        return openWindowWith(options);
    }
    static QMenu* languageMenu(const MainWindow& window)
    {
        return window.findChild<QMenu*>(u"LanguageMenu"_s);
    }
    static QAction* item(const MainWindow& window, const char* code)
    {
        return window.findChild<QAction*>(u"MenuLanguage-"_s + QLatin1String(code));
    }
    const QString chosenText = u"Tessaly shows the chosen language from its next start."_s;
};

// Five items, each its language's own name, one checked: the language the window runs in.
TEST_F(LanguageMenu, NamesEachLanguageInItsOwnAndChecksTheRunningOne)
{
    for (const char* running : {"en", "de", "pt_BR"}) {
        SCOPED_TRACE(running);
        auto window = openIn(QLatin1String(running) == "en"_L1 ? QString() : QLatin1String(running));
        QMenu* menu = languageMenu(*window);
        ASSERT_TRUE(menu);
        QStringList names;
        QStringList checked;
        for (QAction* action : menu->actions()) {
            names.append(action->text());
            EXPECT_TRUE(action->isCheckable());
            ASSERT_TRUE(action->actionGroup());
            EXPECT_TRUE(action->actionGroup()->isExclusive());
            if (action->isChecked())
                checked.append(action->objectName());
        }
        EXPECT_EQ(names, QStringList({u"&English"_s, u"&Deutsch"_s, u"&Fran\u00e7ais"_s,
                                      u"E&spa\u00f1ol"_s, u"&Portugu\u00eas (Brasil)"_s}));
        EXPECT_EQ(checked, QStringList(u"MenuLanguage-"_s + QLatin1String(running)));
    }
}

// A choice is told to take effect at the next start (none when it is the running language),
// and written to the settings file at close; without one the file gets no language.
TEST_F(LanguageMenu, AChoiceIsKeptInTheSettingsFileOnlyOnceMade)
{
    struct Case {
        const char* running;
        const char* chosen;  // nullptr: nothing chosen
        int messages;
        QByteArray section;
    };
    const Case cases[] = {
        {"en", nullptr, 0, {}},
        {"de", nullptr, 0, {}},
        {"en", "de", 1, "[Language]\nLanguage=de\n"},
        {"de", "en", 1, "[Language]\nLanguage=en\n"},
        {"fr", "fr", 0, "[Language]\nLanguage=fr\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.running) + " -> " + (c.chosen ? c.chosen : "none"));
        QFile::remove(settingsPath());
        reporter.messages.clear();
        auto window = openIn(QLatin1String(c.running));
        if (c.chosen)
            item(*window, c.chosen)->trigger();
        EXPECT_EQ(reporter.messages.count(chosenText), c.messages);
        if (c.chosen) {
            EXPECT_TRUE(item(*window, c.chosen)->isChecked());
        }
        window->close();
        const QByteArray text = settingsText();
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(text.contains("[Language]"), !c.section.isEmpty());
        if (!c.section.isEmpty()) {
            EXPECT_TRUE(text.endsWith("\n\n" + c.section)) << text.toStdString();
        }
    }
}

// The guide's window shows the pages of the window's language where there are some: "xx" is a
// stand-in guide page that only this test program embeds, with no lecturer notes beside it.
TEST_F(LanguageMenu, TheGuidesWindowShowsThePagesOfTheWindowsLanguage)
{
    auto window = openIn(u"xx"_s);
    window->findChild<QAction*>(u"MenuGuide"_s)->trigger();
    GuideWindow* guide = window->guideWindow();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->browser()->source(), QUrl(u"qrc:/guide/guide.xx.html"_s));
    EXPECT_TRUE(guide->browser()->toPlainText().contains(u"only the tests embed"_s));
    window->findChild<QAction*>(u"MenuLecturerNotes"_s)->trigger();
    EXPECT_EQ(guide->browser()->source(), QUrl(u"qrc:/guide/lecturer-notes.html"_s));
    guide->findChild<QPushButton*>(u"GuideContentsButton"_s)->click();
    EXPECT_EQ(guide->browser()->source(), QUrl(u"qrc:/guide/guide.xx.html"_s));
    window->showGuide(u"stimulus"_s);
    EXPECT_EQ(guide->browser()->source(), QUrl(u"qrc:/guide/guide.xx.html#stimulus"_s));
}

// The letter Alt or an open menu takes to an item: the character after a single '&'.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;  // "&&" is a drawn '&'
    }
    return {};
}

// Each menu bar title and each item of every menu without a mnemonic or sharing one with
// another in its menu. File > Examples and Open recent list data (the examples' titles, as
// the guide names them, and file names) and are left out.
QStringList mnemonicFaults(const MainWindow& window)
{
    QStringList faults;
    auto check = [&faults](const QString& where, const QList<QAction*>& actions) {
        QMap<QChar, QString> taken;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QChar key = mnemonicOf(action->text());
            const QString item = where + u" > "_s + action->text();
            if (key.isNull())
                faults.append(item + u": no mnemonic"_s);
            else if (taken.contains(key))
                faults.append(item + u": '"_s + key + u"' as in "_s + taken[key]);
            else
                taken.insert(key, action->text());
        }
    };
    check(u"menu bar"_s, window.menuBar()->actions());
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        if (menu->objectName() == u"ExamplesMenu"_s
            || menu->objectName() == u"OpenRecentSessionMenu"_s)
            continue;
        check(menu->title(), menu->actions());
    }
    return faults;
}

// In every language, and caught where a translation drops or repeats a mnemonic.
TEST_F(LanguageMenu, EveryMenuItemHasAMnemonicOfItsOwnInItsMenuInEveryLanguage)
{
    for (const WindowLanguage& language : windowLanguages()) {
        SCOPED_TRACE(language.code);
        const WindowTranslations translations(QString::fromLatin1(language.code));
        auto window = openIn(translations.language());
        ASSERT_GT(window->menuBar()->findChildren<QMenu*>().size(), 4);
        const QStringList faults = mnemonicFaults(*window);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }

    // "&Undo" -> "Undo", and every item of a menu on one letter.
    struct Rewrite : QTranslator {
        std::function<QString(QString)> rewrite;
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return rewrite(QString::fromUtf8(source));
        }
        bool isEmpty() const override { return false; }
    };
    Rewrite dropped;
    dropped.rewrite = [](QString text) { return text.remove(QRegularExpression(u"&(?!&)"_s)); };
    Rewrite repeated;
    repeated.rewrite = [](QString text) {
        return text.contains(u'&') ? u"&x "_s + text.remove(u'&') : text;
    };
    for (Rewrite* translator : {&dropped, &repeated}) {
        QCoreApplication::installTranslator(translator);
        auto window = openWindow();
        const QStringList faults = mnemonicFaults(*window);
        EXPECT_TRUE(faults.join(u'\n').contains(u"Edit > "_s)) << faults.join(u'\n').toStdString();
        EXPECT_GT(faults.size(), 20);
        QCoreApplication::removeTranslator(translator);
    }
}

}  // namespace
}  // namespace tessaly::test
