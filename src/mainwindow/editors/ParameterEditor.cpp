#include "ParameterEditor.h"

#include "Model.h"
#include "NumberText.h"
#include "ParameterLimits.h"
#include "Reporter.h"
#include "TrackBar.h"
#include "VirtualKey.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <utility>

namespace tessaly {

namespace {

// Typing stops once the text holds this many characters.
constexpr qsizetype LongestTypedText = 62;

// The edit reports focus changes only after QLineEdit has handled them itself: the leave
// handler may give the focus straight back and select the text, and QLineEdit's own focus-out
// handling (selection, cursor, editingFinished) must not run after that on an edit that is
// focused again.
class EditorLineEdit : public QLineEdit {
public:
    using FocusHook = std::function<void(Qt::FocusReason)>;

    EditorLineEdit(QWidget* parent, FocusHook onFocusIn, FocusHook onFocusOut)
        : QLineEdit(parent), onFocusIn_(std::move(onFocusIn)), onFocusOut_(std::move(onFocusOut))
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        onFocusIn_(event->reason());
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        onFocusOut_(event->reason());
    }

private:
    FocusHook onFocusIn_;
    FocusHook onFocusOut_;
};

// Whether a key that goes down in an editor's edit reaches it. Return is handled before this;
// minusAllowed says whether a minus sign typed now would start a text that has none.
bool keyPasses(std::uint16_t code, const QString& text, bool integerMode, bool minusAllowed)
{
    using namespace VirtualKey;
    if (code == Delete || code == Backspace || code == Left || code == Right || code == Return)
        return true;
    if (text.size() >= LongestTypedText)
        return false;
    if (code == Minus || code == Subtract)
        return minusAllowed;
    // The decimal separator is always the full stop; the comma key never types one.
    if (!integerMode) {
        if (code == Comma)
            return false;
        if (code == Period)
            return !text.contains(QLatin1Char('.'));
    }
    return isDigit(code);
}

void place(QWidget* widget, const ControlBox& box, int height)
{
    widget->setGeometry(box.left, box.top, box.width, height);
}

}  // namespace

