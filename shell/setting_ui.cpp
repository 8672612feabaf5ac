/*
 * Connects the panel's buttons to the game manager and draws each switch from the manager's own
 * flags. SetUp has to run first, since without a linked manager the switches neither act nor
 * redraw.
 */
#include "shell/setting_ui.h"

#include "platform/ui/image.h"
#include "shell/audio_manager.h"
#include "shell/game_manager.h"

namespace shell {

namespace {
// Positions in arrSprite, whose order must match.
constexpr std::size_t kMusicOn = 0, kMusicOff = 1, kSoundOn = 2, kSoundOff = 3;
}  // namespace

void SettingUI::start() { SetUp(); }

void SettingUI::SetUp() {
    gameManager = GameManager::Instance();
    audioManager = AudioManager::Instance();
    drawMusic();
    drawSound();
}

void SettingUI::OnOffBackGroundMusic() {
    if (GameManager* gm = gameManager.get()) gm->OnOffMusic();
    // Drawn after the switch, so the image shows the state the manager now holds.
    drawMusic();
}

void SettingUI::OnOffSounds() {
    if (GameManager* gm = gameManager.get()) gm->OnOffSound();
    drawSound();
}

void SettingUI::ShowInforGame() {
    if (showInfo) showInfo();
}

void SettingUI::QuitGame() {
    if (quitApplication) quitApplication();
}

void SettingUI::drawMusic() {
    const GameManager* gm = gameManager.get();
    if (!gm) return;
    showSprite(imgBGMusic.get(), gm->MusicOff ? kMusicOff : kMusicOn);
}

void SettingUI::drawSound() {
    const GameManager* gm = gameManager.get();
    if (!gm) return;
    showSprite(imgSound.get(), gm->SoundOff ? kSoundOff : kSoundOn);
}

void SettingUI::showSprite(platform::ui::Image* image, std::size_t sprite) const {
    // A sprite list that is too short leaves the image as it was.
    if (image && sprite < arrSprite.size()) image->setShape(arrSprite[sprite]);
}

}  // namespace shell
