#pragma once

#include "Result.h"

#include <QByteArray>
#include <QStringList>

namespace tessaly {

// Merges the parts of a sharded sweep, each named by the manifest its run wrote, into the table
// one unsharded run writes: the header, then every row in index order. The parts must come
// from one sweep definition (and one program version), each table must be the one its manifest
// names, and together they must hold every index exactly once. Otherwise the failure names, one
// line each, every part that could not be read, every foreign part (of another definition), every
// repeated index (and the parts that hold it) and every missing one (and its shard).
Result<QByteArray> mergeSweepParts(const QStringList& manifests);

}  // namespace tessaly
