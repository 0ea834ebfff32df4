// The yardstick for the window's start-up: a bare Qt window of Tessaly's size with a tab
// widget of five labelled tabs, titled "Loading... Tessaly" until the same one-shot 100 ms
// timer, started when the window is shown, renames it "Tessaly". Nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

namespace {

class BareWindow : public QMainWindow {
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Loading... Tessaly"));
        auto* tabs = new QTabWidget(this);
        for (const char* caption : {"Receptive field", "Stimulus",
                                    "Circular stimulus of variable radius experiment",
                                    "Peri-stimulus-time-histogram (PSTH)", "About"})
            tabs->addTab(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(caption));
        setCentralWidget(tabs);
        resize(1035, 640);
        timer_.setSingleShot(true);
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] { setWindowTitle(QStringLiteral("Tessaly")); });
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        timer_.start();
    }

private:
    QTimer timer_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
