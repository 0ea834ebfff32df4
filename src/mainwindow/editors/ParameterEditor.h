#pragma once

#include "Computation.h"
#include "EditorTable.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace tessaly {

struct Model;
class Reporter;
class TrackBar;

// One parameter editor: a label, an edit for exact values and a track bar for whole steps,
// created on a page from one row of the editor table. The three controls are its own: whoever
// uses an editor drives it through the verbs below, and hears from it through its signals.
// The editor writes the model's parameter directly; what it cannot do itself (run a
// computation, draw on the output image) it asks for through its signals.
//
// - Entering the edit saves the entry value.
// - Keys: only digits and one full stop reach the edit (integer mode: digits only), and a minus
//   sign at the start where the range has negative values; Delete, Backspace, Left and Right
//   always do; Return applies; at 62 characters typing stops. Tab and Shift+Tab move the focus
//   on (leaving the edit), Escape puts back the value in force, and a swallowed key that is one
//   of the window's shortcuts (Ctrl+Q, Ctrl+Z) still works as that shortcut.
// - Return: the text read strictly (an error goes to the reporter and changes nothing), stored,
//   the bar set to floor(value * scale), then the computation is requested.
// - Leaving: the text read leniently and stored; empty (or a lone minus sign) or outside the
//   bar's range gives the range message, the entry value back and the focus back with the text
//   selected. No bar moves.
// - Every bar position change: parameter := position / scale, edit := its text.
// - A mouse release over the bar requests the computation.
// The editor's label, edit and bar carry the object names of its table row, and the editor
// itself the edit's name, so that tests find each by name.
class ParameterEditor : public QObject {
    Q_OBJECT

public:
    ParameterEditor(QWidget* page, const EditorSpec& spec, Model& model, Reporter& reporter);
    ~ParameterEditor() override;

    const EditorSpec& spec() const { return spec_; }

    // The current value of the edited parameter or bound.
    double value() const;
    // The parameter's value when the edit last received the focus (0 before that).
    double entryValue() const { return entryValue_; }
    // The edit's text read strictly as a number (integer mode: as an integer). A text that is
    // none throws the HandlerError that Return reports ("\"x\" is an invalid float").
    double parsedValue() const;

    // The edit, then the bar: the order Tab visits them.
    std::vector<QWidget*> focusChain() const;

    void setControlsVisible(bool visible);
    // Display-only editors keep their edit and bar disabled, and so do concealed ones.
    void setControlsEnabled(bool enabled);

    // A concealed editor shows "?" and takes no input: the value it holds stays hidden, and
    // what it would show comes back when it is concealed no longer. Its value, bar position
    // and snapshots go on as usual.
    void setConcealed(bool concealed);
    bool concealed() const { return concealed_; }

    // The bar's range, minimum first, set silently: a position outside it is clamped without
    // the change step.
    void setRange(int minimum, int maximum);
    // value clamped into the bar's range.
    double limitedToRange(double value) const;

    // Parameter := value, or its default; nothing else changes until the controls are told.
    void setValue(double value);
    void resetToDefault();
    // Edit text := the parameter (general number format, integers in integer mode).
    void showValue();
    // Bar := floor(parameter * scale), through the bar's position setter: its change step runs
    // when the bar moves, as after a user's move.
    void moveBarToValue();
    // The controls follow the model: the edit, then the bar.
    void setValueFromModel();

    // The bar driven as a user drives it: its change step runs when it moves.
    int barPosition() const;
    void moveBar(int position);

    // A display-only editor shows a value that a computation found: the bar's range becomes
    // 0 .. floor(value) with a tick every 10, the bar moves to its end (its change step writes
    // that whole number into the parameter and the edit), then the edit shows the exact value.
    void showComputedValue(double value);

    // A bound outside the bar's range (after the range narrowed) follows to the nearer end, and
    // its bar and edit with it, silently. Integer mode only.
    void keepValueWithinBar();

    // What the editor holds and shows. The text is the one last applied or written by the
    // editor itself: typing that has not been applied yet is no part of it.
    struct Snapshot {
        double value = 0.0;
        int position = 0;
        QString text;
        int minimum = 0;
        int maximum = 0;
    };
    Snapshot snapshot() const;
    // Puts back value, position and text without running the change step, so no preview or
    // markers are drawn; the range stays (setRange restores it).
    void restore(const Snapshot& snapshot);

Q_SIGNALS:
    // Return or a release over the bar: run this computation now.
    void computationRequested(tessaly::Computation computation);
    // A stimulus geometry bar moved: draw the stimulus drag preview.
    void previewRequested();
    // An averaging-range bar moved: show the PSTH plot with the range markers.
    void markersRequested();
    // A user's change begins: Return, leaving the edit, a mouse press on the bar, a key or the
    // wheel on the bar. changeApplied() follows once the change and any computation it
    // requested are done (for a press: at the release).
    void changeStarting();
    void changeApplied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    void apply();
    void trackBarChanged(int position);
    void trackBarReleased();

    void writeText(const QString& text);
    QString valueText(double value) const;
    QString rangeMessage() const;
    void updateRotationRadians();
    // Typing a minus sign now would put it first in a text without one, in an editor whose
    // range reaches below zero.
    bool minusMayBeTyped() const;

    EditorSpec spec_;
    Model& model_;
    Reporter& reporter_;
    // The controls sit on the page but belong to the editor: they go when it goes. The edit
    // goes first, while the rest is whole, since its focus hooks call back into the editor.
    std::unique_ptr<QLabel> label_;
    std::unique_ptr<TrackBar> trackBar_;
    std::unique_ptr<QLineEdit> edit_;
    double entryValue_ = 0.0;
    // The edit's text as last applied or written by the editor; while concealed, what the
    // edit would show.
    QString settledText_;
    bool entered_ = false;  // the edit holds the focus as far as enter/leave are concerned
    bool leaving_ = false;  // the leave handler is running (its message box moves the focus)
    bool enabled_ = true;    // as last set by setControlsEnabled
    bool concealed_ = false;
};

}  // namespace tessaly
