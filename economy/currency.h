#pragma once
// The player's purse: gold, gems, the fragments of each bow kind, the special arrows and the
// boosters. One live instance per scene; it reloads "Currency.vesk" whenever it is created
// and writes it on every change. Spending (and gaining fragments) also moves the matching
// daily-quest and achievement goals. Balances are not checked here: every spender checks first.

#include "economy/purse_loader.h"
#include "platform/core/link.h"
#include "platform/core/single_instance.h"
#include "progress/reward_purse.h"

#include <cstdint>

namespace economy {

class ItemsManager;

class Currency : public platform::SingleInstance<Currency, platform::InstanceScope::Scene>,
                 public progress::RewardPurse {
public:
    // The new player's counts, in force until "Currency.vesk" exists.
    explicit Currency(const Purse& startPurse = {});

    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t fragmentsOfBasicBow = 0;
    std::int32_t fragmentsOfBounceBow = 0;
    std::int32_t fragmentsOfNaturalBow = 0;
    std::int32_t fragmentsOfPowerBow = 0;
    std::int32_t fragmentsOfShieldBow = 0;
    std::int32_t fragmentsOfSplitBow = 0;
    std::int32_t fragmentsOfTripleBow = 0;
    std::int32_t fireArrow = 0;
    std::int32_t iceArrow = 0;
    std::int32_t poisonArrow = 0;
    std::int32_t thunderArrow = 0;
    std::int32_t ExplosiveArrow = 0;
    std::int32_t lightArrow = 0;
    std::int32_t healers = 0;
    std::int32_t shields = 0;
    std::int32_t tripleShots = 0;

    platform::Link<ItemsManager> itemsManager;

    // Negative amounts spend; each writes "Currency.vesk".
    void AddGold(int gold) override;
    void AddGem(int gem) override;
    // By index into arrArrows / arrBoosters / arrWeaponParts / arrWeapons.
    void SetCountArrow(int id, int countArrow);
    void SetCountBooster(int id, int countBooster);
    void SetCountFragByTypeAccessories(int id, int countPart);
    void SetCountFragByTypeWeapon(int id, int countPart);

    int GetGold() const { return gold; }
    int GetGem() const { return gem; }
    int GetCountArrow(int id) const;
    // By TypeOfBooster value: 0 healers, 1 shields, 2 tripleShots.
    int GetCountBooster(int id) const;
    int GetCountFragByIdWeapon(int id) const;

    void awake() override;
    void start() override;

private:
    const ItemsManager* catalogue() const;
    // The count an id selects, or null; one body serves the readers and the writers.
    template <class Self>
    static auto* arrowField(Self& self, int id);
    template <class Self>
    static auto* weaponField(Self& self, int id);
    std::int32_t* boosterField(int id);
    std::int32_t* partField(int id);
    void addAndSave(std::int32_t& field, int amount);
    void save() const;
};

}  // namespace economy
