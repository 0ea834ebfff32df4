#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>

namespace tessaly {

// Keeps a copy of the session for the next start after a crash. After a change the copy is
// written once the changes settle (a drag is one write), and at most once per interval. The
// session's bytes are taken on the window's thread, which is quick; the disk is written on a
// thread of its own, so the window never waits for it. A clean close removes the copy.
class RecoverySaver : public QObject {
    Q_OBJECT

public:
    using Snapshot = std::function<QByteArray()>;
    static constexpr int DefaultIntervalMs = 30000;
    static constexpr int DefaultSettleMs = 1000;

    RecoverySaver(QString path, Snapshot snapshot, int intervalMs = DefaultIntervalMs,
                  int settleMs = DefaultSettleMs, QObject* parent = nullptr);
    // Waits for a write under way, so that a discarded copy cannot come back after removal.
    ~RecoverySaver() override;

    const QString& path() const { return path_; }
    // Something the session holds has changed: a write is scheduled unless one is.
    void changed();
    // The close was clean: no more writes, and the copy is removed.
    void discard();

private:
    void save();

    QString path_;
    Snapshot snapshot_;
    int intervalMs_;
    int settleMs_;
    QTimer timer_;
    QElapsedTimer sinceLastSave_;
    QThreadPool writer_;  // one thread, so that writes land in the order they were taken
    bool discarded_ = false;
};

}  // namespace tessaly
