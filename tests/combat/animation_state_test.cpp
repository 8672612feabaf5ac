// The enemy controller hands its state to every animated body part each frame: the known
// states pass, any other name is ignored, and a dead archer leaves living enemies idling.

#include "combat_world.h"

#include "combat/body_part_enemy.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_json_reader.h"

namespace combattest {
namespace {

// The smallest skeleton the reader accepts here: one bone, no slots and seven one-second
// animations. "Hurt" is deliberately not among them, so a test can send a name no part can play.
constexpr const char* kFigure = R"({
  "name": "soldier",
  "bones": [ { "name": "root" } ],
  "slots": [],
  "skins": { "default": {} },
  "animations": {
    "Idle": { "duration": 1 }, "Run": { "duration": 1 }, "Attack": { "duration": 1 },
    "KnockBack": { "duration": 1 }, "DieHead": { "duration": 1 }, "DieBody": { "duration": 1 },
    "DieLower": { "duration": 1 }
  }
})";

// One enemy that wears two animated parts and one plain object, so each frame shows both that the
// state reaches every driver and that a part without one does no harm.
class AnimationStates : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        archer = &campaignArcher();
        e = enemy({0, 0}, false, 1, 100.0f);
        auto figure = parseSkeletonJson(kFigure, "soldier.json");
        ASSERT_TRUE(figure.ok()) << figure.error;
        for (int i = 0; i < 2; ++i) {
            GameObject& part = engine().createObject("part", &e.object->transform());
            // The figure goes on before the driver. Nothing here links the two, yet the tests read
            // the driver's skeletonAnimation, so the driver has to find it on its own object.
            part.addComponent<SkeletonAnimation>(figure.data);
            parts.push_back(&part.addComponent<BodyPartEnemy>());
            e.controller->arrEnemyPart.emplace_back(&part);
        }
        // A part without a driver is skipped.
        e.controller->arrEnemyPart.emplace_back(&engine().createObject("plain", &e.object->transform()));
        // One frame runs before any test body, so the tests start from parts that are already
        // being driven.
        frame();
    }
    TestCampaignArcher* archer = nullptr;
    Enemy e;
    std::vector<BodyPartEnemy*> parts;
};

TEST_F(AnimationStates, EveryPartPlaysTheControllersStateAndIgnoresUnknownNames) {
    // KnockBack comes last on purpose: it is the animation the parts must still hold when the
    // unknown name arrives below.
    for (const char* state : {"Run", "Attack", "DieHead", "Idle", "KnockBack"}) {
        e.controller->currentState = state;
        frame();
        for (const BodyPartEnemy* part : parts) EXPECT_EQ(part->currentAnimation, state);
    }
    // With the stagger flag cleared, the KnockBack expected below is what the loop left behind,
    // not a new stagger.
    e.controller->IsKnockBack = false;
    e.controller->currentState = "Hurt";
    frame();
    for (const BodyPartEnemy* part : parts) EXPECT_EQ(part->currentAnimation, "KnockBack");
}

TEST_F(AnimationStates, TheStaggerPlaysAtDoubleSpeed) {
    // The zone is set before the hit, as the damage call itself carries none. One point out of 100
    // health leaves the enemy alive to stagger.
    e.controller->attackPoint = "Body";
    e.combat->TakeDamage(1, false, false);
    frame();
    const TrackEntry* entry = parts[0]->skeletonAnimation->currentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), "KnockBack");
    // The double speed sits on the track entry of this one animation, not on the figure's own time
    // scale.
    EXPECT_EQ(entry->timeScale(), 2.0f);
}

TEST_F(AnimationStates, ADeadArcherLeavesLivingEnemiesIdleButTheDeadStayDead) {
    e.controller->currentState = "Run";
    archer->s.dead = true;
    frame();
    EXPECT_EQ(e.controller->currentState, "Idle");
    for (const BodyPartEnemy* part : parts) EXPECT_EQ(part->currentAnimation, "Idle");
    // This enemy joins after the archer has died, so the frame that sends the living to Idle also
    // runs over it. 1000 damage against 100 health kills at once, and the "Head" zone picks
    // DieHead, which must outlast that Idle rule.
    Enemy fallen = enemy({5, 0}, false, 1, 100.0f);
    GameObject& part = engine().createObject("part", &fallen.object->transform());
    part.addComponent<SkeletonAnimation>(parseSkeletonJson(kFigure, "soldier.json").data);
    auto& driver = part.addComponent<BodyPartEnemy>();
    fallen.controller->arrEnemyPart.emplace_back(&part);
    fallen.controller->attackPoint = "Head";
    fallen.combat->TakeDamage(1000, true, false);
    frame();
    EXPECT_EQ(driver.currentAnimation, "DieHead");
}

}  // namespace
}  // namespace combattest
