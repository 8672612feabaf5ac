// Fire, poison and ice on an enemy: ticks at once and then at their interval, a new hit
// refreshing the damage but not the length, the burn-out kill, the poison cloud's burst,
// freezing, and no more harm once the enemy's death has been counted.

#include "combat_world.h"

#include "combat/particle_poison_controller.h"
#include "combat/poison_point_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_data.h"
#include "platform/physics/collision2d.h"

namespace combattest {
namespace {

// One enemy with 1000 health, so that the usual ticks of 3 never come near killing it. Tests that
// need a death lower the health themselves.
class Effects : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        // The manager supplies the pop-up template, so it has to exist before the first tick shows
        // its damage.
        gameManager();
        archer = &campaignArcher();
        level = &campaignLevel(1);
        target = enemy({0, 0}, false, 1, 1000.0f);
        frame();  // scene start: the effects are armed
    }
    // Pop-ups on the enemy right now, by text.
    std::vector<std::string> popups() {
        std::vector<std::string> texts;
        for (PopUpDamage* popup : live<PopUpDamage>()) {
            // Pop-ups hang under the enemy they belong to, so the parent check keeps out those of
            // other enemies.
            if (popup->transform().parent() == &target.object->transform()) texts.push_back(popup->textMesh->text());
        }
        return texts;
    }
    float health() const { return target.stat->health; }

    TestCampaignArcher* archer = nullptr;
    TestCampaignLevel* level = nullptr;
    Enemy target;
};

TEST_F(Effects, FireTicksAtOnceThenEveryHalfSecondUntilTheBurnEnds) {
    // The flag and the damage together are all that an arrow hands over, so setting them stands
    // for a fire hit without any arrow in flight.
    target.effects->IsGotArrowFire = true;
    target.effects->damageGet = 30;
    std::vector<double> tickTimes;
    float last = health();
    // 150 frames are 3 s, a second longer than the burn, so a tick too many would be caught.
    for (int i = 0; i < 150; ++i) {
        frame();
        if (health() != last) {
            // Ten percent of the 30 damage.
            EXPECT_FLOAT_EQ(last - health(), 3.0f);
            tickTimes.push_back(engine().time().time);
            last = health();
        }
    }
    // At once, then 0.5, 1, 1.5 and 2 s later: the last tick falls in the burn's final frame.
    ASSERT_EQ(tickTimes.size(), 5u);
    // SetUp has already used one frame of 0.02 s, so the burn's first frame ends at 0.04.
    EXPECT_NEAR(tickTimes[0], 0.04, 1e-6);  // the first frame of the burn
    // Ticks can only fall on whole frames, so the gap may be off by one frame of 0.02 s; the
    // tolerance is just above that.
    for (std::size_t i = 1; i < tickTimes.size(); ++i) EXPECT_NEAR(tickTimes[i] - tickTimes[i - 1], 0.5, 0.021);
    EXPECT_FALSE(target.effects->IsGotArrowFire);
    // One clone serves the whole burn; five ticks do not make five flames.
    EXPECT_EQ(countMarkers("flames"), 1);
}

TEST_F(Effects, EveryTickShowsItsDamageAsAPlainPopup) {
    target.effects->IsGotArrowFire = true;
    target.effects->damageGet = 30;
    frame();
    const auto texts = popups();
    ASSERT_EQ(texts.size(), 1u);
    // Ten percent of 30, written as a whole number.
    EXPECT_EQ(texts[0], "3");
    const PopUpDamage* popup = live<PopUpDamage>().front();
    EXPECT_FALSE(popup->HeadShot->activeSelf());
    EXPECT_FALSE(popup->critDamge->activeSelf());
}

TEST_F(Effects, ASecondFireHitChangesTheTickButDoesNotLengthenTheBurn) {
    target.effects->IsGotArrowFire = true;
    target.effects->damageGet = 30;
    // 0.6 s in, the first two ticks are over and three are still to come.
    frame(30);
    target.effects->IsGotArrowFire = true;  // the next arrow's hit
    target.effects->damageGet = 50;
    const float before = health();
    int frames = 0;
    while (target.effects->IsGotArrowFire && frames < 500) {
        frame();
        ++frames;
    }
    // With the 30 frames before, that makes 101, one more than the 100 frames in 2 s. A restarted
    // burn would have lasted about 100 frames from here.
    EXPECT_EQ(frames, 71);  // 2 s in all, counted from the first hit
    // The three ticks left each take ten percent of the new 50, so 15 in all.
    EXPECT_FLOAT_EQ(before - health(), 3 * 5.0f);
}

