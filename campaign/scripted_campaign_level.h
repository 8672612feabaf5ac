#pragma once
// The wave script every campaign level plays: the waves come from the level's file (handed
// over in `script` when the level is built), wave W of the script at the W-th stop point.
// A stop point past the script's last wave gets the base sequence and spawns nothing.

#include "campaign/enemy_campaign_manager.h"
#include "campaign/level_script.h"

namespace campaign {

class ScriptedCampaignLevel : public EnemyCampaignManager {
public:
    // Designer value: what the level sends, wave by wave.
    LevelScript script;

    const LevelScript* levelScript() const override { return &script; }

    platform::Sequence CreateWave1IE(float time) override;
    platform::Sequence CreateWave2IE(float time) override;
    platform::Sequence CreateWave3IE(float time) override;
    platform::Sequence CreateWave4IE(float time) override;
    platform::Sequence CreateWave5IE(float time) override;

protected:
    ScriptedCampaignLevel() = default;

private:
    bool scripts(int wave) const { return wave >= 1 && wave <= static_cast<int>(script.waves.size()); }
    platform::Sequence playWave(float time, int wave);
};

}  // namespace campaign
