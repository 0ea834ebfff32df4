#pragma once

#include "ModelView.h"

#include <QString>
#include <QStringList>

#include <map>

namespace tessaly {

// A ModelView for tests: records what a computation asked of the window.
class RecordingView : public ModelView {
public:
    void showBitmap(Page page) override { ++shown[page]; }
    void receptiveFieldRadiusChanged(double radius) override { lastRadius = radius; }
    void psthCleared() override { ++clearedCount; }
    void psthComputed() override { ++computedCount; }
    void psthRangeMaximumChanged(int maximum) override { lastRangeMaximum = maximum; }
    void report(const QString& message) override { messages.append(message); }

    std::map<Page, int> shown;
    double lastRadius = -1.0;
    int clearedCount = 0;
    int computedCount = 0;
    int lastRangeMaximum = -1;
    QStringList messages;
};

}  // namespace tessaly
