/*
 * Draws the state of the simulated advertising service and passes the close button back to it. The
 * widgets are built once, hidden, and after that only switched on and off. Each update asks the
 * service afresh what is showing and which banners are loaded, so the overlay keeps no
 * advertisement state of its own apart from the last banner height. Without a simulated service
 * everything is hidden.
 */
#include "platform/ads/simulated_ad_overlay.h"

#include "platform/ads/ad_service_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/widgets.h"

#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr Color kBackdrop = Color::hex(0x0D1017);
constexpr Color kCard = Color::hex(0x222A38);
constexpr Color kAccent = Color::hex(0xE8B14A);
constexpr Color kBannerFace = Color::hex(0x2B3342);
constexpr Color kMuted = Color::hex(0xA9B2C3);

// Null both when no service is published and when the published one is of another type; callers
// treat the two alike.
SimulatedAdService* simulatedService() { return dynamic_cast<SimulatedAdService*>(currentAdService()); }

// Rounds up, so 4.2 seconds read "5 s" and "1 s" stays until no time is left.
std::string wholeSecondsLeft(double seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))) + " s"; }

// Runs on every update, so setActive is called only on a real change; an empty reference is
// skipped.
void setVisible(const Ref<GameObject>& object, bool visible) {
    if (object && object->activeSelf() != visible) object->setActive(visible);
}

}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::create(Engine& engine) {
    ui::Canvas& canvas = ui::createCanvas(engine, "Advertisement Overlay", kSortingOrder);
    engine.keepAcrossScenes(canvas.gameObject());
    SimulatedAdOverlay& overlay = canvas.gameObject().addComponent<SimulatedAdOverlay>();
    // Must be set before build, which takes the root object for all widgets from it.
    overlay.canvas_ = &canvas;
    overlay.build();
    return overlay;
}

void SimulatedAdOverlay::build() {
    GameObject& root = canvas_->gameObject();
    Engine::ConstructionScope scope(engine());

    // Banners catch taps where they are, as a real banner does.
    for (const AdPosition position : {AdPosition::Bottom, AdPosition::Top}) {
        // The height of 100 is provisional: bannerHeight_ starts at -1, so the first showBanners
        // replaces it with the height from the settings.
        const ui::Place place = position == AdPosition::Bottom ? ui::Place::bottomBand(100.0f) : ui::Place::topBand(100.0f);
        ui::Image& strip = ui::createImage(root, "Banner", place, kBannerFace);
        ui::createLabel(strip.gameObject(), "Label", ui::Place::fill(8.0f), "Advertisement",
                        ui::TextStyle{26.0f, kMuted});
        (position == AdPosition::Bottom ? bottomBanner_ : topBanner_) = &strip.gameObject();
        strip.gameObject().setActive(false);
    }

    // The full-screen advertisement: the backdrop alone already covers every point.
    ui::Image& backdrop = ui::createImage(root, "Full Screen", ui::Place::fill(), kBackdrop);
    GameObject& screen = backdrop.gameObject();
    fullScreen_ = &screen;
    ui::Image& card = ui::createImage(screen, "Card", ui::Place::centered({760.0f, 420.0f}, {0.0f, -10.0f}), kCard, 24.0f);
    title_ = &ui::createLabel(card.gameObject(), "Title", ui::Place::topBand(110.0f, 10.0f), "Advertisement",
                              ui::TextStyle{56.0f, Color::white(), TextAlign::Center, TextVerticalAlign::Middle,
                                            FontStyle::Bold});
    subtitle_ = &ui::createLabel(card.gameObject(), "Subtitle", ui::Place::centered({700.0f, 80.0f}, {0.0f, 30.0f}), "",
                                 ui::TextStyle{30.0f, kMuted});
    countdown_ = &ui::createLabel(card.gameObject(), "Countdown", ui::Place::centered({700.0f, 70.0f}, {0.0f, -60.0f}),
                                  "", ui::TextStyle{36.0f, kAccent, TextAlign::Center, TextVerticalAlign::Middle,
                                                    FontStyle::Bold});
    ui::Image& track = ui::createImage(card.gameObject(), "Progress", ui::Place::bottomBand(16.0f, 40.0f),
                                       Color::hex(0x3A4356), 8.0f);
    ui::Image& fill = ui::createImage(track.gameObject(), "Fill", ui::Place::fill(), kAccent, 8.0f);
    // Filled mode lets setFillAmount reveal the bar from the left: 0.25 shows its left quarter.
    fill.setFilled(true);
    fill.setFillMethod(ui::FillMethod::Horizontal);
    fill.setFillOrigin(ui::FillOrigin::Left);
    fill.setRaycastTarget(false);
    progress_ = &fill;

    ui::ButtonStyle closeStyle;
    closeStyle.face = Color::hex(0x3A4356);
    closeStyle.cornerRadius = 30.0f;
    closeStyle.text.size = 30.0f;
    ui::Button& close =
        ui::createButton(screen, "Close", ui::Place::at(ui::anchor::kTopRight, {-24.0f, -24.0f}, {150.0f, 60.0f}), "Close",
                         closeStyle);
    // The game's click sound belongs to the game's own buttons.
    close.setUsesClickHook(false);
    // The handler holds a plain this pointer; the button sits under the same canvas object that
    // carries this component.
    close.onClick().add([this] { pressClose(); });
    closeButton_ = &close;
    screen.setActive(false);
}

