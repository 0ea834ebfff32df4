#pragma once

#include <QSlider>

namespace tessaly {

// A horizontal slider with ticks below that behaves as the window's handlers expect of a track bar:
// - setPosition() clamps into minimum()..maximum() and emits positionChanged() only when the
//   position really changes, running the change handler nested inside the setter;
// - positionChanged() also fires for the user's drags, groove clicks, arrow keys and wheel;
// - range changes clamp the position silently, without running the change handler;
// - mouseReleased() fires on every mouse button release the bar receives, groove clicks included.
// The user's own input is bracketed, so that whoever keeps a history of changes sees one change
// per gesture: pressed() comes before a press moves the bar (a groove click moves it at once) and
// the gesture ends with mouseReleased(); keyOrWheelStarting() and keyOrWheelFinished() enclose
// what one key press or one wheel turn does.
class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position);

    // Tick spacing.
    int frequency() const { return tickInterval(); }
    void setFrequency(int frequency);

    // Change the range and clamp the position into it without emitting positionChanged().
    void setRangeSilently(int minimum, int maximum);
    void setMinimumSilently(int minimum);
    void setMaximumSilently(int maximum);

    // A concealed bar keeps its position but draws its handle at the minimum and no ticks, so
    // that neither gives the value away.
    void setConcealed(bool concealed);
    bool concealed() const { return concealed_; }

Q_SIGNALS:
    void positionChanged(int position);
    void pressed();
    void mouseReleased();
    void keyOrWheelStarting();
    void keyOrWheelFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool concealed_ = false;
};

}  // namespace tessaly
