#pragma once
// What the simulated advertising service looks like on the desktop: a banner strip
// at the screen's edge while a banner is loaded, and over everything, while an
// interstitial or rewarded advertisement shows, a full-screen "Advertisement" with a
// count-down, a progress bar and a close button. Both are UI, so while they cover a
// point the pointer counts as over the UI there and the game's own input stops.

#include "platform/ads/simulated_ad_service.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace platform {

class Engine;

class SimulatedAdOverlay : public Component {
public:
    // Above every game canvas.
    static constexpr int kSortingOrder = 30000;

    SimulatedAdOverlay() : Component(Tick::Update) {}

    // Builds the overlay on its own canvas, kept across scene loads. It shows whatever
    // the app's advertising service (a SimulatedAdService) has on screen.
    static SimulatedAdOverlay& create(Engine& engine);

    bool fullScreenVisible() const;
    bool bannerVisible(AdPosition position) const;
    ui::Button* closeButton() const { return closeButton_.get(); }
    ui::Label* countdownLabel() const { return countdown_.get(); }
    ui::Label* titleLabel() const { return title_.get(); }

    void update() override;

private:
    void build();
    void showFullScreen(const SimulatedAdService::Showing& showing);
    void showBanners(const SimulatedAdService& service);
    void pressClose();

    Ref<ui::Canvas> canvas_;
    Ref<GameObject> fullScreen_;
    Ref<GameObject> bottomBanner_;
    Ref<GameObject> topBanner_;
    Ref<ui::Label> title_;
    Ref<ui::Label> subtitle_;
    Ref<ui::Label> countdown_;
    Ref<ui::Image> progress_;
    Ref<ui::Button> closeButton_;
    float bannerHeight_ = -1.0f;
};

}  // namespace platform
