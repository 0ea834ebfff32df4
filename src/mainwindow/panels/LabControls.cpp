/*
 * Builds the lab's controls on the experiment page at fixed positions below top, and converts them
 * to ProtocolSettings and back. Each control's change is forwarded as changed(). Changing the
 * protocol or the window checkbox also reruns showApplicableControls, which shows spot size and
 * angle only for the position scan and step only for orientation. show() fills the controls from
 * saved settings and so emits changed too. settings() reads them back with the caller's seed and
 * clock.
 */
#include "LabControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// Places a caption and its box on one row, with the box starting 4 px right of the label's fitted
// width. The label gets the box's name plus "Label"; showApplicableControls finds captions by that
// name, so a box and its caption must keep matching names.
template <typename Box>
Box* placeBox(QWidget* page, const QString& name, const QString& caption, int left, int top, int width)
{
    auto* label = new QLabel(caption, page);
    label->setObjectName(name + u"Label"_s);
    label->adjustSize();
    label->move(left, top + 4);
    auto* box = new Box(page);
    box->setObjectName(name);
    box->setGeometry(left + label->width() + 4, top, width, 24);
    // The label names the box, for Alt-free clicks and for screen readers.
    label->setBuddy(box);
    return box;
}

// Zero decimals, so spot size, angle and step hold whole numbers only.
QDoubleSpinBox* placeNumberBox(QWidget* page, const QString& name, const QString& caption, int left,
                               int top, LabControlRange range, double value)
{
    auto* box = placeBox<QDoubleSpinBox>(page, name, caption, left, top, 64);
    box->setDecimals(0);
    box->setRange(range.least, range.most);
    box->setValue(value);
    return box;
}

}  // namespace

