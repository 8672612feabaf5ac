/*
 * Animates one reward entry from a single clock that SetUp restarts. SetUp fills in the picture
 * and count, Flash may then light the glow, and update drives both the scale and the fade until
 * they settle.
 */
#include "content/shop/item_reward_controller.h"

#include "content/ui/icons.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"

#include <algorithm>

namespace content {

void ItemRewardController::SetUp(const std::string& icon, int number) {
    if (platform::ui::Image* image = imgItem.get()) image->setShape(iconPicture(icon));
    if (platform::ui::Label* count = numberOfItem.get()) count->setText(platform::ui::formatQuantity(number));
    // Restarts the pop and the fade together, and the zero scale hides the entry until the first
    // update.
    age_ = 0.0f;
    transform().setLocalScale({0.0f, 0.0f, 1.0f});
}

void ItemRewardController::Flash() {
    if (platform::ui::Image* light = flash.get()) light->gameObject().setActive(true);
}

void ItemRewardController::update() {
    age_ += engine().time().deltaTime;
    // Past the full size a little, then back: the reward pops out.
    const float t = popSeconds > 0.0f ? std::min(age_ / popSeconds, 1.0f) : 1.0f;
    // Grows to 1.15 over the first 70 percent, then shrinks to 1: t of 0.35 gives 0.575, 0.7 gives
    // 1.15 and 0.85 gives 1.075.
    const float scale = t < 0.7f ? t / 0.7f * 1.15f : 1.15f - (t - 0.7f) / 0.3f * 0.15f;
    transform().setLocalScale({scale, scale, 1.0f});
    platform::ui::Image* light = flash.get();
    if (light && light->gameObject().activeSelf()) {
        // With flashSeconds at 0.6, an age of 0.3 leaves half the light. Zero seconds puts it out
        // at once and avoids the division.
        const float left = flashSeconds > 0.0f ? 1.0f - std::min(age_ / flashSeconds, 1.0f) : 0.0f;
        light->setColor(light->color().withAlpha(left));
        if (left <= 0.0f) light->gameObject().setActive(false);
    }
}

}  // namespace content
