/*
 * Turns the batch options into a protocol's settings, and a protocol's curve into text: a CSV
 * table of swept values and responses, and "key: value" lines of a fitted model.
 * protocolSettingsOf halves a spatial frequency's range from stripe widths into the grating sizes
 * the lab sweeps, and protocolTableText converts each point back with stripeWidthOfSize. fitText
 * fits fitDataOf's x and y with the protocol's fitter. When the data carry intervals, it
 * bootstraps over trials with that same fitter and puts each interval under the value with the
 * same key.
 */
#include "ProtocolRun.h"

#include "BatchOptions.h"
#include "FitData.h"
#include "NumberText.h"

#include <QStringList>

#include <cmath>
#include <utility>

namespace tessaly {

namespace {

// Latin-1 is enough for a number's text, which fitText needs as a QString.
QString exactText(double value) { return QString::fromLatin1(shortestNumberText(value)); }

}  // namespace

ProtocolSettings protocolSettingsOf(const BatchOptions& options)
{
    // The caller must have set a protocol: it is dereferenced without a check.
    const ProtocolOption& option = *options.protocol;
    ProtocolSettings settings;
    settings.protocol = option.protocol;
    if (option.range) {
        // Stripe widths in, grating sizes swept.
        const double scale = option.protocol == Protocol::SpatialFrequency ? 0.5 : 1.0;
        // For example, stripe widths 2:10:2 become grating sizes 1:5:1; every other protocol keeps
        // its range unchanged.
        settings.range = SweepRange{option.range->from * scale, option.range->to * scale,
                                    option.range->step * scale};
    }
    settings.spotSize = option.spotSize;
    settings.angleDegrees = option.angleDegrees;
    settings.gratingSize = option.gratingSize;
    // Trials, seed, time unit and lab window come from the run-wide options, not from the protocol
    // option.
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
    // Reached only for a value outside the five enumerators, which gets an empty column name.
    return "";
}

bool writesExperimentFile(const BatchOptions& options)
{
    // A lab window always rules out the experiment's own file.
    if (options.labWindow)
        return false;
    // No protocol at all, or area summation left at its defaults with no range and no trials.
    return !options.protocol
        || (options.protocol->protocol == Protocol::AreaSummation && !options.protocol->range
            && options.protocolTrials == 0);
}

QByteArray protocolTableText(const ProtocolCurve& curve, bool withTrials, double msPerUnit)
{
    // The header follows the row order below, so columns line up: 6 columns without trials, 10
    // with them.
    QByteArray text = QByteArray(protocolColumnName(curve.protocol)) + ",average_spike_frequency";
    if (withTrials)
        text += ",trial_mean,trial_sem";
    text += ",average_spike_frequency_raw,window_from,window_to,window_ends_early";
    if (withTrials)
        text += ",window_from_ms,window_to_ms";
    text += '\n';
    // The window belongs to the curve, not to a point, so its text is built once and added to
    // every row; endsEarly is written as 1 or 0.
    const QByteArray window = ',' + shortestNumberText(curve.window.from()) + ','
                            + shortestNumberText(curve.window.to()) + (curve.window.endsEarly ? ",1" : ",0");
    for (const ProtocolPoint& point : curve.points) {
        // Spatial frequency points hold grating sizes; they are turned back into stripe widths to
        // match the stripe_width column and the unit the range was typed in.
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
        text += '\n';
    }
    return text;
}

QString fitText(const ProtocolCurve& curve, FitModel model, const BootstrapSettings& bootstrap)
{
    const FitData data = fitDataOf(curve);
    const CurveFitter fitter = protocolFitter(curve.protocol, model);
    const CurveFit fit = fitter(data.x, data.y, {});
    // A failed fit gives this one line and no values or intervals.
    if (!fit.ok())
        return QStringLiteral("fit_failed: %1\n").arg(QString::fromStdString(fit.error));
    std::vector<ConfidenceInterval> intervals;
    // Without intervals the list stays empty, and each value gets only its own line.
    if (data.withIntervals)
        intervals = bootstrapIntervals(data.x, data.trials, fitter, bootstrap).intervals;
    QString text;
    for (const FittedValue& value : fit.values) {
        const QString key = QString::fromStdString(value.key);
        text += key + QStringLiteral(": ") + exactText(value.value) + u'\n';
        // Intervals are matched to values by key, so a value with no matching interval gets no ci
        // lines.
        for (const ConfidenceInterval& interval : intervals)
            if (interval.key == value.key)
                text += key + QStringLiteral("_ci_low: ") + exactText(interval.low) + u'\n' + key
                    + QStringLiteral("_ci_high: ") + exactText(interval.high) + u'\n';
    }
    return text;
}

}  // namespace tessaly
