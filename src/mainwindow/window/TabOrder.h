#pragma once

#include <vector>

class QWidget;

namespace tessaly {

// Tab goes through a page as it is read: from the top down, and left to right along a row
// (controls whose tops lie within a few pixels of each other). What sits together keeps its own
// order: each tied group (an editor's edit and bar) and each of the page's child widgets with
// controls inside it (a group of radio buttons, a panel) is one stop in the reading order, at
// its top left corner.
void orderTabsByPlace(QWidget& page, const std::vector<std::vector<QWidget*>>& tiedGroups);

}  // namespace tessaly
