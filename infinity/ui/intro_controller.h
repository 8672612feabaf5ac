#pragma once
// The black bars of a boss's entrance: they close in from the top and bottom at full speed,
// shake the camera every few seconds and keep the archer's touch area off while the boss
// comes in; when the entrance ends they open again at half speed and the panel hides itself
// a moment later, giving the touch area back.

#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"

namespace combat {
class CameraDrop;
}
namespace platform {
class Collider2D;
}
namespace platform::ui {
class Image;
}

namespace infinity {

class IntroController : public platform::SingleInstance<IntroController, platform::InstanceScope::Scene> {
public:
    IntroController() : SingleInstance(platform::Tick::Update) {}

    float speedFillAmount = 1.0f;
    bool IsOnTimeStartIntro = false;
    bool IsOnTimeEndIntro = false;
    platform::Ref<platform::ui::Image> imgTop;
    platform::Ref<platform::ui::Image> imgBot;
    float timeBetweenTwoDropCameraSet = 0.0f;
    double timeBetweenTwoDropCamera = 0.0;  // game time of the next shake
    float timeWaitDestroyIntroSet = 1.2f;
    float timeWaitDestroyIntro = 0.0f;
    platform::Link<combat::CameraDrop> cameraDrop;
    platform::Ref<platform::Collider2D> huntSpace;  // the archer's touch area

    void SetUp(float timeBetweenDropCamera);

    void update() override;

private:
    void setTouchArea(bool on);
};

}  // namespace infinity
