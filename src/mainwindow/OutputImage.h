#pragma once

#include <QImage>
#include <QWidget>

namespace tessaly {

// The picture left of the pages: always its own copy of one plot bitmap, so drawing a preview
// or range markers on it never touches the model's bitmaps.
class OutputImage : public QWidget {
    Q_OBJECT

public:
    explicit OutputImage(QWidget* parent = nullptr);

    // Takes a copy of the bitmap (reusing the picture's memory when the size matches).
    void showCopyOf(const QImage& bitmap);
    const QImage& picture() const { return picture_; }

    // The field picture with a white disc of the stimulus radius around the stimulus centre
    // (Y offset positive upwards), outlined with the picture's current pen.
    void showStimulusPreview(const QImage& fieldBitmap, double xOffset, double yOffset,
                             double radius);
    // The PSTH plot with black vertical lines, 2 pixels wide, at the two averaging bounds.
    // The picture keeps that pen width for later outlines, as a drawing canvas would.
    void showRangeMarkers(const QImage& psthBitmap, int begin, int end);

    int penWidth() const { return penWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    int penWidth_ = 1;
};

}  // namespace tessaly
