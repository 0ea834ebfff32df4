/*
 * Adapts QSlider to the track-bar behaviour the editors rely on. User input passes to QSlider's
 * own handlers, wrapped by signals emitted before and after. Programmatic range changes go through
 * a QSignalBlocker so they never reach positionChanged. The concealed flag only changes painting.
 */
#include "TrackBar.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tessaly {

TrackBar::TrackBar(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    // QAbstractSlider::setValue already clamps and notifies only on a real change.
    connect(this, &QSlider::valueChanged, this, &TrackBar::positionChanged);
}

void TrackBar::setPosition(int position)
{
    setValue(position);
}

void TrackBar::setFrequency(int frequency)
{
    setTickInterval(frequency);
}

void TrackBar::setRangeSilently(int minimum, int maximum)
{
    // The blocker also stops valueChanged when setRange clamps the position, so positionChanged
    // stays quiet. Signals come back when the blocker leaves scope.
    const QSignalBlocker blocker(this);
    setRange(minimum, maximum);
}

void TrackBar::setMinimumSilently(int minimum)
{
    const QSignalBlocker blocker(this);
    setMinimum(minimum);
}

void TrackBar::setMaximumSilently(int maximum)
{
    const QSignalBlocker blocker(this);
    setMaximum(maximum);
}

void TrackBar::setConcealed(bool concealed)
{
    concealed_ = concealed;
    update();
}

void TrackBar::paintEvent(QPaintEvent* event)
{
    if (!concealed_) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only this option copy changes, so value() and position() keep the real position while the
    // handle is drawn at the minimum.
    option.sliderPosition = minimum();
    option.sliderValue = minimum();
    option.tickPosition = QSlider::NoTicks;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    // Emitted before the base handler, because a groove click changes the value inside that call.
    Q_EMIT pressed();
    QSlider::mousePressEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    // QSlider::sliderReleased() only follows a handle drag; the computation must also run after
    // a click on the groove, so every release counts.
    QSlider::mouseReleaseEvent(event);
    Q_EMIT mouseReleased();
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyOrWheelStarting();
    // Any positionChanged emitted by the base handler falls between the two bracket signals.
    QSlider::keyPressEvent(event);
    Q_EMIT keyOrWheelFinished();
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    Q_EMIT keyOrWheelStarting();
    QSlider::wheelEvent(event);
    Q_EMIT keyOrWheelFinished();
}

}  // namespace tessaly
