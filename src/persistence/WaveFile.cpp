/*
 * Builds a mono 16-bit PCM WAV file in memory: a fixed 44-byte header of little-endian fields,
 * then the samples in order.
 */
#include "WaveFile.h"

#include <QtEndian>

namespace tessaly {

namespace {

void append32(QByteArray& bytes, std::uint32_t value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void append16(QByteArray& bytes, std::uint16_t value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

}  // namespace

QByteArray waveFileBytes(std::span<const std::int16_t> samples, int sampleRate)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    QByteArray bytes;
    bytes.reserve(44 + qsizetype(dataSize));
    bytes.append("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE", the 24-byte fmt chunk and the
    // 8-byte data header make 36, so 1000 samples give 2036.
    append32(bytes, 36 + dataSize);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    append32(bytes, 16);
    append16(bytes, 1);  // PCM
    append16(bytes, channels);
    append32(bytes, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second; 44100 Hz mono 16-bit gives 88200.
    append32(bytes, static_cast<std::uint32_t>(sampleRate) * channels * bytesPerSample);
    append16(bytes, channels * bytesPerSample);
    append16(bytes, 8 * bytesPerSample);
    bytes.append("data", 4);
    append32(bytes, dataSize);
    for (std::int16_t sample : samples)
        append16(bytes, static_cast<std::uint16_t>(sample));
    return bytes;
}

}  // namespace tessaly
