#pragma once
// What a piece of the infinity run shown or tested away from the run (a boss fight, the
// archer) stands in for the run's other pieces, in scenes and tests alike: an archer whom the
// run neither moves, levels nor revives, and whom a boss's entrance holds; run screens that
// show nothing but what a stand-in chooses to; and a run controller that counts the fighting
// enemies and otherwise keeps still. Each stand-in adds the component, the archer's combat
// view and what it shows or records, and claims itself as its scene's instance of these
// interfaces when it wakes.

#include "combat/level_links.h"
#include "infinity/run_links.h"

#include <string_view>

namespace content {

// The archer as the run and the bosses' entrances see him, standing where he is put.
class HeldArcherStandIn : public infinity::InfinityRunArcher {
public:
    // Held by a boss's entrance: he neither walks nor shoots.
    bool intro = false;

    bool IsMoving() const override { return false; }
    void setIsMoving(bool) override {}
    bool IsReborn() const override { return false; }
    bool IsIntro() const override { return intro; }
    void setIsIntro(bool held) override { intro = held; }
    void setBodyKinematic(bool) override {}
    int Exp() const override { return 0; }
    void setExp(int) override {}
    int numberOfLife() const override { return 0; }
    void setNumberOfLife(int) override {}
    int level() const override { return 1; }
    void LevelUp() override {}
    void UpdateUI() override {}
    bool IsGotBouncyArrow() const override { return false; }
    void AcceptAbility(int) override {}
    void AcceptSkillSpin(int) override {}
    void AcceptCurrencySpin(std::string_view, std::string_view) override {}
};

// The run's screens with every screen left shut and no boss bar.
class ScreensStandIn : public infinity::InfinityScreens {
public:
    void ActivateGetSkillsUI(bool) override {}
    void DeactivateGetSkillsUI() override {}
    void UpdateNotifPickedSkill(std::string_view) override {}
    void ActivateSpinUI() override {}
    void DeactivateSpinUI() override {}
    void ActivateRebornUI() override {}
    void DeactivateRebornUI() override {}
    void ActivateLoseGameUI() override {}
    void ActivateFinishGameUI() override {}
    void ActivateShowLowHP() override {}
    void ActivateIntroUI(float) override {}
    void DeactivateIntroUI() override {}
    void ActivateStatsBoss(infinity::BossPanel) override {}
    void DeactivateStatsBoss(infinity::BossPanel) override {}
    shell::Stat* bossStat(infinity::BossPanel) override { return nullptr; }
    void UpdateStatUI(float, float, float, int) override {}
};

// The run controller and its wave counter, which no reborn, stop point or advert concerns.
// Its stop point, waves, name and the entrance bars are the stand-in's own.
class RunStandIn : public infinity::InfinityRun, public combat::InfinityWaves {
public:
    int fighting = 1;

    int timeWasReborn() const override { return 0; }
    void ArrivedAtStopPoint() override {}
    void CheckReborn() override {}
    void UpdateLife() override {}
    void checkBouncyArrow() override {}
    void DestroyAds() override {}

    int enemysFighting() const override { return fighting; }
    void setEnemysFighting(int count) override { fighting = count; }
    bool IsWaveCleared() const override { return fighting <= 0; }
};

}  // namespace content
