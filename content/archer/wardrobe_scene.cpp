/*
 * Lays out a grid of archer figures, one for each exhibit, and sets a camera that frames the whole
 * grid. The page name becomes a list of exhibits, each a label with an optional function that
 * dresses a figure. A figure is built first, and a one-shot component then runs its function on
 * the first update, so the outfit goes over what is already worn. The closures carry item indices
 * or skin ids, not references into the item lists.
 */
#include "content/archer/wardrobe_scene.h"

#include "content/archer/archer_preview.h"
#include "content/archer/archer_skin_parts.h"
#include "economy/items_manager.h"
#include "economy/wardrobe/weapon_part_ui.h"
#include "platform/core/camera.h"
#include "platform/core/log.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace content {

using namespace platform;

namespace {

constexpr float kFigureHeight = 2.0f;
// Width and height of a grid cell in world units. Both the figures' places and the camera's size
// are worked out from it.
constexpr Vec2 kCell{2.6f, 3.4f};

// What one figure of the showcase tries on, once the figure has dressed in what is worn.
using Outfit = std::function<void(economy::PlayerUIController&)>;

struct Exhibit {
    std::string label;
    Outfit outfit;  // none: what is worn
};

// Puts the outfit on at the figure's first frame, after its own dressing when its scene started.
class TryOn final : public Component {
public:
    TryOn(economy::PlayerUIController& figure, Outfit outfit)
        : Component(Tick::Update), figure_(&figure), outfit_(std::move(outfit)) {}

