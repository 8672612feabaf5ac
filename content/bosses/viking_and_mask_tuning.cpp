/*
 * Gathers the tuning both bosses are built from into one value: the soldiers' shared numbers
 * first, then the Viking's file, then the masked boss's. Each step returns at its first failure
 * with the error text, and the result gets its value only once every step has passed.
 */
#include "content/bosses/viking_and_mask_tuning.h"

#include "platform/data/data_reader.h"

#include <filesystem>

namespace content {

namespace {

// Keeps just the file name of `relative`, so "enemies/viking_boss.json" with the folder
// "assets/enemies" is read from "assets/enemies/viking_boss.json". `into` is written only after a
// successful parse; a failure fills `error` instead.
template <class T, class Parse>
bool readBossFile(const std::string& folder, const char* relative, Parse parse, T& into, std::string& error) {
    const std::string path = folder + "/" + std::filesystem::path(relative).filename().string();
    std::string text;
    if (!platform::readDataFileText(path, text, error)) return false;
    auto parsed = parse(text, path);
    if (!parsed.value) {
        error = parsed.error;
        return false;
    }
    into = std::move(*parsed.value);
    return true;
}

// The shield's layer among the battlefield's: the arrows' probes would take it for a zone.
bool shieldLayerClashes(const BattlefieldTuning& f, int layer) {
    for (int used : {f.enemyHead, f.enemyBody, f.enemyLegs, f.enemyMain, f.archerMain, f.archerHead, f.archerBody,
                     f.archerLegs, f.ground, f.enemyMissile}) {
        if (used == layer) return true;
    }
    return false;
}

}  // namespace

combat::TuningResult<VikingAndMaskTuning> loadVikingAndMaskTuning(const std::string& folder,
                                                                  const std::string& combatFolder) {
    combat::TuningResult<VikingAndMaskTuning> result;
    auto shared = loadSoldierTuning(folder, combatFolder);
    if (!shared.value) return {std::nullopt, shared.error};
    VikingAndMaskTuning tuning;
    tuning.shared = std::move(*shared.value);
    if (!readBossFile(folder, kVikingTuningFile, parseVikingTuning, tuning.viking, result.error)) return result;
    // This check has to wait until both files are loaded, since the Viking's parser sees his own
    // file alone and cannot know the battlefield's layers.
    if (shieldLayerClashes(tuning.shared.field, tuning.viking.shieldLayer)) {
        result.error = folder + "/viking_boss.json: shield.layer: " + std::to_string(tuning.viking.shieldLayer) +
                       " is a layer of enemies/battlefield.json";
        return result;
    }
    if (!readBossFile(folder, kMaskTuningFile, parseMaskTuning, tuning.mask, result.error)) return result;
    result.value = std::move(tuning);
    return result;
}

}  // namespace content
