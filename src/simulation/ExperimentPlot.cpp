#include "ExperimentPlot.h"

#include "ModelState.h"
#include "NumberText.h"
#include "PlotPainter.h"

namespace tessaly {

void drawExperimentPlot(QImage& bitmap, const ModelState& model)
{
    fillWhite(bitmap);
    const ValueScale scale = valueScaleFor(model.ExperimentValues);
    PlotPainter plot(bitmap);
    constexpr int origin = ModelState::PlotOrigin;

    const double fieldRadius = model.parameters.RadiusOfReceptiveField;
    const double xScale = fieldRadius > 1e-5 ? ModelState::FieldWidth / fieldRadius : 1.0;
    const std::int64_t stepWidth = std::int64_t{floorToInt(xScale)} + 1;

    plot.setPen(PlotColour::Black, 1);
    std::int64_t previousY = scale.baseline;
    for (int j = 1; j < ModelState::FieldWidth; ++j) {
        const int y = scale.yOf(model.ExperimentValues[static_cast<size_t>(j)]);
        const std::int64_t x = std::int64_t{floorToInt(j * xScale)} + origin;
        plot.line(x - stepWidth, previousY, x, y);
        previousY = y;
    }

    plot.axes(scale.baseline);
    plot.setPen(PlotColour::Black, 1);
    plot.text(ModelState::FieldWidth - 25, scale.baseline + 5, hundredthsText(fieldRadius), false);
    plot.valueLabels(scale);
}

}  // namespace tessaly
