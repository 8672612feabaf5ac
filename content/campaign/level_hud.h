#pragma once
// The campaign level's screen: the health bar, the head-shot gold counter, the pause button,
// the two special-arrow buttons and the two booster buttons, and the pause, win and lose
// panels and the loading panel over them, built with the UI kit, laid out from the numbers of
// hud.json and wired to the level's controls (CampaignUIController) and the scene loader.

#include "content/campaign/hud_layout.h"
#include "platform/core/engine.h"

namespace campaign {
class CampaignManager;
class CampaignUIController;
}  // namespace campaign
namespace shell {
class LevelLoader;
class Stat;
}  // namespace shell

namespace content {

class UiKit;

struct LevelHud {
    campaign::CampaignUIController* controls = nullptr;
    shell::Stat* healthBar = nullptr;
    shell::LevelLoader* loader = nullptr;
};

LevelHud buildLevelHud(platform::Engine& engine, const UiKit& kit, const HudLayout& layout,
                       campaign::CampaignManager& level);

}  // namespace content
