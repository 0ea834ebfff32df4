#pragma once

class QString;
class QWidget;

namespace tessaly {

// Puts the control help (ToolTipTexts) on a window: the tool tip and accessible description of
// every widget and the tool tip of every menu item that has help, by object name; menus show
// their items' tips; a tab's tip keeps its caption above its page's help. colourBlind: the tips
// name the colour-blind safe colours.
void applyControlHelp(QWidget& window, bool colourBlind = false);

// The guide's topic for the control with the focus: its own, or that of the nearest enclosing
// widget with help; empty when none has any.
QString guideTopicFor(const QWidget* focus);

}  // namespace tessaly
