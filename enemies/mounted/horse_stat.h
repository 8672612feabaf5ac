#pragma once
// The horse's own health, on the horse's object. Arrows that strike the horse land here: each
// staggers the rider and shows a pop-up; the blow that takes the horse below zero kills the
// rider (once). Health is the horse's health per level times the rider's level.

#include "combat/enemy_links.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

namespace shell {
class GameManager;
}

namespace enemies {

class HorseStat : public platform::Component, public combat::HorseTarget {
public:
    HorseStat() : platform::Component(platform::Tick::None) {}

    platform::Link<shell::GameManager> gameManager;
    float health = 0.0f;
    float healthLevel0 = 0.0f;  // horse health per level
    int level = 1;
    bool IsHorseDead = false;

    void start() override { SetUp(); }
    void SetUp();
    void TakeDamage(int damage) override;
};

}  // namespace enemies
