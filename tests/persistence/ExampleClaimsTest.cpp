// Each bundled example's description is a claim about the model; here each example is
// computed as the window computes it after loading, and its claim is checked. The field's
// zones are worked out in closed form: cos(omega L) changes sign where the dendritic path
// length L passes a quarter or three quarters of the wavelength Parameter1 * Parameter2
// (plus whole half wavelengths), and a pixel at distance r has L = sqrt(r^2 + D^2).

#include "Examples.h"
#include "Experiment.h"
#include "FieldFits.h"
#include "Model.h"
#include "Protocol.h"
#include "ParameterFile.h"
#include "MysteryNeuron.h"
#include "ParameterLimits.h"
#include "Psth.h"
#include "RecordingView.h"
#include "SetMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {
namespace {

// The first two zero crossings of the radial profile beyond the centre, in pixels.
struct Zones {
    double centreEdge;  // end of the centre zone
    double fieldEdge;   // end of the surround: the field's radius lies on the next pixel
    bool onCentre;
};

Zones closedFormZones(const Parameters& p)
{
    const double wavelength = p.Parameter1 * p.Parameter2;
    const double d = p.DistanceToSoma;
    // Crossings at L = wavelength * (1/4 + m/2); the first beyond L = D ends the centre.
    const double firstIndex = std::ceil((d / wavelength - 0.25) * 2.0);
    const double centreLength = wavelength * (0.25 + std::max(firstIndex, 0.0) / 2.0);
    const double fieldLength = centreLength + wavelength / 2.0;
    return {std::sqrt(centreLength * centreLength - d * d),
            std::sqrt(fieldLength * fieldLength - d * d),
            std::cos(2.0 * std::numbers::pi * d / wavelength) >= 0.0};
}

// One example computed: the PSTH in display mode, as after loading it in the window.
struct Computed {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    RecordingView view;
    Zones zones{};

    const Parameters& p() const { return model->parameters; }
    double spontaneous() const { return p().SpontaneousActivity; }

