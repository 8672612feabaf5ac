#pragma once
// The figure gallery, for looking at the figures' art and animations:
//   "figures"              every figure in assets/figures, each cycling through its
//                          animations and skins;
//   "figures:NAME"         one figure once per skin, all cycling through the animations;
//   "figures:NAME:ANIM"    the same, holding one animation;
//   "figures:NAME:ANIM:SKIN"  one exhibit; "figures:NAME:poses[:SKIN]" one exhibit per
//                          animation, side by side.

#include "content/scenes/scene_directory.h"

#include <string>
#include <string_view>

namespace content {

void buildFigureGallery(platform::Engine& engine, std::string_view argument);
// Why "figures:ARGUMENT" names no figure, animation or skin there is; empty when all are there.
std::string figureGalleryArgumentProblem(std::string_view argument);
void registerFigureScenes(SceneDirectory& directory);

}  // namespace content
