#pragma once
// How the pieces of an infinity run reach one another: the run controller
// (sceneInfinityManager), the archer (PlayerInfinityController with its PlayerInfinityStat and
// PlayerInfinityCombat) and the run's screens (InfinityUI). Each implementation claims itself as
// its scene's instance of its interface when it wakes and gives it back when removed:
//     void awake() override { combat::claimSceneInstance<infinity::InfinityRun>(*this); }
//     void onDestroy() override { combat::releaseSceneInstance<infinity::InfinityRun>(*this); }
// Callers look the others up with combat::sceneInstance<T>() each time they need them and do
// nothing when there is none, so every piece can be tested with stand-ins for the rest.
// (The archer's combat part also serves combat::InfinityArcher, the view enemies hit.)

#include <string>
#include <string_view>

namespace shell {
class Stat;
}

namespace infinity {

// The four boss health panels of the run's screen, one per boss.
enum class BossPanel { Viking, SecretMask, GodFather15, GodFather20 };

// The run controller as the archer, the screens and the bosses see it.
class InfinityRun {
public:
    virtual ~InfinityRun() = default;
    // The current stop point, which is the current wave, from 1; maxWave + 1 once the last
    // wave is cleared.
    virtual int stopPointstt() const = 0;
    virtual int maxWave() const = 0;
    // Lives bought on the reborn screen in this run.
    virtual int timeWasReborn() const = 0;
    // The run's display name, shown on the pause screen.
    virtual const std::string& nameDungeon() const = 0;
    // The archer's trigger touched the current stop point: its wave is on (IsFighting) and the
    // wave label shows "Wave N". The archer stops and turns kinematic himself.
    virtual void ArrivedAtStopPoint() = 0;
    // A boss begins and ends its entrance (the black bars and the camera shakes).
    virtual void StartIntro(float timeBetweenIntro) = 0;
    virtual void EndIntro() = 0;
    // The archer lies dead with no spare life: the reborn screen is offered once per death.
    virtual void CheckReborn() = 0;
    // A reborn was bought: one more life, and the reborn screen closes.
    virtual void UpdateLife() = 0;
    // Makes the wall solid once the archer owns the bouncy arrow.
    virtual void checkBouncyArrow() = 0;
    // Removes this scene's banner advertisement before the scene is left.
    virtual void DestroyAds() = 0;

protected:
    InfinityRun() = default;
    InfinityRun(const InfinityRun&) = default;
    InfinityRun& operator=(const InfinityRun&) = default;
};

// The infinity archer as the run controller, the screens and the bosses see him: his
// controller's state flags and body, his stats' experience and lives, and the abilities.
class InfinityRunArcher {
public:
    virtual ~InfinityRunArcher() = default;
    virtual bool IsMoving() const = 0;
    virtual void setIsMoving(bool moving) = 0;
    virtual bool IsDie() const = 0;
    virtual bool IsReborn() const = 0;
    // Held by a boss's entrance: he neither walks nor shoots.
    virtual bool IsIntro() const = 0;
    virtual void setIsIntro(bool intro) = 0;
    // Kinematic while he stands at a stop point, dynamic while he walks.
    virtual void setBodyKinematic(bool kinematic) = 0;

    // PlayerInfinityStat: experience since the last level-up (2 make a level), spare lives.
    virtual int Exp() const = 0;
    virtual void setExp(int exp) = 0;
    virtual int numberOfLife() const = 0;
    virtual void setNumberOfLife(int lives) = 0;
    virtual int level() const = 0;
    virtual void LevelUp() = 0;
    // Redraws the health and experience bars.
    virtual void UpdateUI() = 0;

    // PlayerInfinityCombat owns the bouncy arrow.
    virtual bool IsGotBouncyArrow() const = 0;
    // An ability by its number in the catalogue's arrSkills (plays "AcceptedSkill" first).
    virtual void AcceptAbility(int idAbility) = 0;
    // A wheel ability by its index in arrSpinSkills.
    virtual void AcceptSkillSpin(int idSpinSkill) = 0;
    // Floats a prize label (a catalogue picture name and a text such as "+500") above him.
    virtual void AcceptCurrencySpin(std::string_view icon, std::string_view text) = 0;

protected:
    InfinityRunArcher() = default;
    InfinityRunArcher(const InfinityRunArcher&) = default;
    InfinityRunArcher& operator=(const InfinityRunArcher&) = default;
};

// The run's screens (InfinityUI) as the run controller, the archer and the bosses see them.
// Every operation that pauses or resumes the game sets the engine's time scale itself.
class InfinityScreens {
public:
    virtual ~InfinityScreens() = default;
    // The ability offer: the first of the run has no re-roll buttons.
    virtual void ActivateGetSkillsUI(bool firstTime) = 0;
    virtual void DeactivateGetSkillsUI() = 0;
    virtual void UpdateNotifPickedSkill(std::string_view text) = 0;
    virtual void ActivateSpinUI() = 0;
    virtual void DeactivateSpinUI() = 0;
    virtual void ActivateRebornUI() = 0;
    virtual void DeactivateRebornUI() = 0;
    virtual void ActivateLoseGameUI() = 0;
    virtual void ActivateFinishGameUI() = 0;
    virtual void ActivateShowLowHP() = 0;
    // The boss entrance bars; a camera shake every timeBetweenDropCamera seconds meanwhile.
    virtual void ActivateIntroUI(float timeBetweenDropCamera) = 0;
    virtual void DeactivateIntroUI() = 0;
    // The boss health panels (ActivateStatsVikingBoss … DeactivateStatsGodFather20), and the
    // value bar inside each, which the boss's stats write to (SetupShowStat).
    virtual void ActivateStatsBoss(BossPanel panel) = 0;
    virtual void DeactivateStatsBoss(BossPanel panel) = 0;
    virtual shell::Stat* bossStat(BossPanel panel) = 0;
    // The stat line: damage, critical chance, damage reduction (shown in the third slot), level.
    virtual void UpdateStatUI(float attackDamage, float critChance, float shield, int level) = 0;

protected:
    InfinityScreens() = default;
    InfinityScreens(const InfinityScreens&) = default;
    InfinityScreens& operator=(const InfinityScreens&) = default;
};

}  // namespace infinity
