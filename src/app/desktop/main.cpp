// Tessaly: one window that simulates a model neuron's receptive field and its response.
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    tessaly::MainWindow window;
    window.show();
    return QApplication::exec();
}
