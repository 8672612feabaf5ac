/*
 * Puts the showcase's archer and run controller in the scene-instance slots from awake until
 * onDestroy. Each is claimed under two interfaces, so a claim added to awake needs its matching
 * release in onDestroy.
 */
#include "content/bosses/godfather_scene/godfather_stand_ins.h"

#include "combat/dizzy_controller.h"
#include "combat/scene_instance.h"
#include "platform/core/game_object.h"

namespace content {

void ShowcaseArcher::awake() {
    combat::claimSceneInstance<combat::InfinityArcher>(*this);
    combat::claimSceneInstance<infinity::InfinityRunArcher>(*this);
}

void ShowcaseArcher::onDestroy() {
    combat::releaseSceneInstance<combat::InfinityArcher>(*this);
    combat::releaseSceneInstance<infinity::InfinityRunArcher>(*this);
}

void ShowcaseArcher::update() {
    platform::TextMesh* text = label.get();
    if (!text) return;
    const auto* dizzy = gameObject().getComponent<combat::DizzyController>();
    // The entrance hold wins over dizziness: with both set he says he is held. Without a
    // DizzyController he is simply not dizzy.
    std::string line = intro ? "held by the entrance" : (dizzy && dizzy->IsDizzy ? "dizzy!" : "");
    text->setText(line);
}

void ShowcaseRun::awake() {
    combat::claimSceneInstance<infinity::InfinityRun>(*this);
    combat::claimSceneInstance<combat::InfinityWaves>(*this);
}

void ShowcaseRun::onDestroy() {
    combat::releaseSceneInstance<infinity::InfinityRun>(*this);
    combat::releaseSceneInstance<combat::InfinityWaves>(*this);
}

// The argument is ignored; the bars stay until EndIntro hides them.
void ShowcaseRun::StartIntro(float) {
    if (introBars) introBars->setActive(true);
}

void ShowcaseRun::EndIntro() {
    if (introBars) introBars->setActive(false);
}

}  // namespace content
