/*
 * Reads the data of the archer, the bosses, the theme and the screens once, then returns three
 * callbacks that build from it on demand. The callbacks share one Gathered block through a
 * shared_ptr, so the data lives as long as one of them is held. The screens have to be added
 * before the archer is placed, because placeArcher ties him to the screen parts that addScreens
 * stored.
 */
#include "content/infinity/run_pieces.h"

#include "combat/arrow_pooler.h"
#include "content/bosses/godfather_templates.h"
#include "content/bosses/mask_template.h"
#include "content/bosses/viking_and_mask_pool.h"
#include "content/bosses/viking_template.h"
#include "content/infinity/screens_seen.h"
#include "content/infinity_archer/infinity_archer.h"
#include "content/infinity_ui/infinity_screens.h"
#include "content/ui/ui_kit.h"
#include "infinity/archer/hunt_space_infinity.h"
#include "infinity/archer/player_infinity_combat.h"
#include "infinity/archer/player_infinity_controller.h"
#include "infinity/archer/player_infinity_infor.h"
#include "infinity/archer/player_infinity_stat.h"
#include "infinity/ui/infinity_ui.h"
#include "infinity/ui/intro_controller.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/storage/asset_folder.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_frame.h"
#include "shell/stat.h"

#include <memory>

namespace content {

using namespace platform;
using namespace platform::ui;

namespace {

// What the pieces are made from, read once, and what one piece leaves for the next.
struct Gathered {
    InfinityArcherSetup archer;
    // One const tuning for both bosses: their templates and the collision setup in placeArcher
    // read the same numbers.
    std::shared_ptr<const VikingAndMaskTuning> vikingAndMask;
    std::shared_ptr<GodFatherTemplates> godFathers;
    std::shared_ptr<const Theme> theme;
    InfinityScreensSettings screens;
    InfinityScreenParts parts;  // once the screens are made
};

// The archer information card: his numbers, refreshed whenever the card opens.
infinity::PlayerInfinityInfor* fillInformationCard(GameObject& card, const Theme& theme) {
    const UiKit kit(theme);
    auto& infor = card.addComponent<infinity::PlayerInfinityInfor>();
    const char* names[] = {"txtLevel",        "txtHealth",         "txtDamage",
                           "txtCooldownTime", "txtCriticalChance", "txtCriticalDamage"};
    // Same order as `names`: row i takes its object's name from one array and the field that keeps
    // it from the other. A new row needs an entry in both, and the loop's 6 raised with them.
    Ref<Label>* slots[] = {&infor.txtLevel,        &infor.txtHealth,         &infor.txtDamage,
                           &infor.txtCooldownTime, &infor.txtCriticalChance, &infor.txtCriticalDamage};
    const float rowHeight = 52.0f;
    for (int i = 0; i < 6; ++i) {
        // Row i sits 110 + 52 * i below the card's top: row 0 at -110, row 5 at -370. Each is 46
        // high, which leaves 6 between rows.
        const Place row =
            Place::at(anchor::kTop, {0.0f, -(110.0f + rowHeight * static_cast<float>(i))}, {560.0f, rowHeight - 6.0f});
        *slots[i] = &kit.text(card, names[i], row, "", theme.text.label);
    }
    return &infor;
}

}  // namespace

// Loads in a fixed order and stops at the first failure, so with several bad files only the first
// one's message is reported.
std::optional<InfinityRunPieces> shippedInfinityPieces(std::string& error) {
    auto gathered = std::make_shared<Gathered>();
    std::optional<InfinityArcherSetup> archer = shippedInfinityArcherSetup(error);
    if (!archer) return std::nullopt;
    gathered->archer = std::move(*archer);
    auto vikingAndMask = loadVikingAndMaskTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!vikingAndMask.value) {
        error = vikingAndMask.error;
        return std::nullopt;
    }
    gathered->vikingAndMask = std::make_shared<const VikingAndMaskTuning>(std::move(*vikingAndMask.value));
    auto godFather = loadGodFatherTuning(assetPath("enemies").string(), assetPath("combat").string());
    if (!godFather.value) {
        error = godFather.error;
        return std::nullopt;
    }
    gathered->godFathers = std::make_shared<GodFatherTemplates>(std::move(*godFather.value));
    auto theme = loadTheme(assetPath(kThemeFile));
    if (!theme.value) {
        error = theme.error;
        return std::nullopt;
    }
    gathered->theme = std::make_shared<const Theme>(std::move(*theme.value));
    auto screens = loadInfinityScreensSettings(assetPath(kInfinityScreensFile));
    if (!screens.settings) {
        error = screens.error;
        return std::nullopt;
    }
    gathered->screens = std::move(*screens.settings);
    // His arrows stick in the Viking's shield.
    gathered->archer.arrowLayers.shieldEnemy = 1u << vikingShieldLayer(*gathered->vikingAndMask);

