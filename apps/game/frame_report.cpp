/*
 * Collects frame times and turns them into a text report: by stretch, overall, and with the
 * slowest frames listed. add files each frame under the latest label, and the figures are worked
 * out afresh from the raw frames whenever they are asked for. Frames from before the first scene
 * show as a stretch of their own but are left out of the overall figures and the slowest list.
 */
#include "apps/game/frame_report.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

// Takes its own copy because it sorts. An even count averages the middle two: 10, 16, 18 and 40
// give 17; no values give 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) * 0.5;
}

std::string line(const char* format, const std::string& label, std::size_t frames, double medianMs, double worstMs,
                 std::size_t worstFrame) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, label.c_str(), frames, medianMs, worstMs, worstFrame);
    return buffer;
}

}  // namespace

void FrameReport::add(std::string_view scene, bool changing, double milliseconds) {
    // Before the first scene stands there is only the start of the game.
    const std::string label = scene.empty() ? std::string(kStart)
                              : changing    ? "change from " + std::string(scene)
                                            : std::string(scene);
    // Only the last label is compared, so coming back to a scene opens a new stretch: Map, change
    // from Map, Battle, Map makes four.
    if (labels_.empty() || labels_.back() != label) labels_.push_back(label);
    frames_.push_back({labels_.size() - 1, milliseconds});
}

std::vector<FrameReport::Stretch> FrameReport::stretches() const {
    std::vector<Stretch> out(labels_.size());
    std::vector<std::vector<double>> times(labels_.size());
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        Stretch& stretch = out[frame.stretch];
        times[frame.stretch].push_back(frame.ms);
        // The first frame is taken whatever its time, and a tie keeps the earlier one. Frame
        // numbers count from 1 over the whole recording, start included, as in the slowest list.
        if (stretch.frames == 0 || frame.ms > stretch.worstMs) {
            stretch.worstMs = frame.ms;
            stretch.worstFrame = i + 1;
        }
        ++stretch.frames;
    }
    for (std::size_t s = 0; s < out.size(); ++s) {
        out[s].label = labels_[s];
        out[s].medianMs = median(std::move(times[s]));
    }
    return out;
}

bool FrameReport::played(const Frame& frame) const { return labels_[frame.stretch] != kStart; }

std::size_t FrameReport::frames() const {
    return static_cast<std::size_t>(
        std::count_if(frames_.begin(), frames_.end(), [this](const Frame& frame) { return played(frame); }));
}

double FrameReport::medianMs() const {
    std::vector<double> all;
    all.reserve(frames_.size());
    for (const Frame& frame : frames_) {
        if (played(frame)) all.push_back(frame.ms);
    }
    return median(std::move(all));
}

double FrameReport::worstMs() const {
    double worst = 0.0;
    for (const Frame& frame : frames_) {
        if (played(frame)) worst = std::max(worst, frame.ms);
    }
    return worst;
}

std::size_t FrameReport::slowFrames() const {
    // The limit itself is not slow: with a median of 16 ms, a frame of 32 ms is not counted, one
    // of 33 ms is.
    const double limit = 2.0 * medianMs();
    return static_cast<std::size_t>(std::count_if(
        frames_.begin(), frames_.end(), [&](const Frame& frame) { return played(frame) && frame.ms > limit; }));
}

std::string FrameReport::text() const {
    std::string out;
    for (const Stretch& s : stretches()) {
        out += line("frames: %s: %zu frames, median %.2f ms, worst %.2f ms (frame %zu)\n", s.label, s.frames, s.medianMs,
                    s.worstMs, s.worstFrame);
    }
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "frames: all: %zu frames, median %.2f ms, worst %.2f ms, %zu over twice the median\n",
                  frames(), medianMs(), worstMs(), slowFrames());
    out += buffer;
    // The slowest few, where a hitch is looked for first.
    std::vector<std::size_t> order;
    // Indexes are sorted rather than frames, so that each keeps its number and the way to its
    // label.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (played(frames_[i])) order.push_back(i);
    }
    // Capped to the frames there are, since partial_sort needs a middle within the range; only
    // this front part ends up in order.
    const std::size_t shown = std::min<std::size_t>(order.size(), kSlowestShown);
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                      [this](std::size_t a, std::size_t b) { return frames_[a].ms > frames_[b].ms; });
    if (shown > 0) {
        out += "frames: slowest:";
        for (std::size_t k = 0; k < shown; ++k) {
            const Frame& frame = frames_[order[k]];
            std::snprintf(buffer, sizeof buffer, " %zu (%s) %.2f ms%s", order[k] + 1, labels_[frame.stretch].c_str(), frame.ms,
                          k + 1 < shown ? "," : "");
            out += buffer;
        }
        out += "\n";
    }
    return out;
}

}  // namespace game
