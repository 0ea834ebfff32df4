/*
 * Turns a protocol's sweep into the LabCurve that the page draws and exports. curveOf copies the
 * swept values and per-trial rates, converts x to stripe widths for spatial frequency, and labels
 * the axis ends. With trials it also keeps each point's mean and error. With fit, addFits runs
 * each of the protocol's fitters on the sweep's fit data and samples each successful fit into a
 * plotted line. When the data carries trials it adds bootstrap intervals, then lays the numbers
 * out as a table with one column per fitter.
 */
#include "LabResults.h"

#include "Bootstrap.h"
#include "FitData.h"
#include "FieldFits.h"
#include "FieldRadius.h"

#include <QString>

#include <functional>

namespace tessaly {

namespace {

// The fits one protocol's curve takes, each with its name in the table and in the exports
// (the batch tool's --fit name); x as the fit takes it.
struct NamedFitter {
    QString name;
    std::string exportName;
    CurveFitter fitter;
};

// Area summation and annulus both get two fits that differ only in their model, with the annulus
// flag passed through. Orientation gets none, and the empty list makes addFits note that no fit
// applies.
std::vector<NamedFitter> fittersOf(Protocol protocol)
{
    const auto area = [](AreaModel model, bool annulus) {
        return [model, annulus](std::span<const double> x, std::span<const double> y, std::span<const double> start) {
            return fitAreaSummation(model, x, y, annulus, start);
        };
    };
    switch (protocol) {
    case Protocol::AreaSummation:
    case Protocol::Annulus: {
        const bool annulus = protocol == Protocol::Annulus;
        return {{LabResults::tr("DoG"), "dog", area(AreaModel::DifferenceOfGaussians, annulus)},
                {LabResults::tr("RoG"), "rog", area(AreaModel::RatioOfGaussians, annulus)}};
    }
    case Protocol::PositionScan:
        return {{LabResults::tr("DoG profile"), "dog", fitPositionProfile}};
    case Protocol::SpatialFrequency:
        return {{LabResults::tr("Frequency DoG"), "dog", fitSpatialFrequency}};
    case Protocol::Orientation:
        break;
    }
    return {};
}

double plottedXOfFitX(Protocol protocol, double fitX)
{
    // Maps a fit's x back to plotted x as 1/(2x) for spatial frequency: a fit x of 0.05 gives 10.
    return protocol == Protocol::SpatialFrequency ? 1.0 / (2.0 * fitX) : fitX;
}

QString numberText(double value)
{
    // Four significant digits: 0.123456 becomes "0.1235".
    return QString::number(value, 'g', 4);
}

// Points along the fitted curve across the data's range, for a smooth line.
std::vector<std::pair<double, double>> sampledCurve(const CurveFit& fit, Protocol protocol,
                                                    std::span<const double> fitX)
{
    // Samples the fit's own x range and then maps each sample to plotted x. The 200 steps give 201
    // points, including both ends.
    const auto [low, high] = std::minmax_element(fitX.begin(), fitX.end());
    constexpr int Samples = 200;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= Samples; ++i) {
        const double x = *low + (*high - *low) * i / Samples;
        points.emplace_back(plottedXOfFitX(protocol, x), fit.curve(x));
    }
    return points;
}

void addFits(LabCurve& lab, const ProtocolCurve& sweep, const ProtocolSettings& settings,
             const Parameters& model)
{
    const std::vector<NamedFitter> fitters = fittersOf(sweep.protocol);
    if (fitters.empty()) {
        lab.fitTable.push_back({LabResults::tr("No fit for this protocol").toStdString()});
        return;
    }
    const FitData data = fitDataOf(sweep);
    std::vector<std::string> heading{""};
    std::vector<std::vector<std::string>> rows;
    // Row v holds each fitter's v-th value under the key in column 0, and fitter f's cell goes in
    // column f + 1. The resize pads with blanks where an earlier fitter failed or had fewer
    // values.
    for (size_t f = 0; f < fitters.size(); ++f) {
        heading.push_back(fitters[f].name.toStdString());
        const CurveFit fit = fitters[f].fitter(data.x, data.y, {});
        // A failed fit adds a one-line note to the table and an export row named fit_failed with
        // value 0. It draws no curve.
        if (!fit.ok()) {
            lab.fitTable.push_back({(fitters[f].name + LabResults::tr(": no fit: ")).toStdString() + fit.error});
            lab.fitValues.push_back({fitters[f].exportName, "fit_failed", 0.0, std::nullopt, fit.error});
            continue;
        }
        lab.fitCurves.push_back(sampledCurve(fit, sweep.protocol, data.x));
        std::vector<ConfidenceInterval> intervals;
        if (data.withIntervals)
            intervals = bootstrapIntervals(data.x, data.trials, fitters[f].fitter, {1000, settings.seed, 0.95}).intervals;
        for (size_t v = 0; v < fit.values.size(); ++v) {
            if (rows.size() <= v)
                rows.push_back({fit.values[v].key});
            QString cell = numberText(fit.values[v].value);
            LabFitValue exported{fitters[f].exportName, fit.values[v].key, fit.values[v].value, std::nullopt, {}};
            // Intervals are matched to values by key. A match appends the interval to the cell in
            // brackets, e.g. "1.5 [1.2, 1.8]", and stores it in the export row.
            for (const ConfidenceInterval& interval : intervals)
                if (interval.key == fit.values[v].key) {
                    cell += QStringLiteral(" [%1, %2]").arg(numberText(interval.low), numberText(interval.high));
                    exported.interval = std::pair(interval.low, interval.high);
                }
            lab.fitValues.push_back(exported);
            rows[v].resize(f + 1);
            rows[v].push_back(cell.toStdString());
        }
    }
    // When every fit failed, only the failure notes remain, with no heading or value rows.
    if (lab.fitCurves.empty())
        return;
    if (data.withIntervals)
        heading.push_back(LabResults::tr("(95 % intervals)").toStdString());
    lab.fitTable.push_back(heading);
    lab.fitTable.insert(lab.fitTable.end(), rows.begin(), rows.end());
    // The profile's zero crossing beside the edge of the model's own centre zone.
    if (sweep.protocol == Protocol::PositionScan)
        lab.fitTable.push_back(
            {LabResults::tr("model's centre radius").toStdString(),
             numberText(receptiveFieldZones(model.DistanceToSoma, model.Parameter1, model.Parameter2).centreRadius)
                 .toStdString()});
}

}  // namespace

