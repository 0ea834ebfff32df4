#include "StandardErrorView.h"

#include <QString>

namespace tessaly {

void StandardErrorView::report(const std::string& message)
{
    // Message boxes take CRLF line ends; a terminal wants plain line feeds.
    QString text = QString::fromStdString(message);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.endsWith(u'\n'))
        text += u'\n';
    std::fputs(text.toLocal8Bit().constData(), stream_);
    std::fflush(stream_);
}

}  // namespace tessaly
