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

protected:
    const WindowState& before() const { return before_; }
    const WindowState& after() const { return after_; }
    // The change now reaches this state, as a later change folded into it does.
    void extendTo(const WindowState& after) { after_ = after; }

private:
    WindowState before_;
    WindowState after_;
    Restore restore_;
    bool done_ = true;  // the change happened before the push
};

// The change made by one press of a key that moves or resizes the stimulus. A key held down
// repeats its press; the repeats fold into the step of the first press, which then reaches the
// state after the last repeat and is named from the whole run, so that one undo takes back a
// held key as it takes back a pointer drag.
class KeyRunCommand : public ChangeCommand {
public:
    using Describe = std::function<QString(const WindowState& before, const WindowState& after)>;

    // text: describe(before, after); key: the key pressed; repeat: this press repeats a key
    // held down since an earlier one.
    KeyRunCommand(const QString& text, Describe describe, WindowState before, WindowState after,
                  Restore restore, int key, bool repeat);

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Describe describe_;
    int key_;
    bool repeat_;
};

}  // namespace tessaly
