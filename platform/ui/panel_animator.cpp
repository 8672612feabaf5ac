/*
 * Plays scale and alpha clips on a panel, one named state at a time. setTrigger() finds a
 * transition, enter() resets the clock and applies the first pose, update() drives step() while
 * playing_ is set, and finish() ends the clip and tells listeners. The current state is kept by
 * name and looked up in states_ on each step, so adding states, which can move the vector's
 * storage, does not break a clip in progress.
 */
#include "platform/ui/panel_animator.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/panel.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Both Back curves leave 0..1 between their ends: at t = 0.5 OutBack gives about 1.088 and InBack
// about -0.088.
float ease(Ease curve, float t) {
    t = clamp01(t);
    constexpr float back = 1.70158f;
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::InBack: return (back + 1.0f) * t * t * t - back * t * t;
    }
    return t;
}

void PanelAnimator::addState(std::string name, PanelClip clip) {
    for (State& s : states_) {
        if (s.name == name) {
            s.clip = clip;
            return;
        }
    }
    states_.push_back({std::move(name), clip});
}

void PanelAnimator::addTransition(std::string trigger, std::string to, std::string from) {
    transitions_.push_back({std::move(trigger), std::move(from), std::move(to)});
}

void PanelAnimator::setEntryState(std::string name) { entry_ = std::move(name); }

void PanelAnimator::useOpenClose(float openSeconds, float closeSeconds, float closedScale, bool hideWhenClosed) {
    const PanelPose shown{{1.0f, 1.0f}, 1.0f};
    const PanelPose hidden{{closedScale, closedScale}, 0.0f};
    addState("Shown", PanelClip{shown, shown, 0.0f, Ease::Linear, true, false});
    addState("Open", PanelClip{hidden, shown, openSeconds, Ease::OutBack, true, false});
    addState("Close", PanelClip{shown, hidden, closeSeconds, Ease::InCubic, false, hideWhenClosed});
    addTransition("Open", "Open");
    addTransition("Close", "Close");
    setEntryState("Shown");
    // If the animator is already enabled, onEnable() may have run before these states existed, so
    // the entry state is entered here.
    if (isActiveAndEnabled()) {
        if (const State* s = find("Shown")) enter(*s);
    }
}

const PanelAnimator::State* PanelAnimator::find(std::string_view name) const {
    for (const State& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

Panel& PanelAnimator::panel() {
    if (Panel* p = gameObject().getComponent<Panel>()) return *p;
    return gameObject().addComponent<Panel>();
}

void PanelAnimator::apply(const PanelPose& pose) {
    pose_ = pose;
    const Vec3 s = transform().localScale();
    transform().setLocalScale({pose.scale.x, pose.scale.y, s.z});
    panel().setAlpha(pose.alpha);
}

void PanelAnimator::enter(const State& state) {
    current_ = state.name;
    elapsed_ = 0.0f;
    playing_ = state.clip.duration > 0.0f;
    Panel& p = panel();
    p.setInteractable(state.clip.interactive);
    // Close ends at alpha 0 and so lets the pointer through from its first frame; a
    // non-interactive state that ends visible still blocks it.
    p.setBlocksRaycasts(state.clip.interactive || state.clip.to.alpha > 0.0f);
    if (playing_) {
        apply(state.clip.from);
    } else {
        apply(state.clip.to);
        if (state.clip.hideAtEnd) finish(state.clip);
    }
}

// Transitions are tried in the order they were added and the first that fits wins; one whose
// target state does not exist is passed over so a later one can answer.
bool PanelAnimator::setTrigger(std::string_view trigger) {
    if (!isActiveAndEnabled()) return false;
    for (const Transition& t : transitions_) {
        if (t.trigger != trigger || (!t.from.empty() && t.from != current_)) continue;
        const State* target = find(t.to);
        if (!target) continue;
        enter(*target);
        return true;
    }
    return false;
}

float PanelAnimator::normalizedTime() const {
    const State* s = find(current_);
    if (!s || s->clip.duration <= 0.0f) return 1.0f;
    return clamp01(elapsed_ / s->clip.duration);
}

void PanelAnimator::step(float dt) {
    const State* s = find(current_);
    if (!s) return;
    const PanelClip& clip = s->clip;
    // Capping at the duration makes t exactly 1 on the last step, which ends the clip; a negative
    // dt counts as zero.
    if (playing_) elapsed_ = std::min(clip.duration, elapsed_ + std::max(0.0f, dt));
    const float t = clip.duration > 0.0f ? elapsed_ / clip.duration : 1.0f;
    const float k = ease(clip.curve, t);
    PanelPose pose;
    pose.scale = Vec2::lerp(clip.from.scale, clip.to.scale, k);
    // An overshooting curve may swell the scale, but alpha follows time evenly.
    const bool overshoots = clip.curve == Ease::OutBack || clip.curve == Ease::InBack;
    pose.alpha = clamp01(lerp(clip.from.alpha, clip.to.alpha, overshoots ? t : k));
    apply(pose);
    if (playing_ && t >= 1.0f) finish(clip);
}

// playing_ is cleared first so a listener may start another clip without having it stopped here.
// The name is copied because such a listener changes current_ while others still have to receive
// the finished one. clip may refer into states_, so it is read before listeners run.
void PanelAnimator::finish(const PanelClip& clip) {
    playing_ = false;
    const std::string finished = current_;
    if (clip.hideAtEnd) gameObject().setActive(false);
    onFinished_.invoke(finished);
}

void PanelAnimator::update() {
    if (!playing_) return;
    const Time& t = engine().time();
    step(gameTime_ ? t.deltaTime : t.unscaledDeltaTime);
}

void PanelAnimator::awake() { panel(); }

// Switching the object on restarts the entry state, so a panel hidden by Close comes back in its
// entry pose unless a trigger follows.
void PanelAnimator::onEnable() {
    if (const State* s = find(entry_)) enter(*s);
}

}  // namespace platform::ui
