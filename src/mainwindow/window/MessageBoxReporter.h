#pragma once

#include "Reporter.h"

class QWidget;

namespace tessaly {

// The window's reporter: each message in a modal box over the given parent.
class MessageBoxReporter : public Reporter {
public:
    explicit MessageBoxReporter(QWidget* parent) : parent_(parent) {}
    void report(const QString& message) override;

private:
    QWidget* parent_;
};

}  // namespace tessaly
