#pragma once
// The stand-ins of the bosses' drill scenes: an archer who keeps shooting real arrows at the
// boss (and is held while a boss's entrance holds him), and the run's screens and controller
// reduced to what a boss fight shows: the entrance bars with their camera shakes, the boss
// health bar, and the counter his death lowers. The drill has no waves, rewards or menus.

#include "combat/archer.h"
#include "combat/level_links.h"
#include "combat/object_pooler.h"
#include "content/bosses/boss_stand_ins.h"
#include "infinity/run_links.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/ui/widgets.h"
#include "shell/stat.h"

#include <string>
#include <vector>

namespace content {

class DrillArcher : public platform::Component, public combat::InfinityArcher, public HeldArcherStandIn {
public:
    DrillArcher() : platform::Component(platform::Tick::Update) {}

    // The bow: where the arrow leaves (from the feet), its speed, damage and pace.
    platform::Vec2 bowAt{0.45f, 1.35f};
    float arrowSpeed = 16.0f;
    float damage = 40.0f;
    float secondsBetweenShots = 0.8f;
    // The boss he aims at, and the height on him he aims for (from the boss's feet).
    platform::Ref<platform::GameObject> target;
    float aimHeight = 1.5f;
    float headHeight = 2.5f;
    // The figure's animated parts, told to shoot as each arrow leaves.
    std::vector<platform::Ref<platform::GameObject>> figureParts;
    int hitsTaken = 0;
    int damageTaken = 0;

    void awake() override;
    void onDestroy() override;
    void update() override;

    // combat::InfinityArcher
    platform::Vec3 archerPosition() const override { return transform().position(); }
    bool IsDie() const override { return false; }
    void setAttackPoint(std::string_view zone) override { zone_ = zone; }
    void TakeDamage(int amount, bool IsHeadShot, bool IsCriticalHit) override;
    combat::ArrowSkills arrowSkills() const override { return {}; }
    float attackDamage() const override { return damage; }
    float headShotDamage() const override { return damage * 2.0f; }
    float critChance() const override { return 10.0f; }
    float critDamage() const override { return damage * 1.5f; }
    void RegenHP() override {}

private:
    void shoot(platform::GameObject& boss);
    void playOnFigure(std::string_view state);

    float untilShot_ = 0.0f;
    int shots_ = 0;
    std::string zone_;
};

class DrillScreens : public platform::Component, public ScreensStandIn, public RunStandIn {
public:
    DrillScreens() : platform::Component(platform::Tick::Update) {}

    std::vector<platform::Ref<platform::GameObject>> introBars;
    platform::Ref<platform::GameObject> bossPanel;
    platform::Ref<shell::Stat> bossBar;
    std::string name = "Boss drill";

    void awake() override;
    void onDestroy() override;
    void update() override;

    // infinity::InfinityScreens
    void ActivateIntroUI(float timeBetweenDropCamera) override;
    void DeactivateIntroUI() override;
    void ActivateStatsBoss(infinity::BossPanel panel) override;
    void DeactivateStatsBoss(infinity::BossPanel panel) override;
    shell::Stat* bossStat(infinity::BossPanel) override { return bossBar.get(); }

    // infinity::InfinityRun
    int stopPointstt() const override { return 1; }
    int maxWave() const override { return 1; }
    const std::string& nameDungeon() const override { return name; }
    void StartIntro(float timeBetweenIntro) override { ActivateIntroUI(timeBetweenIntro); }
    void EndIntro() override { DeactivateIntroUI(); }

private:
    bool intro_ = false;
    float shakeEvery_ = 0.0f;
    float untilShake_ = 0.0f;
};

// Brings the boss in at the first frame, once the stand-ins are the scene's instances (as the
// run's wave does): spawned from the enemy pool, his health bar shown and handed to him.
class DrillEntrance : public platform::Component {
public:
    DrillEntrance() : platform::Component(platform::Tick::Update) {}

    platform::Ref<combat::ObjectPooler> pool;
    std::string tag;
    platform::Vec2 at;
    int level = 1;
    float forceAttack = 0.0f;
    infinity::BossPanel panel = infinity::BossPanel::Viking;
    platform::Ref<DrillArcher> archer;
    platform::Ref<DrillScreens> screens;

    void update() override;

private:
    bool done_ = false;
};

}  // namespace content
