#include "ColourLegend.h"

#include "PlotPainter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

constexpr int SquareSize = 18;
constexpr int LineHeight = 23;

// The captions are marked where they are written and translated here.
QString translated(const char* caption)
{
    return QCoreApplication::translate("ColourLegend", caption);
}

void addLabel(QWidget* parent, const char* caption, int left, int top)
{
    auto* label = new QLabel(translated(caption), parent);
    label->move(left, top);
    label->adjustSize();
}

void addSquare(QWidget* parent, const QColor& colour, const char* caption, int left, int top)
{
    auto* square = new QFrame(parent);
    square->setGeometry(left, top, SquareSize, SquareSize);
    square->setStyleSheet(u"background-color: %1; border: 1px solid black;"_s.arg(colour.name()));
    auto* label = new QLabel(translated(caption), parent);
    label->move(left + SquareSize + 6, top);
    label->setFixedHeight(SquareSize);
    label->adjustSize();
    label->setFixedHeight(SquareSize);
}

}  // namespace

void addColourLegend(QWidget* parent, int left, int top)
{
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Color markings and their meanings"), left, top);

    const int firstRow = top + LineHeight;
    addSquare(parent, PlotColour::White,
              QT_TRANSLATE_NOOP("ColourLegend", "Stimulus signal field (white)"), left, firstRow);
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Peri-stimulus-time-histogram (PSTH):"),
             left, firstRow + LineHeight);
    addSquare(parent, PlotColour::Yellow, QT_TRANSLATE_NOOP("ColourLegend", "signal ON (yellow)"),
              left, firstRow + 2 * LineHeight);
    addSquare(parent, PlotColour::Silver, QT_TRANSLATE_NOOP("ColourLegend", "signal OFF (gray)"),
              left, firstRow + 3 * LineHeight);

    const int right = left + 254;
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Receptive field of the neuron:"), right,
             firstRow);
    addSquare(parent, PlotColour::Green, QT_TRANSLATE_NOOP("ColourLegend", "ON field (green)"),
              right, firstRow + LineHeight);
    addSquare(parent, PlotColour::Red, QT_TRANSLATE_NOOP("ColourLegend", "OFF field (red)"), right,
              firstRow + 2 * LineHeight);
    addSquare(parent, PlotColour::Blue, QT_TRANSLATE_NOOP("ColourLegend", "end of field (blue)"),
              right, firstRow + 3 * LineHeight);
}

}  // namespace tessaly
