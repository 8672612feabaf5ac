#pragma once
// Plays a panel's open and close animations: named states, each a short clip
// of scale and alpha, entered by named triggers ("Open", "Close"). Runs on the
// unscaled clock by default, so a panel opens while the game is paused.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/listeners.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class Panel;

enum class Ease : std::uint8_t { Linear, OutCubic, InCubic, InOutCubic, OutBack, InBack };
float ease(Ease curve, float t);

struct PanelPose {
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
};

struct PanelClip {
    PanelPose from;
    PanelPose to;
    float duration = 0.25f;  // seconds; 0 jumps to `to`
    Ease curve = Ease::OutCubic;
    // Whether the panel takes presses while in this state (a closing panel does not).
    // Entering the state sets the panel's interactable switch to this, and lets the
    // pointer through once the panel is on its way to invisible.
    bool interactive = true;
    // Switches the panel's object off when the clip ends.
    bool hideAtEnd = false;
};

class PanelAnimator : public Component {
public:
    PanelAnimator() : Component(Tick::Update) {}

    void addState(std::string name, PanelClip clip);
    // A trigger that leads from `from` (empty: from any state) to `to`.
    void addTransition(std::string trigger, std::string to, std::string from = {});
    // The state the panel is in whenever its object is switched on.
    void setEntryState(std::string name);

    // The standard pair: "Open" grows from `closedScale` and fades in, "Close"
    // shrinks and fades out; the triggers of the same names lead to them. The
    // entry state "Shown" is the open pose, so a panel shown without a trigger
    // simply appears.
    void useOpenClose(float openSeconds = 0.25f, float closeSeconds = 0.2f, float closedScale = 0.6f,
                      bool hideWhenClosed = false);

    // Fires a trigger: the matching transition starts at once and the pose of
    // its first instant is applied, so the panel never shows a stale frame.
    // A trigger no transition answers is dropped; an inactive panel ignores triggers.
    bool setTrigger(std::string_view trigger);

    const std::string& currentState() const { return current_; }
    // 0..1 through the current clip (1 once it has ended).
    float normalizedTime() const;
    bool isPlaying() const { return playing_; }
    PanelPose pose() const { return pose_; }

    // Game time instead of the unscaled clock.
    void setUsesGameTime(bool on) { gameTime_ = on; }

    Listeners<const std::string&>& onStateFinished() { return onFinished_; }

    // Advances the current clip.
    void step(float dt);
    void update() override;
    void awake() override;
    void onEnable() override;

private:
    struct State {
        std::string name;
        PanelClip clip;
    };
    struct Transition {
        std::string trigger;
        std::string from;
        std::string to;
    };
    const State* find(std::string_view name) const;
    void enter(const State& state);
    void apply(const PanelPose& pose);
    void finish(const PanelClip& clip);
    Panel& panel();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string entry_;
    std::string current_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool gameTime_ = false;
    PanelPose pose_;
    Listeners<const std::string&> onFinished_;
};

}  // namespace platform::ui
