/*
 * Hands out a pooled object only after its projectile's virtual Setup has run, so values a
 * launcher sets afterwards are kept.
 */
#include "combat/arrow_pooler.h"

#include "combat/arrow_infinity.h"

namespace combat {

platform::GameObject* ArrowPooler::SpawnFromPool(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation) {
    platform::GameObject* object = handOut(tag, position, rotation);
    if (!object) return nullptr;
    if (auto* arrow = object->getComponent<ArrowInfinity>()) arrow->Setup();
    return object;
}

}  // namespace combat
