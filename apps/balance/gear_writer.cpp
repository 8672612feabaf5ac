#include "apps/balance/gear_writer.h"

#include "content/balance/progression_budget.h"
#include "economy/currency.h"
#include "economy/items_manager.h"
#include "persistence/save_folder.h"
#include "persistence/save_system.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace balance {

namespace {

// The data folder and a still clock in the app registry, only while the gear is written. The
// managers' log lines (which sets are worn) are not wanted here, but the first error (a save
// that failed) is kept: it fails the write.
class WriteServices {
public:
    explicit WriteServices(platform::Storage& storage) {
        platform::AppRegistry::get().reset();
        platform::AppRegistry::get().logSink = [this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error && firstError_.empty()) firstError_ = std::string(line);
        };
        platform::AppRegistry::get().setService<platform::Storage>(&storage);
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
    }
    ~WriteServices() { platform::AppRegistry::get().reset(); }
    WriteServices(const WriteServices&) = delete;
    WriteServices& operator=(const WriteServices&) = delete;

    const std::string& firstError() const { return firstError_; }

private:
    platform::FakeClock clock_;
    std::string firstError_;
};

// The first-win rewards of the levels before, as the win panel pays them, and the coins.
void payEarnings(economy::Currency& currency, int level, const GearSources& sources) {
    const auto& rewards = sources.game->manager.arrEnchantedLevel;
    for (int i = 0; i < level - 1 && i < static_cast<int>(rewards.size()); ++i) {
        const shell::CapaignReward& r = rewards[static_cast<std::size_t>(i)];
        currency.AddGold(static_cast<int>(r.goldReward));
        currency.SetCountFragByTypeAccessories(r.weaponPartIdReward, 1);
        currency.SetCountArrow(r.arrowIdReward, r.countArrowReward);
    }
    const int coins = (level - 1) * sources.progression->headShotCoinsPerLevel * sources.goldPerCoin;
    if (coins > 0) currency.AddGold(coins);
}

// What the gear cost, as the shops take it.
void payBill(economy::Currency& currency, const economy::ItemsManager& items, const content::GearBill& bill) {
    for (const content::FragmentPurchase& lot : bill.fragmentLots) {
        currency.SetCountFragByTypeAccessories(static_cast<int>(lot.part),
                                               lot.lots * std::max(items.arrWeaponParts[lot.part].sttReward, 1));
    }
    for (std::size_t bow = 0; bow < bill.fragmentsSpent.size(); ++bow) {
        if (bill.fragmentsSpent[bow] > 0)
            currency.SetCountFragByTypeWeapon(static_cast<int>(bow), -bill.fragmentsSpent[bow]);
    }
    if (bill.paidGold > 0) currency.AddGold(-static_cast<int>(bill.paidGold));
    if (bill.paidGem > 0) currency.AddGem(-static_cast<int>(bill.paidGem));
}

// The healing draughts the progression says he brings, in place of the new player's. He only
// keeps what the new player was given: the sums pay for no draught.
std::string carryHealers(economy::Currency& currency, const economy::ItemsManager& items, int level,
                         const content::ExpectedProgression& progression, const economy::Purse& newPlayer) {
    if (!progression.healersCarried || level == 1) return {};
    const int carried = *progression.healersCarried;
    if (carried > newPlayer.healers) {
        return "the expected progression carries " + std::to_string(carried) +
               " healers into a level, more than the new player's " + std::to_string(newPlayer.healers);
    }
    const auto& boosters = items.arrBoosters;
    const auto healer = std::find_if(boosters.begin(), boosters.end(), [](const economy::Accessories& a) {
        return a.typeAccessories == economy::TypeAccessories::Healer;
    });
    if (healer == boosters.end()) return "the catalogue sells no healer";
    currency.SetCountBooster(static_cast<int>(healer - boosters.begin()), carried - currency.healers);
    return {};
}

