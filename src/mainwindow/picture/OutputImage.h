#pragma once

#include <initializer_list>

#include "StimulusKeys.h"

#include <QImage>
#include <QWidget>

namespace tessaly {

struct PreviewBox;

// The picture left of the pages: always its own copy of one plot bitmap, so drawing a preview
// or range markers on it never touches the model's bitmaps. It takes the keyboard focus by Tab
// and then shows a frame around the picture, drawn on the screen only: the picture
// itself, which exports and copies are made from, never has it.
class OutputImage : public QWidget {
    Q_OBJECT

public:
    explicit OutputImage(QWidget* parent = nullptr);

    // Takes a copy of the bitmap (reusing the picture's memory when the size matches).
    void showCopyOf(const QImage& bitmap);
    const QImage& picture() const { return picture_; }
    // What the screen shows of the picture until the next one comes: the same plot drawn at the
    // screen's resolution (screenPicture). The picture itself stays as it is.
    void showSharpPlot(const QImage& sharp);

    // The field picture with a white disc of the stimulus radius around the stimulus centre
    // (Y offset positive upwards), outlined with the picture's current pen.
    void showStimulusPreview(const QImage& fieldBitmap, double xOffset, double yOffset,
                             double radius);
    // The field picture with a white disc in the box between two corners (either order), each
    // coordinate taken as the largest whole number not above it; the same outline as above.
    void showPreviewDisc(const QImage& fieldBitmap, const PreviewBox& box);
    // The PSTH plot with black vertical lines, 2 pixels wide, at the two averaging bounds.
    // The picture keeps that pen width for later outlines, as a drawing canvas would.
    void showRangeMarkers(const QImage& psthBitmap, int begin, int end);
    // Dashed vertical lines at these x over the picture shown (View > Show arrival times); the
    // pictures saved or copied never carry them.
    void markTimes(std::initializer_list<double> xs);

    // The width of the picture's pen; undo gives it back with the picture it belongs to.
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width) { penWidth_ = width; }

Q_SIGNALS:
    // The pointer moved over the picture, or anywhere while a button pressed on it is held.
    // Coordinates are the picture's pixels.
    void pointerMoved(int x, int y, bool leftButtonHeld);
    // A mouse button pressed on the picture was released, whichever button it was.
    void pointerReleased(int x, int y);
    // A key that moves, resizes or centres the stimulus went down while the picture had the
    // focus; autoRepeat: the key is being held, and this press continues the run of its first.
    void stimulusKeyPressed(int key, const tessaly::StimulusKeyStep& step, bool autoRepeat);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
    QImage sharp_;  // null: the screen shows picture_
    int penWidth_ = 1;
};

}  // namespace tessaly
