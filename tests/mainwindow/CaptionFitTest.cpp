// Every caption fits its control in every language the window speaks: the main window on each
// of its pages, the guide's window and the mapping exercise's guess dialog. A translation that
// makes every text twice as long shows the walk catches a clipped caption, and that a control
// listed to grow then fits its caption.
#include "CaptionFit.h"
#include "MysteryDialogs.h"
#include "MysteryGuess.h"
#include "WindowLanguages.h"
#include "WindowTestSupport.h"
#include "WindowTranslations.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include <array>
#include <map>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Answers every text with itself twice, as a much longer language would.
class DoublingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        return text + u' ' + text;
    }
    bool isEmpty() const override { return false; }
};

class CaptionFit : public WindowTest {
protected:
    // The clipped captions of the window on each of its pages, of the guide's window and of
    // the guess dialog, each once, with what it needs and has.
    std::map<QString, Caption> clippedEverywhere()
    {
        std::map<QString, Caption> clipped;
        auto collect = [&clipped](const QWidget& root) {
            for (const Caption& caption : clippedCaptions(root))
                clipped.emplace(caption.where, caption);
        };
        auto window = openWindow();
        window->showGuide(QString());
        QTabWidget* pages = window->pageControl();
        for (int index = 0; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            QApplication::processEvents();
            collect(*window);
        }
        QTimer::singleShot(0, [&collect] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            collect(*dialog);
            dialog->close();
        });
        (void)askMysteryGuess(window.get(), MysteryGuess{100, true});
        return clipped;
    }

    static std::string report(const std::map<QString, Caption>& clipped)
    {
        std::string text;
        for (const auto& [where, caption] : clipped)
            text += where.toStdString() + " \"" + caption.text.toStdString() + "\" needs "
                + std::to_string(caption.needed) + ", has " + std::to_string(caption.available)
                + "\n";
        return text;
    }
};

TEST_F(CaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    for (const WindowLanguage& language : windowLanguages()) {
        SCOPED_TRACE(language.code);
        const WindowTranslations translations(QString::fromLatin1(language.code));
        const std::map<QString, Caption> clipped = clippedEverywhere();
        EXPECT_TRUE(clipped.empty()) << report(clipped);
    }
}

TEST_F(CaptionFit, TextsTwiceAsLongAreCaughtAndAControlListedToGrowFitsThem)
{
    DoublingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const std::map<QString, Caption> clipped = clippedEverywhere();
    // A check box, a radio button, a push button, a label and a column heading, each too narrow.
    for (const char* where :
         {"QCheckBox 'ShowSpikeRasterCheckBox'", "QRadioButton 'GratingStimulusRadioButton'",
          "QPushButton 'ResetCircularExperimentButton'", "QLabel 'PSTHbeginLabeledEdit_Label'",
          "tessaly::ValueGrid 'CircularStimulusOfVariableRadiusExperimentStringGrid' heading 2"})
        EXPECT_TRUE(clipped.count(QLatin1String(where))) << where << "\n" << report(clipped);

    auto window = openWindow();
    const std::array<const char*, 1> grow{"ResetCircularExperimentButton"};
    QWidget* box = window->findChild<QWidget*>(QLatin1String(grow[0]));
    ASSERT_TRUE(box);
    const int before = box->width();
    growToFitCaptions(*window, grow);
    EXPECT_GT(box->width(), before);
    for (const Caption& caption : captionsOf(*box))
        EXPECT_TRUE(caption.fits()) << caption.needed << " > " << caption.available;
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace tessaly::test
