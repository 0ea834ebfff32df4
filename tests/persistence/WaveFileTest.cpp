/*
 * Checks waveFileBytes: a 44-byte RIFF WAVE header for mono 16-bit PCM followed by the samples,
 * each as two bytes, low byte first. The sizes and rates in the header follow from the sample
 * count and the rate passed in.
 */
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

TEST(WaveFile, RiffHeaderThenLittleEndianSamples)
{
    // Includes both extremes of int16_t and a value whose two bytes differ, so the byte order
    // shows.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 0x1234};
    const QByteArray bytes = waveFileBytes(samples, 44100);

    // The 44-byte header of mono 16-bit PCM at 44.1 kHz, byte by byte: 88200 bytes a second.
    const QByteArray header = QByteArray("RIFF")
        + QByteArray::fromHex("30000000")  // 36 + 12 data bytes
        + QByteArray("WAVEfmt ") + QByteArray::fromHex("10000000" "0100" "0100" "44ac0000"
                                                       "88580100" "0200" "1000")
        + QByteArray("data") + QByteArray::fromHex("0c000000");
    ASSERT_EQ(header.size(), 44);
    EXPECT_EQ(bytes.left(44).toHex(), header.toHex());
    EXPECT_EQ(bytes.mid(44).toHex(), QByteArray("0000" "0100" "ffff" "ff7f" "0080" "3412"));
}

TEST(WaveFile, EmptySoundIsAHeaderAlone)
{
    // With no samples the data size is zero and the RIFF size is the header's fixed part alone.
    const QByteArray bytes = waveFileBytes({}, 8000);
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.mid(4, 4).toHex(), QByteArray("24000000"));
    // Offsets 24 and 28 are the sample rate and bytes per second of the WAVE format chunk.
    EXPECT_EQ(bytes.mid(24, 8).toHex(), QByteArray("401f0000" "803e0000"));
    EXPECT_EQ(bytes.mid(40, 4).toHex(), QByteArray("00000000"));
}

}  // namespace
}  // namespace tessaly
