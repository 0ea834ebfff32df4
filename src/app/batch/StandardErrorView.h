#pragma once

#include "ModelView.h"

#include <cstdio>

namespace tessaly {

// The batch tool shows nothing: the computations' messages go to a stream (standard error)
// and the run goes on, as it does in the window once a message box is closed.
class StandardErrorView : public ModelView {
public:
    explicit StandardErrorView(std::FILE* stream = stderr) : stream_(stream) {}

    void showBitmap(Page) override {}
    void receptiveFieldRadiusChanged(double) override {}
    void psthCleared() override {}
    void psthComputed() override {}
    void psthRangeMaximumChanged(int) override {}
    void report(const QString& message) override;

private:
    std::FILE* stream_;
};

}  // namespace tessaly
