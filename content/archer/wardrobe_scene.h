#pragma once
// The wardrobe showcase, for looking at the archer's outfits on the menu figure:
//   "wardrobe"            the archer in what the save says he wears;
//   "wardrobe:costumes"   every clothes item, with the head item of the same costume;
//   "wardrobe:heads"      every head item;
//   "wardrobe:bows"       every bow.

#include "content/scenes/scene_directory.h"

#include <string>
#include <string_view>

namespace content {

void buildWardrobeScene(platform::Engine& engine, std::string_view page);
// Why "wardrobe:PAGE" names no page; empty when it does.
std::string wardrobePageProblem(std::string_view page);
void registerWardrobeScenes(SceneDirectory& directory);

}  // namespace content
