/*
 * Small pieces shared by the screen's tabs: the icon chooser, a row of stars and a label that
 * shrinks its text.
 */
#include "content/bows/bow_panel_parts.h"

#include "content/bows/bow_pictures.h"
#include "content/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace content {

using namespace platform;
using namespace platform::ui;

VectorShape bowScreenIcon(const std::string& icon) { return bowScreenPicture(icon); }

std::vector<Ref<Image>> addStarRow(const BowBuild& b, GameObject& parent, const Place& place, int count, float size) {
    GameObject& row = createWidget(parent, "Stars", place);
    // The gap grows with the star: a layout gap of 6 for stars of 30 becomes 12 for stars of 60.
    // Three such stars are 3 * 72 - 12 = 204 wide, with centres at -72, 0 and 72. A count of zero
    // gives an empty list.
    const float gap = b.l.starGap * size / b.l.star;
    const float width = static_cast<float>(count) * (size + gap) - gap;
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < count; ++i) {
        const float x = -width * 0.5f + size * 0.5f + static_cast<float>(i) * (size + gap);
        stars.emplace_back(&b.kit.picture(row, "Star" + std::to_string(i), Place::centered({size, size}, {x, 0.0f}),
                                          starPicture()));
    }
    return stars;
}

Label& fittedText(const BowBuild& b, GameObject& parent, std::string name, const Place& place, const TextStyle& style) {
    Label& label = b.kit.text(parent, std::move(name), place, "", style);
    // The limit follows the style: text of size 40 may shrink to 22.
    label.setShrinkToFit(style.size * 0.55f);
    return label;
}

}  // namespace content
