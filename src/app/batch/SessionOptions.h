#pragma once

#include "BatchOptions.h"
#include "Session.h"

#include <QStringList>

namespace tessaly {

// A session given in place of a parameter file lends the run what the command line leaves
// open: its spike settings (--trials, --seed, --ms-per-unit) and, when the run writes an
// experiment file or a fit without --protocol, its protocol with the protocol's settings and
// trials. given lists the options the command line named; protocol and protocolNamed are the
// parser's protocol in progress.
void takeSessionDefaults(const Session& session, const QStringList& given, BatchOptions& options,
                         ProtocolOption& protocol, bool& protocolNamed);

}  // namespace tessaly
