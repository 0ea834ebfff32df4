// Help > Language: English and each translation, named in its own language. The window's
// texts are made once, in its constructor, so a choice takes effect at the next start; until
// then it is kept and written to the settings file at close.
#include "MainWindow.h"

#include "CaptionFit.h"
#include "Reporter.h"
#include "WindowLanguages.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <array>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The controls (object names) that may grow in a translation whose caption would not fit them
// even in its shortest good wording; the caption fit test names the candidates.
constexpr std::array<const char*, 0> ControlsThatGrowForTheirCaption{};

}  // namespace

void MainWindow::fitCaptionsToLanguage()
{
    if (language_ != QLatin1String(EnglishLanguage))
        growToFitCaptions(*this, ControlsThatGrowForTheirCaption);
}

void MainWindow::createLanguageMenu(QMenu* help)
{
    QMenu* menu = help->addMenu(tr("La&nguage"));
    menu->setObjectName(u"LanguageMenu"_s);
    menu->menuAction()->setObjectName(u"MenuLanguage"_s);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const WindowLanguage& language : windowLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        QAction* action = menu->addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(u"MenuLanguage-"_s + code);
        action->setCheckable(true);
        action->setChecked(code == language_);
        action->setActionGroup(group);
        const QString tip = tr("Shows Tessaly in %1 from its next start.")
                                .arg(QCoreApplication::translate("Language", language.englishName));
        action->setToolTip(tip);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
}

void MainWindow::chooseLanguage(const QString& language)
{
    chosenLanguage_ = language;
    if (language != language_)
        reporter_->report(tr("Tessaly shows the chosen language from its next start."));
}

}  // namespace tessaly
