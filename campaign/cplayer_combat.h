#pragma once
// The campaign archer's bow and hide: turning the upper body to the drag, the row of aim dots
// along the aim (or, switched on, along the flight the shot would take), launching arrows
// from the arrow pool (three with the triple shot), taking one special arrow from the stock
// per shot, and taking hits (helmet blocks, health, pop-ups, the hit particle, the camera
// shake and a red flash).
// It is the archer as the battle sees him (combat::CampaignArcher): enemies find it as the
// scene's campaign archer, and a soldier's blow finds it on the collider it strikes or above.

#include "combat/archer.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"

#include <string_view>
#include <vector>

namespace platform {
class Renderer;
class Transform;
}  // namespace platform
namespace combat {
class ArrowPooler;
class CameraDrop;
}  // namespace combat
namespace economy {
class Currency;
}
namespace shell {
class GameManager;
}

namespace campaign {

class CPlayerController;
class CPlayerStat;

class CPlayerCombat : public platform::Component, public combat::CampaignArcher {
public:
    CPlayerCombat() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::GameObject> startPoint;
    platform::Ref<platform::GameObject> endPoint;
    std::vector<platform::Ref<platform::GameObject>> arrPoint;  // its length is the number of dots
    platform::Template point;
    float distancePoints = 0.0f;
    float speedLerp = 1.0f;
    platform::Template particleHeal;
    platform::Ref<platform::GameObject> headParticle;
    platform::Ref<platform::GameObject> bodyParticle;
    platform::Ref<platform::GameObject> legsParticle;
    float offsetY = 0.0f;
    platform::Ref<CPlayerController> playerController;
    platform::Ref<CPlayerStat> playerStat;
    platform::Link<economy::Currency> currency;
    platform::Link<combat::ArrowPooler> arrowPooler;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<combat::CameraDrop> cameraDrop;

    // How the dots look: a straight row along the aim unless switched to bend with the
    // arrow's fall; they shrink and fade along the row (shares of the first dot's size and
    // opacity lost by the last one).
    bool dotsShowFall = false;
    float dotShrink = 0.0f;
    float dotFade = 0.0f;
    // The figure flashes this colour for a moment when hit.
    platform::Ref<platform::Renderer> hurtFlashRenderer;
    platform::Color hurtFlashColor = platform::Color(1.0f, 0.35f, 0.35f, 1.0f);
    float hurtFlashTimeSet = 0.0f;
    float hurtFlashTime = 0.0f;

    // One shot, all of it handed down by the controller: the arrows leave at speed `force`
    // (three with the triple shot) as the kind chosen, and one arrow of that kind is taken
    // from the stock. Returns the kind in force for the shots after it (CheckArrowUse).
    combat::ArrowSkills Attack(float force, bool IsMultipleArrow, const combat::ArrowSkills& kind);
    // Takes one arrow of the chosen kind from the stock; returns the kind with its flag
    // cleared when that was the last one (a kind without stock is passed over and stays).
    combat::ArrowSkills CheckArrowUse(combat::ArrowSkills kind);
    void CreatePoints();
    // Spreads the dots by t (drag length / dotsDragScale); `force` is the speed the shot of
    // this drag would leave at, which the dots follow when they show the fall.
    void SetPositionPoint(float t, float force);
    void DeletePoints();
    // Turns the upper body along the drag from the press to the pointer, its level part no
    // less than minAimX.
    void Rotate(platform::Transform& upperBody, platform::Vec3 mousePosDown, platform::Vec3 pointer, float minAimX);
    void TakeDamage(int damage, bool IsHeadShot, bool IsCriticalHit) override;
    void CreateParticleHealth();

    // What enemies and their missiles see of him.
    platform::Vec3 archerPosition() const override;
    bool IsDie() const override;
    void setAttackPoint(std::string_view zone) override;
    combat::ArrowSkills arrowSkills() const override;
    float attackDamage() const override;

    // Where dot i of a row spread by t lies; the dot's own placement as SetPositionPoint does it.
    platform::Vec3 dotPosition(int i, float t, float force) const;

    void awake() override;
    void onDestroy() override;
    void start() override;
    void update() override;

private:
    platform::Vec3 aimDirection() const;
    void launchArrow(platform::Vec3 direction, float force, const combat::ArrowSkills& kind);
    void applyDamage(int damage);
    void flashHurt();
    CPlayerController* controller() const;
    CPlayerStat* stat() const;

    platform::Color flashRestoreColor_;
    bool flashing_ = false;
};

}  // namespace campaign
