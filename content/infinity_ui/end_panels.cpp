// The screens at the end of a life or a run: the reborn offer with its countdown, the lose
// screen with its wave timeline, and the finish screen with the run's reward.

#include "content/infinity_ui/infinity_pictures.h"
#include "content/infinity_ui/screen_parts.h"
#include "content/ui/icons.h"
#include "infinity/ui/finish_game_controller.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/lose_game_controller.h"
#include "infinity/ui/reborn_ui_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"

#include <string>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {
// The lose screen's markers stand for waves 0, 4, 8, 12, 16 and 20.
constexpr int kWaveMarkers = 6;
}  // namespace

// The kit returns the card, but its parent is the whole screen. That parent gets the controller,
// is stored in InfinityUI and is switched on and off, so the card never has to be hidden by
// itself.
void addRebornPanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    GameObject& card = b.kit.panel(b.canvas, "RebornUI", l.rebornCard, "Fall no more?", theme.text.loseTitle, panelOffset(b));
    GameObject& screen = card.transform().parent()->gameObject();
    b.ui.RebornUI = &screen;
    auto& reborn = screen.addComponent<infinity::RebornUIController>();
    reborn.timeChooseRebornSet = b.s.timing.timeChooseReborn;
    reborn.priceNeedToRebornPerTime = b.s.priceNeedToRebornPerTime;
    // Content is measured from the bottom of the title. With a title top of 20 and a height of 60,
    // the countdown plate starts 130 units below the card's top.
    const float top = theme.panel.titleTop + theme.panel.titleHeight;
    // A radius of 50 on a plate of 100 by 100 makes it a full circle.
    Image& clock = b.kit.plate(card, "Countdown", Place::at(anchor::kTop, {0.0f, -(top + 50.0f)}, {100.0f, 100.0f}),
                               Color::hex(0x2A1E14).withAlpha(0.6f), 50.0f);
    reborn.txtTimeChooseReborn = &b.kit.text(clock.gameObject(), "txtTimeChooseReborn", Place::fill(), "5",
                                             resized(theme.text.title, 56.0f));
    const float h = theme.sizes.button;
    // Two equal buttons with a gap of 22 share the card's width less 110. On a card 700 wide each
    // is 295, together 612 with the gap, which leaves 44 on each side. The vertical offset is 40
    // units of margin plus half a button, so the lower edge sits 40 above the card's bottom.
    const Grid buttons = Grid::centered(2, 1, {(l.rebornCard.x - 110.0f) * 0.5f, h}, {22.0f, 0.0f}, anchor::kBottom,
                                        {0.0f, 40.0f + h * 0.5f});
    infinity::RebornUIController* offer = &reborn;
    Button& gems = b.kit.button(card, "btnUseGem", buttons.at(0), "", theme.buttons.go,
                                [offer] { offer->UseGemToReborn(); });
    // The button has no caption of its own, because the text must leave room for the price. Its
    // right inset of h * 1.7 + 8 equals the price band's width plus its margin: 144 units for a
    // button 80 high. Change the two together.
    b.kit.text(gems.gameObject(), "Caption", Place::stretch(10.0f, 0.0f, h * 1.7f + 8.0f, 0.0f), "Reborn",
               theme.buttons.go.caption);
    GameObject& price = createWidget(gems.gameObject(), "Price", Place::rightBand(h * 1.7f, 8.0f));
    b.kit.picture(price, "imgGem", Place::at(anchor::kLeft, {0.0f, 0.0f}, {h * 0.6f, h * 0.6f}), gemPicture());
    // The left inset equals the gem picture's width, so the number starts where the gem ends. The
    // text is empty here, and the controller holds the label to fill in the price.
    reborn.txtPrice = &b.kit.text(price, "txtPrice", Place::stretch(h * 0.6f, 0.0f, 0.0f, 0.0f), "", theme.buttons.go.caption);
    b.kit.button(card, "btnWatchAds", buttons.at(1), "Watch ad: reborn", theme.buttons.ad,
                 [offer] { offer->WatchAdsForReborn(); });
    screen.setActive(false);
}

