#pragma once

#include <QString>

class QUrl;

namespace tessaly {

// The offline guide: HTML and its figures compiled into the program as a Qt resource.
// A topic is a named anchor in the guide; the window's help on a control names one.
// Each page may come translated beside the English one, named with the language's code
// ("guide.de.html", linking to "lecturer-notes.de.html"); a language whose page is missing,
// or none (an empty text), gets the English page.

// The guide's HTML in the resources (":/guide/guide.html", ":/guide/guide.de.html").
QString guideResourcePath(const QString& language = {});

// The address of the guide, or of one of its topics, for a text browser ("qrc:..."); figures
// are found relative to it.
QUrl guideUrl(const QString& topic, const QString& language = {});

// The lecturer notes and the students' worksheet, two more pages beside the guide that link
// to it and to each other; both are installed as documentation too.
QString lecturerNotesResourcePath(const QString& language = {});
QString worksheetResourcePath(const QString& language = {});
QUrl lecturerNotesUrl(const QString& language = {});

}  // namespace tessaly
