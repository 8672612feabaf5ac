#pragma once
// The app's own managers over a temporary data folder, sound through a recording device, and
// the game's scenes registered, so a test loads the menu or level 1 exactly as the game
// builds them and presses their buttons.

#include "ui_kit/app_world.h"

namespace uikittest {

using namespace platform;

class ShippedScreens : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        startEngine(5, true);
    }
    void load(int buildIndex) {
        engine_->scenes().load(buildIndex);
        frames(3);
        ASSERT_EQ(engine_->scenes().activeBuildIndex(), buildIndex);
    }
    static ui::Button* buttonAt(GameObject* root, const char* path) {
        if (!root) return nullptr;
        Transform* at = root->transform().find(path);
        return at ? at->gameObject().getComponent<ui::Button>() : nullptr;
    }
};

}  // namespace uikittest
