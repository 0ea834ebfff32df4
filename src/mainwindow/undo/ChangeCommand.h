#pragma once

#include "WindowState.h"

#include <QUndoCommand>

#include <functional>

namespace tessaly {

// One user change on the undo stack: the window's state before and after it. Undo puts the
// state before back, redo the state after; each time the restore is told the state it leaves,
// so that it touches only what the change itself changed. The change has already happened when
// the command is pushed, so the stack's first redo finds nothing to do.
class ChangeCommand : public QUndoCommand {
public:
    // Puts `target` back; `leaving` is the other end of the same change.
    using Restore = std::function<void(const WindowState& target, const WindowState& leaving)>;

    ChangeCommand(const QString& text, WindowState before, WindowState after, Restore restore);

    void undo() override;
    void redo() override;

private:
    WindowState before_;
    WindowState after_;
    Restore restore_;
    bool done_ = true;  // the change happened before the push
};

}  // namespace tessaly
