#pragma once

#include <string>

namespace tessaly {

struct ModelState;
class ModelView;

// The peri-stimulus time histogram of the current neuron and stimulus: rebuilds field and
// stimulus, orders the pixels by arrival delay, sums the arriving weights bin by bin while the
// stimulus is on and subtracts them again after it is switched off, adds the spontaneous
// activity. Display mode plots and tabulates; experiment mode records one average instead.
void computePSTH(ModelState& model, ModelView& view);

// Every time-axis quantity divides by the time scale, so it must be a positive number.
bool timeScaleUsable(double timeScale);
std::string unusableTimeScaleMessage(double timeScale);

// The two lines shown when no stimulated pixel lies inside the receptive field.
std::string stimulusDoesNotCoverMessage();

// The bins a run averages, begin up to but not including end: each stored bound limited to
// 0 .. turn_off_signal_PSTH_response, the two ordered, only bins that exist.
struct AveragingRange {
    int begin = 0;
    int end = 0;
    bool empty() const { return end <= begin; }
};
AveragingRange averagingRange(const ModelState& model);

// Mean of PSTHValues over the averaging range; an empty range gives 0.
double averagingRangeMean(const ModelState& model);

}  // namespace tessaly
