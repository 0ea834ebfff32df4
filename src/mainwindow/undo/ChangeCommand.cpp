#include "ChangeCommand.h"

#include <utility>

namespace tessaly {

ChangeCommand::ChangeCommand(const QString& text, WindowState before, WindowState after,
                             Restore restore)
    : before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore))
{
    setText(text);
}

void ChangeCommand::undo()
{
    restore_(before_, after_);
    done_ = false;
}

void ChangeCommand::redo()
{
    if (done_)
        return;
    restore_(after_, before_);
    done_ = true;
}

namespace {

// One id for every key step: the stack offers a new one to the step before it only then.
constexpr int KeyRunId = 0x4b6579;

}  // namespace

KeyRunCommand::KeyRunCommand(const QString& text, Describe describe, WindowState before,
                             WindowState after, Restore restore, int key, bool repeat)
    : ChangeCommand(text, std::move(before), std::move(after), std::move(restore)),
      describe_(std::move(describe)), key_(key), repeat_(repeat)
{
}

int KeyRunCommand::id() const
{
    return KeyRunId;
}

bool KeyRunCommand::mergeWith(const QUndoCommand* other)
{
    // Only a repeat of the same key continues a run; a fresh press starts a step of its own.
    const auto* next = static_cast<const KeyRunCommand*>(other);
    if (!next->repeat_ || next->key_ != key_)
        return false;
    extendTo(next->after());
    setText(describe_(before(), after()));
    return true;
}

}  // namespace tessaly
