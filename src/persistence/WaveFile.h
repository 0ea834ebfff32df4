#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace tessaly {

// A WAV file of mono 16-bit PCM samples: the RIFF header of 44 bytes (a "fmt " chunk of 16
// bytes, then the "data" chunk), then the samples, all little-endian. Players everywhere read
// this plainest form. The RIFF sizes are 32-bit: a file holds fewer than 2^31 samples (more
// than 13 hours).
QByteArray waveFileBytes(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace tessaly
