// The ability wheel's card: the wheel with its six prizes and the pointer over its top, the
// spin button, the two advertisement buttons shown after the first spin, and the close button.

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "content/infinity_ui/wheel_picture.h"
#include "content/ui/icons.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/spin.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// What each sector shows, in prize order: a money picture and its amount, or the ability.
struct PrizeFace {
    // True draws the gem picture, false the coin picture.
    bool gem;
    const char* text;
};
// The ability has no entry, since its index is the first one past this table. The texts are only
// drawn and nothing is paid from them, so they have to be kept in step with what Spin pays.
constexpr PrizeFace kPrizeFaces[infinity::kWheelAbilityPrize] = {
    {false, "100"}, {false, "500"}, {false, "3000"}, {true, "2"}, {true, "4"}};

}  // namespace

void addWheelPanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    GameObject& card = b.kit.panel(b.canvas, "SpinUI", l.wheelCard, "Spin the Wheel", theme.text.title, panelOffset(b));
    b.ui.SpinUI = &card.transform().parent()->gameObject();

    const float size = b.s.wheelSize;
    // The 90 is the 40 left of the wheel, the 30 right of the buttons and 20 between them. A card
    // 900 wide with a wheel of 480 leaves 330 for the buttons.
    const float buttonsWidth = l.wheelCard.x - size - 90.0f;
    GameObject& wheel = createWidget(card, "Wheel", Place::at(anchor::kLeft, {40.0f, -30.0f}, {size, size}));
    auto& spin = wheel.addComponent<infinity::Spin>();
    spin.section = b.s.wheelSection;
    spin.followRate = b.s.timing.wheelFollowRate;
    spin.pictures = infinityIconPicture;
    auto& picture = wheel.addComponent<WheelPicture>();
    picture.spin = &spin;
    picture.sectorColours = b.s.sectorColours;
    // Prize boxes and their distance from the centre scale with the wheel: a wheel of 400 gives
    // boxes of 96 x 88 at a radius of 128.
    picture.prizeSize = {size * 0.24f, size * 0.22f};
    picture.prizeRadius = size * 0.32f;
    // The rim behind the sectors closes the seams between them.
    b.kit.picture(wheel, "Rim", Place::fill(-6.0f), VectorShape::circle(0.5f, Color::hex(0x2A1E14)));
    // Sectors are made after the rim and before the prizes and the hub, which sets what lies over
    // what. They start without a shape; WheelPicture draws it.
    for (int k = 0; k < infinity::kWheelPrizeCount; ++k) {
        Image& sector = b.kit.picture(wheel, "Sector" + std::to_string(k), Place::fill(), VectorShape{});
        sector.setPreserveAspect(false);
        picture.arrSectors.emplace_back(&sector);
    }
    // Each prize is created at the wheel's centre and stays there until WheelPicture::draw moves
    // it out to its sector.
    for (int k = 0; k < infinity::kWheelPrizeCount; ++k) {
        GameObject& prize = createWidget(wheel, "Prize" + std::to_string(k), Place::centered(picture.prizeSize));
        const Place icon = Place::at(anchor::kTop, {0.0f, 0.0f}, {picture.prizeSize.y * 0.62f, picture.prizeSize.y * 0.62f});
        if (k < infinity::kWheelAbilityPrize) {
            const PrizeFace& face = kPrizeFaces[k];
            b.kit.picture(prize, "Icon", icon, face.gem ? gemPicture() : coinPicture());
            b.kit.text(prize, "Amount", Place::bottomBand(picture.prizeSize.y * 0.4f), face.text,
                       resized(theme.text.label, picture.prizeSize.y * 0.34f));
        } else {
            // The ability's picture is not known here, so the image starts empty and is handed to
            // Spin.
            spin.imgIconSkill = &b.kit.picture(prize, "imgIconSkill", Place::fill(), VectorShape{});
        }
        // Added in prize order, because draw matches prize k with sector k by index.
        picture.arrPrizes.emplace_back(prize.getComponent<RectTransform>());
    }
    b.kit.picture(wheel, "Hub", Place::centered({size * 0.12f, size * 0.12f}), coinPicture());
    // Half the pointer's width of 44 is taken off to centre it on the wheel. Its middle sits 16
    // above the wheel's top edge, so the lower 10 of its 52 reach over the wheel. For a wheel of
    // 400 the offset is 218, 186.
    b.kit.picture(card, "Pointer", Place::at(anchor::kLeft, {40.0f + size * 0.5f - 22.0f, -30.0f + size * 0.5f + 16.0f}, {44.0f, 52.0f}),
                  wheelPointerPicture());

    const float h = theme.sizes.button;
    const Vec2 column{buttonsWidth, h};
    GameObject& right = createWidget(card, "Buttons", Place::at(anchor::kRight, {-30.0f, -30.0f},
                                                                {buttonsWidth, 4.0f * h + 60.0f}));
    // Four rows and three gaps of 20 make up the column's height of 4h + 60.
    const Grid rows = Grid::centered(1, 4, column, {0.0f, 20.0f});
    infinity::Spin* wheelSpin = &spin;
    Button& spinButton = b.kit.button(right, "btnSpin", rows.at(0), "Spin!", theme.buttons.go,
                                      [wheelSpin] { wheelSpin->ClickSpin(); });
    spin.btnSpin = &spinButton.gameObject();
    // Fills the whole column, so rows 1 and 2 of the same grid line up with the spin and close
    // buttons outside the group. Spin gets the group and can show or hide both buttons at once.
    GameObject& ads = createWidget(right, "buttonGroupUI", Place::fill());
    b.kit.button(ads, "btnX2Spin", rows.at(1), "Watch ad: double prize", theme.buttons.ad,
                 [wheelSpin] { wheelSpin->X2Spin(); });
    b.kit.button(ads, "btnSpinAgain", rows.at(2), "Watch ad: spin again", theme.buttons.ad,
                 [wheelSpin] { wheelSpin->SpinAgain(); });
    ads.setActive(false);
    spin.buttonGroupUI = &ads;
    // Not while the wheel turns: the prize it is about to land on would be lost.
    b.kit.button(right, "btnClose", rows.at(3), "Carry on", theme.buttons.neutral, [&ui = b.ui, wheelSpin] {
        // A press during a turn is dropped, not remembered for later.
        if (!wheelSpin->spinning()) ui.DeactivateSpinUI();
    });
}

}  // namespace content
