/*
 * Keeps the drawn wheel in step with the angle its Spin reports. The first draw happens at start;
 * after that each update compares the current angle with the last one drawn and redraws only on a
 * change. Without a Spin the angle counts as 0.
 */
#include "content/infinity_ui/wheel_picture.h"

#include "content/infinity_ui/infinity_pictures.h"
#include "infinity/ui/spin.h"
#include "platform/ui/image.h"
#include "platform/ui/place.h"
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <numbers>

namespace content {

void WheelPicture::start() { draw(spin ? spin->shownAngle() : 0.0f); }

void WheelPicture::update() {
    const float now = spin ? spin->shownAngle() : 0.0f;
    if (now != drawn_) draw(now);
}

void WheelPicture::draw(float degrees) {
    drawn_ = degrees;
    const std::size_t count = arrSectors.size();
    if (count == 0) return;
    const float sweep = 360.0f / static_cast<float>(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Prize k's middle stands k sectors clockwise from the top before the wheel turns.
        const float middle = 90.0f - sweep * static_cast<float>(k) + degrees;
        if (platform::ui::Image* sector = arrSectors[k].get()) {
            // A sector without a colour of its own is drawn white.
            const platform::Color colour = k < sectorColours.size() ? sectorColours[k] : platform::Color::white();
            sector->setShape(wheelSectorPicture(middle - sweep * 0.5f, sweep, colour));
        }
        if (k < arrPrizes.size()) {
            if (platform::ui::RectTransform* prize = arrPrizes[k].get()) {
                const float a = middle * std::numbers::pi_v<float> / 180.0f;
                platform::ui::Place::centered(prizeSize, {prizeRadius * std::cos(a), prizeRadius * std::sin(a)})
                    .applyTo(*prize);
            }
        }
    }
}

}  // namespace content
