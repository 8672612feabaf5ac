// Blows, death and revival on the real infinity archer: the damage reduction, the shake and
// the low-health warning, death with a spare life (it is spent, he lies dead, revives to full
// health behind a short shield) and without one (the run is asked once to offer the reborn
// screen), the arrival at a stop point, and the bouncy-arrow check of every living frame.

#include "combat/scene_tags.h"
#include "infinity_world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/particle_emitter.h"

namespace infarchertest {
namespace {

class Life : public InfinityWorld {
protected:
    void SetUp() override {
        InfinityWorld::SetUp();
        field();
        archer();
    }
    // The struck zone is set first because TakeDamage has no parameter for it.
    void hit(int damage, const char* zone = "Body") {
        fight().setAttackPoint(zone);
        fight().TakeDamage(damage, false, false);
    }
    // The cast drops a fraction below one, so the extra 100 keeps the blow above his health: 57.9
    // gives 157.
    void kill() { hit(static_cast<int>(stat().health) + 100); }
    // The shield counts as up while this collider is solid and as down while it is a trigger, so
    // isTrigger() reads as "no shield". The body part and its circle must exist, since both are
    // dereferenced unchecked.
    CircleCollider2D& shield() const {
        return *player().arrBodyParts[PlayerInfinityController::kProtectionPart]->getComponent<CircleCollider2D>();
    }
    PlayerInfinityController& player() const { return *placed_.controller; }
};

TEST_F(Life, BlowsAreReducedByTheDamageReduction) {
    struct Case {
        float reduceDamage;
        int damage;
        float lost;
    };
    // The part taken off is cut to a whole number, which favours the damage: 15% of 10 is 1.5, so
    // 1 comes off and 9 is lost. With 5% of 19 the cut is 0.95, which becomes 0, and the whole
    // blow lands.
    const Case cases[] = {{0.0f, 10, 10.0f}, {15.0f, 10, 9.0f}, {15.0f, 7, 6.0f}, {50.0f, 9, 5.0f}, {5.0f, 19, 19.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reduceDamage << "% of " << c.damage);
        const float before = stat().health;
        stat().reduceDamage = c.reduceDamage;
        hit(c.damage);
        EXPECT_FLOAT_EQ(before - stat().health, c.lost);
        // Restoring his health keeps the cases independent; otherwise the blows would add up.
        stat().health = before;
    }
    EXPECT_TRUE(shake_->IsTimeDrop);
    EXPECT_TRUE(audio_->IsPlaying("Hurt"));
}

TEST_F(Life, TheHitParticleComesWhereTheBlowStruck) {
    struct Case {
        const char* zone;
        std::size_t particles;
    };
    // An empty zone still hurts him but shows no particle.
    const Case cases[] = {{"Head", 1}, {"Body", 2}, {"Legs", 2}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Particles are counted as a difference, so emitters already in the scene do not matter.
        const std::size_t before = live<ParticleEmitter>().size();
        hit(1, c.zone);
        EXPECT_EQ(live<ParticleEmitter>().size() - before, c.particles);
        seconds(1.0f);  // they go by themselves
        EXPECT_EQ(live<ParticleEmitter>().size(), before);
    }
}

TEST_F(Life, ABlowThatLeavesHimLowFlashesTheWarning) {
    const float most = stat().maxHealth();
    // About 80% is left after this blow and about 20% after the next, so the warning level is
    // pinned only to somewhere between the two.
    hit(static_cast<int>(most * 0.2f));
    EXPECT_EQ(screens_->lowHealthFlashes, 0);
    hit(static_cast<int>(most * 0.6f));
    EXPECT_EQ(screens_->lowHealthFlashes, 1);
    EXPECT_FALSE(player().IsDie);
}

TEST_F(Life, DeathWithASpareLifeSpendsItAndRevivesToFullHealth) {
    stat().numberOfLife = 1;
    kill();
    frame();
    EXPECT_TRUE(player().IsDie);
    EXPECT_EQ(player().currentState, "Die");
    // The extra 0.1 s spans several 0.02 s frames, so the state has surely changed when it is
    // checked.
    seconds(player().timeDie + 0.1f);
    // The life is spent when the revival begins, not when he is back on his feet.
    EXPECT_EQ(stat().numberOfLife, 0);
    EXPECT_TRUE(player().IsReborn);
    EXPECT_EQ(player().currentState, "Reborn");
    EXPECT_FALSE(shield().isTrigger()) << "the shield is up while he revives";
    seconds(player().timereborn + 0.1f);
    EXPECT_FALSE(player().IsDie);
    EXPECT_FALSE(player().IsReborn);
    EXPECT_FLOAT_EQ(stat().health, stat().maxHealth());
    EXPECT_EQ(run_->rebornAsks, 0);
    // The shield holds for its own time from the start of the revival, then drops for good.
    seconds(player().timeProtectedRebornSet);
    // The protection time is waited out after the whole revival although it started with it, so it
    // has certainly run out here.
    EXPECT_TRUE(shield().isTrigger());
    EXPECT_FALSE(player().IsOnTimeReborn);
    // A further second shows that the shield does not come up again.
    seconds(1.0f);
    EXPECT_TRUE(shield().isTrigger());
}

TEST_F(Life, WithoutALifeTheRunIsAskedOnceAndABoughtLifeRevivesHim) {
    kill();
    // Long enough to catch a request repeated every frame: the counter must still be 1 afterwards.
    seconds(5.0f);
    EXPECT_TRUE(player().IsDie);
    EXPECT_FALSE(player().IsReborn);
    EXPECT_EQ(run_->rebornAsks, 1);
    // A life bought on the reborn screen.
    stat().numberOfLife += 1;
    // Nothing but the life counter was changed, so the dead archer must notice the new life by
    // himself. The wait allows for a full death and revival, and the life is used up again by the
    // end.
    seconds(player().timeDie + player().timereborn + 0.3f);
    EXPECT_FALSE(player().IsDie);
    EXPECT_EQ(stat().numberOfLife, 0);
    EXPECT_EQ(run_->rebornAsks, 1);
}

TEST_F(Life, TwoSpareLivesReviveTwiceAndTheThirdDeathAsksOnce) {
    stat().numberOfLife = 2;
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        kill();
        // Each round must be over before the next blow, or it would strike an archer who is still
        // dead.
        seconds(player().timeDie + player().timereborn + 0.3f);
        EXPECT_FALSE(player().IsDie);
        EXPECT_EQ(run_->rebornAsks, 0);
    }
    kill();
    seconds(6.0f);
    EXPECT_TRUE(player().IsDie);
    EXPECT_EQ(run_->rebornAsks, 1);
}

TEST_F(Life, DyingWhileAimingDropsTheAimAndTheDeadArcherNeitherWalksNorFires) {
    press({-4.0f, -1.0f});
    moveTo({4.0f, 0.0f});
    // Proves that the aiming points were there, so their absence after death means something.
    EXPECT_GT(countTagged(combat::scene_tags::Point), 0);
    kill();
    frame();
    EXPECT_FALSE(player().IsMouseDown);
    EXPECT_EQ(countTagged(combat::scene_tags::Point), 0);
    // Letting go after death must not loose the arrow that was being drawn.
    releaseAt({4.0f, 0.0f});
    // The walking flag is forced on and the body made free to move without falling, so an
    // unchanged x shows that death itself holds him in place.
    player().IsMoving = true;
    Rigidbody2D& body = *placed_.archer->getComponent<Rigidbody2D>();
    body.setKinematic(false);
    body.setGravityScale(0.0f);
    const Vec3 at = placed_.archer->transform().position();
    seconds(1.0f);
    EXPECT_NEAR(placed_.archer->transform().position().x, at.x, 1e-3f);
    EXPECT_TRUE(flyingArrows().empty());
}

TEST_F(Life, TheBouncyArrowCheckRunsEveryLivingFrame) {
    const int before = run_->bouncyChecks;
    frame(5);
    EXPECT_EQ(run_->bouncyChecks, before + 5);
    kill();
    // One frame lets the death take effect before the counter is read again.
    frame();
    const int dead = run_->bouncyChecks;
    frame(5);
    EXPECT_EQ(run_->bouncyChecks, dead);
}

TEST_F(Life, HeWalksToTheStopPointAndStopsThere) {
    GameObject& point = engine().createObject("StopPoint");
    point.setTag(std::string(combat::scene_tags::StopPoint));
    point.transform().setPosition({kFeet.x + 4.0f, kFeet.y + 1.0f, 0.0f});
    // The box is a trigger, so it reports him without blocking him. At 0.5 wide its near edge lies
    // at 3.75 from his start.
    point.addComponent<BoxCollider2D>(Vec2{0.5f, 4.0f}).setTrigger(true);
    Rigidbody2D& body = *placed_.archer->getComponent<Rigidbody2D>();
    body.setKinematic(false);
    body.setGravityScale(0.0f);
    player().IsMoving = true;
    frame();
    EXPECT_EQ(player().currentState, "Run");
    EXPECT_NEAR(body.velocity().x, player().moveSpeed, 1e-3f);
    seconds(2.0f);
    EXPECT_FALSE(player().IsMoving);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(run_->arrivals, 1);
    const float x = placed_.archer->transform().position().x;
    // He stops short of the marker's centre, on touching the area rather than on reaching its
    // position.
    EXPECT_LT(x, kFeet.x + 4.0f);
    // Another second shows that no leftover velocity carries him on.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(placed_.archer->transform().position().x, x);
    EXPECT_EQ(player().currentState, "Idle");
}

}  // namespace
}  // namespace infarchertest
