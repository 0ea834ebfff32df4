#pragma once

#include "ModelView.h"

namespace tessaly {

// A view of a model that nobody looks at (the batch tool, benchmarks): it shows nothing and
// leaves only the model's messages to the class that derives from it.
class HeadlessView : public ModelView {
public:
    void showBitmap(Page) override {}
    void receptiveFieldRadiusChanged(double) override {}
    void psthCleared() override {}
    void psthComputed() override {}
    void psthRangeMaximumChanged(int) override {}
};

}  // namespace tessaly