LabControls::LabControls(QWidget* page, int top) : QObject(page)
{
    protocol_ = placeBox<QComboBox>(page, u"ProtocolComboBox"_s, tr("Protocol"), 3, top, 150);
    // In the order of the Protocol enumeration.
    protocol_->addItems({tr("Area summation"), tr("Annulus"), tr("Position scan"),
                         tr("Spatial frequency"), tr("Orientation")});
    // A default-constructed ProtocolSettings gives each control its starting value.
    const ProtocolSettings defaults;
    spotSize_ = placeNumberBox(page, u"ProtocolSpotSizeSpinBox"_s, tr("Spot size"), 230, top, SpotSizeRange,
                               defaults.spotSize);
    angle_ = placeNumberBox(page, u"ProtocolAngleSpinBox"_s, tr("Angle (°)"), 360, top, AngleRange,
                            defaults.angleDegrees);
    // Step takes the spot size's position; the two are never visible together, since one needs the
    // position scan and the other needs orientation.
    step_ = placeNumberBox(page, u"ProtocolStepSpinBox"_s, tr("Step (°)"), 230, top, StepRange,
                           defaults.stepDegrees);
    fit_ = new QCheckBox(tr("Fit"), page);
    fit_->setObjectName(u"ProtocolFitCheckBox"_s);
    fit_->move(3, top + 30);
    trials_ = placeBox<QSpinBox>(page, u"ProtocolTrialsSpinBox"_s, tr("Trials"), 80, top + 30, 64);
    trials_->setRange(0, MostLabTrials);
    trials_->setValue(defaults.trials);
    // The lab's window in time units; unchecked, each neuron's sustained phase (from its last
    // arrival to the switch-off), which the experiment's averaging range does not follow.
    ownWindow_ = new QCheckBox(tr("Lab window"), page);
    ownWindow_->setObjectName(u"LabWindowCheckBox"_s);
    ownWindow_->adjustSize();
    ownWindow_->move(230, top + 30);
    // The from box has no caption label of its own, so it gets an accessible name instead. Its
    // geometry is set only after the to box is placed, so that both sit to the right of the
    // checkbox.
    windowFrom_ = new QDoubleSpinBox(page);
    windowFrom_->setObjectName(u"LabWindowFromSpinBox"_s);
    windowTo_ = placeBox<QDoubleSpinBox>(page, u"LabWindowToSpinBox"_s, tr("to"),
                                         ownWindow_->x() + ownWindow_->width() + 72, top + 30, 64);
    windowFrom_->setGeometry(ownWindow_->x() + ownWindow_->width() + 4, top + 30, 64, 24);
    windowFrom_->setAccessibleName(tr("Lab window"));
    for (QDoubleSpinBox* box : {windowFrom_, windowTo_}) {
        box->setDecimals(1);
        box->setRange(0.0, 10000.0);
    }
    windowFrom_->setValue(DefaultMetricsWindow.from);
    windowTo_->setValue(DefaultMetricsWindow.to);
    connect(ownWindow_, &QCheckBox::toggled, this, &LabControls::showApplicableControls);
    connect(ownWindow_, &QCheckBox::toggled, this, &LabControls::changed);
    for (QDoubleSpinBox* box : {windowFrom_, windowTo_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabControls::changed);

    connect(protocol_, &QComboBox::currentIndexChanged, this, &LabControls::showApplicableControls);
    connect(protocol_, &QComboBox::currentIndexChanged, this, &LabControls::changed);
    for (QDoubleSpinBox* box : {spotSize_, angle_, step_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &LabControls::changed);
    connect(trials_, &QSpinBox::valueChanged, this, &LabControls::changed);
    connect(fit_, &QCheckBox::toggled, this, &LabControls::changed);
    // Runs once so that the visible controls match the starting protocol and the unchecked window
    // before any signal fires.
    showApplicableControls();
}

bool LabControls::used() const
{
    // Any of these sends a run through the lab: a protocol other than the first, Fit, at least one
    // trial, or the lab's own window. Changing the spot size, angle, step or window bounds alone
    // does not count.
    return protocol_->currentIndex() != 0 || fit() || trials_->value() > 0 || ownWindow_->isChecked();
}

bool LabControls::fit() const
{
    return fit_->isChecked();
}

ProtocolSettings LabControls::settings(std::uint64_t seed, double msPerUnit) const
{
    ProtocolSettings settings;
    // The combo box index converts straight to Protocol, which relies on the items being added in
    // the enum's order.
    settings.protocol = static_cast<Protocol>(protocol_->currentIndex());
    settings.spotSize = spotSize_->value();
    settings.angleDegrees = angle_->value();
    settings.stepDegrees = step_->value();
    settings.trials = trials_->value();
    settings.seed = seed;
    settings.msPerUnit = msPerUnit;
    // A window that does not run forwards is taken as none set.
    if (ownWindow_->isChecked() && windowTo_->value() > windowFrom_->value())
        settings.window = TimeWindow{windowFrom_->value(), windowTo_->value()};
    return settings;
}

void LabControls::show(const ProtocolSettings& settings, bool fit)
{
    protocol_->setCurrentIndex(static_cast<int>(settings.protocol));
    spotSize_->setValue(settings.spotSize);
    angle_->setValue(settings.angleDegrees);
    step_->setValue(settings.stepDegrees);
    trials_->setValue(settings.trials);
    fit_->setChecked(fit);
    // When there is no window, the from and to boxes keep their previous values and only the
    // checkbox is cleared.
    if (settings.window) {
        windowFrom_->setValue(settings.window->from);
        windowTo_->setValue(settings.window->to);
    }
    ownWindow_->setChecked(settings.window.has_value());
}

void LabControls::setEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{protocol_, spotSize_, angle_, step_, fit_, trials_, ownWindow_, windowFrom_, windowTo_})
        control->setEnabled(enabled);
}

void LabControls::showApplicableControls()
{
    const auto protocol = static_cast<Protocol>(protocol_->currentIndex());
    const bool scan = protocol == Protocol::PositionScan;
    const bool orientation = protocol == Protocol::Orientation;
    for (QWidget* box : {static_cast<QWidget*>(spotSize_), static_cast<QWidget*>(angle_)}) {
        box->setVisible(scan);
        box->parentWidget()->findChild<QLabel*>(box->objectName() + u"Label"_s)->setVisible(scan);
    }
    step_->setVisible(orientation);
    step_->parentWidget()->findChild<QLabel*>(step_->objectName() + u"Label"_s)->setVisible(orientation);
    for (QDoubleSpinBox* box : {windowFrom_, windowTo_})
        box->setEnabled(ownWindow_->isChecked() && ownWindow_->isEnabled());
}

}  // namespace tessaly
