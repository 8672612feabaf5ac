// The UI kit's widgets in a bare engine: buttons sound their click once per press and before
// (or, for a switch, after) their action; the notice is the newest Instance and closes itself;
// the value bar and the count and count-down labels show the game's texts.

#include "content/ui/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/text_format.h"
#include "shell/audio_manager.h"
#include "shell/notif_faled.h"
#include "shell/stat.h"
#include "ui_kit/recording_audio_device.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::ui;
using uikittest::RecordingAudioDevice;

// Builds widgets on one canvas in a small engine and checks what they show and what the audio
// device is told. The kit makes a widget, a frame or more runs, a press or a new value goes in,
// and the test then reads the label, the scene or the device's ordered log. Tests that compare the
// whole log depend on it being empty beforehand, so it is cleared after set-up and between
// presses. The clips made here give the audio manager its one-shot click and its looping music.
SoundEntry sound(const std::string& name, bool music = false) {
    SoundEntry e;
    e.name = name;
    e.clip = std::make_shared<AudioClip>(name, 1000, 1, std::vector<float>(200, 0.1f));
    e.loop = music;
    e.isMusic = music;
    return e;
}

class KitTest : public ::testing::Test {
protected:
    // The device is registered before the engine and the audio manager exist, so it is there when
    // they first need it. The closing frame and clear() keep anything logged during start-up out
    // of a test's events.
    void SetUp() override {
        AppRegistry::get().reset();
        AppRegistry::get().setService<AudioDevice>(&device_);
        engine_ = std::make_unique<Engine>();
        audio_ =
            &engine_->createObject("AudioManager")
                 .addComponent<shell::AudioManager>(std::vector<SoundEntry>{sound("BtnClick"), sound("Forest", true)});
        canvas_ = &createCanvas(*engine_, "Screen").gameObject();
        frame();
        device_.clear();
    }
    // The engine goes first, so its objects are destroyed while the device is still registered.
    // The reset then drops the registry's pointer to device_ before that member dies.
    void TearDown() override {
        engine_.reset();
        AppRegistry::get().reset();
    }
    void frame(int n = 1) { engine_->runFrames(n, 1.0 / 50.0); }

    RecordingAudioDevice device_;
    std::unique_ptr<Engine> engine_;
    shell::AudioManager* audio_ = nullptr;
    GameObject* canvas_ = nullptr;
    // Must stay declared above kit_, which is built from it: members are initialised in the order
    // of their declaration.
    content::Theme theme_;
    content::UiKit kit_{theme_};
};

TEST_F(KitTest, AButtonSoundsItsClickOncePerPressBeforeItsActionAndASwitchAfterIt) {
    struct Case {
        content::ClickSound click;
        std::vector<std::string> heard;
    };
    // The action silences everything, as switching music off does.
    const Case cases[] = {
        {content::ClickSound::BeforeAction, {"start:BtnClick", "action", "stop:BtnClick"}},
        {content::ClickSound::AfterAction, {"action", "start:BtnClick"}},
    };
    // Before the action, the click is already playing when StopAll runs, which gives start,
    // action, stop. After it, StopAll finds nothing to stop and the click is the last entry.
    for (const Case& c : cases) {
        Button& button = kit_.button(
            *canvas_, "Switch", Place::centered({200, 60}), "Music", theme_.buttons.neutral,
            [this] {
                device_.mark("action");
                audio_->StopAll();
            },
            c.click);
        frame();
        device_.clear();
        button.press();
        EXPECT_EQ(device_.events(), c.heard);
        device_.clear();
        // In the second case the click of the first press is still playing, as the recorded clips
        // never end by themselves, so this press also logs a stop. That is why starts are counted
        // here and the whole log is not compared.
        button.press();
        EXPECT_EQ(device_.starts("BtnClick"), 1) << "each press clicks once";
        engine_->destroy(button.gameObject());
        frame();
    }
}

