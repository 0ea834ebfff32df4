#include "ProtocolRun.h"

#include "BatchOptions.h"
#include "FitData.h"
#include "NumberText.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace tessaly {

namespace {

QString exactText(double value) { return QString::fromLatin1(shortestNumberText(value)); }

// A standard error as a percentage of its value, to the nearest whole percent ("inf" where the
// curve does not constrain the parameter).
QString relativeErrorText(const ParameterEstimate& estimate)
{
    const double percent = 100.0 * estimate.standardError / std::abs(estimate.value);
    return std::isfinite(percent) ? QString::number(std::round(percent), 'f', 0) : QStringLiteral("inf");
}

}  // namespace

ProtocolSettings protocolSettingsOf(const BatchOptions& options)
{
    const ProtocolOption& option = *options.protocol;
    ProtocolSettings settings;
    settings.protocol = option.protocol;
    if (option.range) {
        // Stripe widths in, grating sizes swept.
        const double scale = option.protocol == Protocol::SpatialFrequency ? 0.5 : 1.0;
        settings.range = SweepRange{option.range->from * scale, option.range->to * scale,
                                    option.range->step * scale};
    }
    settings.spotSize = option.spotSize;
    settings.angleDegrees = option.angleDegrees;
    settings.gratingSize = option.gratingSize;
    settings.trials = options.protocolTrials;
    settings.seed = options.seed;
    settings.msPerUnit = options.msPerUnit;
    settings.window = options.labWindow;
    return settings;
}

const char* protocolColumnName(Protocol protocol)
{
    switch (protocol) {
    case Protocol::AreaSummation:
        return "radius";
    case Protocol::Annulus:
        return "inner_radius";
    case Protocol::PositionScan:
        return "offset";
    case Protocol::SpatialFrequency:
        return "stripe_width";
    case Protocol::Orientation:
        return "rotation_degrees";
    }
    return "";
}

bool writesExperimentFile(const BatchOptions& options)
{
    if (options.labWindow)
        return false;
    return !options.protocol
        || (options.protocol->protocol == Protocol::AreaSummation && !options.protocol->range
            && options.protocolTrials == 0 && !options.fit);
}

QByteArray protocolTableText(const ProtocolCurve& curve, bool withTrials, double msPerUnit,
                             std::span<const double> residuals)
{
    QByteArray text = QByteArray(protocolColumnName(curve.protocol)) + ",average_spike_frequency";
    if (withTrials)
        text += ",trial_mean,trial_sem";
    text += ",average_spike_frequency_raw,window_from,window_to,window_ends_early";
    if (withTrials)
        text += ",window_from_ms,window_to_ms";
    const bool withResiduals = residuals.size() == curve.points.size() && !residuals.empty();
    if (withResiduals)
        text += ",fit_residual";
    text += '\n';
    const QByteArray window = ',' + shortestNumberText(curve.window.from()) + ','
                            + shortestNumberText(curve.window.to()) + (curve.window.endsEarly ? ",1" : ",0");
    for (size_t i = 0; i < curve.points.size(); ++i) {
        const ProtocolPoint& point = curve.points[i];
        const double swept = curve.protocol == Protocol::SpatialFrequency ? stripeWidthOfSize(point.value)
                                                                          : point.value;
        text += shortestNumberText(swept) + ',' + shortestNumberText(point.response);
        if (withTrials)
            text += ',' + shortestNumberText(point.trials.mean) + ','
                + shortestNumberText(point.trials.sem);
        text += ',' + shortestNumberText(point.responseRaw) + window;
        if (withTrials)
            text += ',' + shortestNumberText(curve.window.from() * msPerUnit) + ','
                + shortestNumberText(curve.window.to() * msPerUnit);
        if (withResiduals)
            text += ',' + shortestNumberText(residuals[i]);
        text += '\n';
    }
    return text;
}

ProtocolFit protocolFitOf(const ProtocolCurve& curve, const BatchOptions& options, const Parameters& parameters)
{
    const FitOptions fitOptions = fitOptionsFor(parameters, curve.protocol, options.fitBaseline, options.fitForm);
    return fitProtocolCurve(curve, *options.fit, fitOptions, {options.resamples, options.seed});
}

QString fitText(const ProtocolFit& result)
{
    const CurveFit& fit = result.fit;
    const auto line = [](const std::string& key, double value) {
        return QString::fromStdString(key) + QStringLiteral(": ") + exactText(value) + u'\n';
    };
    if (!fit.ok()) {
        QString text = QStringLiteral("fit_failed: %1\n").arg(QString::fromStdString(fit.error));
        if (fit.values.empty())
            return text;
        for (const char* key : {"r_squared", "rmse", "aic"})
            text += line(key, fit.value(key));
        if (fit.baselineHeld)
            text += line("baseline_held", fit.value("baseline"));
        text += line("centre_sign", fit.centreSign);
        return text;
    }
    QString text;
    for (const FittedValue& value : fit.values) {
        if (!fit.determined(value.key))
            continue;
        text += line(value.key, value.value);
        for (const ParameterEstimate& estimate : fit.estimates)
            if (estimate.key == value.key)
                text += line(value.key + "_se", estimate.standardError);
        for (const ConfidenceInterval& interval : result.intervals)
            if (interval.key == value.key)
                text += line(value.key + "_ci_low", interval.low) + line(value.key + "_ci_high", interval.high);
    }
    if (fit.baselineHeld)
        text += line("baseline_held", fit.value("baseline"));
    text += line("centre_sign", fit.centreSign);
    if (const std::vector<std::string> flagged = fit.notIdentifiable(); !flagged.empty()) {
        QStringList keys, errors;
        for (const ParameterEstimate& estimate : fit.estimates)
            if (!estimate.identifiable) {
                keys << QString::fromStdString(estimate.key);
                errors << QStringLiteral("%1 %2 %").arg(QString::fromStdString(estimate.key),
                                                       relativeErrorText(estimate));
            }
        text += QStringLiteral("not_identifiable: ") + keys.join(u' ') + u'\n';
        text += QStringLiteral("not_identifiable_reason: the standard error exceeds half the value (")
              + errors.join(QStringLiteral(", "))
              + QStringLiteral("), so the curve is described about as well by a wide range of values\n");
    }
    for (const ParameterCorrelation& pair : fit.correlations)
        text += line("correlation_" + pair.first + "_" + pair.second, pair.correlation);
    return text;
}

}  // namespace tessaly
