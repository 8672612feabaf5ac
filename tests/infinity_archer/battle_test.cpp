// The infinity archer among the real soldiers content builds from assets/enemies: a soldier's
// blow lowers his health, his arrows kill a soldier, fire arrows set one burning, piercing
// arrows pass through, and a bouncy arrow rebounds off a solid wall.

#include "combat/effect_damage.h"
#include "combat/enemy_controller.h"
#include "combat/enemy_stat.h"
#include "combat/if_player_arrow.h"
#include "combat/object_pooler.h"
#include "combat/scene_tags.h"
#include "content/enemies/enemy_missiles.h"
#include "content/enemies/soldier_templates.h"
#include "content/enemies/soldier_tuning.h"
#include "infinity_world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/storage/asset_folder.h"

namespace infarchertest {
namespace {

class Battle : public InfinityWorld {
protected:
    void SetUp() override {
        InfinityWorld::SetUp();
        // Loading can fail, and the assertion then ends this SetUp with the loader's message
        // before the empty value is used.
        auto tuning = content::loadSoldierTuning(assetPath("enemies").string(), assetPath("combat").string());
        ASSERT_TRUE(tuning.value) << tuning.error;
        soldiers_ = std::make_unique<content::SoldierTemplates>(std::move(*tuning.value));
        field();
        // The tuning was moved into soldiers_ above, so it has to be read back from there and no
        // longer from the local result.
        const content::BattlefieldTuning& f = soldiers_->tuning().field;
        GameObject& ground = engine().createObject("Ground");
        ground.setTag(std::string(combat::scene_tags::Ground));
        ground.setLayer(f.ground);
        // The box is one unit high and placed by its centre, so a centre half a unit below
        // kFeet.y, at -3.5, puts its top exactly at foot height, -3.
        ground.transform().setPosition({0.0f, kFeet.y - 0.5f, 0.0f});
        ground.addComponent<BoxCollider2D>(Vec2{200.0f, 1.0f});
        pooler_ = &engine().createObject("ObjectPooler").addComponent<combat::ObjectPooler>();
        pooler_->pools.push_back({"SwordEnemy", soldiers_->forTag("SwordEnemy"), 2});
        // Enemy arrows share the pool with the archer's own, so flyingArrows() would count one
        // that is out. The tests that count arrows spawn only sword soldiers or nobody.
        pool_->pools.push_back({"EnemyArrow", content::enemyMissileTemplate("EnemyArrow", setup_.projectiles, f), 2});
        archer();
        // This needs the layers held in placed_, so it can only follow archer().
        content::setInfinityArcherCollisions(physics(), f, placed_);
    }

    // A level-1 sword soldier of the infinity run on the ground, `ahead` in front of him.
    combat::EnemyController& sword(float ahead) {
        GameObject* o = pooler_->SpawnFromPool("SwordEnemy", {kFeet.x + ahead, kFeet.y, 0.0f}, {}, true, true, 1, 8.5f);
        EXPECT_NE(o, nullptr);
        // The controller may sit on a child of the spawned object. The tests therefore look up the
        // soldier's stat and effects from the controller's own object, not from the one the pool
        // returned.
        auto* c = o->getComponentInChildren<combat::EnemyController>();
        EXPECT_NE(c, nullptr);
        frame();
        return *c;
    }
    // A level shot straight along the bow at the top speed.
    void shoot() {
        // Attack is called directly, so these tests depend on neither touch input nor the aim. The
        // drag limit times forceShoot is the speed that the longest drag would give.
        fight().Attack(player().aimRules.maxShotDrag * player().forceShoot, fight().IsGotMultipleArrow);
        frame();
    }

