#pragma once

#include "CoreFixture.h"

#include <algorithm>
#include <vector>

namespace tessaly {

// A model whose PSTH is set by hand, as a computation leaves it: the computed bins, then the
// bins after them at another value, which spike trains and sounds must not read.
class HandMadePsth : public CoreTest {
protected:
    void setPSTH(const std::vector<double>& computed, double timeScale, double afterwards = 30.0)
    {
        model->PSTHValues.assign(ModelState::PSTHLength, afterwards);
        std::copy(computed.begin(), computed.end(), model->PSTHValues.begin());
        model->ComputedBinCount = static_cast<std::int32_t>(computed.size());
        parameters().TimeScale = timeScale;
    }
};

}  // namespace tessaly
