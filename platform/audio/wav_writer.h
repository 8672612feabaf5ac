#pragma once
// Writes clips as 16-bit PCM WAV files, for listening to the synthesised bank outside
// the game and for checking it in tests.

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The complete file image: RIFF header, "fmt " chunk, "data" chunk.
std::vector<std::uint8_t> encodeWav(const AudioClip& clip);

// Returns false (and fills `error` if given) when the file cannot be written.
bool writeWavFile(const AudioClip& clip, const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace platform
