#pragma once
// What the self-playing player reads of the shipped run (content/autoplay/run_seen.h): the
// infinity archer's bow and the buttons of the run's screens as they are drawn
// (content/infinity_ui): the offer's boxes, the wheel's spin and carry-on buttons, the reborn
// screen's gem button, the finish screen's claim and the lose screen's way home.

#include "content/autoplay/run_seen.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace infinity {
class InfinityUI;
class PlayerInfinityCombat;
class PlayerInfinityController;
}  // namespace infinity

namespace content {

class ScreensSeen : public platform::Component, public RunSeen {
public:
    ScreensSeen() : platform::Component(platform::Tick::None) {}

    platform::Ref<infinity::InfinityUI> ui;
    platform::Ref<infinity::PlayerInfinityController> archer;
    platform::Ref<infinity::PlayerInfinityCombat> bowHand;

    void awake() override;
    void onDestroy() override;

    std::optional<BowInHand> bow() const override;
    platform::ui::Button* offerChoice(const std::vector<int>& preference) const override;
    platform::ui::Button* wheelButton() const override;
    platform::ui::Button* rebornByGems() const override;
    bool lost() const override;
    platform::ui::Button* leaveResult() const override;
};

}  // namespace content
