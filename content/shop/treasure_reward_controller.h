#pragma once
// The chest-opening panel of the shop's chest tab, with its stage for one chest and its stage
// for ten. An opening clears what the last one showed, clones the kind's chest under the
// stage, rolls its rewards on the gameplay random stream, and charges the gems and pays every
// reward in one save, so a crash leaves either the gems or the rewards, never half of it. The
// chest then reveals them one by one.

#include "content/shop/chest_reward.h"
#include "content/shop/shop_notice.h"
#include "content/shop/shop_settings.h"
#include "content/shop/treasure_controller.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
}

namespace content {

class TreasureRewardController
    : public platform::SingleInstance<TreasureRewardController, platform::InstanceScope::Scene> {
public:
    TreasureRewardController() : SingleInstance(platform::Tick::None) {}

    // A chest template: clones the chest of a kind under the stage given.
    using ChestTemplate = std::function<TreaSureController&(platform::GameObject& stage)>;
    ChestTemplate treaSure1;
    ChestTemplate treaSure2;
    ChestTemplate treaSure3;
    platform::Ref<platform::GameObject> open1Treasure;
    platform::Ref<platform::GameObject> open10Treasure;
    platform::Ref<platform::GameObject> parentItemReward;  // the ten-chest stage's entries
    platform::Ref<platform::GameObject> pnlTreasureReward;
    int gemNeedOpen1Treasure2 = 0;
    int gemNeedOpen10Treasure2 = 0;
    int gemNeedOpen1Treasure3 = 0;
    int gemNeedOpen10Treasure3 = 0;
    // The odds and quantities of each kind (kind k at k - 1).
    std::array<ChestKindSettings, kChestKindCount> chests{};
    std::vector<platform::Ref<platform::GameObject>> lstItemReward;
    // The notice of too few gems, opened over the panel.
    ShopNotice notifFailed;

    // Stage, roll, charge and pay one opening; false (and nothing changes) when the kind is
    // unknown or the gems do not cover its price.
    bool OpenOneTreasure(int idTreaSure);
    bool OpenTenTreasure(int idTreaSure);
    TreaSureController* CreateTreasure(int idTreaSure, bool IsGetTen);
    void TakeMoney(int idTreasure, bool IsOpen10);
    // The gems an opening costs (0 for the free chest).
    int price(int idTreasure, bool IsOpen10) const;

    void ClaimRewards();
    void DestroyItemRewardsClaimed();
    void CreateNotifFailed();

    TreaSureController* currentChest() const { return chest_.get(); }

private:
    bool open(int idTreaSure, bool ten);

    platform::Ref<TreaSureController> chest_;
};

}  // namespace content
