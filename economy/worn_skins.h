#pragma once
// The skin numbers of what the archer wears, read from the catalogue the way every archer
// figure reads them: the last worn head item, clothes item and equipped bow in catalogue
// order win; 0 where nothing of a kind is worn.

#include "economy/catalogue.h"

#include <cstdint>

namespace economy {

struct WornSkins {
    std::int32_t head = 0;
    std::int32_t body = 0;
    std::int32_t weapon = 0;
};

WornSkins wornSkins(const Catalogue& catalogue);

}  // namespace economy
