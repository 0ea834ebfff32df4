/*
 * Turns an exception escaping a handler into one reported message; a HandlerError gives its own
 * QString text.
 */
#include "Reporter.h"

#include <exception>

namespace tessaly {

void runGuarded(Reporter& reporter, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const HandlerError& error) {
        reporter.report(error.message());
    } catch (const std::exception& error) {
        reporter.report(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace tessaly
