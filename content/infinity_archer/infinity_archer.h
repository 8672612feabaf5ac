#pragma once
// The infinity archer as the run's scene holds him: the campaign archer's figure, zones and
// bow points, dressed from the skin tables, with the infinity controller, combat and stats,
// his particle points (heal glow, walking dust, hit markers), dizziness, the revival shield,
// the wheel's prize label, his touch area, and his three arrow kinds ("Arrow", "ArrowUp",
// "ArrowDown") in the scene's arrow pool. The scene calls addInfinityArcher once.

#include "combat/combat_tuning.h"
#include "content/archer/campaign_archer_tuning.h"
#include "content/archer/campaign_arrow.h"
#include "content/enemies/soldier_tuning.h"
#include "content/infinity_archer/infinity_archer_tuning.h"
#include "economy/archer_skins.h"
#include "platform/core/engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace combat {
class ArrowPooler;
class ParticlePlayerController;
}  // namespace combat
namespace platform {
class PhysicsWorld;
}
namespace infinity {
class HuntSpaceInfinity;
class PlayerInfinityCombat;
class PlayerInfinityController;
class PlayerInfinityStat;
}  // namespace infinity

namespace content {

// Everything he is made from, read and checked before anything is built.
struct InfinityArcherSetup {
    InfinityArcherTuning tuning;
    CampaignArcherTuning build;  // figure, zones, layers, touch area, dots and arrow shape
    std::optional<economy::ArcherSkins> skins;  // none: he keeps the figure's own look
    combat::ProjectileTuning projectiles;
    std::vector<combat::PoolEntry> arrowPools;  // the infinity arrow pool list (sizes by tag)
    CampaignArrowLayers arrowLayers;            // what his arrows' tips look for
};

// The shipped files (his tuning, the campaign archer's build, the skin tables, the combat and
// enemy files for the target layers); none, with the reason in `error`, when one is bad.
std::optional<InfinityArcherSetup> shippedInfinityArcherSetup(std::string& error);

struct PlacedInfinityArcher {
    platform::GameObject* archer = nullptr;  // tagged "Player"
    infinity::PlayerInfinityController* controller = nullptr;
    infinity::PlayerInfinityCombat* combat = nullptr;
    infinity::PlayerInfinityStat* stat = nullptr;  // its Heal and ExpStat bars are the screen's to set
    combat::ParticlePlayerController* particles = nullptr;
    platform::GameObject* upperBody = nullptr;
    platform::GameObject* huntSpaceObject = nullptr;
    infinity::HuntSpaceInfinity* huntSpace = nullptr;
    std::uint32_t headLayers = 0;
    std::uint32_t bodyLayers = 0;
    std::uint32_t legsLayers = 0;
    int playerLayer = 0;
    int arrowLayer = 0;
    std::string error;  // why nothing was placed
    explicit operator bool() const { return archer != nullptr; }
};

// Places him with his feet at `feet`, facing right and standing still until the run sets him
// walking, his touch area over the view, and puts his arrows into `arrows` (when given). The
// scene needs a physics world; the camera, the camera shake, the pop-up templates and the
// bars are the scene's own, found when the scene starts.
PlacedInfinityArcher addInfinityArcher(platform::Engine& engine, const InfinityArcherSetup& setup,
                                       combat::ArrowPooler* arrows, platform::Vec3 feet);
// The same from the shipped files; a bad file places nothing and says why in `error`.
PlacedInfinityArcher addInfinityArcher(platform::Engine& engine, combat::ArrowPooler* arrows, platform::Vec3 feet);

// Who passes through whom for him and his arrows: the soldiers' rules, his body kept off the
// soldiers' bodies, and arrows that find a soldier by his zones and pass each other by.
void setInfinityArcherCollisions(platform::PhysicsWorld& physics, const BattlefieldTuning& field,
                                 const PlacedInfinityArcher& archer);

// His arrow (one template serves all three pool tags), bouncing off what is solid and not
// something it sticks in.
platform::Template infinityArrowTemplate(const InfinityArcherSetup& setup);
// The wheel's prize label.
platform::Template skillSpinBoxTemplate(const InfinityArcherTuning& tuning);

}  // namespace content
