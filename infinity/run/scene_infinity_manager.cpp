/*
 * Drives an infinity run as a loop over stop points, through flags that update checks every frame.
 * ArrivedAtStopPoint sets IsFighting, CreateEnemysWave sends the scripted sub-waves, and
 * SetNextWave declares the wave cleared once the counter enemysFighting has run down and the field
 * is empty. CheckNextWave then pays the experience and starts a short wait, after which NextWave
 * opens a prize screen, sets the archer walking and has the next stop point placed. The spawning
 * sequences and these checks share enemysFighting, and the wave number stopPointstt rises in
 * CreateStopPoint.
 */
#include "infinity/run/scene_infinity_manager.h"

#include "ads/admob_banner.h"
#include "ads/google_ads.h"
#include "combat/enemy_controller.h"
#include "combat/object_pooler.h"
#include "combat/scene_instance.h"
#include "economy/items_manager.h"
#include "enemies/bosses/godfather20_stat.h"
#include "enemies/bosses/godfather_enemy_stat.h"
#include "enemies/bosses/secret_mask_boss_stat.h"
#include "enemies/bosses/viking_boss_stat.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/label.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"
#include "shell/sound_names.h"

namespace infinity {

using platform::GameObject;
using platform::Sequence;
using platform::Vec3;
using platform::WaitSeconds;

namespace {
// CheckNextWave hides these panels after a wave; a new BossPanel value must be added here, or its
// panel stays open.
constexpr BossPanel kBossPanels[] = {BossPanel::Viking, BossPanel::SecretMask, BossPanel::GodFather15,
                                     BossPanel::GodFather20};
}  // namespace

sceneInfinityManager::sceneInfinityManager() : SingleInstance(platform::Tick::Update) {}

sceneInfinityManager::~sceneInfinityManager() = default;

void sceneInfinityManager::awake() {
    publishAs<InfinityRun>(runView_);
    publishAs<combat::InfinityWaves>(waveCounter_);
}

void sceneInfinityManager::onDestroy() { DestroyAds(); }

InfinityRunArcher* sceneInfinityManager::archer() const { return combat::sceneInstance<InfinityRunArcher>(); }

InfinityScreens* sceneInfinityManager::screens() const { return combat::sceneInstance<InfinityScreens>(); }

void sceneInfinityManager::start() {
    if (shell::AudioManager* audio = shell::AudioManager::Instance()) {
        audio->PlayBackgroundMusic(shell::sound_names::BackgroundForest1);
    }
    googleAds = ads::GoogleAds::Instance();
    if (InfinityRunArcher* player = archer()) player->setIsMoving(true);
    wasFinishGame = false;
    placeStopPoint(stopPointTransform);
    stopPointstt = firstWave;
    enemysFighting = 0;
    timeWasReborn = 0;
    if (InfinityScreens* ui = screens()) ui->ActivateGetSkillsUI(true);
    gameManager = shell::GameManager::Instance();
    objectPooler = combat::ObjectPooler::Instance();
    itemsManager = economy::ItemsManager::Instance();
    // Abilities are owned for one run only.
    if (economy::ItemsManager* items = itemsManager.get()) {
        for (economy::Skill& skill : items->arrSkills) skill.WasOwned = false;
    }
    WasCallCheckReborn = false;
}

void sceneInfinityManager::update() {
    CheckPlayerMove();
    CheckNextWave();
    // Must come before SetNextWave: at a stop just reached the counter is still 0 and the field
    // empty, so checking first would pass the wave as cleared before it was sent.
    CheckCreateEnemys();
    SetNextWave();
    if (IsTimeClearedWave) {
        // This is game time, so the wait stands still while the time scale is 0.
        timeWaitClearedWave -= engine().time().deltaTime;
        if (timeWaitClearedWave < 0.0f) {
            // NextWave has to run before IsTimeClearedWave falls: through CreateStopPoint it
            // resets IsWaveCleared, and otherwise CheckNextWave would pay the experience again.
            NextWave();
            CheckUpLevel();
            IsTimeClearedWave = false;
            timeWaitClearedWave = 1.0f;
        }
    }
    // With a maxWave of 30, clearing wave 30 raises the number to 31 and ends the run. The
    // condition stays true from then on, so wasFinishGame keeps the screen from opening again each
    // frame.
    if (stopPointstt > maxWave && !wasFinishGame) {
        engine().setTimeScale(0.0f);
        if (InfinityScreens* ui = screens()) ui->ActivateFinishGameUI();
        wasFinishGame = true;
    }
}

// The collider of the hunting area is on only while the archer stands, is alive and is not being
// revived; without an archer it is off. Comparing first means it is set only on a change.
void sceneInfinityManager::CheckPlayerMove() {
    GameObject* area = huntSpace.get();
    if (!area) return;
    const InfinityRunArcher* player = archer();
    const bool usable = player && !player->IsMoving() && !player->IsDie() && !player->IsReborn();
    if (auto* box = area->getComponent<platform::Collider2D>(); box && box->enabled() != usable)
        box->setEnabled(usable);
}

// IsWaveCleared stays true through the whole wait, so IsTimeClearedWave is what limits the reward
// to one per wave.
void sceneInfinityManager::CheckNextWave() {
    if (!IsWaveCleared || IsTimeClearedWave) return;
    if (InfinityRunArcher* player = archer()) {
        // CheckUpLevel asks for 2, so each of the waves 1 to 5 brings a level by itself, while
        // from wave 6 on it takes two waves.
        player->setExp(player->Exp() + (stopPointstt < 6 ? 2 : 1));
        player->UpdateUI();
    }
    if (InfinityScreens* ui = screens()) {
        for (BossPanel panel : kBossPanels) ui->DeactivateStatsBoss(panel);
    }
    if (GameObject* marker = stopPointInfo.get()) engine().destroy(*marker);
    stopPointInfo = nullptr;
    IsTimeClearedWave = true;
}

void sceneInfinityManager::CheckCreateEnemys() {
    if (IsFighting && !IsCreatedEnemy) CreateEnemysWave(stopPointstt);
}

void sceneInfinityManager::SetNextWave() {
    // Past the last wave there is nothing left to clear.
    if (stopPointstt > maxWave) return;
    const InfinityRunArcher* player = archer();
    if (!player || player->IsMoving() || player->IsDie()) return;
    // Both tests are needed: the counter includes enemies not sent yet, and the field count finds
    // those still alive after the counter has run down.
    if (enemysFighting > 0 || liveEnemyCount() != 0) return;
    IsWaveCleared = true;
    IsFighting = false;
    // Cleared so that CheckCreateEnemys can start the next wave on arrival.
    IsCreatedEnemy = false;
}

// After the last wave there is no prize and no walk, but CreateStopPoint still runs, since the
// raised wave number is what ends the run.
void sceneInfinityManager::NextWave() {
    if (stopPointstt < maxWave) {
        InfinityRunArcher* player = archer();
        if (player) player->setBodyKinematic(false);
        if (InfinityScreens* ui = screens()) {
            // The number is still that of the wave just cleared: waves 3, 6 and 9 bring the wheel,
            // the others the choice of abilities.
            if (stopPointstt % 3 != 0) {
                ui->ActivateGetSkillsUI(false);
            } else {
                ui->ActivateSpinUI();
            }
        }
        if (player) player->setIsMoving(true);
    }
    CreateStopPoint();
}

// Each stop is measured from the one before, so the new position must be stored: from x 0 with a
// distance of 20 the stops lie at 20, 40, 60.
void sceneInfinityManager::CreateStopPoint() {
    const Vec3 next{stopPointTransform.x + distanceBeetwenStopPoint, stopPointTransform.y, stopPointTransform.z};
    placeStopPoint(next);
    stopPointTransform = next;
    IsWaveCleared = false;
    stopPointstt += 1;
}

void sceneInfinityManager::placeStopPoint(Vec3 at) {
    if (!stopPoint) return;
    stopPointInfo = &engine().instantiate(stopPoint, at);
}

void sceneInfinityManager::CheckUpLevel() {
    InfinityRunArcher* player = archer();
    if (player && player->Exp() >= 2) player->LevelUp();
}

// Only raises the flag; the next update sends the wave. IsFighting stays set until SetNextWave
// finds the wave cleared.
void sceneInfinityManager::ArrivedAtStopPoint() {
    IsFighting = true;
    if (platform::ui::Label* label = txtWave.get()) label->setText("Wave " + std::to_string(stopPointstt));
}

void sceneInfinityManager::checkBouncyArrow() {
    const InfinityRunArcher* player = archer();
    GameObject* wall = Wall.get();
    if (!player || !wall || !player->IsGotBouncyArrow()) return;
    std::vector<platform::Collider2D*> boxes;
    wall->getComponentsInChildren<platform::Collider2D>(boxes, true);
    // Bodies pass through trigger colliders, so the walls must turn solid before an arrow can
    // bounce off them. Nothing here turns them back.
    for (platform::Collider2D* box : boxes) {
        if (box->isTrigger()) box->setTrigger(false);
    }
}

void sceneInfinityManager::StartIntro(float timeBetweenIntro) {
    if (InfinityScreens* ui = screens()) ui->ActivateIntroUI(timeBetweenIntro);
}

void sceneInfinityManager::EndIntro() {
    if (InfinityScreens* ui = screens()) ui->DeactivateIntroUI();
}

// The reborn screen is offered only when no spare life is left, and once per death: the flag
// blocks further calls until UpdateLife clears it.
void sceneInfinityManager::CheckReborn() {
    const InfinityRunArcher* player = archer();
    if (WasCallCheckReborn || !player || player->numberOfLife() > 0) return;
    if (InfinityScreens* ui = screens()) ui->ActivateRebornUI();
    WasCallCheckReborn = true;
}

// Grants the life, then rearms CheckReborn so that a later death can bring the offer again.
void sceneInfinityManager::UpdateLife() {
    if (InfinityScreens* ui = screens()) ui->DeactivateRebornUI();
    if (InfinityRunArcher* player = archer()) player->setNumberOfLife(player->numberOfLife() + 1);
    WasCallCheckReborn = false;
    timeWasReborn += 1;
}

void sceneInfinityManager::DestroyAds() {
    if (auto* banner = gameObject().getComponent<ads::AdmobBanner>()) banner->DestroyAds();
}

// Looks at the pool's direct children. Inactive ones are not on the field, and a dead enemy that
// is still active does not count. Without a pool the field is taken as empty.
int sceneInfinityManager::liveEnemyCount() const {
    const combat::ObjectPooler* pool = objectPooler.get();
    if (!pool) return 0;
    int live = 0;
    for (const platform::Transform* child : pool->transform().children()) {
        const GameObject& enemy = child->gameObject();
        if (!enemy.activeInHierarchy()) continue;
        const auto* controller = enemy.getComponentInChildren<combat::EnemyController>();
        if (controller && !controller->IsEnemyDead) ++live;
    }
    return live;
}

// --- the wave scripts ----------------------------------------------------------

bool* sceneInfinityManager::subWaveFlag(int subWave) {
    // The last sub-wave needs no flag, because finishStarting ends the starting right after it.
    // Three flags therefore allow four sub-waves at most; in a longer wave the fourth would get
    // null here and never start.
    switch (subWave) {
        case 1:
            return &IsCreatedSubWave_1;
        case 2:
            return &IsCreatedSubWave_2;
        case 3:
            return &IsCreatedSubWave_3;
        default:
            return nullptr;
    }
}

// CreateEnemysWave runs again every frame until the last sub-wave is sent, so without the flag
// each sub-wave would start over and over.
void sceneInfinityManager::startSubWaveOnce(int wave, int subWave) {
    bool* flag = subWaveFlag(subWave);
    if (!flag || *flag) return;
    startSequence(createEnemysWaveIE(wave, subWave));
    *flag = true;
}

// Frees the flags for the next wave; IsCreatedEnemy stops CheckCreateEnemys from calling again for
// this one.
void sceneInfinityManager::finishStarting() {
    IsCreatedSubWave_1 = IsCreatedSubWave_2 = IsCreatedSubWave_3 = false;
    IsCreatedEnemy = true;
}

void sceneInfinityManager::CreateEnemysWave(int wave) {
    const InfinityWave* script = waves.wave(wave);
    // A wave without a script sends nobody, and with the counter at 0 and the field empty
    // SetNextWave then counts it as cleared.
    if (!script || script->subWaves.empty()) return;
    const int last = script->subWaveCount();
    if (!script->boss) {
        // Each sub-wave starts once every enemy of the earlier ones has died.
        for (int k = 1; k < last; ++k) {
            // With sub-waves of 3, 4 and 2 the counter starts at 9; the second starts when it has
            // fallen to 6 and the last at 2. Until then each call returns here and tries again
            // next frame.
            startSubWaveOnce(wave, k);
            if (enemysFighting > script->threshold(k)) return;
        }
        startSequence(createEnemysWaveIE(wave, last));
        finishStarting();
        return;
    }
    // A boss wave: its soldiers as the earlier ones die, then the boss once only he is
    // counted and no enemy stands on the field.
    startSubWaveOnce(wave, 1);
    // Here the threshold is tested before the start, so sub-wave k waits for the k - 1 before it.
    // With 3 and 4 soldiers and one boss, the second group comes at 5 and the boss at 1.
    for (int k = 2; k < last; ++k) {
        if (enemysFighting > script->threshold(k - 1)) break;
        startSubWaveOnce(wave, k);
    }
    if (enemysFighting <= script->threshold(last - 1) && liveEnemyCount() == 0) {
        startSequence(createEnemysWaveIE(wave, last));
        finishStarting();
    }
}

// Wave and sub-wave count from 1. Outside the table the shared empty list is returned, so the
// reference stays valid and spawn finds no point in it.
const std::vector<Vec3>& sceneInfinityManager::spawnPoints(int wave, int subWave) const {
    static const std::vector<Vec3> kNone;
    if (wave < 1 || wave > static_cast<int>(waveTransforms.size())) return kNone;
    const auto& arrays = waveTransforms[static_cast<std::size_t>(wave - 1)];
    if (subWave < 1 || subWave > static_cast<int>(arrays.size())) return kNone;
    return arrays[static_cast<std::size_t>(subWave - 1)];
}

Sequence sceneInfinityManager::createEnemysWaveIE(int wave, int subWave) {
    const InfinityWave* script = waves.wave(wave);
    if (!script || subWave < 1 || subWave > script->subWaveCount()) co_return;
    // Kept in the sequence itself: nothing the script does later changes a sub-wave under way.
    const SubWave sent = script->subWaves[static_cast<std::size_t>(subWave - 1)];
    const bool bossComes = script->boss && subWave == script->subWaveCount();
    // The fallback panel is never shown, as bossComes is false on a wave without a boss.
    const BossPanel panel = script->boss.value_or(BossPanel::Viking);
    // The whole wave is counted before the first wait, so it cannot pass for cleared while nobody
    // has appeared yet. Later sub-waves must not set the counter again, since it already includes
    // them.
    if (subWave == 1) enemysFighting = script->total();
    co_await WaitSeconds{timeWaitCreateNextEnemy};
    GameObject* lastSent = nullptr;
    for (std::size_t i = 0; i < sent.spawns.size(); ++i) {
        // With an interval of 1 second and three spawns, the third marked withPrevious, they
        // appear after 1, 2 and 2 seconds.
        if (i > 0 && !sent.spawns[i].withPrevious) co_await WaitSeconds{timeWaitCreateNextEnemy};
        lastSent = spawn(wave, subWave, sent.spawns[i]);
    }
    // The bar is tied to the last enemy sent, so the boss must be the final entry of his sub-wave.
    if (bossComes) showBossStat(panel, lastSent);
}

GameObject* sceneInfinityManager::spawn(int wave, int subWave, const InfinitySpawn& entry) {
    const std::vector<Vec3>& points = spawnPoints(wave, subWave);
    combat::ObjectPooler* pool = objectPooler.get();
    GameObject* enemy = nullptr;
    // The point is an index from 0 into this sub-wave's own list; one outside it is handled like a
    // failed spawn.
    if (pool && entry.enemy.point >= 0 && entry.enemy.point < static_cast<int>(points.size())) {
        enemy = pool->SpawnFromPool(entry.enemy.tag, points[static_cast<std::size_t>(entry.enemy.point)], {}, true,
                                    false, entry.level, entry.enemy.forceAttack);
    }
    if (enemy) return enemy;
    // An enemy that cannot appear would never die: it must not hold the run forever.
    platform::Log::error("infinity wave " + std::to_string(wave) + "." + std::to_string(subWave) + ": \"" +
                         std::string(entry.enemy.tag) + "\" could not be spawned");
    enemysFighting -= 1;
    return nullptr;
}

void sceneInfinityManager::showBossStat(BossPanel panel, GameObject* boss) {
    InfinityScreens* ui = screens();
    if (!ui) return;
    // The panel opens even if the boss could not be spawned; his bar is then left unconnected.
    ui->ActivateStatsBoss(panel);
    shell::Stat* bar = ui->bossStat(panel);
    if (!boss || !bar) return;
    // The boss's stat part shows his health on the panel's bar from now on.
    switch (panel) {
        case BossPanel::Viking:
            if (auto* stat = boss->getComponentInChildren<enemies::VikingBossStat>(true)) stat->SetupShowStat(bar);
            break;
        case BossPanel::SecretMask:
            if (auto* stat = boss->getComponentInChildren<enemies::SecretBossStat>(true)) stat->SetupShowStat(bar);
            break;
        case BossPanel::GodFather15:
            if (auto* stat = boss->getComponentInChildren<enemies::GodFatherEnemyStat>(true)) stat->SetupShowStat(*bar);
            break;
        case BossPanel::GodFather20:
            if (auto* stat = boss->getComponentInChildren<enemies::GodFather20Stat>(true)) stat->SetUpShowStat(*bar);
            break;
    }
}

}  // namespace infinity
