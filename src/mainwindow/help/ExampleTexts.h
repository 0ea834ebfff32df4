#pragma once

#include <QString>

namespace tessaly {

struct Example;

// An example's title and description as the window shows them, in the user's language; the
// batch tool lists them in English.
QString shownTitle(const Example& example);
QString shownDescription(const Example& example);

}  // namespace tessaly