TEST_F(Effects, AFireTickThatKillsBurnsTheEnemyOutAndIsCountedOnce) {
    // Less than one tick of 3, so the first frame of the burn kills.
    target.stat->health = 2.0f;
    target.controller->attackPoint = "Body";
    target.effects->IsGotArrowFire = true;
    target.effects->damageGet = 30;
    frame();
    EXPECT_TRUE(target.combat->IsenemyDead);
    EXPECT_EQ(level->fighting, 0);
    // No death animation: the state stays as it was.
    EXPECT_EQ(target.controller->currentState, "Idle");
    EXPECT_TRUE(target.controller->rb->isKinematic());
    // The burn goes on counting but harms and shows nothing more.
    const float dead = health();
    // 60 frames are 1.2 s: long enough for two more tick times and for the 1 s between death and
    // removal.
    frame(60);
    EXPECT_EQ(health(), dead);
    EXPECT_EQ(level->fighting, 0);
    EXPECT_EQ(countMarkers("burnOut"), 1);
    // The enemy is switched off and not destroyed, which is why its object can still be read here.
    EXPECT_FALSE(target.object->activeSelf());
}

TEST_F(Effects, PoisonBringingHealthBelowZeroBurstsTheCloudButLeavesTheEnemyStanding) {
    // The cloud template is in place before the poison flag is set, because the first poisoned
    // frame already needs it. The drop inside gets its body and collider ahead of its controller.
    target.effects->particlePoisonOnEnemy = [](GameObject& o) {
        o.setName("cloud");
        auto& cloud = o.addComponent<ParticlePoisonController>();
        cloud.timeDestroySet = 5.0f;
        cloud.particlePoisonAfter = markerTemplate("burst");
        cloud.particlePointPoison = [](GameObject& drop) {
            drop.setName("drop");
            drop.addComponent<Rigidbody2D>().setGravityScale(0.0f);
            drop.addComponent<CircleCollider2D>(0.1f);
            drop.addComponent<PoisonPointController>();
        };
    };
    target.stat->health = 2.0f;
    target.effects->IsGotArrowPoison = true;
    target.effects->damageGet = 30;
    frame();
    // 2 health minus a tick of 3. Health is not held at zero.
    EXPECT_FLOAT_EQ(health(), -1.0f);
    frame(2);
    EXPECT_EQ(countMarkers("burst"), 1);
    const auto drops = live<PoisonPointController>();
    ASSERT_EQ(drops.size(), 3u);
    // Each drop carries the full damage of the arrow, not the 3 of a tick.
    for (const auto* drop : drops) EXPECT_EQ(drop->damageGet, 30);
    // Pushed up: one straight, one to each side.
    frame();
    std::vector<float> sideways;
    for (const auto* drop : drops) {
        const Vec2 v = drop->gameObject().getComponent<Rigidbody2D>()->velocity();
        EXPECT_GT(v.y, 0.0f);
        sideways.push_back(v.x);
    }
    // The order in which drops are listed does not matter: once sorted, the first goes left, the
    // middle one straight up and the last right.
    std::sort(sideways.begin(), sideways.end());
    EXPECT_LT(sideways[0], 0.0f);
    EXPECT_NEAR(sideways[1], 0.0f, 1e-4f);
    EXPECT_GT(sideways[2], 0.0f);
    EXPECT_EQ(engine().find("cloud"), nullptr);
    // Poison never kills by itself.
    EXPECT_FALSE(target.combat->IsenemyDead);
    EXPECT_FALSE(target.controller->IsEnemyDead);
    // The next hit of any kind does.
    target.controller->attackPoint = "Body";
    // Health is already at -1, so a single point is enough: death is decided when a hit is taken,
    // not when poison ticks.
    target.combat->TakeDamage(1, false, false);
    EXPECT_TRUE(target.combat->IsenemyDead);
}

