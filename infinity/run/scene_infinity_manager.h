#pragma once
// The infinity run's controller: one stop point at a time, the wave of that number when the
// archer reaches it (its sub-waves started as the wave thins out), experience and a level-up
// check when the wave is dead, a second's pause, then an ability offer or the wheel before he
// walks on to the next stop point; after the last wave the finish screen, once. It reaches the
// archer and the screens through the run's links (run_links.h) and does nothing where one is
// missing, and counts down the wave counter that every infinity death lowers.

#include "combat/level_links.h"
#include "infinity/run/infinity_wave_script.h"
#include "infinity/run_links.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"
#include "platform/core/single_instance.h"

#include <string>
#include <vector>

namespace platform::ui {
class Label;
}  // namespace platform::ui
namespace ads {
class GoogleAds;
}  // namespace ads
namespace combat {
class ObjectPooler;
}  // namespace combat
namespace economy {
class ItemsManager;
}  // namespace economy
namespace shell {
class GameManager;
}  // namespace shell

namespace infinity {

class sceneInfinityManager : public platform::SingleInstance<sceneInfinityManager, platform::InstanceScope::Scene> {
public:
    sceneInfinityManager();
    ~sceneInfinityManager() override;

    // Designer values.
    std::string nameDungeon;
    int maxWave = 20;
    platform::Template stopPoint;       // the marker: a trigger area tagged "StopPoint"
    platform::Vec3 stopPointTransform;  // where the current stop point stands
    float distanceBeetwenStopPoint = 60.0f;
    float timeWaitCreateNextEnemy = 0.0f;
    // The wave the run starts at: 1, or a later one for trying the late waves (with the first
    // stop point placed at that wave's own).
    int firstWave = 1;
    // What each stop point sends.
    InfinityWaveScript waves;
    // Spawn points of each wave's sub-waves: waveTransforms[w - 1][k - 1] is the array of
    // sub-wave k of wave w (wave1Transform, wave21Transform ... wave204Transform).
    std::vector<std::vector<std::vector<platform::Vec3>>> waveTransforms;
    platform::Ref<platform::GameObject> huntSpace;  // the touch area; its collision box is switched here
    platform::Ref<platform::GameObject> Wall;       // its boxes are triggers until the bouncy arrow is owned
    platform::Ref<platform::ui::Label> txtWave;

    // Run state.
    platform::Ref<platform::GameObject> stopPointInfo;  // the marker of the current stop point
    bool IsWaveCleared = false;
    int enemysFighting = 0;
    int stopPointstt = 0;
    bool IsFighting = false;
    bool IsCreatedEnemy = false;
    int timeWasReborn = 0;
    bool IsTimeClearedWave = false;
    float timeWaitClearedWave = 1.0f;
    bool IsCreatedSubWave_1 = false;
    bool IsCreatedSubWave_2 = false;
    bool IsCreatedSubWave_3 = false;
    bool WasCallCheckReborn = false;
    bool wasFinishGame = false;

    platform::Link<combat::ObjectPooler> objectPooler;
    platform::Link<shell::GameManager> gameManager;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<ads::GoogleAds> googleAds;

    // The run step, in the order it runs each frame.
    void CheckPlayerMove();
    void CheckNextWave();
    void CheckCreateEnemys();
    void SetNextWave();
    void NextWave();
    void CheckUpLevel();
    void CreateStopPoint();

    // The wave scripts: each starts the sub-waves of its wave that are due.
    void CreateEnemysWave1() { CreateEnemysWave(1); }
    void CreateEnemysWave2() { CreateEnemysWave(2); }
    void CreateEnemysWave3() { CreateEnemysWave(3); }
    void CreateEnemysWave4() { CreateEnemysWave(4); }
    void CreateEnemysWave5() { CreateEnemysWave(5); }
    void CreateEnemysWave6() { CreateEnemysWave(6); }
    void CreateEnemysWave7() { CreateEnemysWave(7); }
    void CreateEnemysWave8() { CreateEnemysWave(8); }
    void CreateEnemysWave9() { CreateEnemysWave(9); }
    void CreateEnemysWave10() { CreateEnemysWave(10); }
    void CreateEnemysWave11() { CreateEnemysWave(11); }
    void CreateEnemysWave12() { CreateEnemysWave(12); }
    void CreateEnemysWave13() { CreateEnemysWave(13); }
    void CreateEnemysWave14() { CreateEnemysWave(14); }
    void CreateEnemysWave15() { CreateEnemysWave(15); }
    void CreateEnemysWave16() { CreateEnemysWave(16); }
    void CreateEnemysWave17() { CreateEnemysWave(17); }
    void CreateEnemysWave18() { CreateEnemysWave(18); }
    void CreateEnemysWave19() { CreateEnemysWave(19); }
    void CreateEnemysWave20() { CreateEnemysWave(20); }
    // Wave `wave`'s start rule; a wave the script does not have starts nothing.
    void CreateEnemysWave(int wave);
    // The timed sequence of sub-wave `subWave` of wave `wave` (createEnemysWave<w>IE_<k>).
    platform::Sequence createEnemysWaveIE(int wave, int subWave);

    // What the archer, the screens and the bosses call.
    void ArrivedAtStopPoint();
    void checkBouncyArrow();
    void StartIntro(float timeBetweenIntro);
    void EndIntro();
    void CheckReborn();
    void UpdateLife();
    void DestroyAds();

    // Active enemies of the pool that are not dead, taken afresh.
    int liveEnemyCount() const;
    // The spawn points of sub-wave `subWave` of wave `wave`; empty where the layout has none.
    const std::vector<platform::Vec3>& spawnPoints(int wave, int subWave) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    class RunView final : public InfinityRun {
    public:
        explicit RunView(sceneInfinityManager& run) : run_(run) {}
        int stopPointstt() const override { return run_.stopPointstt; }
        int maxWave() const override { return run_.maxWave; }
        int timeWasReborn() const override { return run_.timeWasReborn; }
        const std::string& nameDungeon() const override { return run_.nameDungeon; }
        void ArrivedAtStopPoint() override { run_.ArrivedAtStopPoint(); }
        void StartIntro(float timeBetweenIntro) override { run_.StartIntro(timeBetweenIntro); }
        void EndIntro() override { run_.EndIntro(); }
        void CheckReborn() override { run_.CheckReborn(); }
        void UpdateLife() override { run_.UpdateLife(); }
        void checkBouncyArrow() override { run_.checkBouncyArrow(); }
        void DestroyAds() override { run_.DestroyAds(); }

    private:
        sceneInfinityManager& run_;
    };
    class WaveCounter final : public combat::InfinityWaves {
    public:
        explicit WaveCounter(sceneInfinityManager& run) : run_(run) {}
        int enemysFighting() const override { return run_.enemysFighting; }
        void setEnemysFighting(int count) override { run_.enemysFighting = count; }
        bool IsWaveCleared() const override { return run_.IsWaveCleared; }

    private:
        sceneInfinityManager& run_;
    };

    InfinityRunArcher* archer() const;
    InfinityScreens* screens() const;
    bool* subWaveFlag(int subWave);
    // Starts sub-wave k of the wave once: its flag says whether it already was.
    void startSubWaveOnce(int wave, int subWave);
    void finishStarting();
    void placeStopPoint(platform::Vec3 at);
    // The enemy's object, or null (and the counter lowered) when it cannot appear.
    platform::GameObject* spawn(int wave, int subWave, const InfinitySpawn& spawn);
    void showBossStat(BossPanel panel, platform::GameObject* boss);

    RunView runView_{*this};
    WaveCounter waveCounter_{*this};
};

}  // namespace infinity
