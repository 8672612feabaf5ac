// The scene loader's progress panel and silence, and the value bar's fill and text.

#include "campaign_world.h"
#include "platform/ui/text_format.h"
#include "shell/stat.h"

#include <cmath>

namespace campaigntest {
namespace {

// Drives two pieces of interface through the running engine: a scene load shown as a percentage
// and a bar, and a value bar that eases towards current / max. LoaderTest wires a loader to a
// panel, slider and label; its tests call LoadLevel() and then step frames to watch the panel, the
// sounds and the active scene. StatTest builds its bar with bar(), sets values and steps frames
// the same way. Tests that hold a load back swap the audio device in the app registry.
class LoaderTest : public CampaignWorld {
protected:
    void SetUp() override {
        CampaignWorld::SetUp();
        engine().scenes().registerScene(0, "menu", [](Engine&) {});
        engine().scenes().registerScene(2, "level", [](Engine& e) { e.createObject("level ground"); });
        engine().scenes().setBackgroundLoadFrames(10);  // 0.09 of load per frame
        managers();
        ui::Canvas& canvas = ui::createCanvas(engine(), "Loading");
        auto& panel = ui::createWidget(canvas.gameObject(), "LoadingUI", ui::Place::fill());
        panel.setActive(false);
        auto& object = engine().createObject("Loader");
        loader_ = &object.addComponent<shell::LevelLoader>();
        loader_->loadingUI = &panel;
        loader_->slider = &ui::createSlider(panel, "Bar", ui::Place::centered({600, 30}));
        loader_->txtFilter = &ui::createLabel(panel, "Percent", ui::Place::centered({100, 40}), "");
        loader_->player = &engine().createObject("Preview");
        frame();
    }
};

TEST_F(LoaderTest, TheBarAndPercentageFollowTheLoadAndTheNewSceneReplacesTheOld) {
    audio_->PlayBackgroundMusic("BackgroundMenu");
    audio_->Play("BtnClick");
    loader_->LoadLevel(2);
    EXPECT_FALSE(audio_->IsPlaying("BackgroundMenu")) << "loading silences every sound";
    EXPECT_FALSE(audio_->IsPlaying("BtnClick"));
    EXPECT_TRUE(loader_->loadingUI->activeSelf());
    EXPECT_FALSE(loader_->player->activeSelf());
    EXPECT_EQ(loader_->txtFilter->text(), "00%");

    // The engine reports 0.09 of load per frame; the panel shows each step as a share of 0.9.
    std::vector<std::string> shown;
    bool sawHalf = false;
    // The limit of 30 frames is three times the length of the load; a load that never finishes
    // ends the loop and fails at the assertion below instead of hanging the run.
    for (int i = 0; i < 30 && engine().scenes().activeBuildIndex() != 2; ++i) {
        const std::string text = loader_->txtFilter->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        // Bar and text are read in the same frame: after five steps the load is 5 * 0.09 = 0.45,
        // and 0.45 / 0.9 = 0.5, so both have to say half.
        if (text == "50%") sawHalf = std::abs(loader_->slider->value() - 0.5f) < 1e-5f;
        frame();
    }
    ASSERT_EQ(engine().scenes().activeBuildIndex(), 2);
    ASSERT_GE(shown.size(), 9u);
    // Entry 0 has to be "00%", entry 5 "50%"; a skipped or repeated step would shift the rest and
    // fail here.
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], platform::ui::formatTwoDigits(10 * int(i)) + "%");
    EXPECT_TRUE(sawHalf) << "0.45 of load shows 50% and a half-full bar";
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 2);
    EXPECT_NE(engine().find("level ground"), nullptr);
    // The loader goes with the old scene, so loader_ must not be used from here on.
    EXPECT_EQ(engine().find("Loader"), nullptr);
    EXPECT_NE(engine().find("GameManager"), nullptr) << "the app-wide managers stay";
}

TEST_F(LoaderTest, AnUnknownSceneChangesNothing) {
    audio_->PlayBackgroundMusic("BackgroundMenu");
    // No scene is registered at 27, so the load has to be refused before it touches the panel or
    // the sounds. The 15 frames outlast the 10 of a load started by mistake.
    loader_->LoadLevel(27);
    frame(15);
    EXPECT_FALSE(loader_->loadingUI->activeSelf());
    EXPECT_TRUE(audio_->IsPlaying("BackgroundMenu"));
    EXPECT_NE(engine().find("Loader"), nullptr);
}

class StatTest : public CampaignWorld {
protected:
    // The speed is chosen per test because it sets the share of the remaining way covered in a
    // frame: speed times 0.02 s.
    shell::Stat& bar(float speed) {
        ui::Canvas& canvas = ui::createCanvas(engine(), "HUD");
        ui::Image& fill = ui::createImage(canvas.gameObject(), "Health", ui::Place::centered({300, 30}), Color::white());
        fill.setFilled(true);
        auto& stat = fill.gameObject().addComponent<shell::Stat>();
        stat.txtStat = &ui::createLabel(fill.gameObject(), "Text", ui::Place::fill(), "");
        stat.speedFillAmount = speed;
        stat.img = &fill;
        return stat;
    }
};

