/*
 * Measures how much room each captioned widget's text needs against the room it has: labels, push
 * buttons, check and radio buttons, group box titles, tab captions and table headings. captionsOf
 * picks the measure by widget type and gives zero or more captions per widget. clippedCaptions
 * runs it over a root and its visible descendants and keeps the captions that do not fit.
 * growToFitCaptions resizes widgets, found by object name, by each caption's shortfall.
 */
#include "CaptionFit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

using namespace Qt::StringLiterals;

// Names a caption's widget by class and object name, as in QLabel 'title'.
QString describe(const QWidget& widget)
{
    return QString::fromLatin1(widget.metaObject()->className()) + u" '"_s + widget.objectName()
        + u"'"_s;
}

// The text as drawn where '&' marks a mnemonic: "&&" is one '&', a single '&' is not drawn.
QString withoutMnemonic(const QString& text)
{
    QString shown;
    // "Save && &Quit" becomes "Save & Quit"; a '&' at the very end has no next character and is
    // kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text[i]);
    }
    return shown;
}

// The widest line of a text in a font.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    // Each line is measured on its own, so a multi-line caption needs only its longest line; an
    // empty text gives 0.
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::vector<Caption> labelCaptions(const QLabel& label)
{
    if (label.text().isEmpty())
        return {};
    const QRect contents = label.contentsRect();
    // A negative indent counts as none.
    const int margins = 2 * label.margin() + std::max(label.indent(), 0);
    // A wrapped label grows downwards, so its height for the current width is set against its
    // actual height, and the last field marks the caption as measured by height; the margins are
    // not added here.
    if (label.wordWrap())
        return {{describe(label), label.text(), label.heightForWidth(label.width()),
                 label.height(), true}};
    const bool rich = label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    int needed = 0;
    if (rich) {
        // Rich text is laid out as a document in the label's font with no document margin, and its
        // ideal width, rounded up, is what the text needs.
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        needed = static_cast<int>(std::ceil(document.idealWidth()));
    } else {
        // A '&' marks a mnemonic only when the label has a buddy; without one every '&' is drawn.
        const QString shown = label.buddy() ? withoutMnemonic(label.text()) : label.text();
        needed = textWidth(label.fontMetrics(), shown);
    }
    return {{describe(label), label.text(), needed + margins, contents.width()}};
}

// A push button, check box or radio button: the text against the rect the style draws it in.
std::vector<Caption> buttonCaptions(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Check boxes and radio buttons have their own content rect; any other button kind than these
    // and QPushButton, such as a tool button, gets no caption.
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(&button))
        return {};
    const QRect rect = button.style()->subElementRect(contents, &option, &button);
    int needed = textWidth(button.fontMetrics(), withoutMnemonic(button.text()));
    // An icon adds its width plus a 4-pixel gap to the text.
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    return {{describe(button), button.text(), needed, rect.width()}};
}

std::vector<Caption> groupBoxCaptions(const QGroupBox& box)
{
    if (box.title().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // With the check box subcontrol the style places the label to the right of the box's check
    // box.
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // needed is the first x past the title in the box's coordinates, set against the whole box
    // width: a label at x 8 and 100 wide ends at 107 and needs 108.
    return {{describe(box) + u" title"_s, box.title(), label.right() + 1, box.width()}};
}

std::vector<Caption> tabCaptions(const QTabWidget& tabs)
{
    std::vector<Caption> captions;
    const QTabBar& bar = *tabs.tabBar();
    // The style's horizontal padding of a tab is added to each caption's text width.
    const int margins = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
    for (int index = 0; index < bar.count(); ++index) {
        const QString text = bar.tabText(index);
        const int needed = textWidth(bar.fontMetrics(), withoutMnemonic(text)) + margins;
        // A bar that shortens its captions with "..." shows the whole one in the tab's tip.
        const bool wholeInTip = bar.elideMode() != Qt::ElideNone
            && tabs.tabToolTip(index).startsWith(text);
        // When the tip holds the whole caption, available is set to needed instead of the tab's
        // width.
        captions.push_back({describe(tabs) + u" tab %1"_s.arg(index + 1), text, needed,
                            wholeInTip ? needed : bar.tabRect(index).width()});
    }
    // Tabs beyond the bar's width would hide behind scroll buttons.
    if (bar.count() > 0)
        captions.push_back({describe(tabs) + u" tabs"_s, QString(),
                            bar.tabRect(bar.count() - 1).right() + 1, tabs.width()});
    return captions;
}

std::vector<Caption> headingCaptions(const QTableView& table)
{
    std::vector<Caption> captions;
    const QHeaderView& header = *table.horizontalHeader();
    // No model or a hidden header gives no headings.
    if (!table.model() || header.isHidden())
        return captions;
    // The header margin counts on both sides of the text.
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        // Columns hidden in the header are skipped; column is a logical index, which
        // isSectionHidden and sectionSize both take.
        if (header.isSectionHidden(column))
            continue;
        const QString text = table.model()->headerData(column, Qt::Horizontal).toString();
        captions.push_back({describe(table) + u" heading %1"_s.arg(column + 1), text,
                            textWidth(header.fontMetrics(), text) + margins,
                            header.sectionSize(column)});
    }
    return captions;
}

}  // namespace

std::vector<Caption> captionsOf(const QWidget& widget)
{
    // The first matching kind decides; a widget of none of these kinds has no captions.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return labelCaptions(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return buttonCaptions(*button);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        return groupBoxCaptions(*box);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget))
        return tabCaptions(*tabs);
    if (const auto* table = qobject_cast<const QTableView*>(&widget))
        return headingCaptions(*table);
    return {};
}

std::vector<Caption> clippedCaptions(const QWidget& root)
{
    std::vector<Caption> clipped;
    // The root is checked whether shown or not, its descendants only when visible, which in Qt
    // also needs all their ancestors shown.
    std::vector<const QWidget*> widgets{&root};
    for (const QWidget* child : root.findChildren<QWidget*>())
        if (child->isVisible())
            widgets.push_back(child);
    for (const QWidget* widget : widgets)
        for (const Caption& caption : captionsOf(*widget))
            if (!caption.fits())
                clipped.push_back(caption);
    return clipped;
}

void growToFitCaptions(QWidget& root, std::span<const char* const> objectNames)
{
    for (const char* name : objectNames) {
        // findChild searches the whole subtree by object name; a name that is not found is
        // skipped.
        QWidget* widget = root.findChild<QWidget*>(QLatin1String(name));
        if (!widget)
            continue;
        QSize grown = widget->size();
        for (const Caption& caption : captionsOf(*widget)) {
            // A caption measured by height grows the height, any other the width.
            int& side = caption.byHeight ? grown.rheight() : grown.rwidth();
            // The side grows by the shortfall only and never shrinks: width 80 with needed 120 and
            // available 100 becomes 100. All captions are measured before the resize, so the
            // shortfalls of several captions on one side add up.
            side = std::max(side, side + caption.needed - caption.available);
        }
        widget->resize(grown);
    }
}

}  // namespace tessaly
