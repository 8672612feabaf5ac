#pragma once
// One entry of the achievement list: the reward's picture and count, the title with the
// current tier's target, the progress text and bar, and one of two states - doing (below the
// target) or claimable (the claim button).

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

class AchievementsTable;
struct Achievement;

class BodyAchievement : public platform::Component {
public:
    BodyAchievement() : Component(platform::Tick::None) {}

    std::size_t achievement = 0;  // the entry's place in GameManager.achievements
    platform::Ref<AchievementsTable> list;

    platform::Ref<platform::ui::Image> imgReward;
    platform::Ref<platform::ui::Label> txtCountReward;
    platform::Ref<platform::ui::Label> txtTitle;
    platform::Ref<platform::ui::Label> txtAmount;
    platform::Ref<platform::ui::Image> imgFilter;
    platform::Ref<platform::GameObject> btnDoing;
    platform::Ref<platform::GameObject> btnGetReward;
    std::array<platform::VectorShape, 2> arrSprite;  // 0 the gold picture, 1 the gem picture

    void UpdateUI();
    void SetDoing();
    void SetGetReward();
    // The claim button: pays this tier (and every other claimable achievement of its type)
    // and moves on to the next one.
    void GetReward();

    const Achievement* boundAchievement() const;

private:
    void showClaim(bool claimable);
};

}  // namespace progress
