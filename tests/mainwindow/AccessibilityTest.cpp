// What a screen reader finds through Qt's accessibility interfaces: a name for everything the
// user can operate, the parameter table's captions and the tool tips as names and descriptions,
// and an output image that says what it shows.
#include "WindowTestSupport.h"

#include "FieldRadius.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "ToolTipTexts.h"
#include "TrackBar.h"
#include "ValueTable.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

// Accessibility is switched on before the window opens and off after each test. The helpers read a
// widget's accessible name or description through Qt's interface for that widget.
class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override
    {
        // Set before openWindow, so the window is built while accessibility is already active.
        QAccessible::setActive(true);
        window = openWindow();
    }
    void TearDown() override { QAccessible::setActive(false); }

    // The output image's description depends on which page is current, as the last test shows.
    void showPage(Page page) { window->pageControl()->setCurrentWidget(window->page(page)); }
    QString description(QWidget* widget) const
    {
        // The widget must not be null and must have an interface, since the result is used without
        // a check.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }
    QString name(QWidget* widget) const
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    std::unique_ptr<MainWindow> window;
};

// The roles a user operates: each must be named for a screen reader to announce it.
bool interactive(QAccessible::Role role)
{
    // PageTab and MenuItem are listed so that tabs and menu entries are checked as well as the
    // page's widgets. A role absent here, such as a static label, may stay unnamed.
    static const QAccessible::Role roles[] = {
        QAccessible::PushButton, QAccessible::CheckBox,  QAccessible::RadioButton,
        QAccessible::EditableText, QAccessible::Slider,  QAccessible::SpinBox,
        QAccessible::ComboBox,   QAccessible::PageTab,   QAccessible::MenuItem,
        QAccessible::Table,      QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
    };
    return std::find(std::begin(roles), std::end(roles), role) != std::end(roles);
}

TEST_F(AccessibilityTest, EveryInteractiveObjectOnEveryPageHasAName)
{
    QTabWidget* pages = window->pageControl();
    std::map<QAccessible::Role, int> checked;
    // Each tab is made current in turn, because nodes marked invisible are skipped, so only the
    // shown page's controls are checked.
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        // The whole tree from the window down, menus and their items included.
        std::function<void(QAccessibleInterface*, const QString&)> walk =
            [&](QAccessibleInterface* node, const QString& path) {
                // A null child ends that branch of the walk.
                if (!node)
                    return;
                // here is the path of names from the window down to this node, used only in the
                // failure message.
                const QString here = path + u'/' + node->text(QAccessible::Name);
                // Hidden nodes are neither counted nor checked, so checked holds only controls on
                // the current page.
                if (interactive(node->role()) && !node->state().invisible) {
                    // Counts per role; the check after the loop uses them to show that the walk
                    // reached each kind of control.
                    ++checked[node->role()];
                    const QObject* object = node->object();
                    EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
                        << "role " << node->role() << " object "
                        << (object ? object->objectName().toStdString() : std::string("?"))
                        << " at " << here.toStdString() << " on page " << index;
                }
                for (int child = 0; child < node->childCount(); ++child)
                    walk(node->child(child), here);
            };
        // Starts at the window's own interface with an empty path, so every path begins with '/'.
        walk(QAccessible::queryAccessibleInterface(window.get()), QString());
    }
    // The walk reached the controls of every kind the window has.
    for (QAccessible::Role role : {QAccessible::PushButton, QAccessible::CheckBox,
                                   QAccessible::RadioButton, QAccessible::EditableText,
                                   QAccessible::Slider, QAccessible::SpinBox, QAccessible::ComboBox,
                                   QAccessible::PageTab, QAccessible::MenuItem, QAccessible::Table})
        EXPECT_GT(checked[role], 0) << "role " << role;
}

// An editor's edit and bar are named by its caption and described by its tool tip.
TEST_F(AccessibilityTest, EditorsAreNamedByTheirCaptionAndDescribedByTheirHelp)
{
    // Each entry names an edit, the caption the parameter table shows for it, and the page shown
    // before checking it.
    const struct {
        const char16_t* edit;
        const char16_t* caption;
        Page page;
    } editors[] = {
        {u"DistanceToSomaEdit", u"Distance to soma", Page::ReceptiveField},
        {u"SpeedEdit", u"Parameter #1", Page::ReceptiveField},
        {u"StimulusXOffsetEdit", u"Stimulus X offset", Page::Stimulus},
        {u"TimeScaleEdit", u"Time scale", Page::PSTH},
    };
    for (const auto& e : editors) {
        showPage(e.page);
        const QString editName = QString::fromUtf16(e.edit);
        const QString help = controlHelp(editName)->toolTip;
        // The edit and its bar are both found through the edit's object name and are checked the
        // same way.
        QWidget* edit = &editOf(*window, editName);
        QWidget* bar = trackBarOf(*window, editName);
        for (QWidget* control : {edit, bar}) {
            EXPECT_EQ(name(control), QString::fromUtf16(e.caption)) << control->objectName().toStdString();
            // A bar with its own help entry must be described by that entry; otherwise it must
            // carry the edit's tool tip.
            const QString barHelp = controlHelp(control->objectName()) ? controlHelp(control->objectName())->toolTip : help;
            EXPECT_EQ(description(control), barHelp) << control->objectName().toStdString();
            EXPECT_FALSE(description(control).isEmpty()) << control->objectName().toStdString();
        }
    }
}

