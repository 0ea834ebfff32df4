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

}  // namespace tessaly
