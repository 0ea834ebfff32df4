// Each bundled example's description is a claim about the model; here each example is
// computed as the window computes it after loading, and its claim is checked. The field's
// zones are worked out in closed form: cos(omega L) changes sign where the dendritic path
// length L passes a quarter or three quarters of the wavelength Parameter1 * Parameter2
// (plus whole half wavelengths), and a pixel at distance r has L = sqrt(r^2 + D^2).

#include "Examples.h"
#include "Experiment.h"
#include "Model.h"
#include "ParameterFile.h"
#include "ParameterLimits.h"
#include "Psth.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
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
         // The dark spot is centred and covers the centre zone, and no more than that.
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
    {"surround-suppression",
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

class ExampleClaim : public testing::TestWithParam<Claim> {};

TEST_P(ExampleClaim, HoldsForTheComputedExample)
{
    const Example* example = findExample(QLatin1String(GetParam().example));
    ASSERT_NE(example, nullptr);
    const Result<ParameterFileRead> read = readExample(*example);
    ASSERT_TRUE(read) << read.error().toStdString();

    Computed computed;
    Model& model = *computed.model;
    model.parameters = read->parameters;
    limitLoadedParameters(model.parameters);
    model.StimulusRotationRadians = rotationRadians(model.parameters.StimulusRotationAngle);
    computed.zones = closedFormZones(model.parameters);
    computePSTH(model, computed.view);
    EXPECT_TRUE(computed.view.messages.isEmpty()) << computed.view.messages.join(u' ').toStdString();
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
