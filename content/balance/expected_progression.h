#pragma once
// What a player is expected to carry into each campaign level (assets/campaign/
// expected_progression.json): the bow with its level and stars, the clothes and the head item
// worn (if any), and the gold and gems that gear has cost since the new player's. The gear is
// paid for by the rewards of the levels before it, the new player's purse and a stated share of
// head-shot coins per level won (progression_budget.h checks the sums); the balance run plays
// each level with it.

#include "economy/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kExpectedProgressionFile = "campaign/expected_progression.json";

struct ExpectedGear {
    int level = 1;    // 1-based, as the map numbers it
    std::string bow;  // a name of arrWeapons
    int bowLevel = 1;
    int bowStars = 1;
    std::string clothes;  // a name of arrClothes; empty: none worn
    std::string head;     // a name of arrHeads; empty: none worn
    int gold = 0;         // what the gear has cost in gold, as the shops take it
    int gem = 0;
};

struct ExpectedProgression {
    // Head-shot coins a player picks up in a level he wins, counted as income for the levels after.
    int headShotCoinsPerLevel = 0;
    // Healing draughts he brings into every level after the first, when stated: the new
    // player's own draughts are spent long before the later levels, and one costs more than a
    // level pays. Unstated, each level is played with the new player's draughts.
    std::optional<int> healersCarried;
    std::vector<ExpectedGear> levels;  // one per campaign level, in order

    const ExpectedGear* find(int level) const;
};

struct ExpectedProgressionLoad {
    std::optional<ExpectedProgression> progression;
    std::string error;
};

// With a catalogue given, the items are looked up in it and the bow's level and stars checked
// against its caps.
ExpectedProgressionLoad loadExpectedProgression(const std::filesystem::path& file,
                                                const economy::Catalogue* catalogue = nullptr);
ExpectedProgressionLoad parseExpectedProgression(std::string_view jsonText, std::string_view sourceName,
                                                 const economy::Catalogue* catalogue = nullptr);

// Where a named item sits in its list; nothing for a name the list does not have.
std::optional<std::size_t> indexOfBow(const economy::Catalogue& catalogue, std::string_view name);
std::optional<std::size_t> indexOfClothes(const economy::Catalogue& catalogue, std::string_view name);
std::optional<std::size_t> indexOfHead(const economy::Catalogue& catalogue, std::string_view name);

}  // namespace content
