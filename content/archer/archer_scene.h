#pragma once
// "archer": the campaign archer alone at a stop point on a practice field with a straw
// target, for trying and looking at the aim, the dots, the drawn bow and the flight of an
// arrow. With --autoplay he shoots by himself.

#include "content/scenes/scene_directory.h"

namespace content {

void buildArcherScene(platform::Engine& engine, bool autoplay);
void registerArcherScenes(SceneDirectory& directory);

}  // namespace content
