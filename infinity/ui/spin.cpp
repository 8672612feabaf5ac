/*
 * Carries a spin from the button press to the payout. ClickSpin and the ad service raise flags,
 * and update takes them up frame by frame: it starts turnWheel, pays the last prize again or
 * brings the spin button back. turnWheel moves a count of half sectors, and both the sector that
 * pays and the angle drawn are worked out from that count. SetUp links the services and restores
 * the spin count, so it belongs before the first click.
 */
#include "infinity/ui/spin.h"

#include "ads/google_ads.h"
#include "combat/scene_instance.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "infinity/run_links.h"
#include "infinity/ui/round_even.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "shell/audio_manager.h"
#include "shell/sound_names.h"

#include <cmath>
#include <string>

namespace infinity {

namespace {

void setShown(platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

struct CurrencyPrize {
    int gold;
    int gem;
    const char* text;
};
// Sectors 0 to 4; sector 5 is the wheel ability.
constexpr CurrencyPrize kCurrencyPrizes[] = {{100, 0, "+100"}, {500, 0, "+500"}, {3000, 0, "+3000"},
                                             {0, 2, "+2"},     {0, 4, "+4"}};

}  // namespace

float spinStepFactor(int i, int steps) {
    // The highest bound is tested first because the first match wins. With 80 steps the bounds are
    // 24, 48 and 64: steps 0 to 24 wait 0.1, 25 to 48 wait 0.3, 49 to 64 wait 1 and 65 to 79 wait
    // 3, about 70.7 frame times in all.
    if (i > roundHalfEven(0.8 * steps)) return 3.0f;
    if (i > roundHalfEven(0.6 * steps)) return 1.0f;
    if (i > roundHalfEven(0.3 * steps)) return 0.3f;
    return 0.1f;
}

platform::GameObject& Spin::wheelObject() { return wheel ? *wheel : gameObject(); }

void Spin::SetUp() {
    currency = economy::Currency::Instance();
    googleAds = ads::GoogleAds::Instance();
    itemsManager = economy::ItemsManager::Instance();
    audioManager = shell::AudioManager::Instance();
    timeSpin = 2;
    totalAngle = static_cast<float>(360 / (section > 0 ? section : 1));
    // A spin cut short by closing the wheel leaves no spin running.
    spinning_ = false;
    setShown(btnSpin, true);
    setShown(buttonGroupUI, false);
}

void Spin::UpdateIdSkill() {
    const economy::ItemsManager* items = itemsManager.get();
    const int count = items ? static_cast<int>(items->arrSpinSkills.size()) : 0;
    // An empty list keeps the former idSkill and icon.
    if (count == 0) return;
    idSkill = engine().random().range(0, count);
    if (imgIconSkill && pictures) imgIconSkill->setShape(pictures(items->arrSpinSkills[static_cast<std::size_t>(idSkill)].icon));
}

void Spin::ClickSpin() {
    if (spinning_) return;
    if (shell::AudioManager* audio = audioManager.get()) audio->Play(shell::sound_names::Spin);
    // Only a request: update starts the sequence, so several clicks before the next frame still
    // make one spin.
    IsClickedSpin = true;
}

void Spin::X2Spin() {
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowRewardX2Spin();
}

void Spin::SpinAgain() {
    if (ads::GoogleAds* ads = googleAds.get()) ads->ShowRewardSpinAgain();
}

float Spin::angle() const {
    const int perTurn = 2 * (section > 0 ? section : 1);
    // Taken in two steps because % keeps the sign: with six sectors, 14 gives 2, or 60 degrees,
    // and -1 gives 11, or 330.
    const int at = ((halfSteps_ % perTurn) + perTurn) % perTurn;
    return static_cast<float>(at) * totalAngle * 0.5f;
}

float Spin::shownAngle() const {
    const double perTurn = 2.0 * (section > 0 ? section : 1);
    double at = std::fmod(shownHalfSteps_, perTurn);
    if (at < 0.0) at += perTurn;
    return static_cast<float>(at * totalAngle * 0.5);
}

void Spin::turn(int halfSectors) {
    // The angle is kept as a count of half sectors, so it never drifts off a sector.
    halfSteps_ += halfSectors;
    if (followRate <= 0.0f) shownHalfSteps_ = halfSteps_;
    showPicture();
}

void Spin::follow(float realSeconds) {
    if (followRate <= 0.0f || shownHalfSteps_ == halfSteps_) return;
    const double gap = halfSteps_ - shownHalfSteps_;
    const double kept = std::exp(-static_cast<double>(followRate) * realSeconds);
    // The gap shrinks by the same factor for the same real time, however many frames it is split
    // into: at followRate 10, 0.1 s leaves about 37 % of it. Decay alone only creeps towards the
    // target, so a rest under 0.01 half sectors is dropped.
    shownHalfSteps_ = std::abs(gap * kept) < 0.01 ? halfSteps_ : halfSteps_ - gap * kept;
    showPicture();
}

void Spin::showPicture() { wheelObject().transform().setLocalEulerAngles({0.0f, 0.0f, shownAngle()}); }

platform::Sequence Spin::turnWheel() {
    spinning_ = true;
    randVal = engine().random().range(80, 100);
    for (int i = 0; i < randVal; ++i) {
        turn(1);
        timeInterval = engine().time().deltaTime * spinStepFactor(i, randVal);
        co_await platform::WaitSeconds{timeInterval};
    }
    // An odd count stands halfway between two sector angles and goes back one step: 83 steps from
    // 0 stand at 330 degrees, return to 300 and give sector 5.
    if (roundHalfEven(angle()) % static_cast<int>(totalAngle) != 0) turn(-1);
    resuilt = roundHalfEven(angle() / totalAngle);
    // Read before the count goes down, so the advertisement buttons appear after the first spin
    // since SetUp and not after the second.
    const bool firstSpin = timeSpin == 2;
    timeSpin -= 1;
    setShown(btnSpin, false);
    setShown(buttonGroupUI, firstSpin);
    spinning_ = false;
    RewardSpin(resuilt);
}

void Spin::RewardSpin(int index) {
    InfinityRunArcher* archer = combat::sceneInstance<InfinityRunArcher>();
    economy::ItemsManager* items = itemsManager.get();
    if (index >= 0 && index < kWheelAbilityPrize) {
        const CurrencyPrize& prize = kCurrencyPrizes[index];
        if (economy::Currency* purse = currency.get()) {
            if (prize.gold > 0) purse->AddGold(prize.gold);
            if (prize.gem > 0) purse->AddGem(prize.gem);
        }
        const int priceIcon = prize.gold > 0 ? 0 : 1;
        if (archer && items) archer->AcceptCurrencySpin(items->arrTypePrice[priceIcon], prize.text);
    } else if (index == kWheelAbilityPrize) {
        if (archer) archer->AcceptSkillSpin(idSkill);
        if (archer && items && idSkill >= 0 && idSkill < static_cast<int>(items->arrSpinSkills.size())) {
            archer->AcceptCurrencySpin(items->arrSpinSkills[static_cast<std::size_t>(idSkill)].icon, "+1");
        }
    }
}

void Spin::update() {
    // Comes before the early return below so that the picture keeps easing without an ad service.
    follow(engine().time().unscaledDeltaTime);
    if (IsClickedSpin) {
        IsClickedSpin = false;
        startSequence(turnWheel());
    }
    ads::GoogleAds* ads = googleAds.get();
    if (!ads) return;
    if (ads->GotX2Spin) {
        // resuilt still holds the sector of the last spin, so the same prize is paid again;
        // clearing the flag below keeps it to once.
        RewardSpin(resuilt);
        setShown(btnSpin, false);
        setShown(buttonGroupUI, false);
        engine().setTimeScale(0.0f);
        ads->GotX2Spin = false;
    }
    if (ads->GotSpinAgain) {
        UpdateIdSkill();
        setShown(btnSpin, true);
        setShown(buttonGroupUI, false);
        engine().setTimeScale(0.0f);
        ads->GotSpinAgain = false;
    }
}

}  // namespace infinity
