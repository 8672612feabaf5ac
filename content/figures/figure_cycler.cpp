/*
 * Turns elapsed time into a step number and shows a new skin, animation and label when that number
 * changes. After start() shows step 0, update() calls show() just on a change, so an animation is
 * not restarted every frame. show() also leaves aiming_ set for update(), which then turns the aim
 * bone between changes.
 */
#include "content/figures/figure_cycler.h"

#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
// Animations that repeat in the game; the others play once and hold their last pose.
bool loops(const std::string& name) { return name == "Idle" || name == "Run" || name == "Win" || name == "Walk"; }
}  // namespace

FigureCycler::FigureCycler(platform::SkeletonAnimation& figure, platform::TextMesh& label, std::vector<std::string> animations,
                           std::vector<std::string> skins, float secondsPerAnimation)
    : Component(platform::Tick::Update),
      figure_(figure),
      label_(label),
      animations_(std::move(animations)),
      skins_(std::move(skins)),
      secondsPerAnimation_(std::max(0.1f, secondsPerAnimation)) {}

void FigureCycler::start() { show(0); }

void FigureCycler::update() {
    elapsed_ += engine().time().deltaTime;
    const auto step = static_cast<std::size_t>(elapsed_ / secondsPerAnimation_);
    if (step != step_) show(step);
    // A figure that aims by hand sweeps its aim up and down while it draws.
    if (aiming_) {
        // Time counts from the start of this step, so the sweep begins at 0 and then swings
        // between -35 and 35.
        const double t = elapsed_ - static_cast<double>(step_) * secondsPerAnimation_;
        figure_.setBoneRotation("aim", static_cast<float>(35.0 * std::sin(t * 2.4)), platform::BoneSpace::Figure);
    }
}

void FigureCycler::show(std::size_t step) {
    step_ = step;
    // The skin moves on after a full round: with 3 animations and 2 skins, steps 0 to 2 use skin
    // 0, steps 3 to 5 skin 1, and step 6 is back at skin 0. The max() avoids dividing by zero
    // without animations.
    const std::string& skin = skins_.empty() ? std::string() : skins_[(step / std::max<std::size_t>(1, animations_.size())) % skins_.size()];
    if (!skin.empty()) {
        figure_.setSkin(skin);
        figure_.setSlotsToSetupPose();
    }
    std::string text = figure_.data().name;
    if (!animations_.empty()) {
        const std::string& animation = animations_[step % animations_.size()];
        figure_.setAnimation(animation, loops(animation));
        text += "\n" + animation;
        aiming_ = animation == "ShootIdle" && figure_.skeleton().findBone("aim") >= 0;
        if (!aiming_) figure_.clearBoneRotation("aim");
    }
    if (!skin.empty() && skin != "default") text += "\n" + skin;
    label_.setText(text);
}

}  // namespace content
