/*
 * Records each call the computations make on the view as counters, last announced values and an
 * ordered message list, which tests read back through shown(), reported() and the public fields;
 * clear() resets all of them between steps.
 */
#include "RecordingView.h"

namespace tessaly {

// The page's numeric value is used directly as the index, so it must stay below five.
void RecordingView::showBitmap(Page page) { ++shownCount_[static_cast<size_t>(page)]; }

void RecordingView::receptiveFieldRadiusChanged(double radius)
{
    lastRadius = radius;
    ++radiusChanges;
}

void RecordingView::psthCleared() { ++psthClears; }

void RecordingView::psthComputed() { ++psthComputations; }

void RecordingView::psthRangeMaximumChanged(int maximum) { lastRangeMaximum = maximum; }

void RecordingView::report(const std::string& message)
{
    messages.append(QString::fromStdString(message));
}

int RecordingView::reported(const std::string& message) const
{
    return reported(QString::fromStdString(message));
}

int RecordingView::shown(Page page) const { return shownCount_[static_cast<size_t>(page)]; }

int RecordingView::reported(const QString& message) const
{
    return static_cast<int>(messages.count(message));
}

void RecordingView::clear()
{
    messages.clear();
    lastRadius.reset();
    lastRangeMaximum.reset();
    radiusChanges = psthClears = psthComputations = 0;
    shownCount_.fill(0);
}

}  // namespace tessaly
