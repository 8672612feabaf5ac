#pragma once
// The infinity archer's bow and hide: the row of aim dots, turning the upper body to the drag,
// launching arrows from the arrow pool (three that fan out with the triple arrow), the arrow
// powers he owns, and taking blows (reduced by his damage reduction; the hit particle, the
// camera shake, the damage pop-up, the low-health warning, death).
// It is the archer as the battle sees him (combat::InfinityArcher): enemies find it as the
// scene's infinity archer, and a soldier's blow finds it on the collider it strikes or above.

#include "combat/archer.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"

#include <string_view>
#include <vector>

namespace combat {
class ArrowPooler;
class CameraDrop;
class ParticlePlayerController;
}  // namespace combat
namespace shell {
class GameManager;
}

namespace infinity {

class PlayerInfinityController;
class PlayerInfinityStat;

class PlayerInfinityCombat : public platform::Component, public combat::InfinityArcher {
public:
    PlayerInfinityCombat() : platform::Component(platform::Tick::None) {}

    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    platform::Template point;
    std::vector<platform::Ref<platform::GameObject>> arrPoint;
    platform::Link<combat::CameraDrop> cameraDrop;
    bool IsGotBouncyArrow = false;
    bool IsGotPiercingArrow = false;
    bool IsGotMultipleArrow = false;
    int numberOfPoint = 0;
    float distancePoints = 0.0f;
    float speedLerp = 1.0f;
    float offsetY = 0.0f;
    platform::Link<combat::ArrowPooler> arrowPooler;
    platform::Ref<PlayerInfinityStat> playerStat;
    platform::Ref<PlayerInfinityController> playerController;
    platform::Ref<combat::ParticlePlayerController> particleController;
    platform::Link<shell::GameManager> gameManager;
    platform::Template particleHeal;

    void CreatePoints();
    void SetPositionPoint(float t);
    void DeletePoints();
    void Rotate(platform::Vec3 mousePosDown);
    void Attack(float force, bool IsMultipleArrow);
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;

    // Where dot i of a row spread by t lies.
    platform::Vec3 dotPosition(int i, float t) const;
    // The health a blow of `damage` costs after the damage reduction.
    int damageAfterReduction(int damage) const;

    // What enemies and their missiles see of him.
    platform::Vec3 archerPosition() const override;
    bool IsDie() const override;
    void setAttackPoint(std::string_view zone) override;
    combat::ArrowSkills arrowSkills() const override;
    float attackDamage() const override;
    float headShotDamage() const override;
    float critChance() const override;
    float critDamage() const override;
    void RegenHP() override;

    void awake() override;
    void onDestroy() override;
    void start() override;

private:
    platform::Vec3 aimDirection() const;
    void launchArrow(std::string_view tag, platform::Vec3 direction, float force);
    void hitParticle();
    void emitOnce(platform::GameObject& made) const;
    PlayerInfinityController* controller() const;
    PlayerInfinityStat* stat() const;
    combat::ParticlePlayerController* particles() const;
};

}  // namespace infinity
