#pragma once

#include "ModelView.h"

#include <QStringList>

#include <array>
#include <optional>

namespace tessaly {

// A ModelView for tests: it shows nothing and records what the computations asked of it.
class RecordingView : public ModelView {
public:
    void showBitmap(Page page) override;
    void receptiveFieldRadiusChanged(double radius) override;
    void psthCleared() override;
    void psthComputed() override;
    void psthRangeMaximumChanged(int maximum) override;
    void report(const std::string& message) override;

    // How often the output image was asked to show the page's bitmap.
    int shown(Page page) const;
    // How often exactly this message was reported.
    int reported(const QString& message) const;
    int reported(const std::string& message) const;
    // Forget everything recorded so far.
    void clear();

    QStringList messages;                  // every report(), in order
    std::optional<double> lastRadius;      // the last receptive field radius announced
    std::optional<int> lastRangeMaximum;   // the last maximum given to the averaging range bars
    int radiusChanges = 0;
    int psthClears = 0;
    int psthComputations = 0;

private:
    std::array<int, 5> shownCount_{};  // indexed by the page number 1 .. 4
};

}  // namespace tessaly
