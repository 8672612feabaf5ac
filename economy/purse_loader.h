#pragma once
// The new player's purse: what Currency holds until the first "Currency.vesk" is written
// (assets/economy/purse.json; a count left out starts at 0).

#include "persistence/save_records.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace economy {

// The eighteen counts, in save order.
using Purse = persistence::CurrencyData;

struct PurseLoad {
    std::optional<Purse> purse;
    std::string error;
};

PurseLoad loadPurse(const std::filesystem::path& file);
PurseLoad parsePurse(std::string_view jsonText, std::string_view sourceName);

}  // namespace economy