TEST_F(Effects, APoisonDropPoisonsALivingEnemyAsAHeadHitAndSparesADeadOne) {
    for (bool alive : {true, false}) {
        // A new enemy for each case, placed eight units from the fixture's own so the two stay
        // apart.
        Enemy other = enemy({8, 0}, false, 1, 1000.0f);
        frame();
        if (!alive) other.controller->IsEnemyDead = true;
        GameObject& o = engine().createObject("drop");
        auto& drop = o.addComponent<PoisonPointController>();
        drop.damageGet = 12;
        // The contact is made by hand and passed straight to the drop, so the test depends neither
        // on physics nor on the drop's harmless first half second.
        Collision2D contact;
        contact.gameObject = other.object;
        drop.onCollisionEnter(contact);
        EXPECT_EQ(other.effects->IsGotArrowPoison, alive);
        EXPECT_EQ(other.combat->hits.size(), alive ? 1u : 0u);
        if (alive) {
            // The zone says "Head" but the head-shot flag is false, so the hit lands on the head
            // without counting as a head shot.
            EXPECT_EQ(other.combat->hits[0], (Hit{12, false, false, "Head"}));
        }
        // The drop is used up either way, even when the enemy it touched was dead.
        frame();
        EXPECT_EQ(engine().find("drop"), nullptr);
    }
}

TEST_F(Effects, APoisonDropIsHarmlessForItsFirstHalfSecondAndVanishesOnTheGround) {
    GameObject& o = engine().createObject("drop");
    auto& collider = o.addComponent<CircleCollider2D>(0.1f);
    o.addComponent<PoisonPointController>();
    frame();
    EXPECT_FALSE(collider.enabled());
    // 25 frames of 0.02 s are the half second.
    frame(25);
    EXPECT_TRUE(collider.enabled());
    GameObject& ground = engine().createObject("ground");
    // The object has nothing but this tag, so the tag alone makes it ground for the drop.
    ground.setTag("Ground");
    Collision2D contact;
    contact.gameObject = &ground;
    o.getComponent<PoisonPointController>()->onCollisionEnter(contact);
    frame();
    EXPECT_EQ(engine().find("drop"), nullptr);
}

TEST_F(Effects, IceFreezesForItsTimeStopsTheFiguresAndBreaksOffAnAttack) {
    // One animated body part.
    auto data = std::make_shared<SkeletonData>();
    GameObject& part = engine().createObject("part", &target.object->transform());
    auto& figure = part.addComponent<SkeletonAnimation>(data);
    target.controller->arrEnemyPart.emplace_back(&part);
    // Puts the enemy in the middle of an attack, with a wait of 0.1 s that differs from the set
    // 0.5 s, so each reset below is a visible change.
    target.controller->IsAttacking = true;
    target.controller->IsDealDamage = true;
    target.controller->timeWaitAttack = 0.1f;
    target.controller->WasRandomZ = true;
    target.effects->IsGotArrowIce = true;
    frame();
    EXPECT_EQ(figure.timeScale(), 0.0f);
    EXPECT_FALSE(target.controller->IsAttacking);
    EXPECT_FALSE(target.controller->IsDealDamage);
    EXPECT_EQ(target.controller->timeWaitAttack, target.controller->timeWaitAttackSet);
    EXPECT_TRUE(target.controller->IsNewAttacking);
    EXPECT_FALSE(target.controller->WasRandomZ);
    EXPECT_TRUE(target.controller->isFrozen());
    EXPECT_EQ(countMarkers("ice"), 1);
    // Starts at one because the frame that froze the enemy has already run.
    int frames = 1;
    while (target.effects->IsGotArrowIce && frames < 1000) {
        frame();
        ++frames;
    }
    // 2.75 s do not divide evenly into 0.02 s frames: 137 frames give 2.74 s, so the 138th is the
    // one that ends it.
    EXPECT_EQ(frames, 138);  // 2.75 s
    EXPECT_EQ(figure.timeScale(), 1.0f);
}

TEST_F(Effects, AFrozenEnemyNeitherStaggersNorAttacks) {
    // The stagger is requested together with the ice, so the freeze has to win from the very first
    // frame.
    target.controller->IsKnockBack = true;
    target.effects->IsGotArrowIce = true;
    frame(5);
    EXPECT_NE(target.controller->currentState, "KnockBack");
    // The request is still waiting after five frames: ice holds the stagger back and does not
    // cancel it.
    EXPECT_TRUE(target.controller->IsKnockBack);
}

TEST_F(Effects, TheThreeEffectsRunSideBySide) {
    target.effects->IsGotArrowFire = true;
    target.effects->IsGotArrowPoison = true;
    target.effects->IsGotArrowIce = true;
    // Fire and poison share this one damage value, so both tick from the same 30.
    target.effects->damageGet = 30;
    frame();
    // 3 from fire and 3 from poison leave 994; ice takes no health.
    EXPECT_FLOAT_EQ(health(), 1000.0f - 3.0f - 3.0f);
    EXPECT_TRUE(target.effects->IsGotArrowIce);
}

}  // namespace
}  // namespace combattest