TEST_F(StatTest, ValuesAreClampedButTheTextShowsThemAsGiven) {
    shell::Stat& stat = bar(5.0f);
    struct Case {
        float current, max;
        float keptCurrent, keptMax;
        const char* text;
    };
    const Case cases[] = {
        {120, 100, 100, 100, "120/100"},
        {35, 100, 35, 100, "35/100"},
        {-3, 50, 0, 50, "-3/50"},
        {2.5f, 10, 2.5f, 10, "2.5/10"},
        {10, -5, 0, 0, "10/-5"},
    };
    for (const Case& c : cases) {
        // The text is read with no frame in between, so it has to be written during this call. For
        // {10, -5} the maximum is kept as 0, which pulls the current value down to 0 as well.
        stat.SetStats(c.current, c.max);
        EXPECT_FLOAT_EQ(stat.GetCurrentStat(), c.keptCurrent) << c.text;
        EXPECT_FLOAT_EQ(stat.GetMaxStat(), c.keptMax) << c.text;
        EXPECT_EQ(stat.txtStat->text(), c.text);
    }
    stat.SetMaxStat(-5);
    EXPECT_FLOAT_EQ(stat.GetMaxStat(), 0.0f);
    // The maximum is raised first because the current value is held to the maximum of that moment:
    // 90 against 80 is kept as 80.
    stat.SetMaxStat(80);
    stat.SetCurrentStat(90);
    EXPECT_FLOAT_EQ(stat.GetCurrentStat(), 80.0f);
}

TEST_F(StatTest, TheFillFollowsSmoothlyAndStopsWritingOnceItIsThere) {
    shell::Stat& stat = bar(5.0f);
    stat.SetStats(35, 100);
    ASSERT_FLOAT_EQ(stat.img->fillAmount(), 1.0f);
    frame();
    // 5 per second over a 0.02 s frame: a tenth of the way.
    EXPECT_NEAR(stat.img->fillAmount(), 1.0f - 0.65f * 0.1f, 1e-5f);
    EXPECT_EQ(stat.txtStat->text(), "35/100");
    float last = stat.img->fillAmount();
    // Each frame leaves nine tenths of the distance, so about 0.65 * 0.9^61 = 0.001 remains at the
    // end: within 0.01 of the target but not on it, which is why every step can be checked as
    // strictly smaller.
    for (int i = 0; i < 60; ++i) {
        frame();
        EXPECT_LT(stat.img->fillAmount(), last);
        EXPECT_GT(stat.img->fillAmount(), 0.35f - 1e-6f);
        last = stat.img->fillAmount();
    }
    EXPECT_NEAR(last, 0.35f, 0.01f);

    // Puts the fill on its target by hand: 35 / 100 gives the same float as 0.35f, so no distance
    // is left. Any write by the bar would replace the marker text.
    stat.img->setFillAmount(0.35f);
    stat.txtStat->setText("kept");
    frame(3);
    EXPECT_EQ(stat.txtStat->text(), "kept") << "nothing is written while the fill is on its target";
}

TEST_F(StatTest, TheFillSettlesOnItsTargetAndThenWritesNothing) {
    // Easing by a share of the way per frame alone never lands on the target exactly, so the
    // text would be written again every frame for as long as the bar is shown.
    shell::Stat& stat = bar(4.0f);
    struct Case {
        float current, max;
    };
    const Case cases[] = {{90, 100}, {35, 100}, {0, 100}, {100, 150}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        stat.SetStats(c.current, c.max);
        frame(250);  // five seconds
        EXPECT_EQ(stat.img->fillAmount(), c.current / c.max);
        stat.txtStat->setText("kept");
        frame(3);
        EXPECT_EQ(stat.txtStat->text(), "kept");
    }
}

TEST_F(StatTest, ABarWithoutAMaximumShowsNoFill) {
    shell::Stat& stat = bar(50.0f);
    frame();
    // 0 / 0 is NaN in float arithmetic, so a maximum of zero needs a target of its own, an empty
    // bar.
    stat.SetStats(0, 0);
    frame(10);
    EXPECT_NEAR(stat.img->fillAmount(), 0.0f, 1e-3f);
    EXPECT_FALSE(std::isnan(stat.img->fillAmount()));
    EXPECT_EQ(stat.txtStat->text(), "0/0");
}

// A device that is still converting holds the scene back at a full bar; the scene switches in
// the frame its sounds are ready. A loader stopped early lets the scene go.
class StillPreparing final : public platform::SilentAudioDevice {
public:
    bool busy = true;
    bool preparing() override { return busy; }
};

TEST_F(LoaderTest, TheNewSceneWaitsForItsSoundsAtAFullBar) {
    StillPreparing slow;
    // The registry is handed a pointer to a local object, so the fixture's device has to be set
    // again before the test returns and slow is destroyed.
    platform::AppRegistry::get().setService<platform::AudioDevice>(&slow);
    loader_->LoadLevel(2);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_NE(engine().scenes().activeBuildIndex(), 2);
    EXPECT_EQ(loader_->txtFilter->text(), "100%");
    EXPECT_FLOAT_EQ(loader_->slider->value(), 1.0f);
    slow.busy = false;
    frame();
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 2);
    platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
}

TEST_F(LoaderTest, ALoaderRemovedWhileItWaitsLetsTheSceneGo) {
    StillPreparing slow;
    platform::AppRegistry::get().setService<platform::AudioDevice>(&slow);
    loader_->LoadLevel(2);
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_NE(engine().scenes().activeBuildIndex(), 2);
    // slow.busy stays true to the end, so the switch below can come only from the loader's
    // removal.
    engine().destroy(loader_->gameObject());
    frame();
    frame();
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 2) << "the hold goes with the loading sequence";
    platform::AppRegistry::get().setService<platform::AudioDevice>(&device_);
}

}  // namespace
}  // namespace campaigntest