    InfinityRunPieces pieces;
    // Two tags are picked out here; any other goes to the godfather templates, which decide what
    // it yields.
    pieces.enemyTemplate = [gathered](std::string_view tag) -> Template {
        if (tag == kVikingBossTag) return vikingTemplate(gathered->vikingAndMask);
        if (tag == kSecretMaskBossTag) return maskTemplate(gathered->vikingAndMask);
        return gathered->godFathers->forTag(tag);
    };
    pieces.addScreens = [gathered](Engine& engine) {
        // The captured pointer is const inside the lambda but the block behind it is not, so the
        // parts can be stored without `mutable`. A second call replaces them.
        gathered->parts = addInfinityScreens(engine, gathered->theme, gathered->screens);
    };
    pieces.placeArcher = [gathered](Engine& engine, Vec3 feet, const RunHud& hud) {
        // Looked up at the moment of placing, so the arrow pool must already be in the scene for
        // him to be given it.
        auto* arrows = engine.findObjectOfType<combat::ArrowPooler>();
        const PlacedInfinityArcher placed = addInfinityArcher(engine, gathered->archer, arrows, feet);
        PlacedRunArcher out;
        // Without an archer the result goes back as it was made, and collisions, bars and screens
        // are left untouched.
        if (!placed) return out;
        PhysicsWorld& physics = PhysicsWorld::of(engine);
        setInfinityArcherCollisions(physics, gathered->vikingAndMask->shared.field, placed);
        setVikingShieldCollisions(physics, *gathered->vikingAndMask);
        if (placed.stat) {
            // Links the stat to the two bars that addRunHud made.
            placed.stat->Heal = hud.health;
            placed.stat->ExpStat = hud.experience;
        }
        const InfinityScreenParts& parts = gathered->parts;
        if (parts.ui) {
            // A boss's entrance holds his touch area.
            if (auto* intro =
                    parts.ui->IntrolUI ? parts.ui->IntrolUI->getComponent<infinity::IntroController>() : nullptr) {
                // Assigned even when he has no touch area, so the intro does not keep the one of
                // an earlier archer.
                intro->huntSpace =
                    placed.huntSpaceObject ? placed.huntSpaceObject->getComponent<Collider2D>() : nullptr;
            }
            if (parts.inforPlayerCard) {
                infinity::PlayerInfinityInfor* infor = fillInformationCard(*parts.inforPlayerCard, *gathered->theme);
                infor->playerStat = placed.stat;
                // The callback holds a Ref instead of the raw pointer and asks it at each call, so
                // it does nothing when get() gives null.
                Ref<infinity::PlayerInfinityInfor> card = infor;
                parts.ui->updateInforPlayerUI = [card] {
                    if (infinity::PlayerInfinityInfor* shown = card.get()) shown->UpdateUI();
                };
            }
            // ScreensSeen answers through these three references, so they are filled as soon as it
            // is added. It is only made when the screens exist.
            auto& seen = placed.archer->addComponent<ScreensSeen>();
            seen.ui = parts.ui;
            seen.archer = placed.controller;
            seen.bowHand = placed.combat;
        }
        out.archer = placed.archer;
        out.huntSpace = placed.huntSpaceObject;
        out.playerLayer = placed.playerLayer;
        out.arrowLayer = placed.arrowLayer;
        return out;
    };
    return pieces;
}

}  // namespace content