    void update() override {
        if (figure_ && outfit_) outfit_(*figure_);
        // Switches itself off after one run, so the outfit is not put on again every frame.
        setEnabled(false);
    }

private:
    Ref<economy::PlayerUIController> figure_;
    Outfit outfit_;
};

// Hands the skin id straight to the weapon parts, where the other outfits go through the
// controller's preview methods with an item index. Empty slots and parts of other kinds are passed
// over.
void wearBow(economy::PlayerUIController& figure, int idSkin) {
    for (const auto& part : figure.arrBodyPart) {
        if (!part) continue;
        if (auto* bow = part->getComponent<economy::WeaponPartUI>()) bow->SetWeaponSkill(idSkin);
    }
}

// The head item whose skin is the costume's own, if there is one.
std::optional<int> costumeHead(const economy::ItemsManager& items, const economy::ArcherSkins& skins, int clothes) {
    // Matches by the skin text the ids lead to, not by the ids themselves: a head belongs to the
    // costume when both tables give the same string. The first such head wins. The index is not
    // checked here, so it must lie within arrClothes, as the caller's loop ensures.
    const std::string* body = skins.body.find(items.arrClothes[static_cast<std::size_t>(clothes)].idSkin);
    if (!body) return std::nullopt;
    for (std::size_t i = 0; i < items.arrHeads.size(); ++i) {
        const std::string* head = skins.head.find(items.arrHeads[i].idSkin);
        if (head && *head == *body) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<Exhibit> exhibitsOf(std::string_view page) {
    std::vector<Exhibit> out;
    const economy::ItemsManager* items = economy::ItemsManager::Instance();
    // Without an items manager there are no lists to walk, so even a named page falls back to the
    // single figure as he is.
    if (page.empty() || !items) {
        out.push_back({"what the save says he wears", {}});
        return out;
    }
    if (page == "costumes") {
        const auto skins = shippedArcherSkins();
        for (std::size_t i = 0; i < items->arrClothes.size(); ++i) {
            const int clothes = static_cast<int>(i);
            // Without the skin tables no head can be matched, and the figure keeps the head he
            // already wears.
            const std::optional<int> head = skins ? costumeHead(*items, *skins, clothes) : std::nullopt;
            out.push_back({items->arrClothes[i].name, [clothes, head](economy::PlayerUIController& figure) {
                               figure.PreviewBody(clothes);
                               if (head) figure.PreviewHead(*head);
                           }});
        }
    } else if (page == "heads") {
        for (std::size_t i = 0; i < items->arrHeads.size(); ++i) {
            const int head = static_cast<int>(i);
            out.push_back({items->arrHeads[i].name, [head](economy::PlayerUIController& figure) { figure.PreviewHead(head); }});
        }
    } else if (page == "bows") {
        for (const economy::Weapons& bow : items->arrWeapons) {
            const int idSkin = bow.idSkin;
            out.push_back({bow.name, [idSkin](economy::PlayerUIController& figure) { wearBow(figure, idSkin); }});
        }
    }
    // Still empty for a page name that none of the branches knows; the scene is then built without
    // figures.
    return out;
}

void addLabel(Engine& engine, const std::string& text, Vec2 at) {
    GameObject& object = engine.createObject("Label");
    object.transform().setPosition({at.x, at.y, 0.0f});
    auto& label = object.addComponent<TextMesh>(text);
    label.setFontSize(20.0f);
    label.setCharacterSize(0.012f);
    label.setVerticalAlignment(TextVerticalAlign::Top);
    label.setColor(Color::hex(0x23262b));
    label.setSortingLayerName(sorting_layer_names::Particle);
}

}  // namespace

// An empty answer means the page exists. The names repeat the branches of exhibitsOf, so a new
// page has to be added there, in this test and in the message.
std::string wardrobePageProblem(std::string_view page) {
    if (page.empty() || page == "costumes" || page == "heads" || page == "bows") return {};
    return "no wardrobe page \"" + std::string(page) + "\"; the pages are: costumes heads bows";
}

void buildWardrobeScene(Engine& engine, std::string_view page) {
    const std::vector<Exhibit> exhibits = exhibitsOf(page);
    const auto count = static_cast<int>(exhibits.size());
    // The factor 1.6 makes the grid wider than it is high: 12 exhibits give sqrt(19.2), about 4.4,
    // so 5 columns and 3 rows. The clamp keeps at least one column for an empty list, as the count
    // is divided by it next.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.6f))), 1, std::max(1, count));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        // Centres the grid on the origin with the first row on top. With 5 columns and 3 rows,
        // exhibit 0 lies at (-5.2, 3.4) and exhibit 7 at (0, 0). A short last row stays to the
        // left.
        const Vec2 centre{(static_cast<float>(i % columns) - (columns - 1) * 0.5f) * kCell.x,
                          ((rows - 1) * 0.5f - static_cast<float>(i / columns)) * kCell.y};
        // Feet stand 0.6 above the cell's lower edge, which leaves room for the label beneath
        // them.
        const Vec2 feet{centre.x, centre.y - kCell.y * 0.5f + 0.6f};
        GameObject& floor = engine.createObject("Floor");
        floor.transform().setPosition({feet.x, feet.y, 0.0f});
        auto& shadow = floor.addComponent<ShapeRenderer>();
        shadow.addShape(VectorShape::ellipse({kCell.x * 0.28f, 0.07f}, Color::hex(0x000000, 0.18f)));
        shadow.setOrderInLayer(-10);
        const Exhibit& exhibit = exhibits[static_cast<std::size_t>(i)];
        economy::PlayerUIController& figure = addArcherPreview(engine, "Preview " + exhibit.label, feet, kFigureHeight);
        if (exhibit.outfit) figure.gameObject().addComponent<TryOn>(figure, exhibit.outfit);
        addLabel(engine, exhibit.label, {feet.x, feet.y - 0.15f});
    }

    GameObject& cameraObject = engine.createObject("Main Camera");
    cameraObject.setTag(std::string(kMainCameraTag));
    cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.addComponent<Camera>();
    const Vec2 screen = engine.screenSize();
    const float widthPerHeight = screen.y > 0.0f ? screen.x / screen.y : 16.0f / 9.0f;
    // The orthographic size is half the visible height, so the larger of the grid's height and the
    // height its width calls for is halved, plus a margin. For 5 columns and 3 rows at 16:9 that
    // is max(10.2, 7.3) / 2 + 0.2 = 5.3.
    camera.setOrthographicSize(std::max(rows * kCell.y, columns * kCell.x / widthPerHeight) * 0.5f + 0.2f);
    camera.setBackgroundColor(Color::hex(0xdfe6ea));
}

void registerWardrobeScenes(SceneDirectory& directory) {
    directory.add("wardrobe", "The menu's archer figure in what the save says he wears",
                  [](Engine& engine, const SceneLaunch&) { buildWardrobeScene(engine, ""); });
    // The part after the colon arrives as the launch argument, and the last function lets the
    // directory ask whether that page exists.
    directory.add(
        "wardrobe:*", "The menu's archer figure in every outfit of a page: wardrobe:costumes, wardrobe:heads, wardrobe:bows",
        [](Engine& engine, const SceneLaunch& launch) { buildWardrobeScene(engine, launch.argument); },
        [](std::string_view page) { return wardrobePageProblem(page); });
}

}  // namespace content