// The image's description follows what it shows, with the model's own numbers.
TEST_F(AccessibilityTest, TheOutputImageSaysWhatItShows)
{
    OutputImage* image = window->outputImage();
    EXPECT_EQ(name(image), u"Plot of the selected page"_s);

    const Model& model = window->model();
    const Parameters& p = model.parameters;
    showPage(Page::ReceptiveField);
    // ON or OFF follows the same centreZoneIsOn decision on the model's three parameters, and the
    // radius is the edit's text as the window formats it.
    const bool on = centreZoneIsOn(p.DistanceToSoma, p.Parameter1, p.Parameter2);
    EXPECT_EQ(description(image), (on ? u"Receptive field: ON centre, radius %1 pixels"_s
                                      : u"Receptive field: OFF centre, radius %1 pixels"_s)
                                      .arg(editOf(*window, u"RadiusOfReceptiveFieldEdit"_s).text()));

    showPage(Page::Stimulus);
    // These fixed numbers hold only for the parameters the window opens with.
    EXPECT_EQ(description(image),
              u"Stimulus: spot of radius 36 pixels, centred 0 pixels right and 30 pixels up of "
              "the field's centre"_s);
    window->findChild<QCheckBox*>(u"InvertedStimulusCheckBox"_s)->click();
    // The bar's change step writes its whole position back: the offset becomes -13.
    typeAndReturn(*window, u"StimulusXOffsetEdit"_s, u"-12.5"_s);
    // Switching to a grating keeps the offset and the inversion set while the spot was shown. Only
    // the shape part changes, and "inverted" is appended at the end.
    window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->click();
    EXPECT_EQ(description(image).toStdString(),
              u"Stimulus: grating, stripes 72 pixels wide, rotated 0 degrees, centred -13 "
              "pixels right and 30 pixels up of the field's centre, inverted"_s.toStdString());

    // The peak as the PSTH grid lists it: the largest value (rounded to whole spikes per second)
    // and the first row holding it.
    showPage(Page::PSTH);
    const QTableView* grid = window->findChild<QTableView*>(u"PSTHStringGrid"_s);
    // peak starts at -1, so any listed value replaces it. The strict > keeps the first row of a
    // tie, and empty cells are skipped.
    int peakRow = 1;
    double peak = -1;
    for (int row = 1; row <= window->psthTable()->dataRowCount(); ++row) {
        const QString text = window->psthTable()->cellText(row, 1);
        if (!text.isEmpty() && text.toDouble() > peak) {
            peak = text.toDouble();
            peakRow = row;
        }
    }
    // With no positive value listed, the description check below would say nothing, so the test
    // stops here.
    ASSERT_GT(peak, 0.0);
    // The bin is the text in column 0 of the peak's row. The time is peakRow times TimeScale,
    // passed through formatNumber; for example, row 4 at a time scale of 2.5 gives 10.
    EXPECT_EQ(description(image).toStdString(), u"PSTH: peak %1 spikes per second in bin %2, at time %3"_s
                                      .arg(QString::number(peak, 'f', 0),
                                           window->psthTable()->cellText(peakRow, 0),
                                           formatNumber(peakRow * p.TimeScale))
                                      .toStdString());
    // const_cast is needed because name takes a non-const QWidget pointer.
    EXPECT_EQ(name(const_cast<QTableView*>(grid)), u"PSTH values"_s);

    showPage(Page::Experiment);
    EXPECT_EQ(description(image), u"Experiment: no run yet"_s);
    window->findChild<QPushButton*>(u"CircularStimulusOfVariableRadiusExperimentButton"_s)->click();
    // The experiment runs on after the click. The test waits, with a limit of 20000 passed to
    // waitFor, until it finishes, and fails rather than read an unfinished result.
    ASSERT_TRUE(waitFor([&] { return !window->experimentRunning(); }, 20000));
    showPage(Page::PSTH);
    // The Experiment page is shown again after the run, so its description is read as the page now
    // shows it.
    showPage(Page::Experiment);
    const QString table = name(window->findChild<QTableView*>(
        u"CircularStimulusOfVariableRadiusExperimentStringGrid"_s));
    EXPECT_EQ(table, u"Experiment results"_s);
    // The description must quote the results table's accessible name, here "Experiment results",
    // in double quotes.
    EXPECT_TRUE(description(image).contains(u'"' + table + u'"')) << description(image).toStdString();
}

}  // namespace
}  // namespace tessaly::test
