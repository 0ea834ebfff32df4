/*
 * Builds the colour key as loose child widgets of a page. Headings are plain labels, and each
 * entry is an 18-pixel QFrame square, painted by style sheet, with a caption label beside it. The
 * constructor lays out the fixed white stimulus entry, the headings and the five palette entries
 * in two columns, and keeps only the five entries it must recolour. showPalette repaints those
 * squares and picks a caption set by whether the palette is the default one.
 */
#include "ColourLegend.h"

#include "Palette.h"
#include "PlotPainter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

constexpr int SquareSize = 18;
// Row pitch: an 18-pixel square plus 5 pixels of gap.
constexpr int LineHeight = 23;

// The captions are marked where they are written and translated here.
QString translated(const char* caption)
{
    // The arrays hold untranslated source text, which is looked up in the ColourLegend context
    // each time a label is filled.
    return QCoreApplication::translate("ColourLegend", caption);
}

void addLabel(QWidget* parent, const char* caption, int left, int top)
{
    auto* label = new QLabel(translated(caption), parent);
    label->move(left, top);
    label->adjustSize();
}

QFrame* addSquare(QWidget* parent, int left, int top)
{
    auto* square = new QFrame(parent);
    square->setGeometry(left, top, SquareSize, SquareSize);
    return square;
}

void paintSquare(QFrame* square, const QColor& colour)
{
    square->setStyleSheet(u"background-color: %1; border: 1px solid black;"_s.arg(colour.name()));
}

QLabel* addCaption(QWidget* parent, int left, int top)
{
    auto* label = new QLabel(parent);
    // The caption starts 6 pixels to the right of its square.
    label->move(left + SquareSize + 6, top);
    return label;
}

void showCaption(QLabel* label, const char* caption)
{
    label->setText(translated(caption));
    // Pinning the height to the square's around adjustSize lets only the width follow the text,
    // which keeps the caption on its square's row.
    label->setFixedHeight(SquareSize);
    label->adjustSize();
    label->setFixedHeight(SquareSize);
}

// The captions of the key's coloured squares, in the order of ColourLegend's entries, for
// each palette: every caption names the colour its square shows.
constexpr std::array<const char*, 5> ClassicCaptions{
    QT_TRANSLATE_NOOP("ColourLegend", "signal ON (yellow)"),
    QT_TRANSLATE_NOOP("ColourLegend", "signal OFF (gray)"),
    QT_TRANSLATE_NOOP("ColourLegend", "ON field (green)"),
    QT_TRANSLATE_NOOP("ColourLegend", "OFF field (red)"),
    QT_TRANSLATE_NOOP("ColourLegend", "end of field (blue)"),
};
constexpr std::array<const char*, 5> ColourBlindCaptions{
    QT_TRANSLATE_NOOP("ColourLegend", "signal ON (yellow)"),
    QT_TRANSLATE_NOOP("ColourLegend", "signal OFF (gray)"),
    QT_TRANSLATE_NOOP("ColourLegend", "ON field (sky blue)"),
    QT_TRANSLATE_NOOP("ColourLegend", "OFF field (vermillion)"),
    QT_TRANSLATE_NOOP("ColourLegend", "end of field (yellow)"),
};

}  // namespace

ColourLegend::ColourLegend(QWidget* parent, int left, int top)
{
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Color markings and their meanings"), left, top);

    const int firstRow = top + LineHeight;
    paintSquare(addSquare(parent, left, firstRow), PlotColour::White);
    showCaption(addCaption(parent, left, firstRow),
                QT_TRANSLATE_NOOP("ColourLegend", "Stimulus signal field (white)"));
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Peri-stimulus-time-histogram (PSTH):"),
             left, firstRow + LineHeight);
    const int right = left + 254;
    addLabel(parent, QT_TRANSLATE_NOOP("ColourLegend", "Receptive field of the neuron:"), right,
             firstRow);
    // Same order as entries_: the two PSTH entries sit under the left heading and the three field
    // entries under the right one. With top 0, the left entries sit at y 69 and 92 and the right
    // ones at 46, 69 and 92.
    const std::array<QPoint, 5> places{{{left, firstRow + 2 * LineHeight},
                                        {left, firstRow + 3 * LineHeight},
                                        {right, firstRow + LineHeight},
                                        {right, firstRow + 2 * LineHeight},
                                        {right, firstRow + 3 * LineHeight}}};
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = {addSquare(parent, places[i].x(), places[i].y()),
                       addCaption(parent, places[i].x(), places[i].y())};
    // Every legend starts in the default palette's colours and captions.
    showPalette(DefaultPalette);
}

void ColourLegend::showPalette(const Palette& palette)
{
    // Compared by address: only the DefaultPalette object itself gets the classic captions, and
    // any other palette, even with equal colours, gets the colour-blind ones.
    const bool classic = &palette == &DefaultPalette;
    const std::array<Rgb, 5> colours{palette.keyPsthOn, palette.keyPsthOff, palette.keyOn,
                                     palette.keyOff, palette.keyEdge};
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Index i pairs a square with its colour and its caption, since all three arrays share one
        // order.
        paintSquare(entries_[i].square, qColorOf(colours[i]));
        showCaption(entries_[i].caption, (classic ? ClassicCaptions : ColourBlindCaptions)[i]);
    }
}

}  // namespace tessaly
