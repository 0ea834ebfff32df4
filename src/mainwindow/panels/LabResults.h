#pragma once

#include "LabCurve.h"
#include "Protocol.h"

#include <QCoreApplication>

namespace tessaly {

// A protocol's sweep as the experiment page shows it: axis titles and the exported column's
// key for its protocol, the trials' means and errors, and with fit the fitted curves and
// their numbers (95 % bootstrap intervals with trials), the position scan's beside the model's
// own centre radius. The spontaneous rate and the centre come from the model's parameters.
class LabResults {
    Q_DECLARE_TR_FUNCTIONS(LabResults)

public:
    static LabCurve curveOf(const ProtocolCurve& sweep, const ProtocolSettings& settings,
                            const Parameters& model, bool fit);
    // The swept values on the plot's x axis: stripe widths for the spatial frequency, the
    // protocol's own values otherwise.
    static std::vector<double> plottedValues(const ProtocolCurve& sweep);
    static QString xHeading(Protocol protocol);
};

}  // namespace tessaly
