#pragma once
// Flight of a thrown axe on top of either mode's missile: a circle collider, a spinning blade
// that stops when it strikes, and no pool node (a spent axe goes to the scene's top level).

#include "combat/arrow_pooler.h"
#include "combat/axe_child.h"
#include "combat/scene_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collision2d.h"

namespace combat {

template <class Missile>
class ThrownAxe : public Missile {
public:
    void Setup() override {
        this->armFlight();
        // An axe taken from the ring while still stuck in the archer or the ground flies free.
        platform::Transform* parent = this->transform().parent();
        if (parent && !parent->gameObject().template getComponent<ArrowPooler>()) this->transform().setParent(nullptr, true);
        setCircleEnabled(true);
        if (AxeChild* blade = this->gameObject().template getComponentInChildren<AxeChild>(true)) blade->IsHit = false;
    }

    void onCollisionEnter(const platform::Collision2D& collision) override {
        if (!collision.gameObject) return;
        if (collision.gameObject->compareTag(scene_tags::Ground) ||
            collision.gameObject->compareTag(scene_tags::Player)) {
            this->stick(collision);
            setCircleEnabled(false);
            if (AxeChild* blade = this->gameObject().template getComponentInChildren<AxeChild>(true)) blade->IsHit = true;
        }
    }

private:
    void setCircleEnabled(bool enabled) {
        if (auto* circle = this->gameObject().template getComponent<platform::CircleCollider2D>()) circle->setEnabled(enabled);
    }
};

}  // namespace combat