// Every bow taken up to the most it reached and every item worn so far owned, then the level's
// own gear equipped.
std::string dress(economy::ItemsManager& items, int level, const content::ExpectedProgression& progression) {
    const content::ExpectedGear* now = progression.find(level);
    if (!now) return "the expected progression has no gear for level " + std::to_string(level);
    for (const content::ExpectedGear& g : progression.levels) {
        if (g.level > level) continue;
        const auto bow = content::indexOfBow(items, g.bow);
        if (!bow) return "level " + std::to_string(g.level) + ": no bow \"" + g.bow + "\" in the catalogue";
        economy::Weapons& w = items.arrWeapons[*bow];
        w.stars = std::max(w.stars, g.bowStars);
        if (w.stars > 0) w.WasOwned = true;
        // The bow screen adds the damage step with every level it gives.
        if (g.bowLevel > w.level) {
            w.baseDamage += w.damagePerLevel * static_cast<float>(g.bowLevel - w.level);
            w.level = g.bowLevel;
        }
        if (const auto c = content::indexOfClothes(items, g.clothes)) items.arrClothes[*c].WasOwned = true;
        if (const auto h = content::indexOfHead(items, g.head)) items.arrHeads[*h].WasOwned = true;
    }
    items.EquipWeapon(items.arrWeapons[*content::indexOfBow(items, now->bow)]);
    const auto wear = [&items](std::vector<economy::Outfit>& list, std::optional<std::size_t> index,
                               economy::EquipmentSlot slot) {
        if (index) {
            items.Equip(list[*index]);
        } else if (economy::Outfit* worn = items.currentOutfit[static_cast<std::size_t>(slot)]) {
            items.Unequip(*worn);
        }
    };
    wear(items.arrClothes, content::indexOfClothes(items, now->clothes), economy::EquipmentSlot::Clothes);
    wear(items.arrHeads, content::indexOfHead(items, now->head), economy::EquipmentSlot::Head);
    items.SaveItems();
    return {};
}

}  // namespace

std::string writeExpectedGear(const std::filesystem::path& folder, int level, const GearSources& sources) {
    if (!sources.game || !sources.progression) return "the designer data are missing";
    if (level < 1 || level > shell::kCampaignLevelCount) return "there is no campaign level " + std::to_string(level);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return folder.string() + ": cannot be made (" + ec.message() + ")";
    platform::Storage storage(folder);
    storage.setDurable(false);
    WriteServices services(storage);
    if (const auto problem = persistence::openSaveFolder(storage)) return *problem;

    std::string problem;
    {
        auto engine = std::make_unique<platform::Engine>();
        auto& items = engine->createObject("ItemsManager").addComponent<economy::ItemsManager>(sources.game->catalogue);
        auto& currency = engine->createObject("Currency").addComponent<economy::Currency>(sources.game->purse);
        engine->runFrame(1.0 / 60.0);

        payEarnings(currency, level, sources);
        content::BudgetRules rules;
        rules.catalogue = &sources.game->catalogue;
        rules.rewards = &sources.game->manager.arrEnchantedLevel;
        rules.purse = sources.game->purse;
        rules.goldPerCoin = sources.goldPerCoin;
        payBill(currency, items, content::gearBill(*sources.progression, level, rules));
        problem = carryHealers(currency, items, level, *sources.progression, sources.game->purse);
        if (problem.empty()) problem = dress(items, level, *sources.progression);
        // Written also when nothing was paid yet, so that every level's folder holds its purse.
        if (problem.empty() && !persistence::SaveSystem::SaveCurrency(currency))
            problem = folder.string() + ": the purse was not written";
    }
    if (!problem.empty()) return problem;

    // The levels before are won and their rewards taken, so the map opens on this one.
    std::vector<persistence::sLevelCampaignData> won(static_cast<std::size_t>(shell::kCampaignLevelCount));
    for (int i = 0; i < level - 1; ++i) won[static_cast<std::size_t>(i)].WasGetReward = true;
    if (!persistence::SaveSystem::SaveCampaignReward(won))
        return folder.string() + ": the campaign rewards were not written";
    if (!services.firstError().empty()) return services.firstError();
    if (!storage.exists("Items.vesk") || !storage.exists("Currency.vesk"))
        return folder.string() + ": the gear was not written";
    return {};
}

}  // namespace balance
