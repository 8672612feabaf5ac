#pragma once
// Lets one paying press through per frame: a second tap that lands in the same frame (a finger
// bouncing, two touches at once) must not pay a second time.

#include <cstdint>
#include <limits>

namespace shell {

class PressOnce {
public:
    // True for the first press of the frame `frame`, false for any later one of that frame.
    bool take(std::uint64_t frame) {
        if (frame == lastFrame_) return false;
        lastFrame_ = frame;
        return true;
    }

private:
    std::uint64_t lastFrame_ = std::numeric_limits<std::uint64_t>::max();
};

}  // namespace shell
