/*
 * Shows each reported message in a modal information box titled with the application's name.
 */
#include "MessageBoxReporter.h"

#include <QApplication>
#include <QMessageBox>

namespace tessaly {

void MessageBoxReporter::report(const QString& message)
{
    QMessageBox::information(parent_, QApplication::applicationName(), message);
}

}  // namespace tessaly
