#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace tessaly {

// The offline guide in a window of its own: a text browser over the guide compiled into the
// program. Links inside the guide are followed; a link that leaves it opens nothing, neither
// here nor in a web browser. Its pages come in the window's language where they are translated.
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit GuideWindow(const QString& language = {}, QWidget* parent = nullptr);

    // Shows the guide at this topic (a named anchor; empty: its beginning).
    void showTopic(const QString& topic);
    // Shows one of the guide's pages (the guide, the lecturer notes), at its fragment if any.
    void showPage(const QUrl& url);
    QTextBrowser* browser() const { return browser_; }

private:
    void followLink(const QUrl& url);

    QString language_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace tessaly
