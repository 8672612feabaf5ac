#include "content/goal_screens/goal_panel_parts.h"

#include "platform/core/log.h"
#include "platform/storage/asset_folder.h"

namespace content {

using namespace platform;
using namespace platform::ui;

// Reads the file again on every call and logs a failure, so callers need to check the result but
// not log it.
GoalScreensLayoutLoad goalScreensLayout() {
    GoalScreensLayoutLoad load = loadGoalScreensLayout(assetPath(kGoalScreensLayoutFile));
    if (!load.layout) Log::error(load.error);
    return load;
}

// The dot is pushed out over the corner by 0.3 of its size, 12 for a size of 40; a corner radius
// of half the size makes it round.
GameObject& addBadge(const UiKit& kit, GameObject& parent, float size, Color colour) {
    Image& dot = kit.plate(parent, "imgNotif", Place::at(anchor::kTopRight, {size * 0.3f, size * 0.3f}, {size, size}),
                           colour, size * 0.5f);
    kit.text(dot.gameObject(), "Mark", Place::fill(), "!", resized(kit.theme().text.label, size * 0.8f));
    dot.gameObject().setActive(false);
    return dot.gameObject();
}

Button& addCloseButton(const UiKit& kit, GameObject& card, GameObject& screen, float size,
                       std::function<void()> onClose) {
    Ref<GameObject> shown = &screen;
    return kit.button(card, "Close", Place::at(anchor::kTopRight, {-size * 0.35f, -size * 0.35f}, {size, size}), "X",
                      kit.roundLook(size), [onClose = std::move(onClose), shown] {
                          // A given action replaces the hiding, so it has to close the screen
                          // itself.
                          if (onClose) {
                              onClose();
                          } else if (GameObject* s = shown.get()) {
                              s->setActive(false);
                          }
                      });
}

ProgressBar addProgressBar(const UiKit& kit, GameObject& parent, const Place& place, Color back, Color fill) {
    const float height = place.size.y;
    Image& track = kit.plate(parent, "Bar", place, back, height * 0.5f);
    // The fill is inset by 3 on each side and its radius shrinks to match: a bar 26 high has
    // radius 13, its fill is 20 high with radius 10.
    Image& bar = kit.plate(track.gameObject(), "Fill", Place::fill(3.0f), fill, (height - 6.0f) * 0.5f);
    bar.setFilled(true);
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillAmount(0.0f);
    ProgressBar parts;
    parts.fill = &bar;
    parts.text =
        &kit.text(track.gameObject(), "Text", Place::fill(1.0f), "", resized(kit.theme().text.label, height * 0.78f));
    return parts;
}

// The sizes are fixed numbers because the layout may be the very thing that failed to load.
GameObject& buildBrokenScreen(const UiKit& kit, GameObject& canvas, const std::string& name, const std::string& reason,
                              std::function<void()> onClose) {
    GameObject& card = kit.panel(canvas, name, {760.0f, 400.0f}, "Not available", kit.theme().text.loseTitle);
    GameObject& screen = card.transform().parent()->gameObject();
    Label& why = kit.text(card, "Reason", Place::stretch(40.0f, 40.0f, 40.0f, 130.0f), reason, kit.theme().text.hint);
    why.setWrap(true);
    addCloseButton(kit, card, screen, 64.0f, std::move(onClose));
    return screen;
}

}  // namespace content
