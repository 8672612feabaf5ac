#pragma once
// The ability offer's list: three boxes, each showing an ability drawn from the catalogue so
// that the three differ, an owned ability that cannot be taken twice never comes back, and a
// new offer does not repeat the numbers remembered from the last one. The boxes are made as
// soon as the list wakes, so the run's first offer finds them.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <vector>

namespace economy {
class ItemsManager;
}

namespace infinity {

class Skillbox;

class parentSkills : public platform::Component {
public:
    parentSkills() : platform::Component(platform::Tick::None) {}

    platform::Template itemBox;  // one box; carries a Skillbox
    int numberOfSkills = 3;
    std::vector<platform::Ref<Skillbox>> arrSkills;
    platform::Link<economy::ItemsManager> itemsManager;
    int _idSkill1 = 0;
    int _idSkill2 = 0;

    // Draws a new offer into the boxes.
    void UpdateUI();
    // A box asks once per offer: true for the first pick, false for any later press.
    bool takePick();

    void awake() override;
    void start() override;

private:
    void makeBoxes();
    // Whether ability n may stand in the box being filled.
    bool allowed(int n) const;
    bool picked_ = false;
    bool drawn_ = false;
};

}  // namespace infinity
