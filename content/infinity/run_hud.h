#pragma once
// The run's own marks on the screen, beside the run's screens: the archer's health and
// experience bars under the screens' stat line, and the wave label at the top right.

#include "content/infinity/run_data.h"
#include "content/ui/theme.h"
#include "platform/core/engine.h"

namespace platform::ui {
class Label;
}  // namespace platform::ui
namespace shell {
class Stat;
}  // namespace shell

namespace content {

struct RunHud {
    shell::Stat* health = nullptr;
    shell::Stat* experience = nullptr;
    platform::ui::Label* wave = nullptr;
};

RunHud addRunHud(platform::Engine& engine, const Theme& theme, const RunHudLayout& layout);

}  // namespace content
