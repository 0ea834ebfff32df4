// Crash recovery: a copy of the session kept while the window runs, offered back at the next
// start when a crash left it, and removed by a clean close.
#include "MainWindow.h"

#include "AtomicFile.h"
#include "RecoveryFile.h"
#include "RecoverySaver.h"
#include "Reporter.h"
#include "SessionFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace tessaly {

namespace {

// The open session's file, beside the session's own keys, so that a restored session is saved
// where it came from. Readers of sessions ignore the key.
constexpr QLatin1StringView RecoveredFromKey{"recoveredFrom"};

}  // namespace

QByteArray MainWindow::recoveryText() const
{
    QJsonObject object = QJsonDocument::fromJson(sessionFileText(currentSession())).object();
    if (!sessionPath_.isEmpty())
        object.insert(RecoveredFromKey, sessionPath_);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void MainWindow::offerRecovery()
{
    const QString path = recovery_->path();
    const std::optional<QDateTime> written = recoveryFileTime(path);
    if (!written)
        return;
    QMessageBox box(QMessageBox::Question, tr("Restore session"),
                    tr("Restore the session from %1?").arg(written->toString(u"HH:mm"_s)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(u"RestoreSessionMessageBox"_s);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes) {
        QFile::remove(path);
        return;
    }
    const Result<Session> read = readSessionFile(path);
    if (!read) {
        // A copy that cannot be read back would be offered at every start.
        reporter_->report(read.error());
        QFile::remove(path);
        return;
    }
    const FileText text = readExistingFile(path, SessionFileSizeLimit);
    const QString from = text ? QJsonDocument::fromJson(*text).object().value(RecoveredFromKey).toString() : QString();
    applySession(*read, tr("Restore session"));
    sessionPath_ = from.isEmpty() ? QString() : QFileInfo(from).absoluteFilePath();
    recoveredSession_ = sessionPath_.isEmpty();
    // Restored, not saved: the changes since the session's file are the crash's.
    unsavedChanges_ = true;
    showTitle();
}

}  // namespace tessaly
