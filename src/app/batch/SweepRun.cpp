#include "SweepRun.h"

#include "AtomicFile.h"
#include "BatchOptions.h"
#include "ModelState.h"
#include "HeadlessView.h"
#include "ParameterLimits.h"
#include "SweepGrid.h"
#include "SweepTable.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tessaly {

namespace {

// Keeps the messages of one set, to be printed with its row.
class CollectingView : public HeadlessView {
public:
    void report(const std::string& message) override { messages.append(QString::fromStdString(message)); }

    QStringList messages;
};

// The set's row of the table, or why a computation failed outright, and its messages.
struct SetOutcome {
    Result<QByteArray> row = QByteArray();
    QStringList messages;
};

// The sets of one shard by position: position p is the set with index shard + p * shards.
class ShardSets {
public:
    ShardSets(std::int64_t gridSize, int shard, int shards)
        : shard_(shard), shards_(shards),
          count_(gridSize > shard ? (gridSize - shard + shards - 1) / shards : 0)
    {
    }
    std::int64_t count() const { return count_; }
    std::int64_t index(std::int64_t position) const { return shard_ + position * shards_; }

private:
    std::int64_t shard_, shards_, count_;
};

// Hands out positions to the workers and gives the outcomes back in position order. A worker
// runs at most a bounded distance ahead of the writer, so a huge sweep holds few rows at once.
class OrderedOutcomes {
public:
    OrderedOutcomes(std::int64_t count, int workers)
        : count_(count), window_(4 * std::int64_t{workers} + 16)
    {
    }

    // The next position to compute, or -1 when there is none left (or the run stopped).
    std::int64_t claim()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || next_ >= count_ || next_ < written_ + window_; });
        if (stopped_ || next_ >= count_)
            return -1;
        return next_++;
    }

    void deliver(std::int64_t position, SetOutcome outcome)
    {
        std::lock_guard lock(mutex_);
        ready_.emplace(position, std::move(outcome));
        changed_.notify_all();
    }

    // Waits for the outcome at the next position to write.
    SetOutcome takeNext()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ready_.count(written_) > 0; });
        auto entry = ready_.find(written_);
        SetOutcome outcome = std::move(entry->second);
        ready_.erase(entry);
        ++written_;
        changed_.notify_all();
        return outcome;
    }

    // No further claims; the workers finish the set they have.
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    const std::int64_t count_;
    const std::int64_t window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::int64_t next_ = 0;
    std::int64_t written_ = 0;
    bool stopped_ = false;
    std::map<std::int64_t, SetOutcome> ready_;
};

// "\r 42% (17 of 40 sets)", rewritten only when the percentage changes.
class ProgressLine {
public:
    ProgressLine(std::FILE* stream, bool shown, std::int64_t total)
        : stream_(stream), shown_(shown && total > 0), total_(total)
    {
        show(0);
    }

    void show(std::int64_t done)
    {
        if (!shown_)
            return;
        const int percent = static_cast<int>(done * 100 / total_);
        if (percent == lastPercent_ && done != total_)
            return;
        lastPercent_ = percent;
        std::fprintf(stream_, "\r%3d%% (%lld of %lld sets)", percent, static_cast<long long>(done),
                     static_cast<long long>(total_));
        std::fflush(stream_);
    }

    // Clears the line so that a message starts at the left margin.
    void clear()
    {
        if (shown_)
            std::fputs("\r\033[K", stream_);
        lastPercent_ = -1;
    }

    void finish()
    {
        if (shown_)
            std::fputs("\n", stream_);
    }

private:
    std::FILE* stream_;
    bool shown_;
    std::int64_t total_;
    int lastPercent_ = -1;
};

SetOutcome computeSet(ModelState& model, const SweepGrid& grid, const Parameters& base,
                      std::int64_t index, const std::optional<MetricsRequest>& metrics,
                      std::optional<FitModel> fit)
{
    SetOutcome outcome;
    CollectingView view;
    try {
        Parameters parameters = grid.parametersOf(base, index);
        limitLoadedParameters(parameters);
        const SetMeasures measures = measureSet(model, parameters, metrics, view, fit);
        outcome.row = sweepTableRow(grid, index, measures, metrics.has_value(), fit.has_value());
    } catch (const std::exception& failure) {
        outcome.row = Failure{QStringLiteral("set %1 failed: %2")
                                  .arg(index)
                                  .arg(QString::fromLocal8Bit(failure.what()))};
    }
    outcome.messages = view.messages;
    return outcome;
}

void printMessages(std::FILE* stream, std::int64_t index, const QStringList& messages)
{
    for (QString message : messages) {
        message.replace(QLatin1String("\r\n"), QLatin1String(" "));
        std::fprintf(stream, "set %lld: %s\n", static_cast<long long>(index),
                     message.toLocal8Bit().constData());
    }
}

}  // namespace

int defaultJobCount()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

Result<void> runSweep(const BatchOptions& options, const Parameters& base,
                      const SweepStreams& streams)
{
    const SweepGrid grid(options.sweeps);
    const ShardSets sets(grid.size(), options.shard.index, options.shard.count);
    const bool withExperiment = options.experimentMetrics;
    const std::optional<MetricsRequest> metrics =
        withExperiment ? std::optional(MetricsRequest{options.labWindow}) : std::nullopt;
    const int jobs = static_cast<int>(
        std::clamp<std::int64_t>(options.jobs > 0 ? options.jobs : defaultJobCount(), 1,
                                 std::max<std::int64_t>(sets.count(), 1)));

    OrderedOutcomes outcomes(sets.count(), jobs);
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) {
        workers.emplace_back([&] {
            // One model per worker, reused from set to set: work that depends only on the
            // neuron stays valid while the neuron does not change.
            auto model = std::make_unique<ModelState>();
            for (std::int64_t p = outcomes.claim(); p >= 0; p = outcomes.claim())
                outcomes.deliver(p, computeSet(*model, grid, base, sets.index(p), metrics, options.fit));
        });
    }

    const bool toStandardOutput = options.tableFile == QLatin1String("-");
    QByteArray table = sweepTableHeader(grid, withExperiment, options.fit.has_value());
    if (toStandardOutput) {
        std::fwrite(table.constData(), 1, static_cast<size_t>(table.size()), streams.table);
        table.clear();
    }
    Result<void> written;
    ProgressLine progress(streams.messages, streams.progress, sets.count());
    for (std::int64_t p = 0; p < sets.count(); ++p) {
        SetOutcome outcome = outcomes.takeNext();
        if (!outcome.messages.isEmpty()) {
            progress.clear();
            printMessages(streams.messages, sets.index(p), outcome.messages);
        }
        if (!outcome.row) {
            written = Failure{outcome.row.error()};
            outcomes.stop();
            break;
        }
        const QByteArray& row = *outcome.row;
        if (toStandardOutput)
            std::fwrite(row.constData(), 1, static_cast<size_t>(row.size()), streams.table);
        else
            table += row;
        progress.show(p + 1);
    }
    progress.finish();
    for (std::thread& worker : workers)
        worker.join();
    std::fflush(streams.table);
    if (!written || toStandardOutput)
        return written;
    return writeFileAtomically(options.tableFile, table);
}

}  // namespace tessaly
