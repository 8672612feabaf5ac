// WAV files of the synthesised clips: header fields, sizes and the samples themselves.

#include "shipped_bank.h"
#include "storage/temp_folder.h"

#include "platform/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// Little-endian: the bytes 44 AC 00 00 (hex) read as 44100. Each byte is widened to unsigned
// before its shift, because a byte promoted to int and shifted by 24 could reach the sign bit.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }
// The index counts single samples, not frames, past the 44 header bytes: in stereo, index 3 is the
// second channel of the second frame, at byte 50. The cast restores the sign, so C000 (hex)
// becomes -16384.
std::int16_t sampleAt(const std::vector<std::uint8_t>& b, std::size_t index) {
    return static_cast<std::int16_t>(read16(b, 44 + 2 * index));
}

// The size is asserted first so that the fixed offsets below stay inside the buffer. A failed
// ASSERT leaves only this helper, so a caller that goes on to read samples must check for a fatal
// failure itself.
void expectValidHeader(const std::vector<std::uint8_t>& wav, const platform::AudioClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
    ASSERT_EQ(wav.size(), 44u + dataBytes);
    EXPECT_EQ(tag(wav, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes together: an empty clip's
    // 44-byte file states 36.
    EXPECT_EQ(read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(tag(wav, 8), "WAVE");
    EXPECT_EQ(tag(wav, 12), "fmt ");
    EXPECT_EQ(read32(wav, 16), 16u);
    EXPECT_EQ(read16(wav, 20), 1u);  // PCM
    EXPECT_EQ(read16(wav, 22), clip.channelCount());
    EXPECT_EQ(read32(wav, 24), static_cast<std::uint32_t>(clip.sampleRate()));
    EXPECT_EQ(read32(wav, 28), static_cast<std::uint32_t>(clip.sampleRate() * clip.channelCount() * 2));  // bytes/s
    EXPECT_EQ(read16(wav, 32), clip.channelCount() * 2);  // block align
    EXPECT_EQ(read16(wav, 34), 16u);                      // bits per sample
    EXPECT_EQ(tag(wav, 36), "data");
    EXPECT_EQ(read32(wav, 40), dataBytes);
}

TEST(WavWriter, EveryClipOfTheBankEncodesToAValidFile) {
    for (const platform::SoundEntry& entry : bowfall_test::shippedBank().entries()) {
        SCOPED_TRACE(entry.name);
        const std::vector<std::uint8_t> wav = platform::encodeWav(*entry.clip);
        expectValidHeader(wav, *entry.clip);
        // Without this return, a file of the wrong size would still be indexed by the sample loop
        // below.
        if (testing::Test::HasFatalFailure()) return;
        // The 16-bit samples follow the clip to within one step of quantisation.
        const std::vector<float>& samples = entry.clip->samples();
        // The stride spot-checks about one sample in a thousand, spread over the whole clip.
        for (std::size_t i = 0; i < samples.size(); i += 997) {
            EXPECT_NEAR(sampleAt(wav, i) / 32767.0, samples[i], 1.0 / 32767.0) << "sample " << i;
        }
    }
}

TEST(WavWriter, InterleavedStereoKeepsItsChannelsAndFrameSizes) {
    const platform::AudioClip clip("stereo", 44100, 2, {0.5f, -0.5f, 0.25f, -0.25f});
    const std::vector<std::uint8_t> wav = platform::encodeWav(clip);
    expectValidHeader(wav, clip);
    // 0.5 * 32767 is 16383.5, so the encoder has to round to nearest: truncation would give 16383.
    // Likewise -0.25 gives -8191.75, stored as -8192.
    EXPECT_EQ(sampleAt(wav, 0), 16384);
    EXPECT_EQ(sampleAt(wav, 1), -16384);
    EXPECT_EQ(sampleAt(wav, 3), -8192);
}

TEST(WavWriter, OutOfRangeAndBrokenSamplesAreClampedNotWrapped) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // Full scale is symmetric: -1 maps to -32767, and -32768 is not used even for an overdriven
    // sample. Infinity becomes silence like NaN, not full scale, so the finite check has to come
    // before the clamp.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 32767},
        {-1.0f, -32767},
        {1.7f, 32767},    // wrapping would turn an overdriven peak into a loud negative spike
        {-3.0f, -32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    std::vector<float> samples;
    for (const Case& c : cases) samples.push_back(c.in);
    const std::vector<std::uint8_t> wav = platform::encodeWav(platform::AudioClip("edge", 22050, 1, samples));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(sampleAt(wav, i), cases[i].out) << "case " << i;
}

TEST(WavWriter, EmptyClipIsAHeaderOnlyFile) {
    const platform::AudioClip clip("empty", 22050, 1, {});
    expectValidHeader(platform::encodeWav(clip), clip);
}

// A folder of the test's own (with the process id), so two suites running at once never share it.
class WavFileTest : public testing::Test {
protected:
    storage_test::TempFolder folder_;
    // Bound from folder_, which must stay declared above it: members are initialised in
    // declaration order.
    const std::filesystem::path& directory_ = folder_.path();
};

TEST_F(WavFileTest, WrittenFileHoldsExactlyTheEncodedBytes) {
    const platform::SoundEntry* click = bowfall_test::shippedBank().find("BtnClick");
    ASSERT_NE(click, nullptr);
    const std::filesystem::path file = directory_ / "BtnClick.wav";
    std::string error;
    ASSERT_TRUE(platform::writeWavFile(*click->clip, file, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, platform::encodeWav(*click->clip));
}

TEST_F(WavFileTest, UnwritablePlaceIsReportedWithItsPath) {
    const platform::AudioClip clip("c", 22050, 1, {0.1f});
    // The parent folder does not exist, and the writer must report that rather than create it.
    const std::filesystem::path file = directory_ / "missing-folder" / "c.wav";
    std::string error;
    EXPECT_FALSE(platform::writeWavFile(clip, file, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    // The error pointer is optional: a failure with null must still return false without writing a
    // message.
    EXPECT_FALSE(platform::writeWavFile(clip, directory_, nullptr)) << "a folder is not a file";
}

}  // namespace
