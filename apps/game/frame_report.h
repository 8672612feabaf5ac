#pragma once
// How long the frames of a run took to make on this machine: for each stretch of frames in
// one scene (or one scene change) the count, the median and the worst, and over the whole run
// how many frames took more than twice the median. The frames that build the first scene, before
// anything is on the screen, are the start of the game: shown on their own and left out of the
// run's figures. Frames are told, not timed, here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FrameReport {
public:
    static constexpr std::string_view kStart = "start";
    static constexpr std::size_t kSlowestShown = 8;


    // One frame of `scene` (empty before the first scene stands); `changing` while a scene
    // change is under way in it.
    void add(std::string_view scene, bool changing, double milliseconds);

    struct Stretch {
        std::string label;  // the scene, or "change from SCENE"
        std::size_t frames = 0;
        double medianMs = 0.0;
        double worstMs = 0.0;
        std::size_t worstFrame = 0;  // 1-based, counted in the whole run
    };
    std::vector<Stretch> stretches() const;
    // Over the frames played, the start left out.
    std::size_t frames() const;
    double medianMs() const;
    double worstMs() const;
    // Frames over twice the median.
    std::size_t slowFrames() const;

    // The lines printed at the end of a run: "frames: ..." one per stretch, then the whole run,
    // then its slowest frames.
    std::string text() const;

private:
    struct Frame {
        std::size_t stretch;
        double ms;
    };
    bool played(const Frame& frame) const;

    std::vector<std::string> labels_;
    std::vector<Frame> frames_;
};

}  // namespace game
