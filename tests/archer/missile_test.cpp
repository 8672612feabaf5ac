// Enemy missiles find his head, body and legs with their tip probe, hurt him by the zone
// they find and stick in him.

#include "archer/archer_world.h"
#include "combat/campaign_enemy_arrow.h"
#include "platform/physics/box_collider2d.h"

namespace archertest {
namespace {

class MissileTest : public ArcherWorld {
protected:
    void SetUp() override {
        ArcherWorld::SetUp();
        field();
        archer();
    }
    // An enemy arrow flying left at height y (above his feet), from `away` units off.
    combat::CampaignEnemyArrow& missileAt(float y, float speed = 15.0f, float away = 3.0f) {
        GameObject& o = engine().createObject("EnemyArrowCampaign");
        o.transform().setPosition({kFeet.x + away, kFeet.y + y, 0.0f});
        o.transform().setEulerAngles({0.0f, 0.0f, 180.0f});
        auto& body = o.addComponent<Rigidbody2D>();
        body.setGravityScale(0.0f);
        body.setFixedRotation(true);
        body.setContinuous(true);
        o.addComponent<BoxCollider2D>(Vec2{0.7f, 0.05f});
        GameObject& eye = engine().createObject("eye", &o.transform());
        eye.transform().setLocalPosition({0.4f, 0.0f, 0.0f});
        auto& missile = o.addComponent<combat::CampaignEnemyArrow>();
        missile.vision = 0.08f;
        missile.eye = &eye;
        missile.HeadEnemy = placed_.headLayers;
        missile.BodyEnemy = placed_.bodyLayers;
        missile.LegsEnemy = placed_.legsLayers;
        missile.attackDamage = 8.0f;
        body.setVelocity({-speed, 0.0f});
        return missile;
    }
};

TEST_F(MissileTest, TheZoneHitDecidesTheDamage) {
    struct Case {
        const char* zone;
        float height;
        int least, most;  // damage range of the zone's rolls with a missile of 8
    } cases[] = {
        {"Head", tuning_.head.y, 16, 20},
        {"Body", tuning_.body.y, 8, 16},
        {"Legs", tuning_.legs.y, 8, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        TearDown();
        SetUp();
        combat::CampaignEnemyArrow& missile = missileAt(c.height);
        for (int i = 0; i < 30 && !missile.hasHit; ++i) frame();
        EXPECT_TRUE(missile.hasHit) << "it sticks in him";
        EXPECT_EQ(player().attackPoint, c.zone);
        const float lost = stat().maxHealth - stat().health;
        EXPECT_GE(lost, c.least);
        EXPECT_LE(lost, c.most);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_FLOAT_EQ(stat().maxHealth - stat().health, lost) << "one blow per missile";
    }
}

// A fast bolt crosses the margin of his zones beyond his body in less than a step and is
// stopped by the body in the same step: it still hurts him, where it stuck, once.
TEST_F(MissileTest, AMissileFastEnoughToStickBeforeItsTipWasSeenInAZoneStillHurts) {
    struct Case {
        float speed;  // units per second; a step is 0.02 s
        float away;   // where it starts, so the last look before the body falls at every phase
    } cases[] = {{15.0f, 3.0f}, {25.0f, 3.1f}, {25.0f, 3.3f}, {40.0f, 3.0f}, {40.0f, 3.2f}, {40.0f, 3.4f}, {40.0f, 3.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " u/s from " << c.away);
        TearDown();
        SetUp();
        combat::CampaignEnemyArrow& missile = missileAt(tuning_.body.y, c.speed, c.away);
        for (int i = 0; i < 30 && !missile.hasHit; ++i) frame();
        ASSERT_TRUE(missile.hasHit) << "it sticks in him";
        frame(3);
        EXPECT_EQ(player().attackPoint, "Body");
        const float lost = stat().maxHealth - stat().health;
        EXPECT_GE(lost, 8.0f);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_FLOAT_EQ(stat().maxHealth - stat().health, lost) << "one blow per missile";
    }
}

}  // namespace
}  // namespace archertest
