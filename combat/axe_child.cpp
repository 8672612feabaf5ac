/*
 * Adds speedRotate to the blade's local z angle once per update until IsHit is set.
 */
#include "combat/axe_child.h"

#include "platform/core/transform.h"

namespace combat {

void AxeChild::update() {
    if (IsHit) return;
    const platform::Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, e.z + speedRotate});
}

}  // namespace combat
