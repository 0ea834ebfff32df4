#pragma once

#include "Experiment.h"
#include "ModelState.h"
#include "ModelView.h"
#include "MysteryNeuron.h"
#include "ParameterTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// One neuron as the browser edition shows it: the model with its field and stimulus pictures
// as RGBA bytes, and the editors' sliders, whose positions decide (as on the desktop) whether
// an applied value is kept as typed or replaced by the slider's step. Every method answers with
// the message the desktop would show, or "" when there is none.
class WebNeuron : private ModelView, private ModelPictures {
public:
    WebNeuron();
    ~WebNeuron() override;
    WebNeuron(const WebNeuron&) = delete;
    WebNeuron& operator=(const WebNeuron&) = delete;

    // A slider as the desktop's track bar has it: its range and position in steps (value *
    // scale, floored).
    struct Slider {
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int scale = 1;
    };
    const Slider* slider(std::string_view key) const;
    const ModelState& state() const { return *state_; }
    double value(const ParameterRow& row) const;

    // The desktop's Return in the key's editor, or its radio button or check box.
    std::string setParameter(std::string_view key, std::string_view text);
    // The slider moved to position (in steps) and released.
    std::string moveSlider(std::string_view key, int position);
    // The parameters as Load gives them to the window, then the PSTH.
    std::string loadParameters(const Parameters& parameters);
    std::string readParameterFile(std::string_view text, std::string_view fileName);
    std::string parameterFileText() const;
    std::string computePsth();
    // What showing a page does on the desktop: its picture is computed again when a change
    // left it stale (the experiment's only by a run).
    std::string bringUpToDate(Page page);
    bool psthShown() const { return psthShown_; }

    std::string experimentBegin();
    // Up to count radii more; whether the run has ended (then its results are final).
    bool experimentStep(int count);
    int experimentDone() const;
    int experimentTotal() const;
    double experimentFieldRadius() const { return experimentFieldRadius_; }

    std::string startMystery(std::uint64_t seed);
    const std::optional<MysteryNeuron>& mystery() const { return mystery_; }
    // Ends the exercise; the neuron it showed.
    std::optional<MysteryNeuron> revealMystery();

    const std::vector<std::uint8_t>& fieldRgba() const { return field_; }
    const std::vector<std::uint8_t>& stimulusRgba() const { return stimulus_; }

private:
    // ModelView
    void showBitmap(Page) override {}
    void receptiveFieldRadiusChanged(double radius) override;
    void psthCleared() override { psthShown_ = false; }
    void psthComputed() override { psthShown_ = true; }
    void psthRangeMaximumChanged(int maximum) override;
    void report(const std::string& message) override;
    // ModelPictures
    void drawReceptiveField(const ModelState& state) override;
    void drawStimulus(const ModelState& state) override;
    void blankPSTHPlot() override {}
    void drawPSTHPlot(const ModelState&) override {}
    void drawExperimentPlot(const ModelState&) override {}

    Slider& sliderOf(const ParameterRow& row) { return sliders_.at(row.key); }
    void setValue(const ParameterRow& row, double value);
    // The desktop's bar moved by the program: when its position changes, its change step
    // writes position / scale into the parameter.
    void moveBar(const ParameterRow& row, int position);
    void moveBarToValue(const ParameterRow& row);
    void run(Computation computation);
    std::string takeMessages();

    std::unique_ptr<ModelState> state_;
    std::map<std::string_view, Slider> sliders_;
    std::vector<std::uint8_t> field_;
    std::vector<std::uint8_t> stimulus_;
    std::string messages_;
    bool psthShown_ = false;

    // The experiment in progress, and the user's stimulus it gives back at its end.
    struct Sweep;
    std::unique_ptr<Sweep> sweep_;
    double experimentFieldRadius_ = 0.0;

    std::optional<MysteryNeuron> mystery_;
};

}  // namespace tessaly
