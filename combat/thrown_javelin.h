#pragma once
// Flight of a javelin on top of either mode's missile: it sticks in the ground or the archer
// and knows no helmet.

#include "combat/scene_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics/collision2d.h"

namespace combat {

template <class Missile>
class ThrownJavelin : public Missile {
public:
    void onCollisionEnter(const platform::Collision2D& collision) override {
        if (!collision.gameObject) return;
        if (collision.gameObject->compareTag(scene_tags::Ground) ||
            collision.gameObject->compareTag(scene_tags::Player)) {
            this->stick(collision);
            this->setBoxColliderEnabled(false);
        }
    }
};

}  // namespace combat
