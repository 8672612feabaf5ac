#include "apps/game/figure_warmer.h"

#include "platform/anim/figure_library.h"
#include "platform/storage/asset_folder.h"

#include <string>

namespace game {

std::size_t readAllFigures(platform::Engine& engine, const FiguresRead& alreadyRead) {
    platform::FigureLibrary* library = platform::FigureLibrary::of(engine);
    // The scenes add the library on first use, with the game's figure folder; so does this.
    if (library == nullptr) library = &engine.addSystem<platform::FigureLibrary>(platform::assetPath("figures"));
    for (const auto& [name, figure] : alreadyRead) library->adopt(name, figure);
    std::size_t read = 0;
    for (const std::string& name : library->figureNames()) {
        if (library->figure(name)) ++read;
    }
    return read;
}

}  // namespace game
