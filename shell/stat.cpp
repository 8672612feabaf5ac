#include "shell/stat.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_format.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSettledFill = 0.001f;  // a thousandth of the bar
}  // namespace

namespace shell {

void Stat::SetMaxStat(float value) { maxStat = value <= 0.0f ? 0.0f : value; }

void Stat::SetCurrentStat(float value) { currentStat = std::clamp(value, 0.0f, maxStat); }

void Stat::SetStats(float current, float max) {
    SetMaxStat(max);
    SetCurrentStat(current);
    writeText(current, max);
}

void Stat::writeText(float current, float max) {
    if (platform::ui::Label* text = txtStat.get()) {
        text->setText(platform::ui::formatNumber(current) + "/" + platform::ui::formatNumber(max));
    }
}

void Stat::start() {
    if (auto* own = gameObject().getComponent<platform::ui::Image>()) img = own;
}

// An empty bar (no maximum) shows no fill rather than a division by zero.
float Stat::target() const { return maxStat > 0.0f ? currentStat / maxStat : 0.0f; }

void Stat::update() {
    platform::ui::Image* fill = img.get();
    if (!fill) return;
    const float goal = target();
    const float now = fill->fillAmount();
    if (now == goal) return;
    const float t = std::clamp(speedFillAmount * engine().time().deltaTime, 0.0f, 1.0f);
    float next = now + (goal - now) * t;
    // Easing by a share of the way never quite arrives; an invisible last step lands it, so
    // a settled bar stops writing its text.
    if (std::abs(goal - next) < kSettledFill) next = goal;
    fill->setFillAmount(next);
    writeText(currentStat, maxStat);
}

}  // namespace shell
