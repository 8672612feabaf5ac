#pragma once
// Level 1: two waves of bowmen, all of enemy level 1.

#include "campaign/enemy_campaign_manager.h"

namespace campaign {

class EnemyLevel_1 : public EnemyCampaignManager {
public:
    // What the level sends, wave by wave (also what its layout's spawn points must cover).
    static const LevelScript& script();
    const LevelScript* levelScript() const override { return &script(); }

    platform::Sequence CreateWave1IE(float time) override;
    platform::Sequence CreateWave2IE(float time) override;
};

}  // namespace campaign
