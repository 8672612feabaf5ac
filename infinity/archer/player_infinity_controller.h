#pragma once
// The infinity archer: walking to the next stop point, the input flags the touch area sets,
// the firing cadence, death, the revival by a spare life with its short protection, the
// animation state every body part plays, his look from what he wears, and the abilities and
// wheel prizes of the run. The run controller, the screens and the bosses see him through
// infinity::InfinityRunArcher, which he claims on waking; enemies see his combat part.

#include "combat/animation_states.h"
#include "combat/archer.h"
#include "infinity/archer/aim_rules.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"
#include "platform/core/single_instance.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace platform
namespace combat {
class DizzyController;
class ParticlePlayerController;
}  // namespace combat
namespace economy {
class ItemsManager;
}

namespace infinity {

class PlayerInfinityCombat;
class PlayerInfinityStat;

class PlayerInfinityController
    : public platform::SingleInstance<PlayerInfinityController, platform::InstanceScope::Scene> {
public:
    PlayerInfinityController() : SingleInstance(platform::Tick::Both) {}

    // Body part indices with a role of their own.
    static constexpr std::size_t kAimDrawOrderPart = 3;  // drawn in front while aiming
    static constexpr std::size_t kProtectionPart = 5;    // its circle collider shields the revival

    float moveSpeed = 5.0f;
    float forceShoot = 1.2f;
    bool IsMoving = false;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Ref<platform::GameObject> upperBodyGO;
    std::vector<platform::Ref<platform::GameObject>> arrBodyParts;
    platform::Template skillSpinBox;
    bool IsMouseDown = false;
    bool IsMouseLeave = false;
    bool IsDie = false;
    bool IsReborn = false;
    bool IsOnTimeReborn = false;
    bool WasCreatePoint = false;
    bool IsGotFireSkill = false;
    bool IsGotPoisonSkill = false;
    bool IsGotIceSkill = false;
    std::string currentState{combat::archer_states::Idle};
    double timeAttack = 0.0;
    std::string attackPoint;
    platform::Vec3 MousePosDown;
    platform::Ref<PlayerInfinityCombat> playerCombat;
    platform::Ref<PlayerInfinityStat> playerStats;
    platform::Ref<combat::ParticlePlayerController> particleController;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Ref<combat::DizzyController> dizzyController;
    bool GotDizzy = false;
    float timeDie = 2.0f;
    float timereborn = 2.0f;
    int IdBodySkin = 0;
    int IdHeadSkin = 0;
    int IdWeaponSkin = 0;
    float timeProtectedRebornSet = 0.0f;
    float timeProtectedReborn = 0.0f;
    bool IsIntro = false;

    AimRules aimRules;
    // The figure whose aiming bone follows the upper body, and that bone's name.
    platform::Ref<platform::SkeletonAnimation> figure;
    std::string aimBone = "aim";
    // Below this share of his maximum health a blow flashes the low-health warning.
    float lowHealthShare = 0.0f;

    void SetUpSkin();
    void CheckMove();
    void CheckAttack();
    void CheckAnimation();
    void animationController();
    void AcceptAbility(int idAbility);
    void AcceptSkillSpin(int idSpinSkill);
    void AcceptCurrencySpin(std::string_view icon, std::string_view text);

    // The pointer in the world: the first touch (the mouse is one too) through the main
    // camera; after the touch is gone, where it was last.
    platform::Vec3 pointerWorld() const;
    combat::ArrowSkills arrowKind() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(platform::Collider2D& other) override;

private:
    class RunView final : public InfinityRunArcher {
    public:
        explicit RunView(PlayerInfinityController& owner) : owner_(owner) {}
        bool IsMoving() const override { return owner_.IsMoving; }
        void setIsMoving(bool moving) override { owner_.IsMoving = moving; }
        bool IsDie() const override { return owner_.IsDie; }
        bool IsReborn() const override { return owner_.IsReborn; }
        bool IsIntro() const override { return owner_.IsIntro; }
        void setIsIntro(bool intro) override { owner_.IsIntro = intro; }
        void setBodyKinematic(bool kinematic) override;
        int Exp() const override;
        void setExp(int exp) override;
        int numberOfLife() const override;
        void setNumberOfLife(int lives) override;
        int level() const override;
        void LevelUp() override;
        void UpdateUI() override;
        bool IsGotBouncyArrow() const override;
        void AcceptAbility(int idAbility) override { owner_.AcceptAbility(idAbility); }
        void AcceptSkillSpin(int idSpinSkill) override { owner_.AcceptSkillSpin(idSpinSkill); }
        void AcceptCurrencySpin(std::string_view icon, std::string_view text) override {
            owner_.AcceptCurrencySpin(icon, text);
        }

    private:
        PlayerInfinityController& owner_;
    };

    void aimWhileHeld();
    void dropAim();
    void countDeath(float dt);
    void countRevival(float dt);
    void countProtection(float dt);
    void setProtectionSolid(bool solid);
    void setAimDrawOrder(int order);
    void levelUpperBody();
    void followUpperBodyWithBone();
    void rememberPointer();
    PlayerInfinityCombat* combatPart() const;
    PlayerInfinityStat* stats() const;

    RunView runView_{*this};
    platform::Vec2 lastPointerScreen_;
    float timeDieFull_ = 2.0f;
    float timerebornFull_ = 2.0f;
    bool aimByHand_ = false;
    bool askedReborn_ = false;  // the run was asked to offer the reborn screen for this death
};

}  // namespace infinity
