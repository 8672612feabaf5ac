#pragma once
// Which skin of the archer figure each item skin number puts on: one table per figure part
// (head items, clothes, bows), read from assets/economy/archer_skins.json. The battle archers
// and the menu figures dress from the same tables, so what the menu shows is what fights.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace economy {

inline constexpr const char* kArcherSkinsFile = "economy/archer_skins.json";

struct SkinRow {
    std::int32_t id = 0;  // the item's idSkin
    std::string skin;     // the figure's skin name
};

struct SkinTable {
    std::string part;      // the part of the figure the skins go on ("head", "body", "bow")
    std::string fallback;  // worn for 0 (nothing worn) and for a number without a row
    std::vector<SkinRow> rows;

    // The skin of a number; null when it has no row.
    const std::string* find(std::int32_t id) const;
};

struct ArcherSkins {
    SkinTable head;  // by the worn head item's idSkin
    SkinTable body;  // by the worn clothes item's idSkin
    SkinTable bow;   // by the equipped bow's idSkin
};

struct ArcherSkinsLoad {
    std::optional<ArcherSkins> skins;
    std::string error;  // "<file>: <field>: <problem>" when skins is empty
};

ArcherSkinsLoad loadArcherSkins(const std::filesystem::path& file);
ArcherSkinsLoad parseArcherSkins(std::string_view jsonText, std::string_view sourceName);

}  // namespace economy
