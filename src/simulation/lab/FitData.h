#pragma once

#include "Protocol.h"

#include <vector>

namespace tessaly {

// A fit's x for a swept value: cycles per pixel for the spatial frequency (a grating of size s
// has a period of 4 s), the protocol's own value otherwise.
double fitXOf(Protocol protocol, double value);

// What the window and the batch tool fit a protocol's curve to. With trials (at least two per
// point, so that resampling them can vary) the responses are the trials' means: the estimate
// whose spread the bootstrap intervals describe. Without, the noiseless curve.
struct FitData {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<std::vector<double>> trials;  // each point's trial rates, for the bootstrap
    bool withIntervals = false;
};
FitData fitDataOf(const ProtocolCurve& curve);

}  // namespace tessaly
