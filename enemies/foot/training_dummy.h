#pragma once
// A straw target that stands in for the campaign archer on the drill ground: soldiers walk up
// to it, strike it and shoot at it. It never falls; it counts what it takes and shows the
// count on its sign.

#include "combat/archer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/text_mesh.h"

#include <string>

namespace enemies {

class TrainingDummy : public platform::Component, public combat::CampaignArcher {
public:
    TrainingDummy() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::TextMesh> sign;
    int hits = 0;
    int damageTaken = 0;
    std::string lastZone;

    void awake() override;
    void onDestroy() override;

    platform::Vec3 archerPosition() const override;
    bool IsDie() const override { return false; }
    void setAttackPoint(std::string_view zone) override { lastZone = zone; }
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    combat::ArrowSkills arrowSkills() const override { return {}; }
    float attackDamage() const override { return 0.0f; }

private:
    void showCount();
};

}  // namespace enemies
