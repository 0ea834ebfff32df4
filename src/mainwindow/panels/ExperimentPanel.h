#pragma once

#include "Protocol.h"

#include <QObject>

#include <cstdint>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace tessaly {

struct Model;
class ModelView;
class LabControls;
class ParameterEditor;
class ValueTable;
struct LabWindow;

// The variable-radius experiment's run on its page: Run and Stop, the progress bar, the table
// of results, and the sweep itself. During a sweep the size bar is stepped as a user would drag
// it, one pause for the event loop per radius; the user's stimulus is put back however the run
// ends. What else the window locks for a run is the window's business: it hears runClicked and
// calls run() between its own lock and unlock.
class ExperimentPanel : public QObject {
    Q_OBJECT

public:
    // Run, Stop and the progress bar on the page; the model is swept and the results go into
    // table.
    ExperimentPanel(QWidget* page, Model& model, ValueTable& table);

    ValueTable& table() const { return table_; }
    LabControls& lab() const { return *lab_; }
    bool running() const { return running_; }

    // Marks a run as started or ended: Stop usable while it runs and Run otherwise, the focus
    // moving with them.
    void setRunning(bool running);
    // One sweep over the model, through its size, X offset and Y offset editors, between
    // setRunning(true) and setRunning(false); the progress bar follows. Returns when the
    // sweep has ended.
    void run(ModelView& view, ParameterEditor& size, ParameterEditor& xOffset,
             ParameterEditor& yOffset);
    // One sweep of the protocol the lab controls choose, through the lab's core rather than
    // the editors; trials are drawn with the spike controls' seed and clock. Stop ends it after
    // the point in progress, and the points done are tabulated and plotted.
    void runLab(ModelView& view, std::uint64_t seed, double msPerUnit);
    // Tabulates and plots a protocol's sweep as the end of its run does; parameters are the
    // ones it ran with.
    void showLabSweep(ModelView& view, const ProtocolCurve& sweep, const ProtocolSettings& settings,
                      const Parameters& parameters, bool fit);
    // The same for the variable-radius experiment's averages by radius.
    void showExperimentValues(ModelView& view, const std::vector<double>& values,
                              const Parameters& parameters);
    // Ends a running sweep after the radius in progress, as Stop does; idle, it does nothing.
    void stop();

    // A close asked for during a run waits for its end.
    void closeAfterRun() { closeAfterRun_ = true; }
    bool takeCloseRequest();

Q_SIGNALS:
    void runClicked();

private:
    Model& model_;
    ValueTable& table_;
    LabControls* lab_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    // Under the table and plot: the lab's window, and a warning when a window ends before the
    // neuron's last arrival.
    QLabel* windowNote_ = nullptr;
    void showWindowNote(const LabWindow& window, bool lab);
    LabWindow experimentWindow() const;
    bool running_ = false;
    bool closeAfterRun_ = false;
};

}  // namespace tessaly
