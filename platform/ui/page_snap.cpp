/*
 * Converts the scroll view's normalized position to a page coordinate (0 to count - 1), picks a
 * target page and eases the view towards it. update() feeds step(), which treats a drag, its
 * release and movement from outside as separate cases, then advances a running glide and styles
 * the pages. page_ is the shared target: setPage() changes it and tells listeners, while snapTo()
 * sets snapping_ so that later steps carry the glide on.
 */
#include "platform/ui/page_snap.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

ScrollView* PageSnap::scrollView() const { return gameObject().getComponent<ScrollView>(); }

// Inactive children are skipped here and in stylePages(), so page numbers agree between the two;
// without a view or content the count is 0.
int PageSnap::pageCount() const {
    const ScrollView* view = scrollView();
    const RectTransform* content = view ? view->content() : nullptr;
    if (!content) return 0;
    int count = 0;
    for (const Transform* child : content->transform().children()) {
        if (child->gameObject().activeSelf()) ++count;
    }
    return count;
}

float PageSnap::position() const {
    const ScrollView* view = scrollView();
    if (!view) return 0.0f;
    const Vec2 n = view->normalizedPosition();
    return view->horizontal() ? n.x : n.y;
}

void PageSnap::setPosition(float normalized) {
    ScrollView* view = scrollView();
    if (!view) return;
    if (view->horizontal()) {
        view->setHorizontalNormalizedPosition(normalized);
    } else {
        view->setVerticalNormalizedPosition(normalized);
    }
}

// page_ is stored before listeners run, so they read the new page from currentPage(); setting the
// same page again notifies nobody.
void PageSnap::setPage(int page) {
    if (page == page_) return;
    page_ = page;
    onPageChanged_.invoke(page_);
}

void PageSnap::snapTo(int page, bool animate) {
    const int count = pageCount();
    // This also keeps the division by count - 1 below from dividing by zero.
    if (count < 2) return;
    setPage(std::clamp(page, 0, count - 1));
    if (ScrollView* view = scrollView()) view->stopMovement();
    if (animate) {
        snapping_ = true;
    } else {
        snapping_ = false;
        setPosition(static_cast<float>(page_) / static_cast<float>(count - 1));
        stylePages(position(), count);
    }
}

void PageSnap::setPageStyle(float focusScale, float otherScale, float otherAlpha) {
    focusScale_ = focusScale;
    otherScale_ = otherScale;
    otherAlpha_ = clamp01(otherAlpha);
}

void PageSnap::update() { step(engine().time().unscaledDeltaTime); }

void PageSnap::step(float dt) {
    ScrollView* view = scrollView();
    const int count = pageCount();
    // With fewer than two pages there is no spacing to snap to: leave the view alone.
    if (!view || count < 2) return;
    const float last = static_cast<float>(count - 1);
    const float at = position() * last;  // in pages
    // With 5 pages and a position of 0.6, at is 2.4 and nearest is 2.
    const int nearest = std::clamp(static_cast<int>(std::lround(at)), 0, count - 1);

    if (view->isDragging()) {
        wasDragging_ = true;
        snapping_ = false;
        setPage(nearest);
    } else {
        if (wasDragging_) {
            wasDragging_ = false;
            // Read the release speed before snapTo() stops the view.
            const Vec2 v = view->velocity();
            const float speed = view->horizontal() ? v.x : v.y;
            // A forward flick at 2.3 targets floor(2.301) + 1 = 3. The 1e-3 allowance makes 1.9995
            // count as page 2, so the flick goes on to 3 and not back to 2.
            int target = nearest;
            // Content moving towards lower coordinates shows the later pages.
            if (speed < -flickSpeed_) target = std::min(count - 1, static_cast<int>(std::floor(at + 1e-3f)) + 1);
            if (speed > flickSpeed_) target = std::max(0, static_cast<int>(std::ceil(at - 1e-3f)) - 1);
            // A flick turns one page at most, whatever the drag passed over.
            target = std::clamp(target, nearest - 1, nearest + 1);
            snapTo(target);
        } else if (!snapping_ && std::fabs(at - static_cast<float>(page_)) > 1e-3f) {
            // Moved from outside (a scroll bar, a resize): settle on the nearest page.
            snapTo(nearest);
        }
        if (snapping_) {
            view->stopMovement();
            const float goal = static_cast<float>(page_) / last;
            const float current = position();
            // Closes a share of the gap that depends on elapsed time, not on frame count: rate 12
            // over 1/60 s covers 1 - exp(-0.2), about 18%.
            float next = current + (goal - current) * (1.0f - std::exp(-snapRate_ * dt));
            const Rect content = view->contentBounds();
            const Rect bounds = view->viewBounds();
            // The scrollable distance turns the normalized gap into layout units. The floor of 1
            // below matters when the content is no larger than the view: a zero or negative
            // product would end the glide at once.
            const float span = view->horizontal() ? content.width - bounds.width : content.height - bounds.height;
            // Close enough to see no difference: land exactly.
            if (std::fabs(next - goal) * std::max(span, 1.0f) < 0.5f) {
                next = goal;
                snapping_ = false;
            }
            setPosition(next);
        }
    }
    stylePages(position() * last, count);
}

void PageSnap::stylePages(float at, int count) {
    if (focusScale_ == 1.0f && otherScale_ == 1.0f && otherAlpha_ == 1.0f) return;
    const ScrollView* view = scrollView();
    const RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    int index = 0;
    for (Transform* child : content->transform().children()) {
        GameObject& page = child->gameObject();
        if (!page.activeSelf()) continue;
        // 1 for the page in view, falling to 0 one page away.
        const float focus = 1.0f - std::min(1.0f, std::fabs(at - static_cast<float>(index)));
        // With scales 1.2 and 1.0 at position 1.25, page 1 has focus 0.75 and scale 1.15, page 2
        // has 0.25 and 1.05.
        const float scale = otherScale_ + (focusScale_ - otherScale_) * focus;
        child->setLocalScale({scale, scale, 1.0f});
        if (otherAlpha_ < 1.0f) {
            Panel* panel = page.getComponent<Panel>();
            if (!panel) panel = &page.addComponent<Panel>();
            panel->setAlpha(otherAlpha_ + (1.0f - otherAlpha_) * focus);
        }
        if (++index >= count) break;
    }
}

}  // namespace platform::ui
