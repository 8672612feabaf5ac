#pragma once
// What the GodFather showcase stands in for the infinity run's other pieces: an archer figure
// who takes the bosses' rocks and is held by their entrances (he says so over his head), and a
// run controller whose entrance bars close over the field while a boss makes his entrance
// and which counts the fighting enemies.

#include "combat/archer.h"
#include "combat/level_links.h"
#include "infinity/run_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/text_mesh.h"

#include <string>

namespace content {

class ShowcaseArcher : public platform::Component, public combat::InfinityArcher, public infinity::InfinityRunArcher {
public:
    ShowcaseArcher() : Component(platform::Tick::Update) {}

    platform::Ref<platform::TextMesh> label;
    int hitsTaken = 0;

    void awake() override;
    void onDestroy() override;
    void update() override;

    platform::Vec3 archerPosition() const override { return transform().position(); }
    bool IsDie() const override { return false; }
    void setAttackPoint(std::string_view) override {}
    void TakeDamage(int, bool, bool) override { ++hitsTaken; }
    combat::ArrowSkills arrowSkills() const override { return {}; }
    float attackDamage() const override { return 0.0f; }
    float headShotDamage() const override { return 0.0f; }
    float critChance() const override { return 0.0f; }
    float critDamage() const override { return 0.0f; }
    void RegenHP() override {}

    bool IsMoving() const override { return false; }
    void setIsMoving(bool) override {}
    bool IsReborn() const override { return false; }
    bool IsIntro() const override { return intro_; }
    void setIsIntro(bool intro) override { intro_ = intro; }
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

private:
    bool intro_ = false;
};

class ShowcaseRun : public platform::Component, public infinity::InfinityRun, public combat::InfinityWaves {
public:
    ShowcaseRun() : Component(platform::Tick::None) {}

    // The two black bars over and under the field.
    platform::Ref<platform::GameObject> introBars;
    int fighting = 1;

    void awake() override;
    void onDestroy() override;

    int stopPointstt() const override { return 15; }
    int maxWave() const override { return 20; }
    int timeWasReborn() const override { return 0; }
    const std::string& nameDungeon() const override { return name_; }
    void ArrivedAtStopPoint() override {}
    void StartIntro(float) override;
    void EndIntro() override;
    void CheckReborn() override {}
    void UpdateLife() override {}
    void checkBouncyArrow() override {}
    void DestroyAds() override {}
    int enemysFighting() const override { return fighting; }
    void setEnemysFighting(int count) override { fighting = count; }
    bool IsWaveCleared() const override { return fighting <= 0; }

private:
    std::string name_{"Showcase"};
};

}  // namespace content
