#pragma once

#include "Computation.h"
#include "EditorTable.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace tessaly {

struct Model;
class Reporter;
class TrackBar;

// One parameter editor: a label, an edit for exact values and a track bar for whole steps,
// created on a page from one row of the editor table. The editor writes the model's parameter
// directly; what it cannot do itself (run a computation, draw on the output image) it asks for
// through its signals, which the window connects.
//
// - Entering the edit saves the entry value.
// - Keys: only digits and one full stop reach the edit (integer mode: digits only), and a minus
//   sign at the start where the range has negative values; Delete, Backspace, Left and Right
//   always do; Return applies; at 62 characters typing stops. Tab and Shift+Tab move the focus
//   on (leaving the edit), Escape puts back the value in force, and a swallowed key that is one
//   of the window's shortcuts (Ctrl+Q) still works as that shortcut.
// - Return: the text read strictly (an error goes to the reporter and changes nothing), stored,
//   the bar set to floor(value * scale), then the computation is requested.
// - Leaving: the text read leniently and stored; empty (or a lone minus sign) or outside the
//   bar's range gives the range message, the entry value back and the focus back with the text
//   selected. No bar moves.
// - Every bar position change: parameter := position / scale, edit := its text.
// - A mouse release over the bar requests the computation.
// The editor owns its three controls: deleting it takes them off the page.
class ParameterEditor : public QObject {
    Q_OBJECT

public:
    ParameterEditor(QWidget* page, const EditorSpec& spec, Model& model, Reporter& reporter);
    ~ParameterEditor() override;

    const EditorSpec& spec() const { return spec_; }
    QLineEdit* lineEdit() const;
    TrackBar* trackBar() const;
    QLabel* label() const;

    void setControlsVisible(bool visible);
    // Display-only editors keep their edit and bar disabled, and so do concealed ones.
    void setControlsEnabled(bool enabled);

    // A concealed editor shows "?" and takes no input: the value it holds stays hidden, and
    // what it would show comes back when it is concealed no longer. Its value and bar
    // position go on changing as usual.
    void setConcealed(bool concealed);
    bool concealed() const { return concealed_; }
    // The text the edit shows, or would show were it not concealed.
    void showText(const QString& text);

    // Edit text := the parameter (general number format, integers in integer mode).
    void showValue();
    // Bar position := floor(parameter * scale); runs the change step when the bar moves.
    void setPositionFromValue();

    // What the editor holds and shows; restore() puts it back without running the change step,
    // so no preview or markers are drawn.
    struct Snapshot {
        double value = 0.0;
        int position = 0;
        QString text;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // A bound outside the bar's range (after the range narrowed) follows to the nearer end, and
    // its bar and edit with it, silently. Integer mode only.
    void keepValueWithinBar();

    // The parameter's value when the edit last received the focus (0 before that).
    double entryValue() const { return entryValue_; }

    // The current value of the edited parameter or bound.
    double value() const;

Q_SIGNALS:
    // Return or a release over the bar: run this computation now.
    void computationRequested(tessaly::Computation computation);
    // A stimulus geometry bar moved: draw the stimulus drag preview.
    void previewRequested();
    // An averaging-range bar moved: show the PSTH plot with the range markers.
    void markersRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    void apply();
    void trackBarChanged(int position);
    void trackBarReleased();

    void setValue(double value);
    QString valueText(double value) const;
    QString rangeMessage() const;
    void updateRotationRadians();
    // Typing a minus sign now would put it first in a text without one, in an editor whose
    // range reaches below zero.
    bool minusMayBeTyped() const;

    EditorSpec spec_;
    Model& model_;
    Reporter& reporter_;
    QPointer<QLabel> label_;
    QPointer<QLineEdit> edit_;
    QPointer<TrackBar> trackBar_;
    double entryValue_ = 0.0;
    bool entered_ = false;  // the edit holds the focus as far as enter/leave are concerned
    bool leaving_ = false;  // the leave handler is running (its message box moves the focus)
    bool enabled_ = true;    // as last set by setControlsEnabled
    bool concealed_ = false;
    QString concealedText_;  // what the edit would show
};

}  // namespace tessaly
