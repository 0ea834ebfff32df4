#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace tessaly {

// The hourglass over a window while a command works, put back as it was on every way out.
// Commands nest (a page change between two radii of the experiment), so the inner one restores
// the outer one's hourglass instead of the normal cursor.
class BusyCursor {
public:
    explicit BusyCursor(QWidget* window)
        : window_(window),
          hadOwnCursor_(window->testAttribute(Qt::WA_SetCursor)),
          previous_(window->cursor())
    {
        window_->setCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (hadOwnCursor_)
            window_->setCursor(previous_);
        else
            window_->unsetCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QWidget* window_;
    bool hadOwnCursor_;
    QCursor previous_;
};

// The hourglass over the whole application while a file is written: over every window and
// dialog, as nothing else can happen meanwhile. Taken back on every way out, before any
// question or message is shown.
class ApplicationBusyCursor {
public:
    ApplicationBusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~ApplicationBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    ApplicationBusyCursor(const ApplicationBusyCursor&) = delete;
    ApplicationBusyCursor& operator=(const ApplicationBusyCursor&) = delete;
};

}  // namespace tessaly
