#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace tessaly {

// Where the window's messages go: a modal box for the user, a list of texts in tests.
class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void report(const QString& message) = 0;
};

// An error that ends a handler early and reaches the user as its message
// (for example "\"\" is an invalid float" on Return in an empty edit).
class HandlerError : public std::runtime_error {
public:
    explicit HandlerError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Runs one handler; an error escaping it is shown through the reporter and the window goes on.
// Every handler that can fail is entered through this one place.
void runGuarded(Reporter& reporter, const std::function<void()>& handler);

}  // namespace tessaly
