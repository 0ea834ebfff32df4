#pragma once

#include "Result.h"

#include <QString>

#include <cstdio>
#include <optional>

namespace tessaly {

struct BatchOptions;
struct Parameters;

// Where a sweep's table goes and what it reports on the way.
struct SweepStreams {
    std::FILE* table = stdout;     // the table when it is written to standard output ("-")
    std::FILE* messages = stderr;  // the model's messages, one line each, naming the set
    bool progress = false;         // a percentage line on the message stream, updated in place
};

// Computes the sets of the sweep that belong to this shard, options.jobs at a time, each
// worker on a model of its own, and writes the table with its rows in index order. Every set
// is the base parameters (file and --set, not yet limited) with the set's values applied
// after them, then limited, as a single run limits them. The table file is replaced in one
// step when everything is done.
Result<void> runSweep(const BatchOptions& options, const Parameters& base,
                      const SweepStreams& streams);

// The number of workers when --jobs is not given: one per processor core.
int defaultJobCount();

}  // namespace tessaly