    // Bins 1 .. the switch-off, as far as they were computed.
    std::vector<double> onPhase() const
    {
        const int last = std::min(p().turn_off_signal_PSTH_response, model->ComputedBinCount - 1);
        return {model->PSTHValues.begin() + 1, model->PSTHValues.begin() + last + 1};
    }
    double onMean() const
    {
        const std::vector<double> on = onPhase();
        double sum = 0;
        for (double v : on)
            sum += v;
        return sum / double(on.size());
    }
    // The response once every stimulated pixel's signal has arrived.
    double sustained() const { return onPhase().back(); }
    double peak() const
    {
        const std::vector<double> on = onPhase();
        return *std::max_element(on.begin(), on.end());
    }
    double lowest() const
    {
        const std::vector<double> on = onPhase();
        return *std::min_element(on.begin(), on.end());
    }
    // The receptive field picture at distance r to the left of the centre.
    QRgb fieldPixel(double r) const
    {
        return model->ReceptiveFieldBitmap.pixel(Model::CentreX - int(std::lround(r)), Model::CentreY);
    }
    bool stimulated(int x, int y) const
    {
        return model->StimulusMap[static_cast<size_t>(Model::pixelIndex(x, y))] > 0;
    }
};

bool green(QRgb c) { return qGreen(c) > 0 && qRed(c) == 0 && qBlue(c) == 0; }
bool red(QRgb c) { return qRed(c) > 0 && qGreen(c) == 0 && qBlue(c) == 0; }

void expectRadius(const Computed& c, double radius)
{
    EXPECT_EQ(c.p().RadiusOfReceptiveField, radius);
    EXPECT_EQ(c.p().RadiusOfReceptiveField, std::ceil(c.zones.fieldEdge));
}

// The distance range a circular spot covers, from the field centre.
double spotNearEdge(const Parameters& p)
{
    return std::hypot(p.StimulusXOffset, p.StimulusYOffset) - p.RadiusOfStimulus;
}
double spotFarEdge(const Parameters& p)
{
    return std::hypot(p.StimulusXOffset, p.StimulusYOffset) + p.RadiusOfStimulus;
}

struct Claim {
    const char* example;
    std::function<void(Computed&)> check;
};

const Claim Claims[] = {
    {"default",
     [](Computed& c) {
         expectRadius(c, 106);
         EXPECT_TRUE(c.zones.onCentre);
         EXPECT_EQ(std::lround(c.zones.centreEdge), 31);
         EXPECT_TRUE(green(c.fieldPixel(0)));
         EXPECT_TRUE(green(c.fieldPixel(std::floor(c.zones.centreEdge) - 1)));
         EXPECT_TRUE(red(c.fieldPixel((c.zones.centreEdge + c.zones.fieldEdge) / 2)));
         EXPECT_GT(c.onMean(), c.spontaneous());
     }},
    {"small-field",
     [](Computed& c) {
         EXPECT_EQ(c.p().Parameter1, 5);
         EXPECT_EQ(c.p().Parameter2, 8);
         expectRadius(c, 30);
         EXPECT_TRUE(c.zones.onCentre);
         // The spot covers the centre and reaches beyond the field.
         EXPECT_LE(spotNearEdge(c.p()), 0);
         EXPECT_GE(spotFarEdge(c.p()), c.zones.fieldEdge);
         EXPECT_LT(c.onMean(), c.spontaneous());
         EXPECT_LT(c.sustained(), c.spontaneous());
     }},
    {"large-field",
     [](Computed& c) {
         EXPECT_EQ(c.p().Parameter1, 22);
         expectRadius(c, 214);
         EXPECT_TRUE(c.zones.onCentre);
         EXPECT_LT(spotFarEdge(c.p()), c.zones.centreEdge);
         EXPECT_GT(c.sustained(), c.spontaneous());
         // Nothing but excitation arrives, so the response never overshoots its plateau.
         EXPECT_LE(c.peak() - c.sustained(), 1e-9 * (c.sustained() - c.spontaneous()));
     }},
    {"off-centre",
     [](Computed& c) {
         EXPECT_EQ(c.p().DistanceToSoma, 40);
         EXPECT_EQ(c.p().ExponentialDecay, 0.02);
         EXPECT_FALSE(c.zones.onCentre);
         expectRadius(c, 175);
         EXPECT_TRUE(red(c.fieldPixel(0)));
         EXPECT_TRUE(green(c.fieldPixel((c.zones.centreEdge + c.zones.fieldEdge) / 2)));
         EXPECT_LT(spotFarEdge(c.p()), c.zones.centreEdge);
         EXPECT_LT(c.onMean(), c.spontaneous());
     }},
    {"surround-spot",
     [](Computed& c) {
         EXPECT_EQ(c.p().StimulusYOffset, 65);
         EXPECT_EQ(c.p().StimulusXOffset, 0);
         EXPECT_GE(spotNearEdge(c.p()), c.zones.centreEdge);
         EXPECT_LE(spotFarEdge(c.p()), c.zones.fieldEdge);
         EXPECT_LT(c.onMean(), c.spontaneous());
         EXPECT_LE(c.peak(), c.spontaneous());
     }},
    {"dark-spot",
     [](Computed& c) {
         EXPECT_EQ(c.p().InvertedStimulus, 1);
         EXPECT_FALSE(c.zones.onCentre);
         // The unlit spot is centred and covers the centre zone, and no more than that.
         EXPECT_EQ(spotNearEdge(c.p()) + spotFarEdge(c.p()), 0);
         EXPECT_GE(c.p().RadiusOfStimulus, c.zones.centreEdge);
         EXPECT_LT(c.p().RadiusOfStimulus, c.zones.fieldEdge);
         EXPECT_GE(c.lowest(), c.spontaneous());
         EXPECT_GT(c.onMean(), c.spontaneous());
     }},
    {"grating-vertical",
     [](Computed& c) {
         EXPECT_EQ(c.p().StimulusType, GratingStimulus);
         EXPECT_EQ(c.p().StimulusRotationAngle, 0);
         EXPECT_EQ(2 * c.p().RadiusOfStimulus, 60);  // the stripe width
         const int surround = int((c.zones.centreEdge + c.zones.fieldEdge) / 2);
         EXPECT_FALSE(c.stimulated(Model::CentreX, Model::CentreY));
         EXPECT_TRUE(c.stimulated(Model::CentreX - surround, Model::CentreY));
         EXPECT_TRUE(c.stimulated(Model::CentreX + surround, Model::CentreY));
         EXPECT_LT(c.onMean(), c.spontaneous());
     }},
    {"grating-horizontal",
     [](Computed& c) {
         EXPECT_EQ(c.p().StimulusType, GratingStimulus);
         EXPECT_EQ(c.p().StimulusRotationAngle, 90);
         EXPECT_EQ(2 * c.p().RadiusOfStimulus, 60);
         EXPECT_TRUE(c.stimulated(Model::CentreX, Model::CentreY));
         // A light stripe runs across the centre from side to side.
         for (int dx : {-80, -40, 40, 80})
             EXPECT_TRUE(c.stimulated(Model::CentreX + dx, Model::CentreY)) << dx;
         EXPECT_GT(c.onMean(), c.spontaneous());
         EXPECT_GT(c.peak(), c.sustained());
     }},
    {"on-transient",
     [](Computed& c) {
         EXPECT_EQ(c.p().TimeScale, 0.05);
         EXPECT_EQ(c.p().RadiusOfStimulus, 50);
         EXPECT_EQ(spotNearEdge(c.p()) + spotFarEdge(c.p()), 0);  // centred
         EXPECT_GT(c.sustained(), c.spontaneous());
         EXPECT_GE(c.peak() - c.spontaneous(), 2 * (c.sustained() - c.spontaneous()));
         // The peak comes when the signal from the centre zone's edge arrives.
         const std::vector<double> on = c.onPhase();
         const double peakTime =
             double(std::max_element(on.begin(), on.end()) - on.begin() + 1) * c.p().TimeScale;
         const double centreEdgeLength = std::hypot(c.zones.centreEdge, c.p().DistanceToSoma);
         EXPECT_NEAR(peakTime, centreEdgeLength / c.p().Parameter1, c.p().TimeScale);
     }},
    {"area-summation",
     [](Computed& c) {
         const Parameters& p = c.p();
         EXPECT_EQ(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 40);
         EXPECT_EQ(p.end_PSTH_circular_stimulus_of_variable_radius_experiment, 195);
         // The averaging range starts after the last pixel's signal has arrived.
         EXPECT_GT(40 * p.TimeScale, std::hypot(p.RadiusOfReceptiveField, p.DistanceToSoma) / p.Parameter1);
         EXPECT_EQ(c.model->MaximumArrivalDelay,
                   std::hypot(p.RadiusOfReceptiveField, p.DistanceToSoma) / p.Parameter1);

         HeadlessRadiusBar radiusBar(*c.model);
         runVariableRadiusExperiment(*c.model, c.view, radiusBar);
         const auto& curve = c.model->ExperimentValues;
         const auto lastRadius = static_cast<size_t>(p.RadiusOfReceptiveField) - 1;
         const auto best = std::max_element(curve.begin(), curve.begin() + long(lastRadius) + 1);
         EXPECT_EQ(best - curve.begin(), 31);
         EXPECT_NEAR(double(best - curve.begin()), c.zones.centreEdge, 1.0);
         // Falls by at least a third of its maximum towards the field's edge, and further,
         // below the spontaneous rate.
         EXPECT_LE(curve[lastRadius], *best - *best / 3);
         EXPECT_LT(curve[lastRadius], c.spontaneous());
     }},
};

// The guide's and the lecturer notes' numbers about the model. Each row starts from an example,
// changes what the sentence changes, computes it as the window does and checks the sentence.
struct ModelClaim {
    const char* name;
    const char* example;
    std::function<void(Parameters&)> change;
    std::function<void(Computed&)> check;
};

Computed computeExample(const char* name, const std::function<void(Parameters&)>& change);

// The same neuron and stimulus with one more change, computed afresh.
Computed variant(const Computed& c, const std::function<void(Parameters&)>& change)
{
    return computeExample("default", [&](Parameters& p) {
        p = c.p();
        change(p);
    });
}

// The time of the PSTH's highest bin during the light, in time units.
double peakTime(const Computed& c)
{
    const std::vector<double> on = c.onPhase();
    return double(std::max_element(on.begin(), on.end()) - on.begin() + 1) * c.p().TimeScale;
}

// The summed weights of the field's excitatory and inhibitory pixels.
struct ZoneGains {
    double excitatory = 0, inhibitory = 0;
};
ZoneGains zoneGains(const Computed& c)
{
    ZoneGains gains;
    for (int i = 0; i < Model::FieldPixelCount; ++i) {
        const double w = c.model->PrimaryWeight.data()[i];
        (w > 0 ? gains.excitatory : gains.inhibitory) += std::abs(w);
    }
    return gains;
}
// Surround over centre: how strongly the surround's weights oppose the centre's.
double surroundToCentreGain(const Computed& c)
{
    const ZoneGains g = zoneGains(c);
    return c.zones.onCentre ? g.inhibitory / g.excitatory : g.excitatory / g.inhibitory;
}

// Bins after the switch-off, as far as they were computed.
std::vector<double> offPhase(const Computed& c)
{
    const auto first = static_cast<size_t>(c.p().turn_off_signal_PSTH_response + 1);
    const auto end = static_cast<size_t>(c.model->ComputedBinCount);
    return {c.model->PSTHValues.begin() + long(first), c.model->PSTHValues.begin() + long(end)};
}
double highest(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

// The default spike clock of the spike controls and the batch tool: milliseconds per time unit.
constexpr double MsPerTimeUnit = 10.0;

void centredSpot(Parameters& p, double radius)
{
    p.StimulusType = CircularStimulus;
    p.RadiusOfStimulus = radius;
    p.StimulusXOffset = p.StimulusYOffset = 0;
}

// The experiment's curve over radii 0 .. R - 1 for the averaging range begin .. end.
std::vector<double> experimentCurve(Computed& c, int begin, int end)
{
    c.model->parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment = begin;
    c.model->parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = end;
    HeadlessRadiusBar radiusBar(*c.model);
    runVariableRadiusExperiment(*c.model, c.view, radiusBar);
    const auto last = static_cast<long>(c.p().RadiusOfReceptiveField) - 1;
    return {c.model->ExperimentValues.begin(), c.model->ExperimentValues.begin() + last + 1};
}
long optimalRadius(const std::vector<double>& curve)
{
    return std::max_element(curve.begin(), curve.end()) - curve.begin();
}

const auto unchanged = [](Parameters&) {};

// A lab protocol's sweep of the computed neuron over the lab's default window: swept values,
// rates (each bin below 0 counted as 0) and the plain means.
struct Sweep {
    std::vector<double> x, y, raw;

    double xOfLargest() const { return x[size_t(std::max_element(y.begin(), y.end()) - y.begin())]; }
    double xOfSmallest() const { return x[size_t(std::min_element(y.begin(), y.end()) - y.begin())]; }
    double largest() const { return *std::max_element(y.begin(), y.end()); }
    double smallest() const { return *std::min_element(y.begin(), y.end()); }
};
Sweep sweepOf(Computed& c, Protocol protocol, std::optional<TimeWindow> window = std::nullopt)
{
    ProtocolSettings settings;
    settings.protocol = protocol;
    settings.window = window;
    Sweep sweep;
    for (const ProtocolPoint& point : runProtocol(*c.model, settings).points) {
        sweep.x.push_back(point.value);
        sweep.y.push_back(point.response);
        sweep.raw.push_back(point.responseRaw);
    }
    return sweep;
}

const ModelClaim ModelClaims[] = {
    // The guide: the default neuron in numbers.
    {"default_in_numbers", "default", unchanged,
     [](Computed& c) {
         EXPECT_EQ(c.p().Parameter1 * c.p().Parameter2, 143);
         EXPECT_EQ(std::lround(c.zones.centreEdge), 31);
         EXPECT_NEAR(c.zones.fieldEdge, 105.7, 0.05);
         expectRadius(c, 106);
         EXPECT_NEAR(c.p().DistanceToSoma / c.p().Parameter1, 1.6, 0.05);
         EXPECT_NEAR(c.model->MaximumArrivalDelay, 9.8, 0.05);
         EXPECT_NEAR(c.model->TurnOffTime, 58.65, 0.005);
     }},
    // The guide's lab pages: what each protocol's curve shows for the default neuron.
    {"lab_annulus", "default", unchanged,
     [](Computed& c) {
         // The whole field lit: the surround weighs 2.2 times the centre, the PSTH lies at
         // -322 over the lab window, the rate is 0. The plain mean is deepest where the dark
         // disc just covers the centre, and the rate climbs back towards the spontaneous 30.
         const Sweep s = sweepOf(c, Protocol::Annulus);
         const Sweep area = sweepOf(c, Protocol::AreaSummation);
         const double centre = area.raw[31] - c.spontaneous();  // the spot covering the centre
         const double surround = s.raw.front() - c.spontaneous() - centre;
         EXPECT_NEAR(-surround / centre, 2.2, 0.05);
         EXPECT_EQ(std::lround(s.raw.front()), -322);
         EXPECT_EQ(s.y.front(), 0.0);
         const auto deepest = std::min_element(s.raw.begin(), s.raw.end()) - s.raw.begin();
         EXPECT_EQ(s.x[size_t(deepest)], std::lround(c.zones.centreEdge));
         EXPECT_EQ(s.x[size_t(deepest)], 31);
         EXPECT_LT(s.y.back(), c.spontaneous());
         EXPECT_GT(s.y.back(), 29.5);
         EXPECT_EQ(c.spontaneous(), 30);
         // The lecturer notes: over the old window, bins 0 to 30, the whole field gave 27.
         EXPECT_EQ(std::lround(sweepOf(c, Protocol::Annulus, TimeWindow{0.0, 9.0}).raw.front()), 27);
     }},
    // The lecturer notes: the annulus and spatial-frequency sweeps on an OFF centre, over the
    // lab window and over the old one (0 to 9 time units), when the ON surround came too late.
    {"lab_off_centre_sweeps", "off-centre", unchanged,
     [](Computed& c) {
         const Sweep annulus = sweepOf(c, Protocol::Annulus);
         EXPECT_EQ(annulus.y.front(), 0.0);
         EXPECT_EQ(std::lround(annulus.raw.front()), -2342);
         EXPECT_EQ(std::lround(annulus.largest()), 2405);
         EXPECT_EQ(annulus.xOfLargest(), 100);
         const Sweep frequency = sweepOf(c, Protocol::SpatialFrequency);
         EXPECT_EQ(frequency.largest(), 0.0);
         EXPECT_EQ(std::lround(*std::min_element(frequency.raw.begin(), frequency.raw.end())), -3597);
         EXPECT_EQ(std::lround(*std::max_element(frequency.raw.begin(), frequency.raw.end())), -520);
         const TimeWindow old{0.0, 9.0};
         EXPECT_LE(sweepOf(c, Protocol::Annulus, old).largest(), 30.0);
         EXPECT_LE(sweepOf(c, Protocol::SpatialFrequency, old).largest(), 13.0);
         EXPECT_EQ(c.spontaneous(), 30);
     }},
    {"lab_position_scan", "default", unchanged,
     [](Computed& c) {
         // Over the lab window: peak on the centre, dips 49 px out; the fitted profile crosses
         // the baseline at about 28 px, near the centre's edge at 31 px, and fits almost
         // exactly. (Over bins 0 to 30 the dip lay at 46 px.)
         const Sweep s = sweepOf(c, Protocol::PositionScan);
         EXPECT_EQ(s.xOfLargest(), 0);
         EXPECT_EQ(std::abs(s.xOfSmallest()), 49);
         EXPECT_EQ(std::abs(sweepOf(c, Protocol::PositionScan, TimeWindow{0.0, 9.0}).xOfSmallest()), 46);
         const auto at = [&](double offset) { return s.y[size_t(std::find(s.x.begin(), s.x.end(), offset) - s.x.begin())]; };
         EXPECT_NEAR(at(49), at(-49), 1e-6 * std::abs(at(49)));
         const CurveFit fit = fitPositionProfile(s.x, s.y);
         ASSERT_TRUE(fit.ok()) << fit.error;
         EXPECT_EQ(std::lround(fit.value("zero_crossing")), 28);
         EXPECT_GT(fit.value("r_squared"), 0.999);
     }},
    {"lab_spatial_frequency", "default", unchanged,
     [](Computed& c) {
         // Band-pass over the lab window: about 96 at stripes 52 px wide (about 1 cycle per
         // 100 px), 0 for the finest stripes (-234 before rectifying) and for the widest.
         const Sweep s = sweepOf(c, Protocol::SpatialFrequency);
         EXPECT_EQ(stripeWidthOfSize(s.xOfLargest()), 52);
         EXPECT_EQ(std::lround(cyclesPer100PixelsOfSize(s.xOfLargest())), 1);
         EXPECT_EQ(std::lround(s.largest()), 96);
         EXPECT_EQ(stripeWidthOfSize(s.x.front()), 2);
         EXPECT_EQ(s.y.front(), 0.0);
         EXPECT_EQ(std::lround(s.raw.front()), -234);
         EXPECT_EQ(s.y.back(), 0.0);
     }},
    {"lab_orientation", "default", unchanged,
     [](Computed& c) {
         // A grating of the default size 36 turned through 180 degrees: over the lab window the
         // response stays between 26 and 35, near the spontaneous 30, and varies only through
         // the pixel grid.
         const Sweep s = sweepOf(c, Protocol::Orientation);
         EXPECT_EQ(c.p().RadiusOfStimulus, 36);
         EXPECT_GT(s.largest() - s.smallest(), 0.0);
         EXPECT_EQ(std::lround(s.smallest()), 26);
         EXPECT_EQ(std::lround(s.largest()), 35);
         EXPECT_EQ(c.spontaneous(), 30);
     }},
    // The guide's literature measures: the default neuron's lab window and its indices.
    {"metrics_default", "default", unchanged,
     [](Computed& c) {
         const SetMeasures m = measureSet(*c.model, c.p(), MetricsRequest{}, c.view);
         EXPECT_EQ(m.window.bins.begin, 33);
         EXPECT_EQ(m.window.bins.end, 195);
         EXPECT_NEAR(m.window.from(), 9.9, 1e-9);
         EXPECT_NEAR(m.window.to(), 58.5, 1e-9);
         EXPECT_NEAR(lastArrivalTime(*c.model), 9.77, 0.005);
         ASSERT_TRUE(m.areaSummation);
         EXPECT_EQ(m.areaSummation->suppressionIndex, 1.0);
         ASSERT_TRUE(m.areaSummation->suppressionIndexEvoked);
         EXPECT_NEAR(*m.areaSummation->suppressionIndexEvoked, 1.10, 0.005);
         // An OFF centre: no measures, and the reason.
         Parameters off = c.p();
         off.DistanceToSoma = 36;
         const SetMeasures o = measureSet(*c.model, off, MetricsRequest{}, c.view);
         EXPECT_FALSE(o.onCentre);
         EXPECT_FALSE(o.areaSummation);
         EXPECT_FALSE(o.emptyReason.empty());
     }},
    // The mystery hint: of seeds 1 to 2000, the share of neurons whose last signal (from the
    // field's edge) arrives after 9 time units, the averaging range's default end, and whose
    // first (from the field's centre) does.
    {"mystery_arrivals", "default", unchanged,
     [](Computed&) {
         int partly = 0, wholly = 0;
         for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
             const MysteryNeuron n = drawMysteryNeuron(seed);
             const double last = std::sqrt(n.radius * n.radius + n.DistanceToSoma * n.DistanceToSoma) / n.Parameter1;
             partly += last > 9.0 ? 1 : 0;
             wholly += n.DistanceToSoma / n.Parameter1 > 9.0 ? 1 : 0;
         }
         EXPECT_EQ(std::lround(partly / 20.0), 40);
         EXPECT_EQ(std::lround(wholly / 20.0), 5);
         EXPECT_EQ(DefaultParameters.end_PSTH_circular_stimulus_of_variable_radius_experiment * DefaultParameters.TimeScale, 9.0);
     }},
    // Parameter #1: the ON peak and the switch-off hardly move when the speed doubles.
    {"speed_leaves_timing", "on-transient", [](Parameters& p) { centredSpot(p, 600); },
     [](Computed& c) {
         EXPECT_NEAR(peakTime(c), 3.25, c.p().TimeScale);
         const Computed fast = variant(c, [](Parameters& p) { p.Parameter1 = 22; });
         expectRadius(fast, 214);
         EXPECT_NEAR(peakTime(fast), 3.25, c.p().TimeScale);
         EXPECT_NEAR(c.model->TurnOffTime, 58.65, 0.005);
         EXPECT_NEAR(fast.model->TurnOffTime, 58.57, 0.005);
     }},
    // Parameter #2: the ON peak (P/4), the longest delay (3P/4) and the switch-off (4.5 P)
    // scale with the period.
    {"period_sets_timing", "on-transient", [](Parameters& p) { centredSpot(p, 600); },
     [](Computed& c) {
         for (double period : {10.0, 13.0}) {
             const Computed run = variant(c, [&](Parameters& p) { p.Parameter2 = period; });
             const double pixel = 1 / run.p().Parameter1;  // a pixel of path in time
             EXPECT_NEAR(peakTime(run), period / 4, run.p().TimeScale) << period;
             EXPECT_NEAR(run.model->MaximumArrivalDelay, 0.75 * period, pixel) << period;
             EXPECT_NEAR(run.model->TurnOffTime, 4.5 * period, 6 * pixel) << period;
         }
     }},
    // Distance to soma: the ON centre shrinks, then vanishes at a quarter wavelength.
    {"distance_turns_centre_off", "default", [](Parameters& p) { p.DistanceToSoma = 35; },
     [](Computed& c) {
         EXPECT_TRUE(c.zones.onCentre);
         EXPECT_EQ(std::lround(c.zones.centreEdge), 7);
         expectRadius(c, 102);
         const Computed off = variant(c, [](Parameters& p) { p.DistanceToSoma = 36; });
         EXPECT_FALSE(off.zones.onCentre);
         expectRadius(off, 176);
         EXPECT_TRUE(red(off.fieldPixel(0)));
         // The new ON surround ring is drawn almost black at k = 0.05, visibly at k = 0.02.
         const double ring = (off.zones.centreEdge + off.zones.fieldEdge) / 2;
         EXPECT_LE(qGreen(off.fieldPixel(ring)), 2);
         const Computed weak = variant(off, [](Parameters& p) { p.ExponentialDecay = 0.02; });
         EXPECT_GE(qGreen(weak.fieldPixel(ring)), 100);
     }},
    // Inhibition shows the same at any spontaneous rate: the model adds.
    {"spontaneous_rate_adds", "surround-spot", unchanged,
     [](Computed& c) {
         const Computed silent = variant(c, [](Parameters& p) { p.SpontaneousActivity = 0; });
         for (size_t j = 0; j < c.model->PSTHValues.size(); ++j)
             EXPECT_NEAR(c.model->PSTHValues[j] - 30, silent.model->PSTHValues[j], 1e-9) << j;
         EXPECT_LT(silent.lowest(), 0);
     }},
    // No OFF discharge where only one zone was lit; a burst where both were.
    {"off_discharge_needs_both_zones", "off-centre", unchanged,
     [](Computed& c) {
         EXPECT_LT(spotFarEdge(c.p()), c.zones.centreEdge);
         EXPECT_LE(highest(offPhase(c)), c.spontaneous());
         const Computed annulus = computeExample("default", [](Parameters& p) {
             p.InvertedStimulus = 1;
             centredSpot(p, 36);
         });
         // (but for the faint excitation of the pixels between the surround's end at 105.7
         // and the field's edge at 106)
         EXPECT_LE(highest(offPhase(annulus)), annulus.spontaneous() + 0.01);
         const Computed both = variant(c, [](Parameters& p) { p.RadiusOfStimulus = 150; });
         EXPECT_GT(highest(offPhase(both)), both.spontaneous() + 10);
     }},
    // Surround over centre gain: far above the about 0.55 of real cells.
    {"surround_gain", "default", unchanged,
     [](Computed& c) {
         EXPECT_NEAR(surroundToCentreGain(c), 2.2, 0.05);
         const Computed weak = variant(c, [](Parameters& p) { p.ExponentialDecay = 0.02; });
         EXPECT_NEAR(surroundToCentreGain(weak), 7.9, 0.05);
     }},
    // OFF-centre fields of the same wavelength are larger, and weak at their middle.
    {"off_centre_field_larger", "off-centre", unchanged,
     [](Computed& c) {
         const Computed on = computeExample("default", unchanged);
         EXPECT_EQ(c.p().Parameter1 * c.p().Parameter2, on.p().Parameter1 * on.p().Parameter2);
         EXPECT_NEAR(c.p().RadiusOfReceptiveField / on.p().RadiusOfReceptiveField, 1.65, 0.005);
         const double strongest = std::sqrt(71.5 * 71.5 - 40 * 40);  // where L = wavelength / 2
         EXPECT_EQ(std::lround(strongest), 59);
         EXPECT_LT(qRed(c.fieldPixel(0)), qRed(c.fieldPixel(strongest)));
     }},
    // A centre-only spot gives no transient.
    {"centre_only_no_transient", "on-transient", [](Parameters& p) { p.RadiusOfStimulus = 25; },
     [](Computed& c) {
         EXPECT_LT(spotFarEdge(c.p()), c.zones.centreEdge);
         EXPECT_LE(c.peak() - c.sustained(), 1e-9 * c.sustained());
     }},
    // A bin's rate is taken at its start: the first signal, at 1.64, shows in bin 6 (1.8).
    {"bin_rate_at_its_start", "default", unchanged,
     [](Computed& c) {
         EXPECT_NEAR(c.model->MinimumStimulusDelay, 1.64, 0.005);
         EXPECT_EQ(c.model->PSTHValues[5], c.spontaneous());
         EXPECT_GT(c.model->PSTHValues[6], c.spontaneous());
     }},
    // A grating's period is four times its size; at size 0 it is uniform light.
    {"grating_size_sets_period", "grating-vertical", [](Parameters& p) { p.StimulusXOffset = 0; },
     [](Computed& c) {
         // Lit, dark, lit again: each stripe twice the size wide.
         const int size = int(c.p().RadiusOfStimulus);
         EXPECT_TRUE(c.stimulated(Model::CentreX, Model::CentreY));
         EXPECT_FALSE(c.stimulated(Model::CentreX + 2 * size, Model::CentreY));
         EXPECT_TRUE(c.stimulated(Model::CentreX + 4 * size, Model::CentreY));
         const Computed uniform = variant(c, [](Parameters& p) { p.RadiusOfStimulus = 0; });
         for (int dx : {-90, -45, -1, 0, 1, 45, 90})
             EXPECT_TRUE(uniform.stimulated(Model::CentreX + dx, Model::CentreY)) << dx;
     }},
    // The spike clock at its default: a 16 ms latency and a flash of about 0.6 s.
    {"spike_clock", "default", unchanged,
     [](Computed& c) {
         EXPECT_NEAR(c.p().DistanceToSoma / c.p().Parameter1 * MsPerTimeUnit, 16, 0.5);
         EXPECT_NEAR(c.model->TurnOffTime * MsPerTimeUnit / 1000, 0.6, 0.05);
     }},

    // The lecturer notes' answer key.
    {"answer_sign_change_offsets", "default", unchanged,
     [](Computed& c) {
         std::vector<double> response;  // above (+) or below (-) spontaneous, per offset
         for (int offset = 0; offset <= 110; offset += 10) {
             const Computed run = variant(c, [&](Parameters& p) {
                 p.RadiusOfStimulus = 5;
                 p.StimulusYOffset = offset;
             });
             response.push_back(run.onMean() - run.spontaneous());
         }
         for (size_t i = 0; i < response.size(); ++i)
             EXPECT_EQ(response[i] > 0, i <= 3) << i * 10;  // the sign changes between 30 and 40
     }},
    {"answer_swapped_speed_and_period", "default",
     [](Parameters& p) { std::swap(p.Parameter1, p.Parameter2); },
     [](Computed& c) {
         expectRadius(c, 106);
         EXPECT_NEAR(c.model->MinimumStimulusDelay, 18.0 / 13, 1e-9);
         EXPECT_NEAR(c.model->MaximumArrivalDelay, 8.27, 0.005);
     }},
    {"answer_optimal_radius_both_ranges", "area-summation", unchanged,
     [](Computed& c) {
         const std::vector<double> sustained = experimentCurve(c, 40, 195);
         const std::vector<double> early = experimentCurve(c, 0, 30);
         EXPECT_EQ(optimalRadius(sustained), 31);
         EXPECT_EQ(optimalRadius(early), 31);
         // The early range holds part of the transient, and the surround's inhibition has not
         // all arrived in it: the curve falls less (from 249 to 28 against 325 to -322).
         EXPECT_EQ(std::lround(sustained[31]), 325);
         EXPECT_EQ(std::lround(sustained.back()), -322);
         EXPECT_EQ(std::lround(early[31]), 249);
         EXPECT_EQ(std::lround(early.back()), 28);
     }},
    {"answer_small_spot_on_surround", "default", unchanged,
     [](Computed& c) {
         double largest = 0, deficit = 0;
         for (int offset = 40; offset <= 100; offset += 10) {
             const Computed run = variant(c, [&](Parameters& p) {
                 p.RadiusOfStimulus = 5;
                 p.StimulusYOffset = offset;
             });
             largest = std::max(largest, std::abs(run.lowest() - run.spontaneous()));
             // What the spot takes away on average over the light-on bins.
             deficit = std::max(deficit, run.spontaneous() - run.onMean());
         }
         EXPECT_NEAR(largest, 4, 0.5);
         // Over the flash at the default spike clock: about 2.1 spikes per trial fewer, of
         // about 17.6 spontaneous ones.
         const double flash = c.model->TurnOffTime * MsPerTimeUnit / 1000;  // seconds
         EXPECT_NEAR(deficit * flash, 2.1, 0.05);
         EXPECT_NEAR(c.spontaneous() * flash, 17.6, 0.05);
         EXPECT_NEAR(std::sqrt(c.spontaneous() * flash), 4.2, 0.05);  // a Poisson count's spread
         // Counted over the light-on bins, the two means stand out at twice the standard error
         // of their difference after this many trials.
         const double a = c.spontaneous() * flash, b = (c.spontaneous() - deficit) * flash;
         EXPECT_EQ(std::lround(4 * (a + b) / ((a - b) * (a - b))), 30);
     }},
    {"answer_off_response", "off-centre", [](Parameters& p) { centredSpot(p, 150); },
     [](Computed& c) {
         EXPECT_GT(spotFarEdge(c.p()), c.zones.centreEdge);
         EXPECT_LT(spotFarEdge(c.p()), c.zones.fieldEdge);
         EXPECT_LT(c.sustained(), c.spontaneous());
         EXPECT_GT(highest(offPhase(c)), c.spontaneous() + 10);
     }},
    {"answer_dark_spot_cleared", "dark-spot", [](Parameters& p) { p.InvertedStimulus = 0; },
     [](Computed& c) { EXPECT_LT(c.onMean(), c.spontaneous()); }},
    {"answer_grating_rotation", "grating-vertical", unchanged,
     [](Computed& c) {
         int crossing = -1;
         for (int angle = 0; angle <= 90 && crossing < 0; angle += 5) {
             const Computed run = variant(c, [&](Parameters& p) { p.StimulusRotationAngle = angle; });
             if (run.onMean() > run.spontaneous())
                 crossing = angle;
         }
         EXPECT_EQ(crossing, 75);
         std::vector<double> centred;
         for (int angle : {0, 30, 45, 90}) {
             const Computed run = variant(c, [&](Parameters& p) {
                 p.StimulusXOffset = 0;
                 p.StimulusRotationAngle = angle;
             });
             centred.push_back(run.onMean());
         }
         // Centred, the grating turns about the round field's centre: the response stays within
         // 5 spikes/s (the pixel grid's doing) while it lies over 60 above the spontaneous rate.
         const auto [low, high] = std::minmax_element(centred.begin(), centred.end());
         EXPECT_LT(*high - *low, 5);
         EXPECT_GT(*low, c.spontaneous() + 60);
     }},
    // Noise: a spot of radius 36 against the optimal 31, over the sustained range. Poisson
    // counts a and b vary by their own size, so the difference of two means over n trials
    // has the standard error sqrt((a + b) / n); it stands out at twice that.
    {"answer_trials_for_surround_count", "area-summation", unchanged,
     [](Computed& c) {
         const std::vector<double> curve = experimentCurve(c, 40, 195);
         const double window = 155 * c.p().TimeScale * MsPerTimeUnit / 1000;  // seconds
         const double optimal = std::max(curve[31], 0.0) * window;
         const double wider = std::max(curve[36], 0.0) * window;
         EXPECT_NEAR(window, 0.465, 1e-9);
         EXPECT_NEAR(optimal, 150.9, 0.05);
         EXPECT_NEAR(wider, 143.9, 0.05);
         EXPECT_EQ(std::lround(4 * (optimal + wider) / std::pow(optimal - wider, 2)), 24);
     }},
    // By ear: a centred spot of radius 20 speeds the ON-centre cell up and silences the
    // OFF-centre one (its rate goes below zero, and a negative rate fires no spikes).
    {"answer_on_or_off_by_ear", "default", [](Parameters& p) { centredSpot(p, 20); },
     [](Computed& c) {
         EXPECT_EQ(std::lround(c.sustained()), 253);
         const Computed off = computeExample("off-centre", [](Parameters& p) { centredSpot(p, 20); });
         EXPECT_LT(off.sustained(), 0);
         // When the light goes off, both return to their spontaneous firing, without a burst
         // or a pause: the spot lit the centre alone.
         const std::vector<double> onAfter = offPhase(c), offAfter = offPhase(off);
         EXPECT_GE(*std::min_element(onAfter.begin(), onAfter.end()), c.spontaneous() - 1e-9);
         EXPECT_LE(highest(offAfter), off.spontaneous() + 1e-9);
     }},
};

Computed computeExample(const char* name, const std::function<void(Parameters&)>& change)
{
    Computed computed;
    const Example* example = findExample(QLatin1String(name));
    if (!example) {
        ADD_FAILURE() << name;
        return computed;
    }
    const Result<ParameterFileRead> read = readExample(*example);
    if (!read) {
        ADD_FAILURE() << read.error().toStdString();
        return computed;
    }
    Model& model = *computed.model;
    model.parameters = read->parameters;
    change(model.parameters);
    limitLoadedParameters(model.parameters);
    model.StimulusRotationRadians = rotationRadians(model.parameters.StimulusRotationAngle);
    computed.zones = closedFormZones(model.parameters);
    computePSTH(model, computed.view);
    EXPECT_TRUE(computed.view.messages.isEmpty()) << computed.view.messages.join(u' ').toStdString();
    return computed;
}

class ModelClaimTest : public testing::TestWithParam<ModelClaim> {};

TEST_P(ModelClaimTest, HoldsForTheComputedModel)
{
    Computed computed = computeExample(GetParam().example, GetParam().change);
    if (!HasFailure())
        GetParam().check(computed);
}

INSTANTIATE_TEST_SUITE_P(Model, ModelClaimTest, testing::ValuesIn(ModelClaims),
                         [](const testing::TestParamInfo<ModelClaim>& info) { return std::string(info.param.name); });

class ExampleClaim : public testing::TestWithParam<Claim> {};

TEST_P(ExampleClaim, HoldsForTheComputedExample)
{
    Computed computed = computeExample(GetParam().example, unchanged);
    if (!HasFailure())
        GetParam().check(computed);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleClaim, testing::ValuesIn(Claims),
                         [](const testing::TestParamInfo<Claim>& info) {
                             std::string name = info.param.example;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Every example of the catalogue has its claim checked above.
TEST(ExampleClaims, CoverEveryExample)
{
    for (const Example& example : examples())
        EXPECT_TRUE(std::any_of(std::begin(Claims), std::end(Claims),
                                [&](const Claim& claim) { return example.name == QLatin1String(claim.example); }))
            << example.name.toStdString();
}

}  // namespace
}  // namespace tessaly
