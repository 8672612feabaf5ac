#pragma once
// One entry of the daily quest list: the reward's picture and count, the title, the progress
// text and bar, and one of three states - doing (target not reached), rewarding (reached,
// not yet claimed: the claim button) and done (claimed this period).

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/vector_shape.h"

#include <array>
#include <cstddef>

namespace platform {
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace progress {

class DailyQuests;
struct Quest;

class BodyQuest : public platform::Component {
public:
    BodyQuest() : Component(platform::Tick::None) {}

    std::size_t quest = 0;            // the entry's place in GameManager.Quests
    platform::Ref<DailyQuests> list;  // refreshed after a claim

    platform::Ref<platform::ui::Image> imgItem;
    platform::Ref<platform::ui::Label> txtCountItem;
    platform::Ref<platform::ui::Label> txtTitle;
    platform::Ref<platform::ui::Label> txtFilter;
    platform::Ref<platform::ui::Image> imgFilter;
    platform::Ref<platform::GameObject> btnDoing;
    platform::Ref<platform::GameObject> btnGetReward;
    platform::Ref<platform::GameObject> imgDone;
    std::array<platform::VectorShape, 2> arrSprite;  // 0 the gem picture, 1 the gold picture

    void UpdateUI();
    void SetDoingQuest();
    void SetRewardingQuest();
    void SetDoneQuest();
    // The claim button: pays this quest and every other claimable quest of its type.
    void GetReward();

    // The bound quest, or null before the game manager exists.
    const Quest* boundQuest() const;

private:
    void showOnly(const platform::Ref<platform::GameObject>& shown);
};

}  // namespace progress
