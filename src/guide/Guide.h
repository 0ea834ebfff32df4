#pragma once

class QString;
class QUrl;

namespace tessaly {

// The offline guide: HTML and its figures compiled into the program as a Qt resource.
// A topic is a named anchor in the guide; the window's help on a control names one.

// The guide's HTML in the resources (":/guide/guide.html").
QString guideResourcePath();

// The address of the guide, or of one of its topics, for a text browser ("qrc:..."); figures
// are found relative to it.
QUrl guideUrl(const QString& topic);

// The lecturer notes and the students' worksheet, two more pages beside the guide that link
// to it and to each other; both are installed as documentation too.
QString lecturerNotesResourcePath();
QString worksheetResourcePath();
QUrl lecturerNotesUrl();

}  // namespace tessaly
