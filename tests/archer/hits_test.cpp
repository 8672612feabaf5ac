// What he wears decides his health and helmet blocks; what hits him costs health, shows a
// pop-up, shakes the camera and flashes him; at zero health he dies once.

#include "archer/archer_world.h"
#include "combat/body_part.h"
#include "platform/anim/skeleton_renderer.h"
#include "platform/render/particle_emitter.h"

namespace archertest {
namespace {

class HitsTest : public ArcherWorld {
protected:
    // Dresses him: clothes and head by index into the catalogue (-1: none), and the bow.
    void dressed(int clothes, int head, int bow = 0, float clothesHealth = 50.0f, int blockHits = 2) {
        // The items are changed before field(), which takes the catalogue over, and the archer is
        // placed last so that he starts with them. Clothes at index i give clothesHealth + 10 * i,
        // so index 1 gives 60 by default; heads give blockHits + i blocks. An index of -1 matches
        // no item, so nothing is worn in that place.
        economy::Catalogue c = archerCatalogue();
        for (std::size_t i = 0; i < c.arrClothes.size(); ++i) {
            c.arrClothes[i].health = clothesHealth + 10.0f * static_cast<float>(i);
            c.arrClothes[i].WasEquiped = static_cast<int>(i) == clothes;
        }
        for (std::size_t i = 0; i < c.arrHeads.size(); ++i) {
            c.arrHeads[i].blockHits = blockHits + static_cast<int>(i);
            c.arrHeads[i].health = 999.0f;  // a head's health never counts
            c.arrHeads[i].WasEquiped = static_cast<int>(i) == head;
        }
        for (std::size_t i = 0; i < c.arrWeapons.size(); ++i) c.arrWeapons[i].WasEquiped = static_cast<int>(i) == bow;
        field(std::move(c));
        archer();
    }
    // The zone is set before the damage, so that the hit is handled with the right body part. A
    // failed ASSERT here leaves only this helper; the calling test runs on.
    void hit(const char* zone, int damage, bool head = false, bool critical = false) {
        combat::CampaignArcher* target = combat::sceneInstance<combat::CampaignArcher>();
        ASSERT_NE(target, nullptr);
        target->setAttackPoint(zone);
        target->TakeDamage(damage, head, critical);
    }
};

TEST_F(HitsTest, WornItemsMakeHisHealthBlocksAndDamage) {
    struct Case {
        const char* name;
        int clothes, head, bow;
        float maxHealth;
        int hitBlock;
        float damage;
    } cases[] = {
        {"nothing worn", -1, -1, 0, 100.0f, 0, 10.0f},
        {"clothes add to the base", 0, -1, 0, 150.0f, 0, 10.0f},
        {"a head item blocks but adds no health", -1, 1, 0, 100.0f, 3, 10.0f},
        {"both, another bow", 1, 0, 2, 160.0f, 2, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture has already set up a world before the test body starts, so each case drops
        // the current one and builds a new one. The last is left for the fixture's own TearDown.
        TearDown();
        SetUp();
        dressed(c.clothes, c.head, c.bow);
        // Base health is 100: with clothes 1 it is 100 + 60 = 160, and with head 1 there are 2 + 1
        // = 3 blocks while health stays 100.
        EXPECT_FLOAT_EQ(stat().maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(stat().health, c.maxHealth);
        EXPECT_EQ(stat().hitBlock, c.hitBlock);
        EXPECT_FLOAT_EQ(stat().attackDamage, c.damage);
        EXPECT_FLOAT_EQ(combat::sceneInstance<combat::CampaignArcher>()->attackDamage(), c.damage);
    }
}

TEST_F(HitsTest, TheHelmetBlocksHeadHitsOnly) {
    dressed(-1, 0, 0, 50.0f, 2);
    ASSERT_EQ(stat().hitBlock, 2);
    // The running total is 100 - 7 = 93, then two blocked head hits that cost nothing, then 93 -
    // 20 = 73 once the blocks are used up.
    hit("Body", 7);
    EXPECT_FLOAT_EQ(stat().health, 93.0f) << "body hits are never blocked";
    EXPECT_EQ(stat().hitBlock, 2);
    frame();
    for (int i = 0; i < 2; ++i) {
        hit("Head", 20, true);
        frame();
    }
    EXPECT_FLOAT_EQ(stat().health, 93.0f);
    EXPECT_EQ(stat().hitBlock, 0);
    EXPECT_EQ(blockPopups(), 2);
    EXPECT_EQ(damagePopups(), 1) << "only the body hit's";

    hit("Head", 20, true);
    frame();
    EXPECT_FLOAT_EQ(stat().health, 73.0f);
    EXPECT_EQ(blockPopups(), 2);
    auto popups = live<combat::PopUpDamage>();
    ASSERT_EQ(popups.size(), 2u);
    // One pop-up belongs to the body hit and one to the head hit; the order in which they are
    // found is not relied on.
    const bool headShotShown = popups[0]->HeadShot->activeSelf() || popups[1]->HeadShot->activeSelf();
    EXPECT_TRUE(headShotShown) << "the unblocked head hit shows a head-shot pop-up";
}

TEST_F(HitsTest, AHitShakesTheCameraFlashesHimAndBleeds) {
    dressed(-1, -1);
    auto* look = player().arrBodyPart[0]->getComponent<SkeletonRenderer>();
    // A copy taken before the hit, to compare with once the flash is over.
    const Color own = look->color();
    hit("Legs", 5);
    // No frame has run since the hit, so shake, sound and flash must start inside the TakeDamage
    // call itself.
    EXPECT_TRUE(shake_->IsTimeDrop);
    EXPECT_TRUE(audio_->IsPlaying("Hurt"));
    EXPECT_LT(look->color().g, own.g) << "the figure flashes red";
    frame();
    EXPECT_EQ(static_cast<int>(live<ParticleEmitter>().size()), 1) << "the hit particle";
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(look->color(), own) << "and returns to its own colour";
    EXPECT_TRUE(live<ParticleEmitter>().empty()) << "the particle removes itself";
}

TEST_F(HitsTest, ABlockedHitNeitherShakesNorHurts) {
    dressed(-1, 0);
    hit("Head", 30, true);
    EXPECT_FALSE(shake_->IsTimeDrop);
    EXPECT_FALSE(audio_->IsPlaying("Hurt"));
}

TEST_F(HitsTest, ZeroHealthKillsHimOnce) {
    dressed(-1, -1);
    // 60 leaves 40 health, and the next 40 brings it to exactly 0, which already counts as dead.
    hit("Body", 60);
    EXPECT_FALSE(player().IsDie);
    hit("Body", 40);
    EXPECT_TRUE(player().IsDie);
    frame();
    EXPECT_EQ(player().currentState, "Die");
    const auto* part = player().arrBodyPart[0]->getComponent<combat::BodyPart>();
    EXPECT_EQ(part->currentAnimation, "Die");
    auto* figure = player().figure.get();
    const TrackEntry* started = figure->currentEntry();
    ASSERT_NE(started, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    // Were the animation started again each frame, its track time would stay near zero; past 0.5
    // after thirty frames it has run on.
    EXPECT_GT(figure->currentEntry()->trackTime(), 0.5f) << "the death is not restarted every frame";
    EXPECT_EQ(player().currentState, "Die");
    // Dead, he cannot aim.
    press({-2.0f, 0.0f});
    moveTo({8.0f, 0.0f});
    releaseAt({8.0f, 0.0f});
    EXPECT_TRUE(flyingArrows().empty());
    EXPECT_EQ(player().currentState, "Die");
}

TEST_F(HitsTest, DeathBreaksOffAnAim) {
    dressed(-1, -1);
    press({-2.0f, 0.0f});
    moveTo({8.0f, 0.0f});
    // Makes sure that an aim with dots was under way; otherwise the checks after the hit would
    // pass without proving anything.
    ASSERT_GT(countTagged("Point"), 0);
    // He wears no helmet, so the head hit lands, and 500 is far beyond his 100 health.
    hit("Head", 500, true);
    frame();
    EXPECT_FALSE(player().IsMouseDown);
    EXPECT_EQ(countTagged("Point"), 0);
    // The finger comes up only after his death, and this late release must not loose an arrow.
    releaseAt({8.0f, 0.0f});
    EXPECT_TRUE(flyingArrows().empty());
}

}  // namespace
}  // namespace archertest
