#pragma once
// Mixing helpers for the sound bank: place rendered notes into a clip (clipped at the
// end for effects, wrapped around for loops), echoes, loudness and level measures.

#include <cstddef>
#include <span>

namespace platform {

// dst[offset + i] += gain * src[i] for the part that falls inside dst.
void mixAt(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain);

// Same, but what runs past the end continues at the start: a note's tail that overhangs
// the end of a loop sounds over the loop's beginning, so the seam is seamless.
void mixWrapped(std::span<float> dst, std::span<const float> src, std::size_t offset, float gain);

// Adds `taps` repeats of `send`, each `delay` samples later and `feedback` times quieter
// than the one before. Wrapped variant for loops.
void addEcho(std::span<float> dst, std::span<const float> send, std::size_t delay, float feedback, int taps);
void addEchoWrapped(std::span<float> dst, std::span<const float> send, std::size_t delay, float feedback, int taps);

float peakLevel(std::span<const float> samples);
float rmsLevel(std::span<const float> samples);

// Scales so the loudest sample reaches `peak` (silence stays silence).
void normalisePeak(std::span<float> samples, float peak);

// Linear fade to zero over the last `count` samples.
void fadeOutTail(std::span<float> samples, std::size_t count);

}  // namespace platform
