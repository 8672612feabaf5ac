#pragma once
// The level controllers as the battle sees them: the wave counter a death lowers and whether
// the current wave is still on. The campaign level controller implements CampaignWaves, the
// infinity run controller InfinityWaves; each publishes itself as its scene's instance of the
// interface when it wakes (a single instance with publishAs, any other component with
// claimSceneInstance and releaseSceneInstance). Every enemy death lowers the counter of its
// own mode by one, in the frame of the killing hit; a head-shot coin waits until the wave is
// over.

namespace combat {

class CampaignWaves {
public:
    virtual ~CampaignWaves() = default;
    // Enemies of the current wave still fighting (enemyFighting).
    virtual int enemyFighting() const = 0;
    virtual void setEnemyFighting(int count) = 0;
    // A head-shot coin adds its gold to the level's head-shot count.
    virtual void UpdateCoinHeadShot(int coin) = 0;
};

class InfinityWaves {
public:
    virtual ~InfinityWaves() = default;
    virtual int enemysFighting() const = 0;
    virtual void setEnemysFighting(int count) = 0;
    virtual bool IsWaveCleared() const = 0;
};

}  // namespace combat
