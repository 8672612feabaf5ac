// Combat feedback: the damage, block and head-shot pop-ups, the head-shot coin's pay-out,
// the camera shake and sinking move, and the two camera followers.

#include "combat_world.h"

#include "combat/camera_drop.h"
#include "combat/follow_camera.h"
#include "combat/follow_player_infinity.h"
#include "combat/pop_up_headshot.h"
#include "combat/popup_blockhit.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"

namespace combattest {
namespace {

class Popups : public CombatWorld {
protected:
    // Builds the pop-up by hand. The text mesh goes on first so that it is already there when the
    // pop-up component is added, and both markers are children, so they move with it.
    PopUpDamage& damagePopup() {
        GameObject& o = engine().createObject("popup");
        o.addComponent<TextMesh>();
        auto& popup = o.addComponent<PopUpDamage>();
        popup.critDamge = &engine().createObject("crit", &o.transform());
        popup.HeadShot = &engine().createObject("head", &o.transform());
        return popup;
    }
};

TEST_F(Popups, SetupPicksSizeColourAndMarkerByKindOfHit) {
    struct Case {
        int damage;
        bool critical, head;
        const char* text;
        int points;
        Color colour;
        bool critMarker, headMarker;
    };
    const Color red{1, 0, 0, 1};
    // Head shots are 38 points and red, criticals 36 and red, plain hits 20 and white. Only one
    // marker may show at a time, and a hit of zero still prints its 0.
    const Case cases[] = {
        {25, true, true, "25", 38, red, false, true},  // the head shot wins over critical
        {12, false, false, "12", 20, Color::white(), false, false},
        {40, true, false, "40", 36, red, true, false},
        {9, false, true, "9", 38, red, false, true},
        {0, false, false, "0", 20, Color::white(), false, false},
    };
    for (const Case& c : cases) {
        PopUpDamage& popup = damagePopup();
        popup.Setup(c.damage, c.critical, c.head);
        const TextMesh& text = *popup.textMesh;
        EXPECT_EQ(text.text(), c.text);
        EXPECT_EQ(text.fontSize(), static_cast<float>(c.points)) << c.text;
        EXPECT_EQ(text.characterSize(), popup.drift.worldUnitsPerPoint);
        EXPECT_EQ(text.color(), c.colour) << c.text;
        EXPECT_EQ(text.sortingLayerName(), "Particle");
        EXPECT_EQ(popup.critDamge->activeSelf(), c.critMarker) << c.text;
        EXPECT_EQ(popup.HeadShot->activeSelf(), c.headMarker) << c.text;
        EXPECT_EQ(popup.disappearTimer, 1.0f);
    }
}

TEST_F(Popups, ThePopupDriftsSwellsShrinksAndGoesAfterAboutOneAndAThirdSeconds) {
    PopUpDamage& popup = damagePopup();
    popup.Setup(5, false, false);
    // Replaces the random drift that Setup has just drawn, which could point left or not move
    // sideways at all. It must come after Setup, or it would be overwritten.
    popup.moveVector = {9, 9, 0};
    const Vec3 start = popup.transform().position();
    // Half a second in, the text is near its largest; after a full second it has shrunk back to
    // about its normal size.
    frame(25);
    EXPECT_GT(popup.transform().localScale().x, 1.4f);
    EXPECT_GT(popup.transform().position().x, start.x);
    frame(25);
    EXPECT_NEAR(popup.transform().localScale().x, 1.0f, 0.05f);
    // The stored colour fades; the text keeps the colour it was given.
    frame(10);
    EXPECT_LT(popup.textColor.a, 1.0f);
    EXPECT_EQ(popup.textMesh->color().a, 1.0f);
    // The handle turns false once the object is destroyed, so it can be tested without touching a
    // dead pop-up.
    Ref<GameObject> handle(&popup.gameObject());
    // This makes 66 frames, or 1.32 s, just inside the lifetime of about 1.333 s; two more reach
    // 1.36 s.
    frame(6);
    EXPECT_TRUE(handle);
    frame(2);
    EXPECT_FALSE(handle);  // 1 s + 1/3 s
}

TEST_F(Popups, TheDriftDrawsFromTheCosmeticStreamOnly) {
    // A twin generator that starts from the same seed. If a pop-up took even one number from the
    // engine's gameplay stream, the two would be out of step at the final comparison.
    Random gameplay(kSeed);
    std::set<std::pair<float, float>> drifts;
    for (int i = 0; i < 60; ++i) {
        PopUpDamage& popup = damagePopup();
        popup.Setup(1, false, false);
        // Dividing by 9 gives back the whole number that was drawn, from -3 to 2 sideways and -1
        // to 3 upwards. That allows 30 different drifts, so more than 10 in 60 tries shows real
        // variety.
        const float x = popup.moveVector.x / 9.0f, y = popup.moveVector.y / 9.0f;  // 0.3 x 30 per step
        EXPECT_NEAR(x, std::round(x), 1e-4f);
        EXPECT_NEAR(y, std::round(y), 1e-4f);
        EXPECT_GE(std::round(x), -3.0f);
        EXPECT_LE(std::round(x), 2.0f);
        EXPECT_GE(std::round(y), -1.0f);
        EXPECT_LE(std::round(y), 3.0f);
        drifts.insert({std::round(x), std::round(y)});
    }
    EXPECT_GT(drifts.size(), 10u);
    EXPECT_EQ(engine().random().range(0, 1 << 30), gameplay.range(0, 1 << 30));
}

TEST_F(Popups, TheBlockPopupShowsItsTextPlainAndWhite) {
    GameObject& o = engine().createObject("block");
    o.addComponent<TextMesh>();
    auto& block = o.addComponent<PopupBlockhit>();
    // The text is set before the first frame, and the mesh is checked only after that frame has
    // run.
    block.text = "Block";
    frame();
    EXPECT_EQ(block.textMesh->text(), "Block");
    EXPECT_EQ(block.textMesh->fontSize(), 20.0f);
    EXPECT_EQ(block.textMesh->color(), Color::white());
    EXPECT_EQ(block.textMesh->sortingLayerName(), "Particle");
    Ref<GameObject> handle(&o);
    // 71 frames in all are 1.42 s, past the lifetime of an ordinary damage pop-up.
    frame(70);
    EXPECT_FALSE(handle);
}

TEST_F(Popups, ABlockedHeadHitShowsTheGamesBlockPopupOverTheArcher) {
    auto& manager = gameManager();
    // The manager holds a function that builds the pop-up, so the distinct text proves that this
    // one was used and not some default.
    manager.popupBlockhit = [](GameObject& o) {
        o.setName("popupBlockhit");
        o.addComponent<TextMesh>();
        o.addComponent<PopupBlockhit>().text = "Blocked";
    };
    auto& archer = campaignArcher({-6, 1});
    showBlockPopup(archer.gameObject());
    frame();
    const auto popups = live<PopupBlockhit>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->transform().parent(), &archer.transform());
    EXPECT_EQ(popups[0]->textMesh->text(), "Blocked");
}

TEST_F(Popups, TheHeadShotBadgeFliesUpLeftAndGoesAfterTwoSeconds) {
    GameObject& o = engine().createObject("badge");
    o.addComponent<SpriteRenderer>();
    auto& badge = o.addComponent<PopUpHeadshot>();
    EXPECT_EQ(badge.moveVector, (Vec3{-12, 40, 0}));
    EXPECT_NE(badge.spriteRenderer.get(), nullptr);
    frame();
    EXPECT_LT(o.transform().position().x, 0.0f);
    EXPECT_GT(o.transform().position().y, 0.0f);
    Ref<GameObject> handle(&o);
    // 99 frames are 1.98 s, just short of the two seconds; three more reach 2.04 s.
    frame(98);
    EXPECT_TRUE(handle);
    frame(3);
    EXPECT_FALSE(handle);
}

class Coins : public CombatWorld {
protected:
    CoinController& coinAt(Vec2 at) {
        GameObject& o = engine().instantiate(coinTemplate(), {at.x, at.y, 0});
        return *o.getComponent<CoinController>();
    }
};

TEST_F(Coins, ACoinWaitsForTheWaveThenPaysItsGoldOnceEvenWhilePaused) {
    auto& purse = currency();
    campaignArcher({-6, 0});
    auto& level = campaignLevel(2);
    frame();
    const int goldBefore = purse.gold;
    CoinController& coin = coinAt({3, 0});
    Ref<GameObject> handle(&coin.gameObject());
    // For 1.2 s two enemies are still fighting, so the coin may neither start its timer nor move
    // sideways.
    frame(60);
    EXPECT_EQ(purse.gold, goldBefore);
    EXPECT_FALSE(coin.IsOnTimeDestroyCoin);
    EXPECT_EQ(coin.rb->velocity().x, 0.0f);

    level.fighting = 0;  // the last enemy of the wave falls
    // With game time stopped, the pay-out can only come if the coin's timer counts real time.
    engine().setTimeScale(0.0f);
    frame();
    EXPECT_TRUE(coin.IsOnTimeDestroyCoin);
    // The speed grows with the distance: the archer is 9 units to the left, so the coin moves at
    // -9 x moveSpeed.
    EXPECT_FLOAT_EQ(coin.rb->velocity().x, (-6.0f - 3.0f) * coin.moveSpeed);  // towards the archer
    // Ten frames since the wave ended have not paid yet; the next two take the timer past its end.
    frame(9);
    EXPECT_EQ(purse.gold, goldBefore);
    frame(2);  // 0.2 s of real time
    EXPECT_EQ(purse.gold, goldBefore + 5);
    EXPECT_TRUE(storage_->exists("Currency.vesk"));
    // The extra frames show that the coin removes itself and does not pay a second time.
    frame(5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(purse.gold, goldBefore + 5);
}

TEST_F(Coins, InTheInfinityRunTheWaveEndsWhenItIsCleared) {
    auto& purse = currency();
    infinityArcher({-6, 0});
    // The counter is already zero, yet the coin must wait through 30 frames until the run reports
    // itself cleared.
    auto& run = infinityRun(0);  // the counter alone does not end an infinity wave
    frame();
    const int goldBefore = purse.gold;
    CoinController& coin = coinAt({3, 0});
    frame(30);
    EXPECT_FALSE(coin.IsOnTimeDestroyCoin);
    run.cleared = true;
    frame(12);
    EXPECT_EQ(purse.gold, goldBefore + 5);
}

class Cameras : public CombatWorld {
protected:
    CameraDrop& shake(float length, float step) {
        auto& camera = engine().createObject("camera").addComponent<CameraDrop>();
        camera.timeDropCameraSet = camera.timeDropCamera = length;
        camera.offsetY = step;
        return camera;
    }
};

TEST_F(Cameras, AShakeGoesDownUpDownUpAndComesToRest) {
    auto& camera = shake(0.16f, 0.1f);
    EXPECT_EQ(CameraDrop::Instance(), &camera);
    camera.IsTimeDrop = true;
    std::vector<float> ys;
    // Stops at 20 frames, so a shake that never ends fails the length check instead of hanging.
    while (camera.IsTimeDrop && ys.size() < 20) {
        frame();
        ys.push_back(camera.transform().position().y);
    }
    // Eight steps of 0.02 s, and one more for the float left over from 0.16 - 8 x 0.02.
    ASSERT_GE(ys.size(), 8u);
    ASSERT_LE(ys.size(), 9u);
    const std::vector<float> expected = {-0.1f, -0.2f, -0.1f, 0.0f, -0.1f, -0.2f, -0.1f};
    // Only the first seven positions are compared one by one, as the shake may take eight or nine
    // frames; the last position is checked on its own.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(camera.timeDropCamera, 0.16f);
    // At rest where it began.
    EXPECT_NEAR(ys.back(), 0.0f, 1e-5f);
    frame(5);
    EXPECT_NEAR(camera.transform().position().y, 0.0f, 1e-5f);
}

TEST_F(Cameras, ASecondHitDuringAShakeNeitherRestartsNorLengthensIt) {
    auto& camera = shake(0.2f, 0.05f);
    auto framesOfShake = [&](bool secondHit) {
        camera.IsTimeDrop = true;
        int frames = 0;
        while (camera.IsTimeDrop && frames < 100) {
            frame();
            ++frames;
            // Raises the flag again in the middle of the shake, as another head shot would. The
            // time left must not be refilled.
            if (secondHit && frames == 4) camera.IsTimeDrop = true;  // another head shot
        }
        return frames;
    };
    // 0.2 / 0.02 is ten steps, with one more allowed for float leftovers. The second run uses the
    // same camera, so it also relies on the timer having been refilled.
    const int alone = framesOfShake(false);
    EXPECT_GE(alone, 10);
    EXPECT_LE(alone, 11);
    EXPECT_EQ(framesOfShake(true), alone);
}

TEST_F(Cameras, ManyShakesLeaveTheCameraWhereItWas) {
    // 0.3 s is about 15 steps, which need not end on a whole down-and-up cycle of four. One step
    // of 0.07 left behind each time would add up to 3.5 units over 50 shakes.
    auto& camera = shake(0.3f, 0.07f);
    camera.transform().setPosition({1, 2, -10});
    for (int i = 0; i < 50; ++i) {
        camera.IsTimeDrop = true;
        frame(20);
    }
    EXPECT_NEAR(camera.transform().position().y, 2.0f, 1e-4f);
}

TEST_F(Cameras, TheSinkingMoveLowersTheCameraForItsTime) {
    auto& camera = shake(0.2f, 0.05f);
    camera.offsetYMove = 0.01f;
    camera.timeDropCameraMoveSet = camera.timeDropCameraMove = 0.1f;
    camera.IsTimeDropMove = true;
    frame(10);
    EXPECT_FALSE(camera.IsTimeDropMove);
    // Unlike a shake, this move leaves the camera lowered: 6 x 0.01 = 0.06.
    EXPECT_NEAR(camera.transform().position().y, -0.06f, 1e-4f);  // six steps until below zero
    EXPECT_FLOAT_EQ(camera.timeDropCameraMove, 0.1f);
}

TEST_F(Cameras, TheInfinityCameraEasesAfterTheArcherButHoldsDuringAShake) {
    GameObject& archer = engine().createObject("archer");
    archer.transform().setPosition({10, 0, 0});
    GameObject& cam = engine().createObject("camera");
    cam.transform().setPosition({0, 0, -10});
    auto& drop = cam.addComponent<CameraDrop>();
    drop.timeDropCameraSet = drop.timeDropCamera = 0.2f;
    auto& follow = cam.addComponent<FollowPlayerInfinity>();
    follow.player = &archer;
    follow.offsetX = 2.0f;
    follow.offsetY = 1.0f;
    follow.moveSpeed = 5.0f;
    frame();
    const Vec3 first = cam.transform().position();
    // The target is the archer plus the offset, (12, 1), and each frame covers 5 x 0.02 = 0.1 of
    // the remaining way, giving 1.2 and 0.1. Depth stays as it was.
    EXPECT_NEAR(first.x, 12.0f * 0.1f, 1e-4f);
    EXPECT_NEAR(first.y, 0.1f, 1e-4f);
    EXPECT_EQ(first.z, -10.0f);
    drop.IsTimeDrop = true;
    // With a step of zero the shake itself moves nothing, so any change in position would come
    // from the follower.
    drop.offsetY = 0.0f;
    frame();
    EXPECT_EQ(cam.transform().position(), first);
    // Long enough for the shake to end and the easing to close nearly all of the remaining gap.
    frame(200);
    EXPECT_NEAR(cam.transform().position().x, 12.0f, 1e-3f);
}

TEST_F(Cameras, ATrackerKeepsToTheCamerasXAndY) {
    GameObject& cam = engine().createObject("camera");
    cam.transform().setPosition({4, 2, -10});
    auto& tracker = engine().createObject("backdrop").addComponent<FollowCamera>();
    tracker._camera = &cam;
    frame();
    // Only x and y are copied: the tracker keeps its own z of 0 instead of the camera's -10.
    EXPECT_EQ(tracker.transform().position(), (Vec3{4, 2, 0}));
}

}  // namespace
}  // namespace combattest
