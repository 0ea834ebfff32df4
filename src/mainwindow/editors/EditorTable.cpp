#include "EditorTable.h"

#include "Model.h"

namespace tessaly {

namespace {

// The parameter editors share one layout scheme: label above the edit, the bar below it.
EditorGeometry stacked(int labelLeft, int labelTop, int editTop, int editWidth, int barTop,
                       int barWidth)
{
    return {{labelLeft, labelTop, 0}, {3, editTop, editWidth}, {3, barTop, barWidth}};
}

EditorSpec editor(QString stem, QString caption, Page page, double Parameters::*parameter,
                  int minimum, int maximum, int frequency, int scale, Computation computation,
                  EditorGeometry geometry)
{
    EditorSpec spec;
    spec.editName = stem + QStringLiteral("Edit");
    spec.trackBarName = stem + QStringLiteral("TrackBar");
    spec.caption = std::move(caption);
    spec.page = page;
    spec.parameter = parameter;
    spec.minimum = minimum;
    spec.maximum = maximum;
    spec.frequency = frequency;
    spec.scale = scale;
    spec.computation = computation;
    spec.geometry = geometry;
    return spec;
}

std::vector<EditorSpec> makeParameterEditorSpecs()
{
    constexpr int HalfWidth = Model::FieldWidth / 2;
    constexpr int HalfHeight = Model::FieldHeight / 2;
    constexpr int LargestStimulus = Model::FieldWidth * 6 / 5;
    const auto RF = Computation::ReceptiveField;
    const auto ST = Computation::Stimulus;
    const auto PS = Computation::PSTH;

    std::vector<EditorSpec> specs;
    // Shows the radius the receptive field build finds; the build sets its range and ticks.
    specs.push_back(editor(QStringLiteral("RadiusOfReceptiveField"),
                           QStringLiteral("Radius of receptive field"), Page::ReceptiveField,
                           &Parameters::RadiusOfReceptiveField, 0, 150, 1, 1, Computation::None,
                           stacked(3, 0, 16, 121, 40, 489)));
    specs.back().displayOnly = true;
    specs.push_back(editor(QStringLiteral("ExponentialDecay"),
                           QStringLiteral("Dendritic attenuation (exponential decay constant)"),
                           Page::ReceptiveField, &Parameters::ExponentialDecay, 0, 1000, 50, 1000,
                           RF, stacked(3, 96, 112, 121, 136, 489)));
    specs.push_back(editor(QStringLiteral("DistanceToSoma"), QStringLiteral("Distance to soma"),
                           Page::ReceptiveField, &Parameters::DistanceToSoma, 0, 50, 1, 1, RF,
                           stacked(3, 184, 200, 121, 224, 488)));
    specs.push_back(editor(QStringLiteral("Speed"), QStringLiteral("Parameter #1"),
                           Page::ReceptiveField, &Parameters::Parameter1, 0, 26, 1, 1, RF,
                           stacked(3, 280, 296, 121, 320, 488)));
    specs.push_back(editor(QStringLiteral("Period"), QStringLiteral("Parameter #2"),
                           Page::ReceptiveField, &Parameters::Parameter2, 0, 15, 1, 1, RF,
                           stacked(3, 376, 392, 121, 416, 492)));
    specs.push_back(editor(QStringLiteral("RadiusOfStimulus"), QStringLiteral("Size of stimulus"),
                           Page::Stimulus, &Parameters::RadiusOfStimulus, 0, LargestStimulus, 10,
                           1, ST, stacked(3, 112, 128, 93, 152, 484)));
    specs.back().drawsPreview = true;
    specs.push_back(editor(QStringLiteral("StimulusXOffset"), QStringLiteral("Stimulus X offset"),
                           Page::Stimulus, &Parameters::StimulusXOffset, -HalfWidth, HalfWidth, 10,
                           1, ST, stacked(3, 200, 216, 86, 240, 486)));
    specs.back().drawsPreview = true;
    specs.push_back(editor(QStringLiteral("StimulusYOffset"), QStringLiteral("Stimulus Y offset"),
                           Page::Stimulus, &Parameters::StimulusYOffset, -HalfHeight, HalfHeight,
                           10, 1, ST, stacked(3, 288, 304, 74, 328, 484)));
    specs.back().drawsPreview = true;
    specs.push_back(editor(QStringLiteral("RotationOfStimulus"),
                           QStringLiteral("Rotation of stimulus (degrees)"), Page::Stimulus,
                           &Parameters::StimulusRotationAngle, 0, 180, 10, 1, ST,
                           stacked(3, 376, 399, 94, 424, 484)));
    specs.back().isRotation = true;
    specs.push_back(editor(QStringLiteral("SpontaneousActivity"),
                           QStringLiteral("Spontaneous activity"), Page::PSTH,
                           &Parameters::SpontaneousActivity, 0, 100, 1, 1, PS,
                           stacked(8, 304, 328, 80, 362, 484)));
    specs.push_back(editor(QStringLiteral("TimeScale"), QStringLiteral("Time scale"), Page::PSTH,
                           &Parameters::TimeScale, 1, 1000, 50, 1000, PS,
                           stacked(8, 424, 449, 101, 488, 484)));
    return specs;
}

EditorSpec rangeEditor(QString stem, QString caption, std::int32_t Parameters::*bound,
                       EditorGeometry geometry)
{
    EditorSpec spec;
    spec.editName = stem + QStringLiteral("LabeledEdit");
    spec.trackBarName = stem + QStringLiteral("TrackBar");
    spec.caption = std::move(caption);
    spec.page = Page::Experiment;
    spec.integerParameter = bound;
    // Every PSTH computation narrows this to the ON phase; 0 .. 100 until the first one.
    spec.minimum = 0;
    spec.maximum = 100;
    spec.geometry = geometry;
    return spec;
}

std::vector<EditorSpec> makeRangeEditorSpecs()
{
    return {
        rangeEditor(QStringLiteral("PSTHbegin"),
                    QStringLiteral("begin from (PSTH output starting point)"),
                    &Parameters::begin_PSTH_circular_stimulus_of_variable_radius_experiment,
                    {{-1, 264, 242}, {8, 280, 80}, {3, 304, 505}}),
        rangeEditor(QStringLiteral("PSTHend"), QStringLiteral("end at (PSTH output ending point)"),
                    &Parameters::end_PSTH_circular_stimulus_of_variable_radius_experiment,
                    {{11, 360, 208}, {11, 381, 80}, {3, 416, 501}}),
    };
}

}  // namespace

const std::vector<EditorSpec>& parameterEditorSpecs()
{
    static const std::vector<EditorSpec> specs = makeParameterEditorSpecs();
    return specs;
}

const std::vector<EditorSpec>& rangeEditorSpecs()
{
    static const std::vector<EditorSpec> specs = makeRangeEditorSpecs();
    return specs;
}

const LabelSpec& rangeCaptionLabelSpec()
{
    static const LabelSpec label{
        QStringLiteral("RangeOfPSTHLabel"),
        QStringLiteral("Range of PSTH output for calculation of average spike frequency"),
        {32, 232, 394}};
    return label;
}

const EditorSpec* findEditorSpec(const QString& editName)
{
    for (const auto* table : {&parameterEditorSpecs(), &rangeEditorSpecs()})
        for (const EditorSpec& spec : *table)
            if (spec.editName == editName)
                return &spec;
    return nullptr;
}

}  // namespace tessaly
