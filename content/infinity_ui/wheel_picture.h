#pragma once
// Draws the ability wheel where its Spin says the picture stands: widgets are never turned,
// so each sector is drawn at its angle and each prize's picture and text moved round the
// centre. Prize k sits k sectors clockwise from the top, so turning the wheel counter-clockwise
// by k sectors brings prize k under the pointer, which is what Spin pays.

#include "platform/core/component.h"
#include "platform/core/color.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

#include <vector>

namespace infinity {
class Spin;
}
namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace content {

class WheelPicture : public platform::Component {
public:
    WheelPicture() : platform::Component(platform::Tick::Update) {}

    platform::Ref<infinity::Spin> spin;
    std::vector<platform::Ref<platform::ui::Image>> arrSectors;          // one per prize, in prize order
    std::vector<platform::Color> sectorColours;                          // likewise
    std::vector<platform::Ref<platform::ui::RectTransform>> arrPrizes;  // the prize's picture and text
    platform::Vec2 prizeSize;
    float prizeRadius = 0.0f;  // canvas units from the centre

    // Redraws the sectors and moves the prizes for the wheel at `degrees`.
    void draw(float degrees);

    void start() override;
    void update() override;

private:
    float drawn_ = -1.0f;
};

}  // namespace content
