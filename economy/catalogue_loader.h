#pragma once
// Loads the item catalogue (assets/economy/catalogue.json) and checks that the game can live
// with it: exactly one bow owned and equipped, the plain arrow first, one fragment lot per
// bow in bow order, the seventeen abilities and the six wheel abilities, and so on.

#include "economy/catalogue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace economy {

struct CatalogueLoad {
    std::optional<Catalogue> catalogue;
    std::string error;  // "<file>: <field>: <problem>" when catalogue is empty
};

// The ability numbers the infinity run knows, and the size of its wheel.
inline constexpr std::size_t kAbilityCount = 17;
inline constexpr std::size_t kWheelAbilityCount = 6;

CatalogueLoad loadCatalogue(const std::filesystem::path& file);
CatalogueLoad parseCatalogue(std::string_view jsonText, std::string_view sourceName);

}  // namespace economy
