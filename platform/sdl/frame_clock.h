#pragma once
// Turns readings of a monotonic clock (seconds) into the real time each frame
// hands to Engine::runFrame. While the app is paused (sent to the background,
// minimised) no frames run, and the first frame after a resume counts as zero
// seconds: the time spent asleep is dropped instead of fast-forwarding the game.
// With a fixed frame time (headless runs, screenshots) the clock is ignored.

namespace platform::sdl {

class FrameClock {
public:
    // fixedFrameSeconds > 0: every frame lasts exactly that long.
    explicit FrameClock(double fixedFrameSeconds = 0.0) : fixed_(fixedFrameSeconds) {}

    bool fixed() const { return fixed_ > 0.0; }
    bool paused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() {
        paused_ = false;
        restart_ = true;
    }

    // Seconds of the frame that starts at `now`; 0 for the first frame and the
    // first one after a resume.
    double frameSeconds(double now);

private:
    double fixed_;
    double last_ = 0.0;
    bool restart_ = true;
    bool paused_ = false;
};

}  // namespace platform::sdl