ParameterEditor::ParameterEditor(QWidget* page, const EditorSpec& spec, Model& model,
                                 Reporter& reporter)
    : QObject(page), spec_(spec), model_(model), reporter_(reporter)
{
    setObjectName(spec_.editName);
    label_ = std::make_unique<QLabel>(shownCaption(spec_.caption), page);
    label_->setObjectName(spec_.labelName());
    if (spec_.geometry.label.width > 0) {
        place(label_.get(), spec_.geometry.label, EditorLabelHeight);
    } else {
        label_->adjustSize();
        label_->move(spec_.geometry.label.left, spec_.geometry.label.top);
    }

    edit_ = std::make_unique<EditorLineEdit>(
        page,
        [this](Qt::FocusReason reason) {
            // Getting the window back is no entering of the edit, unless the edit never was
            // entered (the window's first focus).
            if ((reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ||
                !entered_)
                enter();
        },
        [this](Qt::FocusReason reason) {
            // Losing the window or opening a context menu is no leaving of the edit.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return;
            if (entered_ && !leaving_)
                leave();
        });
    edit_->setObjectName(spec_.editName);
    place(edit_.get(), spec_.geometry.edit, EditorEditHeight);
    edit_->installEventFilter(this);

    trackBar_ = std::make_unique<TrackBar>(page);
    trackBar_->setObjectName(spec_.trackBarName);
    trackBar_->setRangeSilently(spec_.minimum, spec_.maximum);
    trackBar_->setFrequency(spec_.frequency);
    place(trackBar_.get(), spec_.geometry.trackBar, EditorTrackBarHeight);
    connect(trackBar_.get(), &TrackBar::positionChanged, this, &ParameterEditor::trackBarChanged);
    connect(trackBar_.get(), &TrackBar::pressed, this, &ParameterEditor::changeStarting);
    connect(trackBar_.get(), &TrackBar::mouseReleased, this, &ParameterEditor::trackBarReleased);
    connect(trackBar_.get(), &TrackBar::keyOrWheelStarting, this, &ParameterEditor::changeStarting);
    connect(trackBar_.get(), &TrackBar::keyOrWheelFinished, this, &ParameterEditor::changeApplied);

    // A screen reader names the edit and the bar by the label's caption; their descriptions
    // come from the tool tips (applyControlHelp).
    label_->setBuddy(edit_.get());
    edit_->setAccessibleName(label_->text());
    trackBar_->setAccessibleName(label_->text());

    setControlsEnabled(true);
}

ParameterEditor::~ParameterEditor()
{
    // The edit stops reporting to the filter before it goes: while a widget is being destroyed
    // it is no longer a QLineEdit, and the filter's comparison with edit_ would cast it to one.
    edit_->removeEventFilter(this);
}

std::vector<QWidget*> ParameterEditor::focusChain() const
{
    return {edit_.get(), trackBar_.get()};
}

void ParameterEditor::setControlsVisible(bool visible)
{
    label_->setVisible(visible);
    edit_->setVisible(visible);
    trackBar_->setVisible(visible);
}

void ParameterEditor::setControlsEnabled(bool enabled)
{
    enabled_ = enabled;
    const bool userMayChange = enabled && !spec_.displayOnly && !concealed_;
    label_->setEnabled(enabled);
    edit_->setEnabled(userMayChange);
    trackBar_->setEnabled(userMayChange);
}

void ParameterEditor::setConcealed(bool concealed)
{
    if (concealed == concealed_)
        return;
    concealed_ = concealed;
    // Disabled before the "?" arrives: a focused edit leaves (and applies its text) first.
    setControlsEnabled(enabled_);
    edit_->setText(concealed ? QStringLiteral("?") : settledText_);
    trackBar_->setConcealed(concealed);
}

double ParameterEditor::value() const
{
    if (spec_.integerMode())
        return model_.parameters.*spec_.integerParameter;
    return model_.parameters.*spec_.parameter;
}

void ParameterEditor::setValue(double value)
{
    if (spec_.integerMode())
        model_.parameters.*spec_.integerParameter = static_cast<std::int32_t>(value);
    else
        model_.parameters.*spec_.parameter = value;
}

QString ParameterEditor::valueText(double value) const
{
    if (spec_.integerMode())
        return QString::number(static_cast<std::int32_t>(value));
    return formatNumber(value);
}

double ParameterEditor::parsedValue() const
{
    const QString text = edit_->text();
    if (spec_.integerMode()) {
        const std::optional<std::int32_t> bound = parseInteger(text);
        if (!bound)
            throw HandlerError(invalidIntegerMessage(text));
        return *bound;
    }
    const std::optional<double> value = parseNumber(text);
    if (!value)
        throw HandlerError(invalidFloatMessage(text));
    return *value;
}

void ParameterEditor::setRange(int minimum, int maximum)
{
    trackBar_->setMinimumSilently(minimum);
    trackBar_->setMaximumSilently(maximum);
}

double ParameterEditor::limitedToRange(double value) const
{
    return std::clamp(value, static_cast<double>(trackBar_->minimum()),
                      static_cast<double>(trackBar_->maximum()));
}

void ParameterEditor::resetToDefault()
{
    if (spec_.integerMode())
        setValue(DefaultParameters.*spec_.integerParameter);
    else
        setValue(DefaultParameters.*spec_.parameter);
}

void ParameterEditor::writeText(const QString& text)
{
    settledText_ = text;
    if (!concealed_)
        edit_->setText(text);
}

void ParameterEditor::showValue()
{
    writeText(valueText(value()));
}

void ParameterEditor::moveBarToValue()
{
    trackBar_->setPosition(floorToInt(value() * spec_.scale));
}

void ParameterEditor::setValueFromModel()
{
    showValue();
    moveBarToValue();
}

int ParameterEditor::barPosition() const
{
    return trackBar_->position();
}

void ParameterEditor::moveBar(int position)
{
    trackBar_->setPosition(position);
}

void ParameterEditor::showComputedValue(double value)
{
    trackBar_->setRangeSilently(0, floorToInt(value));
    trackBar_->setFrequency(10);
    // Runs the bar's change step when it moves; the exact value is shown afterwards.
    trackBar_->setPosition(trackBar_->maximum());
    writeText(formatNumber(value));
}

ParameterEditor::Snapshot ParameterEditor::snapshot() const
{
    return {value(), trackBar_->position(), settledText_, trackBar_->minimum(),
            trackBar_->maximum()};
}

void ParameterEditor::restore(const Snapshot& snapshot)
{
    setValue(snapshot.value);
    {
        const QSignalBlocker blocker(trackBar_.get());
        trackBar_->setPosition(snapshot.position);
    }
    writeText(snapshot.text);
}

void ParameterEditor::keepValueWithinBar()
{
    Q_ASSERT(spec_.integerMode());
    std::int32_t& bound = model_.parameters.*spec_.integerParameter;
    const std::int32_t limited = std::clamp(bound, trackBar_->minimum(), trackBar_->maximum());
    if (limited == bound)
        return;
    bound = limited;
    {
        const QSignalBlocker blocker(trackBar_.get());
        trackBar_->setPosition(limited);
    }
    showValue();
}

bool ParameterEditor::minusMayBeTyped() const
{
    if (trackBar_->minimum() >= 0)
        return false;
    QString remaining = edit_->text();
    qsizetype at = edit_->cursorPosition();
    if (edit_->hasSelectedText()) {
        at = edit_->selectionStart();
        remaining.remove(at, edit_->selectedText().size());
    }
    return at == 0 && !remaining.contains(QLatin1Char('-'));
}

void ParameterEditor::updateRotationRadians()
{
    if (spec_.isRotation)
        model_.StimulusRotationRadians = rotationRadians(model_.parameters.*spec_.parameter);
}

QString ParameterEditor::rangeMessage() const
{
    const int minimum = trackBar_->minimum();
    const int maximum = trackBar_->maximum();
    QString lower;
    QString upper;
    if (spec_.scale == 1) {
        lower = QString::number(minimum);
        upper = QString::number(maximum);
    } else {
        lower = formatNumber(static_cast<double>(minimum) / spec_.scale);
        upper = formatNumber(static_cast<double>(maximum) / spec_.scale);
    }
    return tr("Please enter value from %1 to %2").arg(lower, upper);
}

void ParameterEditor::enter()
{
    entered_ = true;
    entryValue_ = value();
}

void ParameterEditor::leave()
{
    const QScopedValueRollback guard(leaving_, true);
    entered_ = false;
    Q_EMIT changeStarting();
    const auto applied = qScopeGuard([this] { Q_EMIT changeApplied(); });

    const QString text = edit_->text();
    // A lone minus sign is as good as nothing typed.
    bool invalid = text.isEmpty() || text == QStringLiteral("-");
    if (spec_.integerMode()) {
        const std::int32_t bound =
            parseInteger(text).value_or(DefaultParameters.*spec_.integerParameter);
        model_.parameters.*spec_.integerParameter = bound;
        invalid = invalid || bound < trackBar_->minimum() || bound > trackBar_->maximum();
    } else {
        // A text that is no number (pasted, not typed) silently gives the default.
        const double value = parseNumber(text).value_or(DefaultParameters.*spec_.parameter);
        model_.parameters.*spec_.parameter = value;
        const double scaled = value * spec_.scale;
        invalid = invalid || scaled < trackBar_->minimum() || scaled > trackBar_->maximum();
    }

    settledText_ = text;
    if (invalid) {
        reporter_.report(rangeMessage());
        setValue(entryValue_);
        writeText(valueText(entryValue_));
        // Entering again saves the restored value, which is the entry value already; should the
        // window be inactive after the message box, the focus arrives when it is activated.
        edit_->setFocus(Qt::OtherFocusReason);
        entered_ = true;
        edit_->selectAll();
    }
    updateRotationRadians();
}

void ParameterEditor::apply()
{
    const double value = parsedValue();
    // Applied as typed, unless the bar's change step below writes its own text.
    settledText_ = edit_->text();
    setValue(value);
    updateRotationRadians();
    // The bar moves in whole steps; when it moves, its change step overwrites the value.
    moveBarToValue();
    if (spec_.computation != Computation::None)
        Q_EMIT computationRequested(spec_.computation);
}

void ParameterEditor::trackBarChanged(int position)
{
    if (spec_.integerMode()) {
        model_.parameters.*spec_.integerParameter = position;
        writeText(QString::number(position));
        Q_EMIT markersRequested();
        return;
    }
    model_.parameters.*spec_.parameter = static_cast<double>(position) / spec_.scale;
    writeText(formatNumber(model_.parameters.*spec_.parameter));
    if (spec_.isRotation)
        model_.StimulusRotationRadians = rotationRadians(position);
    if (spec_.drawsPreview)
        Q_EMIT previewRequested();
}

void ParameterEditor::trackBarReleased()
{
    if (spec_.computation != Computation::None)
        Q_EMIT computationRequested(spec_.computation);
    Q_EMIT changeApplied();
}

bool ParameterEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_.get() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QObject::eventFilter(watched, event);

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::uint16_t code = virtualKeyCode(*keyEvent);

    // Tab and Shift+Tab reach the edit, which moves the focus on; leaving runs its check.
    if (code == VirtualKey::Tab)
        return false;
    if (code == VirtualKey::Escape) {
        // Claimed before any shortcut can take it; the key press undoes the typing.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            showValue();
        return true;
    }

    const bool passes =
        keyPasses(code, edit_->text(), spec_.integerMode(), minusMayBeTyped());
    if (event->type() == QEvent::ShortcutOverride) {
        // A key that passes goes to the edit's own handling. A swallowed key is left to the
        // window's shortcuts (Ctrl+Q quits): when none takes it, its key press comes here and
        // is dropped.
        if (passes)
            return false;
        event->ignore();
        return true;
    }

    if (code == VirtualKey::Return) {
        Q_EMIT changeStarting();
        runGuarded(reporter_, [this] { apply(); });
        Q_EMIT changeApplied();
        return false;  // the edit still sees Return
    }
    return !passes;
}

}  // namespace tessaly