TEST_F(KitTest, AButtonThatCannotBePressedMakesNoSound) {
    int pressed = 0;
    Button& button =
        kit_.button(*canvas_, "Buy", Place::centered({200, 60}), "Buy", theme_.buttons.go, [&] { ++pressed; });
    button.setInteractable(false);
    frame();
    // press() is called directly, so the button itself has to hold back both the action and the
    // click.
    button.press();
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(device_.events().empty());
}

TEST_F(KitTest, TheNewestNoticeIsTheInstanceAndItsButtonClosesIt) {
    shell::NotifFaled& first = kit_.notice(*canvas_, "NOTICE", "Not enought gem", "OK");
    frame();
    EXPECT_EQ(shell::NotifFaled::Instance(), &first);
    EXPECT_EQ(first.txtTittle->text(), "NOTICE");
    EXPECT_EQ(first.txtContent->text(), "Not enought gem");
    EXPECT_EQ(first.txtButton->text(), "OK");
    EXPECT_TRUE(first.gameObject().activeInHierarchy()) << "a notice shows as soon as it is made";

    // Made with empty texts and filled in through Instance() below, which shows that the update
    // reaches this notice and not the first.
    shell::NotifFaled& second = kit_.notice(*canvas_, "NOTICE", "", "");
    frame();
    ASSERT_EQ(shell::NotifFaled::Instance(), &second) << "the newest notice wins";
    shell::NotifFaled::Instance()->UpdateUI("NOTICE", "Not enought part of evolve, get more by Opening chests",
                                            "Go to Chest");
    EXPECT_EQ(second.txtButton->text(), "Go to Chest");
    EXPECT_EQ(first.txtContent->text(), "Not enought gem") << "the older notice keeps its texts";

    // Closing the newest notice leaves Instance() null. It does not fall back to the older one,
    // which is still in the scene and closes by its own button.
    second.btnNotif->press();
    EXPECT_EQ(device_.events(), (std::vector<std::string>{"start:BtnClick"}));
    frame();
    EXPECT_EQ(shell::NotifFaled::Instance(), nullptr);
    EXPECT_EQ(engine_->findObjectOfType<shell::NotifFaled>(), &first) << "only the pressed notice closed";
    first.btnNotif->press();
    frame();
    EXPECT_EQ(engine_->findObjectOfType<shell::NotifFaled>(), nullptr);
}

TEST_F(KitTest, CountAndCountDownLabelsShowTheGamesTexts) {
    const TextStyle style = theme_.text.label;
    EXPECT_EQ(kit_.countLabel(*canvas_, "Arrows", Place::centered({100, 40}), 3, style).text(), "x3");
    EXPECT_EQ(kit_.countLabel(*canvas_, "None", Place::centered({100, 40}), 0, style).text(), "x0");
    // 247 seconds are 4 minutes and 7 seconds. Below, 65.9 loses its fraction and reads 01:05, not
    // 01:06, and a time already past stays at 00:00 and shows no minus sign.
    EXPECT_EQ(kit_.countdownLabel(*canvas_, "Chest", Place::centered({100, 40}), 247.0, style).text(), "04:07");
    EXPECT_EQ(kit_.countdownLabel(*canvas_, "Spin", Place::centered({100, 40}), 65.9, style).text(), "01:05");
    EXPECT_EQ(kit_.countdownLabel(*canvas_, "Over", Place::centered({100, 40}), -3.0, style).text(), "00:00");
}

TEST_F(KitTest, TheValueBarsFillFollowsItsValueAndItsTextShowsIt) {
    shell::Stat& bar =
        kit_.valueBar(*canvas_, "Health", Place::at(anchor::kTopLeft, {20, -20}, {360, 34}), theme_.healthBar, 4.0f);
    frame();
    // The text is right at once, while the fill gets 100 frames of 1/50 s, two seconds in all, to
    // arrive at 35 / 100 = 0.35.
    bar.SetStats(35.0f, 100.0f);
    EXPECT_EQ(bar.txtStat->text(), "35/100");
    frame(100);
    EXPECT_NEAR(bar.img->fillAmount(), 0.35f, 1e-3f);
    EXPECT_EQ(bar.img->gameObject().transform().parent(), bar.txtStat->gameObject().transform().parent())
        << "the fill and the text sit on the bar's back";
}

}  // namespace
