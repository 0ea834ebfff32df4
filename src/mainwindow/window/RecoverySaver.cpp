/*
 * Schedules recovery writes on a single-shot timer, takes the session's bytes when the timer
 * fires, and hands each write to a one-thread pool.
 */
#include "RecoverySaver.h"

#include "RecoveryFile.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace tessaly {

RecoverySaver::RecoverySaver(QString path, Snapshot snapshot, int intervalMs, int settleMs, QObject* parent)
    : QObject(parent), path_(std::move(path)), snapshot_(std::move(snapshot)), intervalMs_(intervalMs),
      settleMs_(settleMs)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoverySaver::save);
    writer_.setMaxThreadCount(1);
}

RecoverySaver::~RecoverySaver()
{
    writer_.waitForDone();
}

void RecoverySaver::changed()
{
    if (discarded_ || timer_.isActive())
        return;
    // Before any save, the full interval counts as passed; e.g. interval 30000 ms, settle 1000 ms,
    // last save 5000 ms ago: the timer waits 25000 ms, never less than the settle time.
    const qint64 sinceLast = sinceLastSave_.isValid() ? sinceLastSave_.elapsed() : intervalMs_;
    timer_.start(static_cast<int>(std::max<qint64>(settleMs_, intervalMs_ - sinceLast)));
}

void RecoverySaver::discard()
{
    discarded_ = true;
    timer_.stop();
    // A queued or running write finishes before the removal, so it cannot recreate the file.
    writer_.waitForDone();
    QFile::remove(path_);
}

void RecoverySaver::save()
{
    if (discarded_)
        return;
    sinceLastSave_.start();
    writer_.start([path = path_, bytes = snapshot_()] {
        // Nobody to tell from here, and a dialog every half minute would be worse than none.
        if (const Result<void> written = writeRecoveryFile(path, bytes); !written)
            std::fprintf(stderr, "tessaly: %s\n", qPrintable(written.error()));
    });
}

}  // namespace tessaly
