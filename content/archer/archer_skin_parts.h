#pragma once
// The skin parts of an archer figure (battle or menu): one child of the figure's object each
// for the head, the clothes and the bow, dressing the one figure from the skin tables.

#include "economy/archer_skins.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/engine.h"

#include <optional>

namespace content {

struct ArcherSkinParts {
    platform::GameObject* head = nullptr;  // carries a HeadPartUI
    platform::GameObject* body = nullptr;  // carries a BodyPartUI
    platform::GameObject* bow = nullptr;   // carries a WeaponPartUI
};

ArcherSkinParts addArcherSkinParts(platform::Engine& engine, platform::GameObject& figureObject,
                                   platform::SkeletonAnimation& figure, const economy::ArcherSkins& skins);

// The shipped skin tables; none (and a logged error) when the file is bad.
std::optional<economy::ArcherSkins> shippedArcherSkins();

}  // namespace content
