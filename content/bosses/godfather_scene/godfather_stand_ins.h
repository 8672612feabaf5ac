#pragma once
// What the GodFather showcase stands in for the infinity run's other pieces: an archer figure
// who takes the bosses' rocks and is held by their entrances (he says so over his head), and a
// run controller whose entrance bars close over the field while a boss makes his entrance
// and which counts the fighting enemies.

#include "combat/archer.h"
#include "combat/level_links.h"
#include "content/bosses/boss_stand_ins.h"
#include "infinity/run_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/text_mesh.h"

#include <string>

namespace content {

class ShowcaseArcher : public platform::Component, public combat::InfinityArcher, public HeldArcherStandIn {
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
};

class ShowcaseRun : public platform::Component, public RunStandIn {
public:
    ShowcaseRun() : Component(platform::Tick::None) {}

    // The two black bars over and under the field.
    platform::Ref<platform::GameObject> introBars;

    void awake() override;
    void onDestroy() override;

    int stopPointstt() const override { return 15; }
    int maxWave() const override { return 20; }
    const std::string& nameDungeon() const override { return name_; }
    void StartIntro(float) override;
    void EndIntro() override;

private:
    std::string name_{"Showcase"};
};

}  // namespace content
