#pragma once
// A battlefield for the soldier tests: the combat test field (stand-in archers and level
// controllers of both modes), the shipped soldier tuning that a test may adjust, an enemy pool
// holding the campaign soldier templates, and an arrow pool of plain missiles of every enemy
// tag so throws and shots can be caught and measured.

#include "combat/combat_world.h"

#include "combat/arrow_pooler.h"
#include "combat/axe.h"
#include "combat/body_part_enemy.h"
#include "combat/campaign_axe.h"
#include "combat/campaign_enemy_arrow.h"
#include "combat/campaign_javelin.h"
#include "combat/enemy_move.h"
#include "combat/javelin.h"
#include "combat/object_pooler.h"
#include "content/enemies/soldier_templates.h"
#include "content/enemies/soldier_tuning.h"
#include "platform/anim/figure_library.h"
#include "platform/anim/skeleton_animation.h"

#include <string>
#include <string_view>
#include <vector>

namespace soldiertest {

using namespace combattest;
using namespace platform;

// A path in the source tree, built by appending (GCC 12 misreads a literal added to a long
// temporary string as an overflow and fails the build on it).
inline std::string sourcePath(std::string_view relative) {
    std::string path = BOWFALL_SOURCE_DIR;
    path += '/';
    path.append(relative);
    return path;
}

inline content::SoldierTuning shippedTuning() {
    auto loaded = content::loadSoldierTuning(sourcePath("assets/enemies"), sourcePath("assets/combat"));
    EXPECT_TRUE(loaded.value.has_value()) << loaded.error;
    return loaded.value ? *loaded.value : content::SoldierTuning{};
}

// The first archer collider layer of the shipped battlefield is his body.
inline constexpr int kArcherBody = layer::ArcherBody;

// A missile of one arrow pool tag: a body without gravity (the test field has none) and the
// flight component of its tag, so it is armed like the real thing.
inline Template missileTemplate(std::string tag) {
    return [tag](GameObject& o) {
        o.setName(tag);
        o.setLayer(19);
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>(Vec2{0.3f, 0.05f}).setTrigger(true);
        if (tag == "EnemyArrowCampaign") o.addComponent<CampaignEnemyArrow>();
        if (tag == "EnemyArrow") o.addComponent<IfEnemyArrow>();
        if (tag == "EnemyAxeCampaign") o.addComponent<CampaignAxe>();
        if (tag == "Axe") o.addComponent<Axe>();
        if (tag == "JavelinCampaign") o.addComponent<CampaignJavelin>();
        if (tag == "Javelin") o.addComponent<Javelin>();
        o.addComponent<Marker>(tag);
    };
}

class SoldierWorld : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        tuning = shippedTuning();
        engine().addSystem<FigureLibrary>(sourcePath("assets/figures"));
        GameObject& arrows = engine().createObject("ArrowPooler");
        arrowPool = &arrows.addComponent<ArrowPooler>();
        for (const char* tag : {"EnemyArrowCampaign", "EnemyArrow", "EnemyAxeCampaign", "Axe", "JavelinCampaign", "Javelin"}) {
            arrowPool->pools.push_back({tag, missileTemplate(tag), 4});
        }
    }

    // The enemy pool with every soldier template of both modes, two of each, built now.
    ObjectPooler& enemyPool() {
        if (enemyPool_) return *enemyPool_;
        GameObject& node = engine().createObject("ObjectPooler");
        enemyPool_ = &node.addComponent<ObjectPooler>();
        const content::SoldierTemplates templates(tuning);
        content::registerCampaignSoldiers(*enemyPool_, templates, 2);
        content::registerInfinitySoldiers(*enemyPool_, templates, 2);
        arrowPool->buildRings();
        enemyPool_->buildRings();
        return *enemyPool_;
    }

    // A campaign archer standing with his feet at `at`, with body and head colliders.
    TestCampaignArcher& standingArcher(Vec2 at = {-4, 0}) {
        TestCampaignArcher& archer = campaignArcher(at);
        addArcherColliders(archer.gameObject());
        return archer;
    }
    TestInfinityArcher& standingInfinityArcher(Vec2 at = {-4, 0}) {
        TestInfinityArcher& archer = infinityArcher(at);
        addArcherColliders(archer.gameObject());
        return archer;
    }
    void addArcherColliders(GameObject& archer) {
        GameObject& body = engine().createObject("archerBody", &archer.transform());
        body.setLayer(layer::ArcherBody);
        body.transform().setLocalPosition({0, 1.0f, 0});
        body.addComponent<BoxCollider2D>(Vec2{0.5f, 1.2f}).setTrigger(true);
        GameObject& head = engine().createObject("archerHead", &archer.transform());
        head.setLayer(layer::ArcherHead);
        head.transform().setLocalPosition({0, 1.8f, 0});
        head.addComponent<BoxCollider2D>(Vec2{0.4f, 0.4f}).setTrigger(true);
    }

    struct Spawned {
        GameObject* root = nullptr;
        EnemyController* controller = nullptr;
        EnemyStat* stat = nullptr;
        EnemyCombat* combat = nullptr;
        SkeletonAnimation* figure = nullptr;
        GameObject* upper = nullptr;
    };

    Spawned spawn(const std::string& tag, Vec2 at, int level = 1, float forceAttack = 8.5f, bool infinity = false) {
        Spawned s;
        s.root = enemyPool().SpawnFromPool(tag, {at.x, at.y, 0}, {}, infinity, false, level, forceAttack);
        EXPECT_NE(s.root, nullptr) << tag;
        if (!s.root) return s;
        s.controller = s.root->getComponentInChildren<EnemyController>();
        s.stat = s.root->getComponentInChildren<EnemyStat>();
        s.combat = s.root->getComponentInChildren<EnemyCombat>();
        s.figure = s.root->getComponentInChildren<SkeletonAnimation>();
        if (s.controller && !s.controller->arrEnemyPart.empty()) s.upper = s.controller->arrEnemyPart.front().get();
        return s;
    }

    // Missiles of a tag handed out and still flying.
    int flying(const std::string& tag) const {
        int n = 0;
        for (const auto& object : engine_->objects()) {
            if (!object->activeInHierarchy()) continue;
            if (const auto* m = object->getComponent<Marker>(); m && m->kind == tag) ++n;
        }
        return n;
    }
    std::vector<GameObject*> missiles(const std::string& tag) const {
        std::vector<GameObject*> out;
        for (const auto& object : engine_->objects()) {
            if (!object->activeInHierarchy()) continue;
            if (const auto* m = object->getComponent<Marker>(); m && m->kind == tag) out.push_back(object.get());
        }
        return out;
    }

    // Frames until a condition holds (at most `limit`); returns the frames run.
    template <class F>
    int runUntil(F&& done, int limit = 1000) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    content::SoldierTuning tuning;
    ArrowPooler* arrowPool = nullptr;

private:
    ObjectPooler* enemyPool_ = nullptr;
};

}  // namespace soldiertest
