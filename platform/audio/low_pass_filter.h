#pragma once
// A simple two-pole low-pass (two cascaded one-pole stages, 12 dB per octave) and a
// one-pole high-pass, used to round off bright oscillators and to shape noise.

#include <cstddef>

namespace platform {

class LowPassFilter {
public:
    void setCutoff(double hertz, int sampleRate);
    float process(float input) {
        first_ += coefficient_ * (input - first_);
        second_ += coefficient_ * (first_ - second_);
        return second_;
    }

private:
    float coefficient_ = 1.0f;
    float first_ = 0.0f;
    float second_ = 0.0f;
};

// Filters buffer in place while the cutoff glides exponentially from start to end
// (a plucked string darkens as it decays).
void applyLowPass(float* buffer, std::size_t count, double cutoffStart, double cutoffEnd, int sampleRate);

void applyHighPass(float* buffer, std::size_t count, double cutoff, int sampleRate);

}  // namespace platform
