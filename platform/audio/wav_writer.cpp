/*
 * Turns a clip's float samples into a complete WAV image in memory and can put that image on disk.
 * The small put helpers append to one growing byte vector, so the order of calls in encodeWav is
 * the file layout. writeWavFile encodes everything first and then writes it in one go.
 */
#include "platform/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace platform {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, and low byte first within each half: 0x11223344 is stored as 44 33 22 11.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const AudioClip& clip) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto channels = static_cast<std::uint32_t>(clip.channelCount());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * kBytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The size leaves out the RIFF tag and this field itself: 44 header bytes less 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);  // size of the PCM format block
    put16(out, 1);   // PCM
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * kBytesPerSample);
    put16(out, channels * kBytesPerSample);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float sample : clip.samples()) {
        // Clamping does not remove a NaN, and rounding one to an integer has no usable result, so
        // non-finite samples become silence.
        const float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        // The scale keeps both ends within 16 bits: 1.0 gives 32767 and -1.0 gives -32767.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        put16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool writeWavFile(const AudioClip& clip, const std::filesystem::path& file, std::string* error) {
    const std::vector<std::uint8_t> bytes = encodeWav(clip);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!stream) {
        if (error) *error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace platform
