#pragma once
// Turns a scroll view into a swipe menu of pages: the content's active
// children, equally spaced. After a drag the view glides to the nearest page,
// or to the next one in the direction of a quick flick; the page in view can be
// styled larger and brighter than its neighbours. Unscaled clock.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/listeners.h"

namespace platform::ui {

class ScrollView;

class PageSnap : public Component {
public:
    PageSnap() : Component(Tick::Update) {}

    // Needs a ScrollView on the same object.
    ScrollView* scrollView() const;

    int pageCount() const;
    // The page the view rests on or is gliding to.
    int currentPage() const { return page_; }
    // Glides (or jumps) to a page; out-of-range pages are clamped.
    void snapTo(int page, bool animate = true);
    bool isSnapping() const { return snapping_; }

    // How quickly the glide closes in (per second; higher is snappier).
    void setSnapRate(float perSecond) { snapRate_ = perSecond > 0.0f ? perSecond : 0.0f; }
    // Release speed (layout units per second) above which a swipe turns the page.
    void setFlickSpeed(float speed) { flickSpeed_ = speed; }
    // Scale of the page in view and of the others, and the others' alpha
    // (an enclosing panel's alpha on each page); 1, 1, 1 leaves pages alone.
    void setPageStyle(float focusScale, float otherScale, float otherAlpha);

    Listeners<int>& onPageChanged() { return onPageChanged_; }

    // One frame of snapping and styling.
    void step(float dt);
    void update() override;

private:
    float position() const;  // along the paging axis, 0..1
    void setPosition(float normalized);
    void setPage(int page);
    void stylePages(float position, int count);

    int page_ = 0;
    bool snapping_ = false;
    bool wasDragging_ = false;
    float snapRate_ = 12.0f;
    float flickSpeed_ = 600.0f;
    float focusScale_ = 1.0f;
    float otherScale_ = 1.0f;
    float otherAlpha_ = 1.0f;
    Listeners<int> onPageChanged_;
};

}  // namespace platform::ui
