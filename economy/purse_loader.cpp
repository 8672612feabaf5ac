/*
 * Reads a starting purse from JSON text or from a file. Both entry points give the reader a
 * callback that fills the purse through readPurse(), then drop the purse if an error is reported,
 * so a result never carries both a purse and an error.
 */
#include "economy/purse_loader.h"

#include "platform/data/data_reader.h"

#include <cstdint>
#include <utility>

namespace economy {

namespace {

Purse readPurse(const platform::DataField& root) {
    Purse p;
    // Pairs each key with the field it fills. A new count must be added both here and in
    // allowOnly(): left out here, its value is never read; left out there, its key is not among
    // the allowed ones.
    const std::pair<const char*, std::int32_t*> counts[] = {
        {"gold", &p.gold}, {"gem", &p.gem},
        {"fragmentsOfBasicBow", &p.fragmentsOfBasicBow}, {"fragmentsOfBounceBow", &p.fragmentsOfBounceBow},
        {"fragmentsOfNaturalBow", &p.fragmentsOfNaturalBow}, {"fragmentsOfPowerBow", &p.fragmentsOfPowerBow},
        {"fragmentsOfShieldBow", &p.fragmentsOfShieldBow}, {"fragmentsOfSplitBow", &p.fragmentsOfSplitBow},
        {"fragmentsOfTripleBow", &p.fragmentsOfTripleBow}, {"fireArrow", &p.fireArrow}, {"iceArrow", &p.iceArrow},
        {"poisonArrow", &p.poisonArrow}, {"thunderArrow", &p.thunderArrow}, {"ExplosiveArrow", &p.ExplosiveArrow},
        {"lightArrow", &p.lightArrow}, {"healers", &p.healers}, {"shields", &p.shields}, {"tripleShots", &p.tripleShots},
    };
    root.allowOnly({"gold", "gem", "fragmentsOfBasicBow", "fragmentsOfBounceBow", "fragmentsOfNaturalBow",
                    "fragmentsOfPowerBow", "fragmentsOfShieldBow", "fragmentsOfSplitBow", "fragmentsOfTripleBow",
                    "fireArrow", "iceArrow", "poisonArrow", "thunderArrow", "ExplosiveArrow", "lightArrow", "healers",
                    "shields", "tripleShots"});
    for (const auto& [key, field] : counts) {
        // An absent key keeps the field's starting value; a present one is read with the bounds 0
        // and 100,000,000.
        if (root.has(key)) *field = root.integerAt(key, 0, 100'000'000);
    }
    return p;
}

}  // namespace

PurseLoad parsePurse(std::string_view jsonText, std::string_view sourceName) {
    PurseLoad out;
    out.error = platform::readDataText(jsonText, sourceName,
                                       [&](const platform::DataField& root) { out.purse = readPurse(root); });
    // The callback may have stored a purse before the error came up, so it is cleared here.
    if (!out.error.empty()) out.purse.reset();
    return out;
}

PurseLoad loadPurse(const std::filesystem::path& file) {
    PurseLoad out;
    out.error = platform::readDataFile(file, [&](const platform::DataField& root) { out.purse = readPurse(root); });
    if (!out.error.empty()) out.purse.reset();
    return out;
}

}  // namespace economy