std::vector<double> LabResults::plottedValues(const ProtocolCurve& sweep)
{
    std::vector<double> x;
    for (const ProtocolPoint& point : sweep.points)
        x.push_back(sweep.protocol == Protocol::SpatialFrequency ? stripeWidthOfSize(point.value) : point.value);
    return x;
}

QString LabResults::xHeading(Protocol protocol)
{
    switch (protocol) {
    case Protocol::AreaSummation:
        return tr("Radius of stimulus (px)");
    case Protocol::Annulus:
        return tr("Inner radius (px)");
    case Protocol::PositionScan:
        return tr("Offset along the line (px)");
    case Protocol::SpatialFrequency:
        return tr("Stripe width (px)");
    case Protocol::Orientation:
        break;
    }
    // Orientation falls through to the rotation heading.
    return tr("Rotation (°)");
}

LabCurve LabResults::curveOf(const ProtocolCurve& sweep, const ProtocolSettings& settings,
                             const Parameters& model, bool fit)
{
    // Indexed by the Protocol value, so the order must follow the enum.
    static const char* const csvKeys[] = {"radius", "inner_radius", "offset", "stripe_width",
                                          "rotation_degrees"};
    LabCurve lab;
    lab.protocol = protocolSettingsText(settings);
    lab.x = plottedValues(sweep);
    lab.spontaneous = model.SpontaneousActivity;
    lab.settings = settings;
    lab.fitted = fit;
    lab.complete = sweep.complete;
    for (const ProtocolPoint& point : sweep.points) {
        lab.swept.push_back(point.value);
        lab.trialRates.push_back(point.trialRates);
    }
    lab.csvKey = csvKeys[static_cast<int>(sweep.protocol)];
    lab.xTitle = xHeading(sweep.protocol).toStdString();
    lab.yTitle = tr("Average spike frequency (spikes/s); dashed: spontaneous rate").toStdString();
    if (!lab.x.empty()) {
        const auto endLabel = [&](double x) {
            QString text = numberText(x);
            if (sweep.protocol == Protocol::SpatialFrequency)
                text += tr(" (%1 cycles/100 px)").arg(numberText(50.0 / x));
            return text.toStdString();
        };
        lab.firstXLabel = endLabel(lab.x.front());
        lab.lastXLabel = endLabel(lab.x.back());
    }
    // Without trials, the mean and error lists stay empty.
    if (settings.trials > 0)
        for (const ProtocolPoint& point : sweep.points) {
            lab.trialMean.push_back(point.trials.mean);
            lab.sem.push_back(point.trials.sem);
        }
    if (fit)
        addFits(lab, sweep, settings, model);
    return lab;
}

}  // namespace tessaly
