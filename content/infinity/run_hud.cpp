/*
 * Builds the run's own canvas with two bars and a wave label, and hands back pointers to them.
 * Nothing here updates them later: whoever receives the RunHud must feed the bars and change the
 * label's text.
 */
#include "content/infinity/run_hud.h"

#include "content/ui/ui_kit.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets.h"
#include "shell/stat.h"

namespace content {

using namespace platform;
using namespace platform::ui;

RunHud addRunHud(Engine& engine, const Theme& theme, const RunHudLayout& l) {
    Canvas& canvas = createCanvas(engine, "RunHud");
    GameObject& root = canvas.gameObject();
    const UiKit kit(theme);
    RunHud hud;
    hud.health = &kit.valueBar(root, "HealthBar", Place::at(anchor::kTopLeft, {l.margin, -l.top}, l.healthBar),
                               theme.healthBar, l.fillSpeed);
    BarLook exp = theme.healthBar;
    exp.fill = l.expFill;
    // Offsets below a top anchor are negative. With the default layout the health bar sits at -84
    // and this one at -(84 + 30 + 6) = -120.
    hud.experience = &kit.valueBar(root, "ExpBar",
                                   Place::at(anchor::kTopLeft, {l.margin, -(l.top + l.healthBar.y + l.gap)}, l.expBar),
                                   exp, l.fillSpeed);
    hud.wave = &kit.text(root, "txtWave", Place::at(anchor::kTopRight, {-l.margin, -l.waveLabelTop}, l.waveLabel),
                         "Wave 1", theme.text.label);
    return hud;
}

}  // namespace content
