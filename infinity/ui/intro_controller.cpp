/*
 * Runs a boss entrance in two phases, chosen by two flags that update reads every frame. SetUp
 * empties the bars and starts the closing phase, which lasts until IsOnTimeEndIntro is raised from
 * outside this class. The opening phase then counts down, gives the touch area back and switches
 * the panel off.
 */
#include "infinity/ui/intro_controller.h"

#include "combat/camera_drop.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/image.h"

namespace infinity {

void IntroController::SetUp(float timeBetweenDropCamera) {
    if (imgTop) imgTop->setFillAmount(0.0f);
    if (imgBot) imgBot->setFillAmount(0.0f);
    IsOnTimeEndIntro = false;
    timeBetweenTwoDropCameraSet = timeBetweenDropCamera;
    // Zero makes the first shake due at once instead of one full interval into the entrance.
    timeBetweenTwoDropCamera = 0.0;
    cameraDrop = combat::CameraDrop::Instance();
    timeWaitDestroyIntro = timeWaitDestroyIntroSet;
    IsOnTimeStartIntro = true;
}

void IntroController::setTouchArea(bool on) {
    // Writes only on a change, because update asks for the same state frame after frame.
    if (platform::Collider2D* area = huntSpace.get(); area && area->enabled() != on) area->setEnabled(on);
}

void IntroController::update() {
    const platform::Time& time = engine().time();
    const float dt = time.deltaTime;
    platform::ui::Image* top = imgTop.get();
    platform::ui::Image* bot = imgBot.get();
    if (IsOnTimeStartIntro) {
        if (top && bot && top->fillAmount() < 1.0f && bot->fillAmount() < 1.0f) {
            top->setFillAmount(top->fillAmount() + speedFillAmount * dt);
            bot->setFillAmount(bot->fillAmount() + speedFillAmount * dt);
        }
        if (time.time > timeBetweenTwoDropCamera) {
            if (combat::CameraDrop* shake = cameraDrop.get()) shake->IsTimeDrop = true;
            timeBetweenTwoDropCamera = time.time + timeBetweenTwoDropCameraSet;
        }
        setTouchArea(false);
    }
    if (IsOnTimeEndIntro) {
        timeWaitDestroyIntro -= dt;
        // The closing block above has already run in this frame, so it stops from the next one.
        IsOnTimeStartIntro = false;
        if (top && bot && top->fillAmount() > 0.0f && bot->fillAmount() > 0.0f) {
            // With the default values the panel hides before the bars are fully open: 1.2 s at
            // half speed takes 0.6 off, leaving full bars at about 0.4.
            top->setFillAmount(top->fillAmount() - speedFillAmount * 0.5f * dt);
            bot->setFillAmount(bot->fillAmount() - speedFillAmount * 0.5f * dt);
        }
        if (timeWaitDestroyIntro < 0.0f) {
            IsOnTimeEndIntro = false;
            setTouchArea(true);
            gameObject().setActive(false);
        }
    }
}

}  // namespace infinity
