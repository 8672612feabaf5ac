#pragma once
// The pause screen's list of the abilities taken in this run: one picture per owned ability,
// in catalogue order, made when the pause screen opens and removed when it closes.

#include "infinity/ui/icon_pictures.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <vector>

namespace economy {
class ItemsManager;
}

namespace infinity {

class parentSkillsPauseGame : public platform::Component {
public:
    parentSkillsPauseGame() : platform::Component(platform::Tick::None) {}

    platform::Template imgSkill;  // one icon; carries a platform::ui::Image
    // One slot per catalogue ability: the icon shown for it, or empty.
    std::vector<platform::Ref<platform::GameObject>> arrSkills;
    platform::Link<economy::ItemsManager> itemsManager;
    IconPictures pictures;

    void UpdateUI();
    void DestroySkils();

    void start() override;

private:
    void makeSlots();
};

}  // namespace infinity
