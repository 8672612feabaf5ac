#pragma once
// Shared set-up for the managers' tests: a clean registry, a temporary data folder and a fake
// clock published as services, an engine to build objects in, small designer data, and a
// record of which save files each step wrote.

#include "economy/catalogue.h"
#include "persistence/save_files.h"
#include "persistence/save_journal.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "progress/achievement.h"
#include "progress/quest.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace managers_test {

// 2026-03-10 12:00 local time in a zone one hour ahead of UTC.
inline constexpr std::int64_t kStartLocalTicks = 639'087'408'000'000'000;

class ManagersWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppRegistry::get().reset();
        storage_ = std::make_unique<platform::Storage>(temp_.path() / "files");
        storage_->setDurable(false);
        // Counts the save files written; the journal that binds several of them is not one.
        storage_->setFailureHook([this](platform::WriteStage stage, const std::filesystem::path& file) {
            if (stage == platform::WriteStage::CreateTemp && file.filename() != persistence::kSaveJournalFileName) ++writes_;
            return false;
        });
        clock_.setZoneOffsetMinutes(60);
        clock_.setLocalTicks(kStartLocalTicks);
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
        engine_ = std::make_unique<platform::Engine>();
        snapshot();
    }
    void TearDown() override {
        engine_.reset();
        platform::AppRegistry::get().reset();
    }

    // Starts a new record of writes: what the files hold now, and a write count of zero.
    void snapshot() {
        before_ = contents();
        writes_ = 0;
    }
    // The save files whose bytes changed (or appeared) since the snapshot.
    std::set<std::string> changedFiles() const {
        std::set<std::string> changed;
        const auto now = contents();
        for (const auto& [name, bytes] : now) {
            auto it = before_.find(name);
            if (it == before_.end() || it->second != bytes) changed.insert(name);
        }
        return changed;
    }
    int writes() const { return writes_; }
    bool fileExists(const std::string& name) const { return storage_->exists(name); }
    std::set<std::string> existingFiles() const {
        std::set<std::string> out;
        for (const auto& f : persistence::kSaveFiles) {
            if (storage_->exists(std::string(f.fileName))) out.insert(std::string(f.fileName));
        }
        return out;
    }

    platform::Engine& engine() { return *engine_; }
    // One frame of the given real length.
    void frame(double seconds = 1.0 / 60.0) { engine_->runFrame(seconds); }

    storage_test::TempFolder temp_;
    std::unique_ptr<platform::Storage> storage_;
    platform::FakeClock clock_;
    std::unique_ptr<platform::Engine> engine_;

private:
    std::map<std::string, std::vector<std::uint8_t>> contents() const {
        std::map<std::string, std::vector<std::uint8_t>> out;
        for (const auto& f : persistence::kSaveFiles) {
            const std::string name(f.fileName);
            if (auto bytes = storage_->read(name)) out[name] = *bytes;
        }
        return out;
    }
    std::map<std::string, std::vector<std::uint8_t>> before_;
    int writes_ = 0;
};

// A small catalogue that shows each rule: the plain arrow first, two boosters after the gold
// lot in an order unlike TypeOfBooster, one fragment lot per bow.
inline economy::Catalogue smallCatalogue() {
    using namespace economy;
    Catalogue c;
    const auto bow = [](int skin, TypeWeapon kind, float damage, bool equipped) {
        Weapons w;
        w.idSkin = skin;
        w.name = "bow " + std::to_string(skin);
        w.typeWeapon = kind;
        w.baseDamage = damage;
        w.damagePerLevel = 2.0f;
        w.level = 1;
        w.maxLevel = 5;
        w.stars = equipped ? 1 : 0;
        w.maxStars = 3;
        w.WasOwned = equipped;
        w.WasEquiped = equipped;
        return w;
    };
    c.arrWeapons = {bow(1, TypeWeapon::BasicBow, 10.0f, true), bow(2, TypeWeapon::BounceBow, 12.0f, false),
                    bow(3, TypeWeapon::TripleBow, 20.0f, false)};
    const auto outfit = [](int skin, EquipmentSlot slot, TypeSet set) {
        Outfit o;
        o.idSkin = skin;
        o.name = "outfit " + std::to_string(skin);
        o.equipSlot = slot;
        o.typeSet = set;
        o.WasOwned = true;
        return o;
    };
    c.arrHeads = {outfit(4, EquipmentSlot::Head, TypeSet::Cowboy), outfit(7, EquipmentSlot::Head, TypeSet::Dragon),
                  outfit(15, EquipmentSlot::Head, TypeSet::None)};
    c.arrClothes = {outfit(4, EquipmentSlot::Clothes, TypeSet::Cowboy), outfit(3, EquipmentSlot::Clothes, TypeSet::Clown)};
    const auto accessory = [](TypeAccessories kind) {
        Accessories a;
        a.typeAccessories = kind;
        a.name = "entry";
        return a;
    };
    c.arrArrows = {accessory(TypeAccessories::NormalArrow), accessory(TypeAccessories::FireArrow),
                   accessory(TypeAccessories::IceArrow), accessory(TypeAccessories::LightArrow)};
    c.arrBoosters = {accessory(TypeAccessories::Gold), accessory(TypeAccessories::TripleShot),
                     accessory(TypeAccessories::Healer), accessory(TypeAccessories::Shield),
                     accessory(TypeAccessories::Gem)};
    c.arrWeaponParts = {accessory(TypeAccessories::BasicBowPart), accessory(TypeAccessories::BounceBowPart),
                        accessory(TypeAccessories::TripleBowPart)};
    return c;
}

inline progress::Quest quest(progress::GoalTypeDaily type, int target, int gold = 0, int gem = 0) {
    progress::Quest q;
    q.title = "quest";
    q.goal.goalType = type;
    q.goal.requiedAmount = target;
    q.goldReward = gold;
    q.gemReward = gem;
    return q;
}

inline progress::Achievement achievement(progress::GoalTypeAchievement type, int target, int step, int gold = 0,
                                         int gem = 0) {
    progress::Achievement a;
    a.finistTitle = "Do";
    a.lateTitle = " things";
    a.goal.goalType = type;
    a.goal.requiedAmount = target;
    a.goal.RewardPerTime = step;
    a.goldReward = gold;
    a.gemReward = gem;
    return a;
}

}  // namespace managers_test
