#pragma once
// The steps both archers (the campaign's and the infinity run's) are built with, in the order
// they take them: his body on the ground, the figure with its animation driver, the upper body
// with the bow's aim points, the head, body and leg zones enemy missiles probe, and the hit
// particle points on those zones. Each archer adds his own controller, fight and stats between.

#include "content/archer/campaign_archer.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

#include <memory>
#include <string_view>

namespace content {

// A child of `parent` named `name` at the local place `local`.
platform::GameObject& archerChild(platform::Engine& engine, std::string_view name, platform::GameObject& parent,
                                  platform::Vec2 local);

// The archer's root, tagged "Player", with his feet at `feet`: an upright body that does not
// turn and a standing box without friction.
platform::GameObject& archerBody(platform::Engine& engine, std::string_view name, const CampaignArcherTuning& tuning,
                                 platform::Vec3 feet);

// The figure: one skeleton drawn in parts (head, clothes, bow), one animation driver.
struct ArcherFigure {
    platform::GameObject* object = nullptr;
    platform::SkeletonAnimation* animation = nullptr;
    platform::SkeletonRenderer* look = nullptr;
};
ArcherFigure addArcherFigure(platform::Engine& engine, platform::GameObject& archer,
                             const std::shared_ptr<const platform::SkeletonData>& data, float scale);

// The upper body turns about the aiming bone's pivot; the bow's aim points ride on it.
struct ArcherBow {
    platform::GameObject* upperBody = nullptr;
    platform::GameObject* startPoint = nullptr;
    platform::GameObject* endPoint = nullptr;
};
ArcherBow addArcherBow(platform::Engine& engine, platform::GameObject& archer, const ArcherBowPoints& bow,
                       const CampaignArcherTuning& tuning);

// The head, body and leg trigger zones on their layers.
void addArcherZones(platform::Engine& engine, platform::GameObject& archer, const CampaignArcherTuning& tuning);

// The points the hit particles of the head, body and legs play at.
struct ArcherZonePoints {
    platform::GameObject* head = nullptr;
    platform::GameObject* body = nullptr;
    platform::GameObject* legs = nullptr;
};
ArcherZonePoints addArcherZonePoints(platform::Engine& engine, platform::GameObject& archer,
                                     const CampaignArcherTuning& tuning);

}  // namespace content