bool SimulatedAdOverlay::fullScreenVisible() const { return fullScreen_ && fullScreen_->activeSelf(); }

bool SimulatedAdOverlay::bannerVisible(AdPosition position) const {
    const Ref<GameObject>& strip = position == AdPosition::Bottom ? bottomBanner_ : topBanner_;
    return strip && strip->activeSelf();
}

// The service refuses to close while canClose is false, and then the update merely redraws the
// same state. After a successful close the screen disappears here, but the closed event is only
// queued and reaches the game with the next pump.
void SimulatedAdOverlay::pressClose() {
    if (SimulatedAdService* service = simulatedService()) service->closeShowing();
    update();  // gone at once, not one frame later
}

void SimulatedAdOverlay::update() {
    SimulatedAdService* service = simulatedService();
    // A copy of the service's state, or empty when there is no service or nothing covers the
    // screen.
    const auto showing = service ? service->showing() : std::nullopt;
    // The texts and the bar are set before the screen becomes visible, so it does not open with
    // those of the previous advertisement.
    if (showing) showFullScreen(*showing);
    setVisible(fullScreen_, showing.has_value());
    if (service) {
        showBanners(*service);
    } else {
        setVisible(bottomBanner_, false);
        setVisible(topBanner_, false);
    }
}

void SimulatedAdOverlay::showFullScreen(const SimulatedAdService::Showing& showing) {
    const bool rewarded = showing.format == AdFormat::Rewarded;
    if (subtitle_) subtitle_->setText(rewarded ? "Watch to the end to earn your reward" : "The game goes on in a moment");
    if (countdown_) {
        // Stays empty for an interstitial that may already be closed, which clears the count-down.
        std::string text;
        if (rewarded) {
            text = showing.rewardEarned ? "Reward earned" : "Reward in " + wholeSecondsLeft(showing.secondsLeft);
        } else if (!showing.canClose) {
            text = "Close in " + wholeSecondsLeft(showing.secondsLeft);
        }
        countdown_->setText(std::move(text));
    }
    if (progress_) {
        // With a length of 5 and 2 seconds left this gives 1 - 2/5 = 0.6. A zero length counts as
        // complete, which avoids dividing by zero.
        const double done = showing.length > 0.0 ? 1.0 - showing.secondsLeft / showing.length : 1.0;
        progress_->setFillAmount(static_cast<float>(done));
    }
    // A rewarded advertisement can be closed from the start, at the price of the reward; an
    // interstitial only once its count-down has ended.
    if (closeButton_) closeButton_->setInteractable(showing.canClose);
}

void SimulatedAdOverlay::showBanners(const SimulatedAdService& service) {
    const float height = service.settings().bannerHeight;
    // The strips are resized only when the setting differs from the last one applied. The width
    // part of the size is kept, since only the height belongs to the service.
    if (height != bannerHeight_) {
        bannerHeight_ = height;
        for (const Ref<GameObject>& strip : {bottomBanner_, topBanner_}) {
            if (!strip) continue;
            if (auto* rect = strip->getComponent<ui::RectTransform>()) {
                rect->setSizeDelta({rect->sizeDelta().x, height});
            }
        }
    }
    // Several loaded banners at the same edge share one strip; it is hidden when the last of them
    // goes.
    bool bottom = false, top = false;
    for (const SimulatedAdService::VisibleBanner& banner : service.visibleBanners()) {
        (banner.position == AdPosition::Bottom ? bottom : top) = true;
    }
    setVisible(bottomBanner_, bottom);
    setVisible(topBanner_, top);
}

}  // namespace platform
