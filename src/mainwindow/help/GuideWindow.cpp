/*
 * Builds the guide window, a text browser with Back, Forward and Contents buttons above it. Each
 * button carries an object name so the tool tip table can give it help. showTopic turns a topic
 * into a guide URL in the window's language. showPage then loads that page, or returns to it if it
 * is already shown, and followLink screens the links the reader clicks. Back and Forward start
 * disabled and then follow the browser's history signals.
 */
#include "GuideWindow.h"

#include "Guide.h"
#include "ToolTipTexts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace tessaly {

using namespace Qt::StringLiterals;

GuideWindow::GuideWindow(const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window), language_(language)
{
    setObjectName(u"GuideWindow"_s);
    setWindowTitle(tr("Tessaly Guide"));
    resize(760, 680);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"GuideBrowser"_s);
    // Every click comes to followLink, which keeps the browser inside the guide.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &GuideWindow::followLink);

    // The name is set before the lookup, and a button gets a tool tip only when the help table
    // knows that name.
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (const std::optional<ControlHelp> help = controlHelp(name))
            b->setToolTip(help->toolTip);
        return b;
    };
    QPushButton* back = button(u"GuideBackButton"_s, tr("Back"));
    QPushButton* forward = button(u"GuideForwardButton"_s, tr("Forward"));
    QPushButton* contents = button(u"GuideContentsButton"_s, tr("Contents"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(QString()); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

void GuideWindow::showTopic(const QString& topic)
{
    showPage(guideUrl(topic, language_));
}

void GuideWindow::showPage(const QUrl& url)
{
    // A different URL loads through setSource, which also records it in the browser's history for
    // Back.
    if (browser_->source() != url) {
        browser_->setSource(url);
        return;
    }
    // The same place again: back to it, wherever the reader has scrolled since.
    if (!url.hasFragment())
        browser_->moveCursor(QTextCursor::Start);
    else
        browser_->scrollToAnchor(url.fragment());
}

void GuideWindow::followLink(const QUrl& url)
{
    // Relative links are resolved against the page shown first, so "#topic" or "other.html" land
    // inside the guide's resource folder before the check.
    const QUrl target = browser_->source().resolved(url);
    // Only the guide's own pages and anchors; anything else (a web address) is left alone.
    if (target.scheme() == u"qrc"_s && target.path().startsWith(u"/guide/"_s))
        browser_->setSource(target);
}

}  // namespace tessaly
