#pragma once
// The campaign archer: his state (walking, aiming, dead, won), the input flags the touch area
// sets, the animation state every body part plays, the special-arrow kind in force and the
// triple-shot booster. Each frame it turns a held press into aiming and a release into a shot.
// The level sees him through the level interface he claims on waking; enemies see him through
// his combat part (CPlayerCombat).

#include "campaign/level_archer.h"
#include "combat/animation_states.h"
#include "combat/archer.h"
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

namespace economy {
class ItemsManager;
}

namespace campaign {

class CampaignManager;
class CPlayerCombat;
class CPlayerStat;
class CplayerMove;

// How a drag becomes a shot; the defaults are the game's own numbers.
struct DragRules {
    float minShotDrag = 3.0f;     // a release closer than this to the press shoots nothing
    float maxShotDrag = 20.0f;    // longer drags shoot no harder
    float minDotsDrag = 4.0f;     // the dots move into place beyond this
    float dotsDragScale = 3.5f;   // drag length per unit of dot spread
    float minAimX = 0.3f;         // floor of the aim's level part, so the bow stays within about 73 degrees
};

class CPlayerController : public platform::SingleInstance<CPlayerController, platform::InstanceScope::Scene> {
public:
    CPlayerController() : SingleInstance(platform::Tick::Update) {}

    std::vector<platform::Ref<platform::GameObject>> arrBodyPart;
    platform::Ref<platform::GameObject> upperBody;
    float attackPower = 1.0f;
    platform::Ref<CplayerMove> playerMove;
    bool IsMoving = false;
    float moveSpeed = 0.0f;
    float timeUserMultiArrowSet = 0.0f;
    float timeUserMultiArrow = 0.0f;
    bool IsMouseDown = false;
    bool IsMouseLeave = false;
    platform::Vec3 mousePosDown;
    bool WasCreatePoint = false;
    bool IsDie = false;
    bool IsGotFireSkill = false;
    bool IsGotPoisonSkill = false;
    bool IsGotIceSkill = false;
    bool IsGotPiercingArrow = false;
    std::string attackPoint;
    bool IsGotMultiArrow = false;
    bool WinGame = false;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Ref<CPlayerCombat> playerCombat;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<CampaignManager> campaignManager;
    platform::Ref<CPlayerStat> cPlayerStat;
    std::string currentState{combat::archer_states::Idle};
    int IdHeadSkin = 0;
    int IdBodySkin = 0;
    int IdWeaponSkin = 0;

    DragRules dragRules;
    // The figure whose aiming bone follows the upper body, and that bone's name.
    platform::Ref<platform::SkeletonAnimation> figure;
    std::string aimBone = "aim";

    void UpCoinHeadShot(int coin);

    // The pointer as the aim reads it: the first touch (the mouse is one too), in the world
    // through the main camera. After the touch is gone it keeps where the touch ended.
    platform::Vec3 pointerWorld() const;
    // The aiming bone's angle from the archer's own forward axis, as the upper body holds it.
    float aimAngle() const;
    // The special-arrow kind in force, as the four flags hold it.
    combat::ArrowSkills arrowKind() const;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(platform::Collider2D& other) override;

private:
    // What the level controller and its buttons set on him.
    class LevelView final : public LevelArcher {
    public:
        explicit LevelView(CPlayerController& owner) : owner_(owner) {}
        bool IsMoving() const override { return owner_.IsMoving; }
        void setIsMoving(bool moving) override { owner_.IsMoving = moving; }
        void setWinGame(bool won) override { owner_.WinGame = won; }
        void setIsGotMultiArrow(bool on) override;
        void setArrowSkills(const combat::ArrowSkills& skills) override;
        void RestoreFullHealth() override;

    private:
        CPlayerController& owner_;
    };

    void SetUpSkin();
    void CheckAnimation();
    void CheckMultiArrow();
    void CheckShoot();
    void UpdateAnimation();
    // Levels the upper body (and hands the aiming bone back to the animation).
    void LevelUpperBody();
    void followUpperBodyWithBone();
    void rememberPointer();
    // The speed a shot of this drag leaves at: attackPower per unit, up to the longest drag.
    float shotForce(float drag) const;
    void setArrowKind(const combat::ArrowSkills& kind);

    LevelView levelView_{*this};
    platform::Vec2 lastPointerScreen_;
    bool aimByHand_ = false;  // the aiming bone follows the upper body since the last levelling
};

}  // namespace campaign
