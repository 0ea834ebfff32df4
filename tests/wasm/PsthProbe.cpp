/*
 * Computes the PSTH of a default ModelState through a view that drops every report, then writes
 * each bin as a line of text into one static string whose buffer the caller receives.
 */
#include "PsthProbe.h"

#include "Bits.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "NumberFormat.h"
#include "Psth.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The default stimulus covers the field: nothing to report.
class QuietView : public tessaly::HeadlessView {
public:
    void report(const std::string&) override {}
};

}  // namespace

extern "C" const char* tessalyDefaultPsth(int mode)
{
    // The string is static so the returned pointer stays valid after return; each call clears and
    // rewrites it.
    static std::string text;
    const auto model = std::make_unique<tessaly::ModelState>();
    QuietView view;
    tessaly::computePSTH(*model, view);
    text.clear();
    for (size_t bin = 0; bin < model->PSTHValues.size(); ++bin) {
        const double value = model->PSTHValues[bin];
        text += std::to_string(bin);
        // Any mode other than 0 gives the hexadecimal form.
        if (mode == 0) {
            text += ", " + tessaly::numberText(value) + "\r\n";
        } else {
            char bits[24];
            // Sixteen hex digits, the comma, the newline and the terminator fit in the 24 bytes.
            std::snprintf(bits, sizeof bits, ",%016llx\n",
                          static_cast<unsigned long long>(tessaly::bitsOf(value)));
            text += bits;
        }
    }
    return text.c_str();
}
