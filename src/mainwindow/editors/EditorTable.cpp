/*
 * Builds the parameter editors' specifications from the parameter table, adding each editor's
 * place on its page and the names of its edit and track bar. The rows with an editor are split
 * into two lists, the experiment page's averaging-range editors and all the others, each built
 * once on first use. Rows listed in Places get fixed coordinates and names; any other row is
 * stacked below its page's previous editor.
 */
#include "EditorTable.h"

#include "ParameterTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>

namespace tessaly {

namespace {

// The parameter editors share one layout scheme: label above the edit, the bar below it.
constexpr EditorGeometry stacked(int labelLeft, int labelTop, int editTop, int editWidth, int barTop,
                       int barWidth)
{
    // The label keeps the given left edge with width 0, while the edit and the bar both start 3
    // pixels in.
    return {{labelLeft, labelTop, 0}, {3, editTop, editWidth}, {3, barTop, barWidth}};
}

// Where each editor stands and what its controls are called; everything else about it comes
// from its row of the parameter table. The two averaging-range edits are labelled edits.
struct EditorPlace {
    std::string_view key;
    const char* stem;
    EditorGeometry geometry;
};

const EditorPlace Places[] = {
    {"RadiusOfReceptiveField", "RadiusOfReceptiveFieldEdit", stacked(3, 0, 16, 121, 40, 489)},
    {"ExponentialDecay", "ExponentialDecayEdit", stacked(3, 96, 112, 121, 136, 489)},
    {"DistanceToSoma", "DistanceToSomaEdit", stacked(3, 184, 200, 121, 224, 488)},
    {"Parameter1", "SpeedEdit", stacked(3, 280, 296, 121, 320, 488)},
    {"Parameter2", "PeriodEdit", stacked(3, 376, 392, 121, 416, 492)},
    {"RadiusOfStimulus", "RadiusOfStimulusEdit", stacked(3, 112, 128, 93, 152, 484)},
    {"StimulusXOffset", "StimulusXOffsetEdit", stacked(3, 200, 216, 86, 240, 486)},
    {"StimulusYOffset", "StimulusYOffsetEdit", stacked(3, 288, 304, 74, 328, 484)},
    {"StimulusRotationAngle", "RotationOfStimulusEdit", stacked(3, 376, 399, 94, 424, 484)},
    {"SpontaneousActivity", "SpontaneousActivityEdit", stacked(8, 304, 328, 80, 362, 484)},
    {"TimeScale", "TimeScaleEdit", stacked(8, 424, 449, 101, 488, 484)},
    {"begin_PSTH_circular_stimulus_of_variable_radius_experiment", "PSTHbeginLabeledEdit",
     {{-1, 264, 242}, {8, 280, 80}, {3, 304, 505}}},
    {"end_PSTH_circular_stimulus_of_variable_radius_experiment", "PSTHendLabeledEdit",
     {{11, 360, 208}, {11, 381, 80}, {3, 416, 501}}},
};

// A new editor without a place of its own stands one editor's height below the one before it
// on its page, with controls named after its key.
constexpr int EditorStep = 88;

EditorGeometry below(EditorGeometry geometry)
{
    for (ControlBox* box : {&geometry.label, &geometry.edit, &geometry.trackBar})
        box->top += EditorStep;
    return geometry;
}

EditorSpec editor(const ParameterRow& row, const std::vector<EditorSpec>& before)
{
    const auto place = std::ranges::find(Places, row.key, &EditorPlace::key);
    QString editName = QString::fromLatin1(row.key.data(), row.key.size()) + QStringLiteral("Edit");
    EditorGeometry geometry = stacked(3, 0, 16, 121, 40, 489);
    if (place != std::end(Places)) {
        editName = QLatin1String(place->stem);
        geometry = place->geometry;
    } else {
        // The loop keeps the last earlier spec on the same page, so the editor lands one step
        // below that page's latest editor; with none before it, the top-of-page default layout
        // stays.
        for (const EditorSpec& earlier : before)
            if (earlier.page == row.page)
                geometry = below(earlier.geometry);
    }
    // The track bar name drops whichever suffix the edit name ends in: PSTHbeginLabeledEdit loses
    // 11 characters and gives PSTHbeginTrackBar, and SpeedEdit loses 4 and gives SpeedTrackBar.
    const qsizetype suffix = editName.endsWith(u"LabeledEdit") ? 11 : 4;

    EditorSpec spec;
    spec.editName = editName;
    spec.trackBarName = editName.chopped(suffix) + QStringLiteral("TrackBar");
    spec.caption = QLatin1String(row.caption);
    spec.page = row.page;
    spec.parameter = row.number;
    spec.integerParameter = row.integer;
    spec.minimum = row.limits.minimum;
    spec.maximum = row.limits.maximum;
    spec.frequency = row.limits.frequency;
    spec.scale = row.limits.scale;
    spec.computation = row.recomputes;
    spec.drawsPreview = row.drawsPreview;
    spec.isRotation = row.keepsRadians;
    spec.displayOnly = row.displayOnly;
    spec.geometry = geometry;
    return spec;
}

// The rows with an editor, in table order: the averaging range's, or every other page's.
std::vector<EditorSpec> makeEditorSpecs(bool averagingRange)
{
    std::vector<EditorSpec> specs;
    for (const ParameterRow& row : parameterTable())
        if (row.hasEditor && (row.page == Page::Experiment) == averagingRange)
            specs.push_back(editor(row, specs));
    return specs;
}

}  // namespace

const std::vector<EditorSpec>& parameterEditorSpecs()
{
    // A function-local static is initialised once, on the first call, and lives until program end,
    // so the returned references and the pointers from findEditorSpec stay valid.
    static const std::vector<EditorSpec> specs = makeEditorSpecs(false);
    return specs;
}

const std::vector<EditorSpec>& rangeEditorSpecs()
{
    static const std::vector<EditorSpec> specs = makeEditorSpecs(true);
    return specs;
}

const LabelSpec& rangeCaptionLabelSpec()
{
    static const LabelSpec label{
        QStringLiteral("RangeOfPSTHLabel"),
        QString::fromUtf8(QT_TRANSLATE_NOOP(
            "Parameter", "Range of PSTH output for calculation of average spike frequency")),
        {32, 232, 394}};
    return label;
}

QString shownCaption(const QString& caption)
{
    return QCoreApplication::translate("Parameter", caption.toUtf8().constData());
}

const EditorSpec* findEditorSpec(const QString& editName)
{
    // The general list is searched before the range list and the first match wins; an unknown name
    // gives nullptr.
    for (const auto* table : {&parameterEditorSpecs(), &rangeEditorSpecs()})
        for (const EditorSpec& spec : *table)
            if (spec.editName == editName)
                return &spec;
    return nullptr;
}

}  // namespace tessaly
