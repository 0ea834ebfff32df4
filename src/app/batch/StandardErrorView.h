#pragma once

#include "HeadlessView.h"

#include <cstdio>

namespace tessaly {

// The batch tool shows nothing: the computations' messages go to a stream (standard error)
// and the run goes on, as it does in the window once a message box is closed.
class StandardErrorView : public HeadlessView {
public:
    explicit StandardErrorView(std::FILE* stream = stderr) : stream_(stream) {}

    void report(const std::string& message) override;

private:
    std::FILE* stream_;
};

}  // namespace tessaly
