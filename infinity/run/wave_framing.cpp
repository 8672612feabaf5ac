/*
 * Eases the camera towards the framing of the current stop point and keeps the wall's boxes in
 * proportion to the view. start gathers the camera, the follower and the wall's boxes with their
 * laid-out places and sizes, and takes the first framing at once. From then on update moves
 * current_ a share of the way each frame and apply writes it out, always scaling from the stored
 * layout so that repeated changes do not compound.
 */
#include "infinity/run/wave_framing.h"

#include "combat/follow_player_infinity.h"
#include "infinity/run/scene_infinity_manager.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"

#include <algorithm>
#include <cmath>

namespace infinity {

const Framing& WaveFraming::framingOf(int wave) const {
    // The first matching entry wins if a wave is listed twice.
    for (const WaveFramingEntry& entry : waves) {
        if (entry.wave == wave) return entry.framing;
    }
    return usual;
}

void WaveFraming::start() {
    run_ = sceneInfinityManager::Instance();
    camera_ = gameObject().getComponent<platform::Camera>();
    follow_ = gameObject().getComponent<combat::FollowPlayerInfinity>();
    if (platform::GameObject* w = wall.get()) {
        std::vector<platform::BoxCollider2D*> boxes;
        w->getComponentsInChildren<platform::BoxCollider2D>(boxes, true);
        for (platform::BoxCollider2D* box : boxes)
            wallBoxes_.push_back({box, box->transform().localPosition(), box->size()});
    }
    const sceneInfinityManager* run = run_.get();
    current_ = framingOf(run ? run->stopPointstt : 1);
    apply();
}

void WaveFraming::update() {
    const sceneInfinityManager* run = run_.get();
    if (!run) return;
    const Framing& target = framingOf(run->stopPointstt);
    // At rate 1.5 a 0.02 s frame covers 0.03 of what remains; the clamp stops a frame of a second
    // from overshooting.
    const float k = std::clamp(easeRate * engine().time().deltaTime, 0.0f, 1.0f);
    current_.size += (target.size - current_.size) * k;
    current_.aheadX += (target.aheadX - current_.aheadX) * k;
    current_.aboveFeet += (target.aboveFeet - current_.aboveFeet) * k;
    apply();
}

void WaveFraming::apply() {
    if (platform::Camera* camera = camera_.get()) camera->setOrthographicSize(current_.size);
    if (combat::FollowPlayerInfinity* follow = follow_.get()) {
        follow->offsetX = current_.aheadX;
        follow->offsetY = current_.aboveFeet;
    }
    // The wall keeps to the view's edges: its boxes are laid out for the usual framing.
    const float scale = usual.size > 0.0f ? current_.size / usual.size : 1.0f;
    if (std::abs(scale - wallScale_) < 1e-3f) return;
    // Stored only when the boxes really move, so small drifts add up until they pass the
    // threshold.
    wallScale_ = scale;
    for (WallBox& part : wallBoxes_) {
        platform::BoxCollider2D* box = part.box.get();
        if (!box) continue;
        box->transform().setLocalPosition({part.at.x * scale, part.at.y * scale, part.at.z});
        box->setSize(part.size * scale);
    }
}

}  // namespace infinity
