// How far the player has come: the current level is the one after the furthest collected
// level (gaps before it do not close levels), 1 on a fresh save, the last when the last is
// collected. The map opens every level up to it and marks it; the collected ones wear a star.

#include "level_map/level_map_world.h"

#include "content/campaign/campaign_scenes.h"
#include "platform/ui/scroll_view.h"

#include "platform/ui/button.h"

#include <set>
#include <vector>

namespace levelmaptest {
namespace {

// Levels are counted from 1 and records from 0, so level 7 sets out[6]. The set may hold only
// levels from 1 to count, as the index is not checked. With count 0 and an empty set the loop
// never runs and the list comes back empty.
std::vector<shell::CapaignReward> records(int count, std::set<int> collected) {
    std::vector<shell::CapaignReward> out(static_cast<std::size_t>(count));
    for (int level : collected) out[static_cast<std::size_t>(level - 1)].WasGetReward = true;
    return out;
}

// Calls the rule directly on made-up records, with no map or engine. With 1, 2, 4 and 5 won the
// furthest is 5, so the current level is 6 although 3 is still open. With 25 of 25 won the answer
// stays 25, and an empty list still gives 1.
TEST(CurrentLevel, TheFurthestCollectedLevelDecides) {
    struct Case {
        const char* what;
        int levels;
        std::set<int> collected;
        int current;
    };
    const Case cases[] = {
        {"a fresh save", 25, {}, 1},
        {"levels 1 to 3 won", 25, {1, 2, 3}, 4},
        {"a gap before the furthest", 25, {1, 2, 4, 5}, 6},
        {"only level 7 won", 25, {7}, 8},
        {"every level won",
         25,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         25},
        {"only the last won", 25, {25}, 25},
        {"the last but one won", 25, {24}, 25},
        {"a single level, won", 1, {1}, 1},
        {"no levels", 0, {}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(campaign::LoadLevelController::currentLevelOf(records(c.levels, c.collected)), c.current) << c.what;
    }
}

using LevelMapTest = LevelMapWorld;

// Runs the same rule through the built map and checks each of the 25 buttons. With 1, 2 and 4 won
// the current level is 5: buttons 1 to 5 can be pressed, only 5 carries the focus and its arrow,
// and 3 is open without a star.
TEST_F(LevelMapTest, OpensTheLevelsUpToTheCurrentOneAndMarksIt) {
    struct Case {
        const char* what;
        std::set<int> collected;
        int current;
    };
    const Case cases[] = {
        {"a fresh save", {}, 1},
        {"levels 1, 2 and 4 won", {1, 2, 4}, 5},
        {"every level won",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         25},
    };
    // A level without a registered battle stays locked whatever the records say, so all battles
    // must be there before the first map is built.
    addEveryBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // collect only ever sets the mark, so without this reset a case would inherit the levels
        // won in the case before it.
        for (auto& record : gm().arrEnchantedLevel) record.WasGetReward = false;
        // collect takes an initializer list, which a set cannot be turned into, hence one call per
        // level.
        for (int n : c.collected) collect({n});
        openMap();
        EXPECT_EQ(controller().lateLevel, c.current);
        // Stops the test here on a wrong count, because the loop below reaches for button 25
        // through arrLevel.
        ASSERT_EQ(controller().arrLevel.size(), 25u);
        for (int n = 1; n <= 25; ++n) {
            SCOPED_TRACE(n);
            const campaign::LevelCampaignController& button = level(n);
            EXPECT_EQ(button.level, n);
            EXPECT_EQ(levelButton(n).name(), "Level" + std::to_string(n));
            EXPECT_EQ(button.btnLevel->isInteractable(), n <= c.current);
            EXPECT_EQ(button.unlock->activeSelf(), n <= c.current);
            EXPECT_EQ(button.focus->activeSelf(), n == c.current);
            EXPECT_EQ(button.focusArrow->activeSelf(), n == c.current);
            EXPECT_EQ(button.collected->activeSelf(), c.collected.contains(n));
            // Levels past the current one are locked too, but they have a battle, so none of them
            // may say it is coming soon.
            EXPECT_FALSE(button.comingSoon->activeSelf());
        }
        // openMap builds a new panel and points map_ at it, so the old one has to go while map_
        // still leads to it.
        engine_->destroy(*map_);
        frames(1);
    }
}

// A game with only level 1's battle: the records open levels 2 to 4, but they stay locked
// and say so, and tapping one does nothing.
TEST_F(LevelMapTest, ALevelWithoutItsBattleStaysLockedAndATapOnItDoesNothing) {
    addBattle(1);
    // A level's battle is registered at build index level + 1, so index 4 belongs to level 3.
    ASSERT_FALSE(engine_->scenes().has(4)) << "this test is about levels without a battle";
    collect({1, 2, 3});
    openMap();
    EXPECT_EQ(controller().lateLevel, 4) << "the records decide the current level";
    EXPECT_TRUE(level(1).btnLevel->isInteractable());
    EXPECT_FALSE(level(1).comingSoon->activeSelf());
    // Three different reasons to look: 3 is already collected, 4 is the current level, and 10 lies
    // beyond it. The missing battle outweighs the records in each case, and even the current level
    // loses its focus.
    for (int n : {3, 4, 10}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(level(n).btnLevel->isInteractable());
        EXPECT_FALSE(level(n).unlock->activeSelf());
        EXPECT_FALSE(level(n).focus->activeSelf());
        EXPECT_TRUE(level(n).comingSoon->activeSelf());
    }
    // Starts the count of clicks afresh, so that the tap on level 4 must leave it at 0 and the one
    // on level 1 bring it to 1.
    device_.clear();
    tapLevel(4);
    EXPECT_FALSE(details().activeSelf()) << "a locked level opens nothing";
    EXPECT_EQ(clicks(), 0);
    tapLevel(1);
    EXPECT_TRUE(details().activeSelf());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(detail().txtLevel->text(), "LEVEL 1");
}

TEST_F(LevelMapTest, ALevelFarAlongTheRoadIsScrolledIntoViewAndTapped) {
    addEveryBattle();
    collect({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
    openMap();
    // The viewport stays where it is while its content scrolls, so its rectangle is read once. The
    // buttons move, so shown reads theirs anew on each call and asks for the full width to be
    // inside.
    const Rect view = find(*map_, "Map")->getComponent<ui::RectTransform>()->screenRect();
    auto shown = [&](int n) {
        const Rect r = levelButton(n).getComponent<ui::RectTransform>()->screenRect();
        return r.left() >= view.left() && r.right() <= view.right();
    };
    EXPECT_TRUE(shown(25)) << "the map opens at the current level";
    EXPECT_FALSE(shown(1));
    controller().scrollToLevel(1);
    frames(1);
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(12));
    // tapLevel scrolls first. Without that the touch would land on the button's place outside the
    // viewport.
    tapLevel(12);
    EXPECT_TRUE(shown(12));
    ASSERT_TRUE(details().activeSelf());
    EXPECT_EQ(detail().txtLevel->text(), "LEVEL 12");
    EXPECT_EQ(detail().level, 12);
}

}  // namespace
}  // namespace levelmaptest

namespace levelmaptest {
namespace {

// A thumb drags the map along, even when it comes down on a level's button, and the button
// is not pressed by the drag.
TEST_F(LevelMapWorld, AThumbDragsTheMapAlongWithoutPressingTheButtonItStartedOn) {
    // No level is collected, so the map opens at level 1 with the road still ahead. Level 1 is
    // open and has its battle, so a press would bring up the details panel; that it stays hidden
    // shows the drag was not taken for a tap.
    addEveryBattle();
    openMap();
    auto& scroll = *find(*map_, "Map")->getComponent<ui::ScrollView>();
    const float before = scroll.normalizedPosition().x;
    const Vec2 from = levelButton(1).getComponent<ui::RectTransform>()->screenRect().center();
    engine_->input().injectTouchDown(0, from);
    frames(1);
    // Ten steps of 60 units to the left, one per frame, end 600 units from the start, and the
    // finger lifts at that same point.
    for (int i = 1; i <= 10; ++i) {
        engine_->input().injectTouchMove(0, from - Vec2{60.0f * static_cast<float>(i), 0.0f});
        frames(1);
    }
    engine_->input().injectTouchUp(0, from - Vec2{600.0f, 0.0f});
    frames(5);
    EXPECT_GT(scroll.normalizedPosition().x, before + 0.05f) << "the map moved on towards the later levels";
    EXPECT_FALSE(details().activeSelf()) << "a drag is not a tap";
}

}  // namespace
}  // namespace levelmaptest
