#pragma once

#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace tessaly {

// One caption shown on a control: a label's text, a button's, a check box's or radio
// button's, a group box's title, a tab's text or a table's column heading. Needed is what its
// text takes in the control's font, with what the style draws beside it (a check box's
// indicator, a tab's margins); available is what the control gives it. Both are widths,
// except for a word-wrapped label, whose lines must fit its height. A tab whose bar shortens
// its caption with "..." fits when its tool tip holds the whole caption.
struct Caption {
    QString where;  // "QCheckBox 'InvertedCheckBox'", "QTabWidget 'PageControl' tab 2"
    QString text;
    int needed = 0;
    int available = 0;
    bool byHeight = false;  // a word-wrapped label's lines against its height
    bool fits() const { return needed <= available; }
};

// The captions of this one widget (several for a tab widget or a table).
std::vector<Caption> captionsOf(const QWidget& widget);

// The captions of root and every visible widget in it that do not fit.
std::vector<Caption> clippedCaptions(const QWidget& root);

// For a translation whose caption cannot be shortened: each named control under root grows to
// the right until its captions fit. Only for languages other than English, whose geometry is
// the window's design.
void growToFitCaptions(QWidget& root, std::span<const char* const> objectNames);

}  // namespace tessaly
