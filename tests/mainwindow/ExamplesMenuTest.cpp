// File > Examples: one item per bundled example, loading it as Load neuron parameters does.
#include "Examples.h"
#include "RecordingView.h"
#include "ParameterLimits.h"
#include "Psth.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QUndoStack>

namespace tessaly::test {
namespace {

using namespace Qt::StringLiterals;

class ExamplesMenuTest : public WindowTest, public testing::WithParamInterface<std::size_t> {};

// Every key the example's file sets, read as a plain INI file: what the model must hold.
QMap<QString, double> valuesInFile(const Example& example)
{
    QSettings file(example.resourcePath, QSettings::IniFormat);
    QMap<QString, double> values;
    for (const QString& key : file.allKeys())
        values.insert(key.section(u'/', -1), file.value(key).toDouble());
    return values;
}

TEST_P(ExamplesMenuTest, ChoosingAnExampleLoadsEveryValueOfItsFile)
{
    const Example& example = examples().at(GetParam());
    auto window = openWindow();
    // A change first, so that even the default example changes something.
    typeAndReturn(*window, u"PeriodEdit"_s, u"5"_s);
    auto* menu = window->findChild<QMenu*>(u"ExamplesMenu"_s);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(examples().size()));
    QAction* item = menu->actions().at(static_cast<qsizetype>(GetParam()));
    EXPECT_EQ(item->text(), example.title);
    EXPECT_EQ(item->toolTip(), example.description);
    EXPECT_EQ(item->statusTip(), example.description);
    item->trigger();
    // Loaded as one step, as a file is.
    EXPECT_EQ(window->undoStack().count(), 2);
    EXPECT_EQ(window->undoStack().undoText(), u"Load example "_s + example.title);

    const QMap<QString, double> file = valuesInFile(example);
    const Parameters& p = window->model().parameters;
    const std::pair<const char*, double> held[] = {
        {"DistanceToSoma", p.DistanceToSoma},
        {"ExponentialDecay", p.ExponentialDecay},
        {"Parameter1", p.Parameter1},
        {"Parameter2", p.Parameter2},
        {"RadiusOfStimulus", p.RadiusOfStimulus},
        {"StimulusXOffset", p.StimulusXOffset},
        {"StimulusYOffset", p.StimulusYOffset},
        {"StimulusType", p.StimulusType},
        {"StimulusRotationAngle", p.StimulusRotationAngle},
        {"InvertedStimulus", p.InvertedStimulus},
        {"SpontaneousActivity", p.SpontaneousActivity},
        {"TimeScale", p.TimeScale},
        {"begin_PSTH_circular_stimulus_of_variable_radius_experiment",
         p.begin_PSTH_circular_stimulus_of_variable_radius_experiment},
        {"end_PSTH_circular_stimulus_of_variable_radius_experiment",
         p.end_PSTH_circular_stimulus_of_variable_radius_experiment},
        {"ActivePage", p.ActivePage},
    };
    for (const auto& [key, value] : held) {
        const QString name = QString::fromLatin1(key);
        if (file.contains(name)) {
            EXPECT_EQ(value, file.value(name)) << key;
        }
    }
    // The controls show what was loaded, and the page it names is selected.
    EXPECT_EQ(editOf(*window, u"DistanceToSomaEdit"_s).text().toDouble(), p.DistanceToSoma);
    EXPECT_EQ(editOf(*window, u"TimeScaleEdit"_s).text().toDouble(), p.TimeScale);
    const bool grating = file.value(u"StimulusType"_s) == static_cast<double>(GratingStimulus);
    EXPECT_EQ(window->findChild<QRadioButton*>(u"GratingStimulusRadioButton"_s)->isChecked(),
              grating);
    EXPECT_EQ(window->pageControl()->currentWidget(),
              window->page(static_cast<Page>(file.value(u"ActivePage"_s))));
    // The chain was computed from them: the PSTH is that of a model given the same values.
    Model expected;
    expected.parameters = p;
    expected.StimulusRotationRadians = rotationRadians(p.StimulusRotationAngle);
    RecordingView view;
    computePSTH(expected, view);
    EXPECT_EQ(window->model().PSTHValues, expected.PSTHValues);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachExample, ExamplesMenuTest,
                         testing::Range<std::size_t>(0, examples().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             QString name = examples().at(info.param).name;
                             return name.remove(u'-').toStdString();
                         });

}  // namespace
}  // namespace tessaly::test
