/*
 * Looks up each widget, action and tab page of a window by object name in the control help table
 * and puts the help where Qt shows it, then maps a focused widget to a guide anchor by walking up
 * its parents. The tab loop runs after the widget loop and takes back the tip that loop put on
 * each page with help.
 */
#include "WindowHelp.h"

#include "ToolTipTexts.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace tessaly {

void applyControlHelp(QWidget& window, bool colourBlind)
{
    // A screen reader reads the same help as the control's description.
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (const std::optional<ControlHelp> help = controlHelp(widget->objectName(), colourBlind)) {
            widget->setToolTip(help->toolTip);
            widget->setAccessibleDescription(help->toolTip);
        }
    for (QAction* action : window.findChildren<QAction*>())
        if (const std::optional<ControlHelp> help = controlHelp(action->objectName(), colourBlind)) {
            action->setToolTip(help->toolTip);
            action->setStatusTip(help->toolTip);
        }
    for (QMenu* menu : window.findChildren<QMenu*>())
        menu->setToolTipsVisible(true);
    // Pages show their help on their tab only: over the page itself it would cover the controls.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int index = 0; index < tabs->count(); ++index) {
            QWidget* page = tabs->widget(index);
            if (const std::optional<ControlHelp> help = controlHelp(page->objectName(), colourBlind)) {
                // The first loop already gave this page the tip; only its accessible description
                // keeps the help.
                page->setToolTip(QString());
                // tabCaptions in CaptionFit takes a tab tip that starts with the caption as
                // showing the whole caption.
                tabs->setTabToolTip(index, tabs->tabText(index) + QLatin1Char('\n') + help->toolTip);
            }
        }
}

QString guideTopicFor(const QWidget* focus)
{
    // A null focus gives an empty topic at once; the lookup uses the default colours, since only
    // the anchor is read.
    for (const QWidget* widget = focus; widget; widget = widget->parentWidget())
        if (const std::optional<ControlHelp> help = controlHelp(widget->objectName()))
            return help->guideAnchor;
    return QString();
}

}  // namespace tessaly
