#include "LabResults.h"

#include "Bootstrap.h"
#include "FitData.h"
#include "FieldFits.h"
#include "FieldRadius.h"
#include "ProtocolFitter.h"

#include <QStringList>

#include <QString>

#include <functional>

namespace tessaly {

namespace {

// The fits one protocol's curve takes, each with its name in the table and in the exports
// (the batch tool's --fit name).
struct NamedFit {
    QString name;
    std::string exportName;
    FitModel model;
};

std::vector<NamedFit> fitsOf(Protocol protocol)
{
    switch (protocol) {
    case Protocol::AreaSummation:
    case Protocol::Annulus:
        return {{LabResults::tr("DoG"), "dog", FitModel::DifferenceOfGaussians},
                {LabResults::tr("RoG"), "rog", FitModel::RatioOfGaussians}};
    case Protocol::PositionScan:
        return {{LabResults::tr("DoG profile"), "dog", FitModel::DifferenceOfGaussians}};
    case Protocol::SpatialFrequency:
        return {{LabResults::tr("Frequency DoG"), "dog", FitModel::DifferenceOfGaussians}};
    case Protocol::Orientation:
        break;
    }
    return {};
}

double plottedXOfFitX(Protocol protocol, double fitX)
{
    return protocol == Protocol::SpatialFrequency ? 1.0 / (2.0 * fitX) : fitX;
}

QString numberText(double value)
{
    return QString::number(value, 'g', 4);
}

// Points along the fitted curve across the data's range, for a smooth line.
std::vector<std::pair<double, double>> sampledCurve(const CurveFit& fit, Protocol protocol,
                                                    std::span<const double> fitX)
{
    const auto [low, high] = std::minmax_element(fitX.begin(), fitX.end());
    constexpr int Samples = 200;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= Samples; ++i) {
        const double x = *low + (*high - *low) * i / Samples;
        points.emplace_back(plottedXOfFitX(protocol, x), fit.curve(x));
    }
    return points;
}

// A value the data determine as "value ± standard error [interval]"; one they do not as the
// flag instead of a number.
QString valueCell(const CurveFit& fit, const FittedValue& value, const std::vector<ConfidenceInterval>& intervals)
{
    if (!fit.determined(value.key))
        return LabResults::tr("not identifiable");
    QString cell = numberText(value.value);
    for (const ParameterEstimate& estimate : fit.estimates)
        if (estimate.key == value.key)
            cell += QStringLiteral(" ± %1").arg(numberText(estimate.standardError));
    for (const ConfidenceInterval& interval : intervals)
        if (interval.key == value.key)
            cell += QStringLiteral(" [%1, %2]").arg(numberText(interval.low), numberText(interval.high));
    return cell;
}

void addFits(LabCurve& lab, const ProtocolCurve& sweep, const ProtocolSettings& settings,
             const Parameters& model, FitBaseline baseline)
{
    const std::vector<NamedFit> fits = fitsOf(sweep.protocol);
    if (fits.empty()) {
        lab.fitTable.push_back({LabResults::tr("No fit for this protocol").toStdString()});
        return;
    }
    const FitData data = fitDataOf(sweep);
    const FitOptions options = fitOptionsFor(model, sweep.protocol, baseline);
    std::vector<std::string> heading{""};
    std::vector<std::vector<std::string>> rows;
    std::vector<std::vector<std::string>> notes;
    std::vector<CurveFit> held;
    for (size_t f = 0; f < fits.size(); ++f) {
        heading.push_back(fits[f].name.toStdString());
        const ProtocolFit result = fitProtocolCurve(sweep, fits[f].model, options, {1000, settings.seed, 0.95});
        const CurveFit& fit = result.fit;
        held.push_back(fit);
        if (!fit.ok()) {
            QString failure = fits[f].name + LabResults::tr(": no fit: ") + QString::fromStdString(fit.error);
            lab.fitTable.push_back({failure.toStdString()});
            lab.fitValues.push_back({fits[f].exportName, "fit_failed", 0.0, std::nullopt, fit.error});
            continue;
        }
        lab.fitCurves.push_back(sampledCurve(fit, sweep.protocol, data.x));
        for (size_t v = 0; v < fit.values.size(); ++v) {
            const FittedValue& value = fit.values[v];
            if (rows.size() <= v)
                rows.push_back({value.key});
            if (fit.determined(value.key)) {
                LabFitValue exported{fits[f].exportName, value.key, value.value, std::nullopt, {}};
                for (const ConfidenceInterval& interval : result.intervals)
                    if (interval.key == value.key)
                        exported.interval = std::pair(interval.low, interval.high);
                lab.fitValues.push_back(exported);
            }
            rows[v].resize(f + 1);
            rows[v].push_back(valueCell(fit, value, result.intervals).toStdString());
        }
        if (fit.baselineHeld)
            notes.push_back({(fits[f].name + LabResults::tr(": baseline held at the spontaneous rate")).toStdString()});
        if (const std::vector<std::string> flagged = fit.notIdentifiable(); !flagged.empty()) {
            QStringList keys;
            for (const std::string& key : flagged)
                keys << QString::fromStdString(key);
            notes.push_back({(fits[f].name
                              + LabResults::tr(": not identifiable: %1 (standard error above half the value: "
                                               "the curve fits about as well over a wide range of values; "
                                               "what it determines is shown)")
                                    .arg(keys.join(QStringLiteral(", "))))
                                 .toStdString()});
        }
        for (const ParameterCorrelation& pair : fit.correlations)
            notes.push_back({(fits[f].name + LabResults::tr(": correlated: %1 and %2, r = %3")
                                                 .arg(QString::fromStdString(pair.first),
                                                      QString::fromStdString(pair.second),
                                                      QString::number(pair.correlation, 'f', 3)))
                                 .toStdString()});
    }
    if (lab.fitCurves.empty())
        return;
    if (data.withIntervals)
        heading.push_back(LabResults::tr("(± standard error, 95 % bootstrap intervals)").toStdString());
    else
        heading.push_back(LabResults::tr("(± standard error)").toStdString());
    lab.fitTable.push_back(heading);
    lab.fitTable.insert(lab.fitTable.end(), rows.begin(), rows.end());
    if (held.size() == 2)
        if (const std::optional<int> better = betterByAic(held[0], held[1]))
            lab.fitTable.push_back({LabResults::tr("Better by AIC: %1").arg(fits[static_cast<size_t>(*better)].name)
                                        .toStdString()});
    lab.fitTable.insert(lab.fitTable.end(), notes.begin(), notes.end());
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
    return tr("Rotation (°)");
}

LabCurve LabResults::curveOf(const ProtocolCurve& sweep, const ProtocolSettings& settings,
                             const Parameters& model, bool fit, FitBaseline baseline)
{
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
    if (settings.trials > 0)
        for (const ProtocolPoint& point : sweep.points) {
            lab.trialMean.push_back(point.trials.mean);
            lab.sem.push_back(point.trials.sem);
        }
    if (fit)
        addFits(lab, sweep, settings, model, baseline);
    return lab;
}

}  // namespace tessaly
