#pragma once
// The ability wheel: six sectors paying 100, 500 or 3000 gold, 2 or 4 gems, or the wheel
// ability shown on it. A spin turns the wheel by half-sector steps, fast at first and slower
// towards the end (each step waits a multiple of the frame time), settles on a whole sector
// and pays the prize the pointer stands on. After the first spin two advertisement buttons
// offer to pay the prize again or to spin once more. The wheel is open while the game is
// paused, so its steps are counted in frames then. Its buttons make the click sound themselves.

#include "infinity/ui/icon_pictures.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/sequence.h"
#include "platform/core/single_instance.h"

namespace ads {
class GoogleAds;
}
namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy
namespace platform::ui {
class Image;
}
namespace shell {
class AudioManager;
}

namespace infinity {

// The prizes by sector, in the wheel's order from angle 0 counter-clockwise.
inline constexpr int kWheelPrizeCount = 6;
inline constexpr int kWheelAbilityPrize = 5;

// How many frame times step `step` of a spin of `steps` steps waits: 0.1 for the first 30 %,
// then 0.3, 1 and, for the last 20 %, 3 (the bounds rounded halves-to-even).
float spinStepFactor(int step, int steps);

class Spin : public platform::SingleInstance<Spin, platform::InstanceScope::Scene> {
public:
    Spin() : SingleInstance(platform::Tick::Update) {}

    int section = 6;
    float totalAngle = 60.0f;
    float timeInterval = 0.0f;
    bool IsClickedSpin = false;
    int randVal = 0;
    int resuilt = 0;
    int idSkill = 0;
    int timeSpin = 2;
    platform::Ref<platform::GameObject> btnSpin;
    platform::Ref<platform::GameObject> buttonGroupUI;
    platform::Ref<platform::ui::Image> imgIconSkill;
    // The picture that turns; the wheel's own object when none is given.
    platform::Ref<platform::GameObject> wheel;
    // How fast the picture catches up with the wheel's angle, as a share per real second
    // (the steps come one a frame while the game is paused; the picture eases out behind
    // them and comes to rest on the sector that pays). 0 shows every step as it is made.
    float followRate = 0.0f;
    platform::Link<economy::Currency> currency;
    platform::Link<ads::GoogleAds> googleAds;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<shell::AudioManager> audioManager;
    IconPictures pictures;

    void SetUp();
    void UpdateIdSkill();
    // The spin button; ignored while a spin is turning.
    void ClickSpin();
    void X2Spin();
    void SpinAgain();
    void RewardSpin(int index);

    // The wheel's angle in degrees, 0 up to 360, and the picture's.
    float angle() const;
    float shownAngle() const;
    bool spinning() const { return spinning_; }

    void update() override;

private:
    platform::Sequence turnWheel();
    void turn(int halfSectors);
    void follow(float realSeconds);
    void showPicture();
    platform::GameObject& wheelObject();
    bool spinning_ = false;
    int halfSteps_ = 0;  // where the wheel stands, in half sectors from angle 0
    double shownHalfSteps_ = 0.0;  // where the picture stands, on the same count
};

}  // namespace infinity
