/*
 * Lets the presence of the infinity scene decide both what the entry shows and what a press does.
 */
#include "shell/load_dungeon_entry.h"

#include "platform/core/engine.h"
#include "shell/game_manager.h"

namespace shell {

bool LoadDungeonEntry::hasRun() const { return engine().scenes().has(kInfinitySceneName); }

void LoadDungeonEntry::SetUp() {
    const bool ready = hasRun();
    if (platform::GameObject* play = btnPlay.get()) play->setActive(ready);
    if (platform::GameObject* sign = comingSoon.get()) sign->setActive(!ready);
}

void LoadDungeonEntry::PlayDungeon() {
    // Checked afresh at the press; if the scene is not there, the sign replaces the button instead
    // of a load being tried.
    if (!hasRun()) {
        SetUp();
        return;
    }
    if (GameManager* gm = GameManager::Instance()) gm->LoadInfinityScene();
}

}  // namespace shell
