#pragma once

// The default parameter set's PSTH as text, computed by the core alone. mode 0: the lines
// "bin, value" with CRLF, as the batch tool's --psth writes them; mode 1: "bin,bits" with each
// value's 64 bits in hexadecimal, for a bit-for-bit comparison.
// The text stays valid until the next call.
extern "C" const char* tessalyDefaultPsth(int mode);
