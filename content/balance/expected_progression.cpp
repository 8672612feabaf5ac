/*
 * Reads the gear expected at each campaign level and finds catalogue items by name. Both entry
 * points pass readProgression to the platform's data reader; it takes the campaign-wide figures
 * and has readGear read one entry per level. With a catalogue, readGear also checks names, stars
 * and bow level against it; without one, only the wide number ranges apply. The load carries a
 * progression only when the error string is empty.
 */
#include "content/balance/expected_progression.h"

#include "platform/data/data_reader.h"
#include "shell/campaign_reward.h"

#include <algorithm>

namespace content {

using platform::DataField;

namespace {

template <class Entry>
std::optional<std::size_t> indexByName(const std::vector<Entry>& list, std::string_view name) {
    // Names must match exactly, and the first of two equal names wins.
    const auto it = std::find_if(list.begin(), list.end(), [name](const Entry& e) { return e.name == name; });
    if (it == list.end()) return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

ExpectedGear readGear(const DataField& f, int level, const economy::Catalogue* catalogue) {
    f.allowOnly({"level", "bow", "bowLevel", "bowStars", "clothes", "head", "gold", "gem"});
    ExpectedGear g;
    // Both bounds are the entry's own number, so the third entry must say level 3 and the list
    // cannot be out of order.
    g.level = f.integerAt("level", level, level);
    g.bow = f.nonEmptyStringAt("bow");
    g.bowStars = f.integerAt("bowStars", 0, 100);
    g.bowLevel = f.integerAt("bowLevel", 1, 10000);
    // A missing key leaves the name empty, which stands for none worn and skips the catalogue
    // check further down.
    if (f.has("clothes")) g.clothes = f.child("clothes").nonEmptyString();
    if (f.has("head")) g.head = f.child("head").nonEmptyString();
    g.gold = f.integerAt("gold", 0, 100'000'000);
    g.gem = f.integerAt("gem", 0, 100'000'000);
    if (!catalogue) return g;
    const auto bow = indexOfBow(*catalogue, g.bow);
    // The dereference below depends on fail not returning.
    if (!bow) f.child("bow").fail("\"" + g.bow + "\" is not a bow of the catalogue");
    const economy::Weapons& w = catalogue->arrWeapons[*bow];
    if (g.bowStars < 1 || g.bowStars > w.maxStars) {
        f.child("bowStars").fail("must be between 1 and the bow's maxStars (" + std::to_string(w.maxStars) + ")");
    }
    // The cap grows with the stars, which were checked just above: maxLevel 10 with 3 stars allows
    // levels up to 30.
    if (g.bowLevel < w.level || g.bowLevel > w.maxLevel * g.bowStars) {
        f.child("bowLevel")
            .fail("must be between the catalogue's level (" + std::to_string(w.level) + ") and maxLevel x stars (" +
                  std::to_string(w.maxLevel * g.bowStars) + ")");
    }
    if (!g.clothes.empty() && !indexOfClothes(*catalogue, g.clothes)) {
        f.child("clothes").fail("\"" + g.clothes + "\" is not a clothes item of the catalogue");
    }
    if (!g.head.empty() && !indexOfHead(*catalogue, g.head)) {
        f.child("head").fail("\"" + g.head + "\" is not a head item of the catalogue");
    }
    return g;
}

ExpectedProgression readProgression(const DataField& root, const economy::Catalogue* catalogue) {
    root.allowOnly({"about", "headShotCoinsPerLevel", "healersCarried", "levels"});
    if (root.has("about")) root.child("about").string();
    ExpectedProgression p;
    p.headShotCoinsPerLevel = root.integerAt("headShotCoinsPerLevel", 0, 1000);
    // Left unset when the key is absent, which differs from a stated 0: unset means the new
    // player's draughts, 0 means none.
    if (root.has("healersCarried")) p.healersCarried = root.integerAt("healersCarried", 0, 1000);
    const DataField list = root.child("levels");
    list.expectArray();
    // An exact count, together with the level check in readGear, gives each campaign level one
    // entry in order.
    if (list.size() != static_cast<std::size_t>(shell::kCampaignLevelCount)) {
        list.fail("must hold the gear of every campaign level (" + std::to_string(shell::kCampaignLevelCount) + ")");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        p.levels.push_back(readGear(list.element(i), static_cast<int>(i) + 1, catalogue));
    }
    return p;
}

}  // namespace

// The pointer is into levels, so it holds only while that vector is unchanged; a level without an
// entry gives nullptr.
const ExpectedGear* ExpectedProgression::find(int level) const {
    const auto it =
        std::find_if(levels.begin(), levels.end(), [level](const ExpectedGear& g) { return g.level == level; });
    return it == levels.end() ? nullptr : &*it;
}

std::optional<std::size_t> indexOfBow(const economy::Catalogue& catalogue, std::string_view name) {
    return indexByName(catalogue.arrWeapons, name);
}
std::optional<std::size_t> indexOfClothes(const economy::Catalogue& catalogue, std::string_view name) {
    return indexByName(catalogue.arrClothes, name);
}
std::optional<std::size_t> indexOfHead(const economy::Catalogue& catalogue, std::string_view name) {
    return indexByName(catalogue.arrHeads, name);
}

ExpectedProgressionLoad parseExpectedProgression(std::string_view jsonText, std::string_view sourceName,
                                                 const economy::Catalogue* catalogue) {
    ExpectedProgressionLoad out;
    out.error = platform::readDataText(
        jsonText, sourceName, [&](const DataField& root) { out.progression = readProgression(root, catalogue); });
    // No progression is handed out beside an error, whatever had been filled in by then.
    if (!out.error.empty()) out.progression.reset();
    return out;
}

ExpectedProgressionLoad loadExpectedProgression(const std::filesystem::path& file,
                                                const economy::Catalogue* catalogue) {
    ExpectedProgressionLoad out;
    out.error = platform::readDataFile(
        file, [&](const DataField& root) { out.progression = readProgression(root, catalogue); });
    if (!out.error.empty()) out.progression.reset();
    return out;
}

}  // namespace content