    std::unique_ptr<content::SoldierTemplates> soldiers_;
    combat::ObjectPooler* pooler_ = nullptr;
};

TEST_F(Battle, ARealSoldiersBlowLowersHisHealth) {
    const float full = stat().health;
    combat::EnemyController& enemy = sword(5.0f);
    const auto* enemyStat = enemy.gameObject().getComponent<combat::EnemyStat>();
    ASSERT_NE(enemyStat, nullptr);
    int waited = 0;
    // Waits a second at a time, up to twenty, and stops at the first loss of health, so the test
    // does not depend on when the soldier reaches him and strikes.
    for (; waited < 20 && stat().health >= full; ++waited) seconds(1.0f);
    EXPECT_LT(stat().health, full) << "nothing landed in " << waited << " s";
    // The fraction of the damage is dropped, so an attack of 12.7 asks for a loss of at least 12.
    // More is accepted, because a second blow may land within the same second.
    EXPECT_LE(stat().health, full - static_cast<float>(static_cast<int>(enemyStat->attackDamage)));
}

TEST_F(Battle, HisArrowsKillARealSoldier) {
    combat::EnemyController& enemy = sword(9.0f);
    int shots = 0;
    // Twelve shots 0.6 s apart give him at most about seven seconds to kill the soldier, and the
    // loop ends as soon as he is dead.
    for (; shots < 12 && !enemy.IsEnemyDead; ++shots) {
        shoot();
        seconds(0.6f);
    }
    EXPECT_TRUE(enemy.IsEnemyDead) << "alive after " << shots << " shots";
}

TEST_F(Battle, FireArrowsCarryTheirTrailAndSetTheSoldierBurning) {
    // The flag must be set before the shot, because the test reads the powers from the arrow's own
    // record of how it was fired.
    player().IsGotFireSkill = true;
    combat::EnemyController& enemy = sword(9.0f);
    auto* effects = enemy.gameObject().getComponent<combat::EffectDamage>();
    ASSERT_NE(effects, nullptr);
    shoot();
    const auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 1u);
    auto* flight = arrows[0]->gameObject().getComponent<combat::IfPlayerArrow>();
    ASSERT_NE(flight, nullptr);
    EXPECT_TRUE(flight->firedAs().IsGotFireSkill);
    bool trail = false;
    for (Transform* child : arrows[0]->transform().children()) trail = trail || child->gameObject().name() == "trailFire";
    EXPECT_TRUE(trail);
    // The flag is looked at after every frame, up to forty, so the burn is seen as soon as it
    // starts, whatever the exact flight time.
    for (int i = 0; i < 40 && !effects->IsGotArrowFire; ++i) frame();
    EXPECT_TRUE(effects->IsGotArrowFire);
}

TEST_F(Battle, PiercingArrowsPassThroughTheSoldier) {
    fight().IsGotPiercingArrow = true;
    combat::EnemyController& enemy = sword(6.0f);
    enemy.gameObject().getComponent<combat::EnemyStat>()->health = 100000.0f;  // he must stand to be passed
    // His place is noted before the shot, so the last check measures from where he stood even if
    // he moves while the arrow flies.
    const float enemyX = enemy.transform().position().x;
    shoot();
    const auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 1u);
    auto* flight = arrows[0]->gameObject().getComponent<combat::IfPlayerArrow>();
    seconds(0.8f);
    // The three checks only prove a pass together: the arrow touched him, did not count that as
    // its final hit, and ended more than a unit beyond him.
    EXPECT_TRUE(flight->IsHitEnemy);
    EXPECT_FALSE(flight->hasHit) << "it did not stick in him";
    EXPECT_GT(arrows[0]->transform().position().x, enemyX + 1.0f);
}

TEST_F(Battle, TheRevivalShieldStopsAnEnemyArrowThatWouldHaveHurtHim) {
    // The open pass runs first as the control. It shows that this same missile does hurt him,
    // without which unchanged health behind the shield would prove nothing.
    for (bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "open");
        TearDown();
        SetUp();
        // Without gravity the missile flies level. At 15 units a second it covers the six units to
        // him in 0.4 s, well inside the one second waited below.
        physics().setGravity({0.0f, 0.0f});
        if (shielded) {
            player().IsOnTimeReborn = true;
            // The shield is raised by the archer's own update, so he needs a frame before the
            // missile is sent.
            frame();
        }
        const float full = stat().health;
        GameObject* missile = pool_->SpawnFromPool("EnemyArrow", {kFeet.x + 6.0f, kFeet.y + 1.0f, 0.0f}, {0.0f, 0.0f, 180.0f});
        ASSERT_NE(missile, nullptr);
        missile->getComponent<Rigidbody2D>()->setVelocity({-15.0f, 0.0f});
        seconds(1.0f);
        if (shielded) {
            EXPECT_FLOAT_EQ(stat().health, full);
            EXPECT_GT(missile->transform().position().x, kFeet.x + 0.5f) << "it stuck in the shield, short of him";
        } else {
            EXPECT_LT(stat().health, full);
        }
    }
}

TEST_F(Battle, ABouncyArrowReboundsOffASolidWall) {
    const float wallX = kFeet.x + 8.0f;
    GameObject& wall = engine().createObject("Wall");
    wall.transform().setPosition({wallX, 0.0f, 0.0f});
    wall.addComponent<BoxCollider2D>(Vec2{0.5f, 30.0f});
    // Level flight keeps the rebound simple: the arrow meets the upright wall squarely and should
    // come straight back, which is why its nose is expected at 180 degrees.
    physics().setGravity({0.0f, 0.0f});
    shoot();
    const auto arrows = flyingArrows();
    ASSERT_EQ(arrows.size(), 1u);
    Rigidbody2D& arrow = *arrows[0];
    ASSERT_GT(arrow.velocity().x, 0.0f);
    seconds(1.0f);
    EXPECT_LT(arrow.velocity().x, 0.0f) << "it came back";
    EXPECT_LT(arrow.transform().position().x, wallX);
    float nose = arrow.transform().eulerAngles().z;
    // An angle near 180 may be reported as negative. For example -175 becomes 185, which lies
    // within the ten degrees allowed, while the raw value would fail.
    if (nose < 0.0f) nose += 360.0f;
    EXPECT_NEAR(nose, 180.0f, 10.0f) << "its nose turned with its flight";
}

}  // namespace
}  // namespace infarchertest
