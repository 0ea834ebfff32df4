/*
 * Draws the colour key as plain child widgets placed at absolute positions, with no layout
 * managing them. A heading comes first, then two columns of framed swatches with captions:
 * stimulus and PSTH colours on the left, receptive field colours on the right.
 */
#include "ColourLegend.h"

#include "PlotPainter.h"

#include <QFrame>
#include <QLabel>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

constexpr int SquareSize = 18;
// Rows are five pixels farther apart than a swatch is tall, which leaves a gap between squares.
constexpr int LineHeight = 23;

void addLabel(QWidget* parent, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize();
}

void addSquare(QWidget* parent, const QColor& colour, const QString& caption, int left, int top)
{
    auto* square = new QFrame(parent);
    square->setGeometry(left, top, SquareSize, SquareSize);
    square->setStyleSheet(u"background-color: %1; border: 1px solid black;"_s.arg(colour.name()));
    auto* label = new QLabel(caption, parent);
    // The caption starts six pixels right of its square.
    label->move(left + SquareSize + 6, top);
    label->setFixedHeight(SquareSize);
    // adjustSize fits the label to its text and may change its height, so the height is pinned to
    // the square's again afterwards.
    label->adjustSize();
    label->setFixedHeight(SquareSize);
}

}  // namespace

void addColourLegend(QWidget* parent, int left, int top)
{
    addLabel(parent, u"Color markings and their meanings"_s, left, top);

    // For example, left 8 and top 300 put the first row at 323 and the right column at x 262.
    const int firstRow = top + LineHeight;
    addSquare(parent, PlotColour::White, u"Stimulus signal field (white)"_s, left, firstRow);
    addLabel(parent, u"Peri-stimulus-time-histogram (PSTH):"_s, left, firstRow + LineHeight);
    addSquare(parent, PlotColour::Yellow, u"signal ON (yellow)"_s, left, firstRow + 2 * LineHeight);
    addSquare(parent, PlotColour::Silver, u"signal OFF (gray)"_s, left, firstRow + 3 * LineHeight);

    const int right = left + 254;
    addLabel(parent, u"Receptive field of the neuron:"_s, right, firstRow);
    addSquare(parent, PlotColour::Green, u"ON field (green)"_s, right, firstRow + LineHeight);
    addSquare(parent, PlotColour::Red, u"OFF field (red)"_s, right, firstRow + 2 * LineHeight);
    addSquare(parent, PlotColour::Blue, u"end of field (blue)"_s, right, firstRow + 3 * LineHeight);
}

}  // namespace tessaly
