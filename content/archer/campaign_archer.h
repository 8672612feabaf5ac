#pragma once
// The campaign archer as a level scene holds him: the figure with its animation driver, the
// upper body that turns to aim with the bow's two aim points on it, his body on the ground,
// the head, body and leg zones enemy missiles probe, the hit particle points and the touch
// area that covers the battlefield. Level content calls placeCampaignArcher once per level.

#include "campaign/cplayer_combat.h"
#include "campaign/cplayer_controller.h"
#include "campaign/cplayer_move.h"
#include "campaign/cplayer_stat.h"
#include "campaign/hunt_space.h"
#include "content/archer/campaign_archer_tuning.h"
#include "economy/archer_skins.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/engine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace content {

struct PlacedCampaignArcher {
    platform::GameObject* archer = nullptr;  // tagged "Player"
    campaign::CPlayerController* controller = nullptr;
    campaign::CPlayerCombat* combat = nullptr;
    campaign::CPlayerStat* stat = nullptr;
    campaign::CplayerMove* move = nullptr;
    platform::GameObject* huntSpaceObject = nullptr;
    campaign::HuntSpace* huntSpace = nullptr;
    // The layer sets enemy missiles probe for his head, body and legs, and the layer of the
    // body that stands on the ground and stops missiles.
    std::uint32_t headLayers = 0;
    std::uint32_t bodyLayers = 0;
    std::uint32_t legsLayers = 0;
    int playerLayer = 0;
    std::string error;  // why nothing was placed
    explicit operator bool() const { return archer != nullptr; }
};

// Places the archer with his feet at `feet` (facing right, standing still until the level
// sets him walking) and his touch area around him. The health bar, the arrow pool, the
// camera shake and the pop-up templates are the level's own; he finds them when the scene
// starts. The scene needs a physics world; the touch area's layer is set to touch nothing.
// When his scene starts he dresses in what ItemsManager says he wears, through the skin tables.
PlacedCampaignArcher placeCampaignArcher(platform::Engine& engine, const CampaignArcherTuning& tuning,
                                         const economy::ArcherSkins& skins, platform::Vec3 feet);
// The same with the shipped skin tables (a bad file leaves him in the figure's own look).
PlacedCampaignArcher placeCampaignArcher(platform::Engine& engine, const CampaignArcherTuning& tuning, platform::Vec3 feet);
// The same with the shipped tuning file; a bad file places nothing and says why in `error`.
PlacedCampaignArcher placeCampaignArcher(platform::Engine& engine, platform::Vec3 feet);

// His figure from the engine's figure library; null (and logged) when its file is missing or bad.
std::shared_ptr<const platform::SkeletonData> campaignArcherFigure(platform::Engine& engine,
                                                                   const CampaignArcherTuning& tuning);

// Where the bow sits when he aims: the aiming bone's pivot in the figure, and the nock (where
// the drawn arrow lies) in the aiming bone's own frame, both from the drawn pose.
struct ArcherBowPoints {
    platform::Vec2 aimPivot{0.0f, 1.45f};
    platform::Vec2 nock{0.3f, 0.0f};
};
ArcherBowPoints archerBowPoints(const std::shared_ptr<const platform::SkeletonData>& figure, const std::string& aimBone);

// The aim dot: a small disc tagged "Point" drawn over the battle.
platform::Template aimDotTemplate(const CampaignArcherTuning& tuning);
// The hit particle shown where an enemy strikes him.
platform::Template archerHitParticleTemplate(const CampaignArcherTuning& tuning);

}  // namespace content
