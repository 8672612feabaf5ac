#pragma once
// A campaign level for the archer tests: the level world's managers, purse and level
// controller over a temporary data folder, with gravity, a main camera (with its shake), an
// arrow pool, the campaign archer from the shipped tuning standing at a stop point, and
// touches injected in world units at a fixed frame time.

#include "campaign/campaign_world.h"
#include "combat/arrow_pooler.h"
#include "combat/camera_drop.h"
#include "combat/pool_tags.h"
#include "combat/popup_blockhit.h"
#include "content/archer/campaign_archer.h"
#include "content/archer/campaign_arrow.h"
#include "platform/core/camera.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/storage/asset_folder.h"

#include <cmath>

namespace archertest {

using namespace platform;
using campaign::CPlayerController;

inline constexpr float kCameraSize = 6.5f;
inline constexpr Vec3 kFeet{-8.0f, -3.0f, 0.0f};
inline constexpr int kArrowLayer = 20;

// The catalogue's arrows in the shop's order, so the special-arrow indices are the game's.
inline economy::Catalogue archerCatalogue() {
    economy::Catalogue c = campaigntest::levelCatalogue();
    const auto arrow = [](const char* name, economy::TypeAccessories kind) {
        economy::Accessories a;
        a.name = name;
        a.typeAccessories = kind;
        return a;
    };
    using economy::TypeAccessories;
    c.arrArrows = {arrow("Arrow", TypeAccessories::NormalArrow), arrow("Fire Arrow", TypeAccessories::FireArrow),
                   arrow("Ice Arrow", TypeAccessories::IceArrow), arrow("Poison Arrow", TypeAccessories::PoisonArrow),
                   arrow("Light Arrow", TypeAccessories::LightArrow)};
    for (auto& head : c.arrHeads) head.WasEquiped = false;
    for (auto& clothes : c.arrClothes) clothes.WasEquiped = false;
    return c;
}

// The block pop-up clones are counted by this marker.
class BlockMarker : public Component {
public:
    BlockMarker() : Component(Tick::None) {}
};

class ArcherWorld : public campaigntest::CampaignWorld {
protected:
    void SetUp() override {
        CampaignWorld::SetUp();
        physics().setGravity({0.0f, -9.81f});
        auto loaded = content::loadCampaignArcherTuning();
        ASSERT_TRUE(loaded.value) << loaded.error;
        tuning_ = *loaded.value;
    }

    // Everything but the archer: managers, camera, arrow pool, a level controller whose
    // stop point is far away (the archer stands where he is put).
    void field(economy::Catalogue catalogue = archerCatalogue()) {
        audio_ = &engine().createObject("AudioManager").addComponent<shell::AudioManager>(sounds());
        items_ = &engine().createObject("ItemsManager").addComponent<economy::ItemsManager>(std::move(catalogue));
        gm_ = &gameManager(campaigntest::levelManagerData());
        gm_->popupBlockhit = [](GameObject& o) {
            o.setName("popupBlockhit");
            o.addComponent<BlockMarker>();
        };
        currency_ = &currency();

        GameObject& cameraObject = engine().createObject("Main Camera");
        cameraObject.setTag(std::string(platform::kMainCameraTag));
        cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        camera_ = &cameraObject.addComponent<Camera>();
        camera_->setOrthographicSize(kCameraSize);
        shake_ = &cameraObject.addComponent<combat::CameraDrop>();
        shake_->timeDropCameraSet = shake_->timeDropCamera = 0.2f;
        shake_->offsetY = 0.05f;

        auto projectiles = combat::loadCombatTuning(assetPath("combat").string());
        ASSERT_TRUE(projectiles.value) << projectiles.error;
        content::CampaignArrowLayers layers;
        layers.arrowLayer = kArrowLayer;
        auto& pool = engine().createObject("ArrowPooler").addComponent<combat::ArrowPooler>();
        pool.pools.push_back({std::string(combat::arrow_tags::ArrowCampaign),
                              content::campaignArrowTemplate(projectiles.value->projectiles, layers, tuning_.arrow), 8});
        pool_ = &pool;
    }

    // The archer standing still at kFeet (as at a stop point), the scene started.
    content::PlacedCampaignArcher& archer() {
        placed_ = content::placeCampaignArcher(engine(), tuning_, kFeet);
        EXPECT_TRUE(placed_) << placed_.error;
        physics().setLayersCollide(kArrowLayer, placed_.playerLayer, false);
        frame();
        return placed_;
    }
    CPlayerController& player() { return *placed_.controller; }
    campaign::CPlayerStat& stat() { return *placed_.stat; }

    static std::vector<SoundEntry> sounds() {
        std::vector<SoundEntry> table = campaigntest::levelSounds();
        table.push_back(shell_test::entry("Attack", 0.3));
        return table;
    }

    Vec2 screenOf(Vec2 world) const { return camera_->worldToScreen({world.x, world.y, 0.0f}); }

    // One finger: down at `press`, a pull to `press + pull` over a few frames, a held frame,
    // and up there. Returns how many arrows were in the air after the release frame.
    void press(Vec2 at) {
        engine().input().injectTouchDown(0, screenOf(at));
        frame();
    }
    void moveTo(Vec2 at) {
        engine().input().injectTouchMove(0, screenOf(at));
        frame();
    }
    void releaseAt(Vec2 at) {
        engine().input().injectTouchUp(0, screenOf(at));
        frame();
        frame();  // the touch area and the archer may take the release in either order
    }
    void drag(Vec2 from, Vec2 pull, int steps = 4) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + pull * (static_cast<float>(i) / steps));
        frame();
        releaseAt(from + pull);
    }

    // Arrows the pool has out and flying.
    std::vector<Rigidbody2D*> flyingArrows() const {
        std::vector<Rigidbody2D*> out;
        for (Transform* child : pool_->transform().children()) {
            GameObject& arrow = child->gameObject();
            if (!arrow.activeSelf()) continue;
            if (auto* body = arrow.getComponent<Rigidbody2D>()) out.push_back(body);
        }
        return out;
    }
    int countTagged(const char* tag) const {
        std::vector<GameObject*> found;
        engine_->findObjectsWithTag(tag, found);
        int n = 0;
        for (GameObject* o : found)
            if (!o->isBeingDestroyed()) ++n;
        return n;
    }
    int blockPopups() const { return static_cast<int>(live<BlockMarker>().size()); }
    int damagePopups() const { return static_cast<int>(live<combat::PopUpDamage>().size()); }

    content::CampaignArcherTuning tuning_;
    content::PlacedCampaignArcher placed_;
    Camera* camera_ = nullptr;
    combat::CameraDrop* shake_ = nullptr;
    combat::ArrowPooler* pool_ = nullptr;
};

inline float degreesOf(Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

}  // namespace archertest
