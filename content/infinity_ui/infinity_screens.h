#pragma once
// The infinity run's screens, drawn: the stat line, the pause and switch buttons, the four
// boss health bars, the entrance bars, the low-health flash, and the panels of the ability
// offer, the archer's information, the wheel, the pause screen, and the lose, reborn and
// finish screens, each laid out for phone shapes from 4:3 to 21:9 from the numbers of
// assets/infinity/screens.json and wired to the run's screen controller (InfinityUI). The run's
// scene calls addInfinityScreens once while it builds.

#include "content/infinity_ui/screens_settings.h"
#include "content/ui/theme.h"
#include "platform/core/engine.h"

#include <memory>

namespace infinity {
class InfinityUI;
}
namespace platform {
class Collider2D;
}
namespace shell {
class LevelLoader;
}

namespace content {

struct InfinityScreenParts {
    infinity::InfinityUI* ui = nullptr;
    platform::GameObject* canvas = nullptr;
    // The archer information panel's card, for whoever fills it (PlayerInfinityInfor); hook
    // its refresh into ui->updateInforPlayerUI.
    platform::GameObject* inforPlayerCard = nullptr;
    shell::LevelLoader* loader = nullptr;
};

// `huntSpace` is the archer's touch area, switched off while a boss comes in; it may be set
// later on the intro controller (IntroController::Instance()->huntSpace).
InfinityScreenParts addInfinityScreens(platform::Engine& engine, std::shared_ptr<const Theme> theme,
                                   const InfinityScreensSettings& settings, platform::Collider2D* huntSpace = nullptr);

}  // namespace content
