#pragma once
// One opened chest (a clone of its kind's chest template) and its sequence, in game time: a
// wait, then its rewards one by one (one for a single chest, ten for ten chests, a pause
// between them), then, after another wait, the button group to open again or to claim. A
// single chest's button group comes three times sooner. The rewards were rolled and paid when
// the chest was opened; here they are shown.

#include "content/shop/chest_reward.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <functional>
#include <vector>

namespace platform {
class GameObject;
namespace ui {
class Label;
}
}  // namespace platform

namespace content {

class ItemRewardController;
class TreasureRewardController;

class TreaSureController : public platform::Component {
public:
    TreaSureController() : Component(platform::Tick::Update) {}

    int idTreasure = 0;
    bool IsOpenTen = false;
    // The reward entry template: clones one entry under the parent given.
    std::function<ItemRewardController&(platform::GameObject& parent)> itemReward;
    float timeWaitInstantiateSet = 0.0f;
    float timeWaitInstantiate = 0.0f;
    float timeWaitReward = 0.0f;
    float timeWaitShowButtonGroupSet = 0.0f;
    float timeWaitShowButtonGroup = 0.0f;
    platform::Ref<platform::GameObject> btnGroundOpen1;
    platform::Ref<platform::GameObject> btnGroundOpen10;
    platform::Ref<platform::ui::Label> txtGemNeedOpen1Treasure;
    platform::Ref<platform::ui::Label> txtGemNeedOpen10Treasure;
    bool WasCreateItem = false;
    bool IsOnTimeCreateReward = false;
    bool IsTimeShowButton = false;
    bool WasShowButtonGround = false;

    // Where the entries go: a single chest's beside it, ten chests' in the ten-chest stage.
    platform::Ref<platform::GameObject> rewardParent;
    platform::Ref<TreasureRewardController> panel;
    // The rewards this opening paid, in the order they are shown.
    std::vector<ChestReward> rewards;

    // Shows the next reward.
    void GetReward();
    // Starts the ten-reward sequence.
    void GetTenReward();
    // The button group: open the same kind again (if the gems allow), or claim and close.
    void OpenNextTreasure();
    void ClaimItem();
    bool CheckGem() const;

    int shownRewards() const { return shown_; }

    void start() override;
    void update() override;

private:
    void showButtonGroup();

    int shown_ = 0;
    float toNextReward_ = 0.0f;
};

}  // namespace content