// Built like the reborn panel, with the controller on the card's parent. The controller receives
// the timeline fill, the markers and both marker pictures, so it can show how far the run came
// without looking up widgets.
void addLosePanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    const Vec2 size{l.resultCard.x, l.resultCard.y * 0.8f};
    GameObject& card = b.kit.panel(b.canvas, "loseGameUI", size, "Fallen", theme.text.loseTitle, panelOffset(b));
    GameObject& screen = card.transform().parent()->gameObject();
    b.ui.loseGameUI = &screen;
    auto& lose = screen.addComponent<infinity::LoseGameController>();
    // The order matters: index 0 is the picture of a reached wave, index 1 that of one not
    // reached.
    lose.arrSpriteWave = {waveMarkerPicture(true), waveMarkerPicture(false)};
    const float top = theme.panel.titleTop + theme.panel.titleHeight;
    const float width = size.x - 140.0f;
    GameObject& road = createWidget(card, "Timeline", Place::at(anchor::kTop, {0.0f, -(top + 70.0f)}, {width, 60.0f}));
    b.kit.plate(road, "Back", Place::centered({width, 14.0f}), Color::hex(0x2A1E14).withAlpha(0.6f), 7.0f);
    Image& fill = b.kit.plate(road, "timelineWave", Place::centered({width, 14.0f}), Color::hex(0xE8B04A), 7.0f);
    // The fill runs from the left over the same width as the markers, so a fill amount lines up
    // with them directly: 0.4 ends at the third marker, wave 8.
    fill.setFilled(true);
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillOrigin(FillOrigin::Left);
    fill.setFillAmount(0.0f);
    lose.timelineWave = &fill;
    for (int i = 0; i < kWaveMarkers; ++i) {
        // Spreads the markers evenly with the first and last on the ends of the road. For a width
        // of 600 they stand at -300, -180, -60, 60, 180 and 300. Dividing by kWaveMarkers - 1
        // needs at least two markers.
        const float x = -width * 0.5f + width * static_cast<float>(i) / static_cast<float>(kWaveMarkers - 1);
        Image& marker = b.kit.picture(road, "Wave" + std::to_string(4 * i), Place::centered({40.0f, 40.0f}, {x, 0.0f}),
                                      waveMarkerPicture(false));
        // Markers are added in wave order, so entry i of arrImageWave is wave 4 * i.
        lose.arrImageWave.emplace_back(&marker);
        b.kit.text(road, "WaveText" + std::to_string(4 * i), Place::centered({60.0f, 28.0f}, {x, -40.0f}),
                   std::to_string(4 * i), resized(theme.text.hint, 22.0f));
    }
    const Grid buttons = Grid::centered(2, 1, {(size.x - 110.0f) * 0.5f, theme.sizes.button}, {22.0f, 0.0f},
                                        anchor::kBottom, {0.0f, 40.0f + theme.sizes.button * 0.5f});
    b.kit.button(card, "btnHome", buttons.at(0), "Main menu", theme.buttons.neutral, [&ui = b.ui] { ui.LoadLevel(0); });
    b.kit.button(card, "btnRePlay", buttons.at(1), "Play again", theme.buttons.go, [&lose] { lose.RePlay(); });
    screen.setActive(false);
}

// Wires the reward cells and buttons into the controller, which is given the counts, the part's
// icon and both forms of the advert button.
void addFinishPanel(const ScreenBuild& b) {
    const Theme& theme = *b.theme;
    const InfinityScreensLayout& l = b.s.layout;
    GameObject& card = b.kit.panel(b.canvas, "FinishGameUI", l.resultCard, "Run complete!", theme.text.winTitle,
                                   panelOffset(b));
    GameObject& screen = card.transform().parent()->gameObject();
    b.ui.FinishGameUI = &screen;
    auto& finish = screen.addComponent<infinity::FinishGameController>();
    // Hands over the lookup function itself, so the controller can turn an icon name into a
    // picture when the reward is known.
    finish.pictures = infinityIconPicture;
    const float top = theme.panel.titleTop + theme.panel.titleHeight;
    const float cell = 120.0f;
    // Three cells of 120 with gaps of 30 make a row 420 wide. The offset goes to the cells'
    // centre, hence the half cell: below a title ending at 80 the centre is at 160 and the top
    // edge at 100.
    const Grid row = Grid::centered(3, 1, {cell, cell}, {30.0f, 0.0f}, anchor::kTop, {0.0f, -(top + 20.0f + cell * 0.5f)});
    ItemCell gold = b.kit.itemCell(card, "Gold", row.at(0), coinPicture(), theme.cell);
    ItemCell gems = b.kit.itemCell(card, "Gem", row.at(1), gemPicture(), theme.cell);
    // The part's icon starts as an empty shape because the part isn't known at build time. The
    // gold and gem icons are fixed.
    ItemCell part = b.kit.itemCell(card, "WeaponPart", row.at(2), VectorShape{}, theme.cell);
    finish.txtGoldReward = gold.count;
    finish.txtGemReward = gems.count;
    finish.txtWeaponPartReward = part.count;
    finish.imgWeaponPart = part.icon;

    const float h = theme.sizes.compactButton;
    // The offset adds the 40-unit margin, one whole button, the gap of 14 and half a button: 144
    // for buttons 60 high.
    const Grid buttons = Grid::centered(1, 2, {l.resultCard.x - 160.0f, h}, {0.0f, 14.0f}, anchor::kBottom,
                                        {0.0f, 40.0f + h * 1.5f + 14.0f});
    infinity::FinishGameController* reward = &finish;
    Button& watch = b.kit.button(card, "btnWatchAds", buttons.at(0), "Watch ad: double reward", theme.buttons.ad,
                                 [reward] { reward->WatchAdsForX2Reward(); });
    // Takes the same cell as the advert button, so the two must not be active together. This one
    // starts hidden, and the controller holds both objects to swap them.
    Button& x2 = b.kit.button(card, "btnx2Reward", buttons.at(0), "Claim double reward", theme.buttons.claim,
                              [reward] { reward->ClaimX2Reward(0); });
    x2.gameObject().setActive(false);
    finish.btnWatchAds = &watch.gameObject();
    finish.btnx2Reward = &x2.gameObject();
    b.kit.button(card, "btnClaim", buttons.at(1), "Claim", theme.buttons.go, [reward] { reward->ClaimReward(0); });
    screen.setActive(false);
}

}  // namespace content
