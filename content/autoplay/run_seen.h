#pragma once
// What the self-playing player reads of an infinity run's pieces: the archer's bow, and on the
// run's screens the button each moment asks for (null while that screen is not up). The run's
// scene claims one as its scene's instance (combat::claimSceneInstance<RunSeen>), built from
// the pieces it gathers; the player presses only what it is shown, through the touch input.

#include "content/autoplay/aiming_hand.h"

#include <optional>
#include <vector>

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace content {

class RunSeen {
public:
    virtual ~RunSeen() = default;
    // What the archer's bow does now; none while he has none to shoot with.
    virtual std::optional<BowInHand> bow() const = 0;
    // The offered ability to take, the first of `preference` (ability numbers, most wanted
    // first) that is on offer, or the first box; null while no offer is up.
    virtual platform::ui::Button* offerChoice(const std::vector<int>& preference) const = 0;
    // The wheel's button that goes on: spin, then close once the prize is paid.
    virtual platform::ui::Button* wheelButton() const = 0;
    // The reborn screen's button that buys a life for gems, while the purse has enough.
    virtual platform::ui::Button* rebornByGems() const = 0;
    // The lose screen is up.
    virtual bool lost() const = 0;
    // The button that leaves the finish or the lose screen for the menu.
    virtual platform::ui::Button* leaveResult() const = 0;

protected:
    RunSeen() = default;
    RunSeen(const RunSeen&) = default;
    RunSeen& operator=(const RunSeen&) = default;
};

}  // namespace content
