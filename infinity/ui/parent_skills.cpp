#include "infinity/ui/parent_skills.h"

#include "economy/items_manager.h"
#include "infinity/ui/skillbox.h"

#include <algorithm>

namespace infinity {

void parentSkills::awake() {
    itemsManager = economy::ItemsManager::Instance();
    makeBoxes();
}

void parentSkills::start() {
    itemsManager = economy::ItemsManager::Instance();
    // The list starts in the frame after the offer first opened it; that offer stays.
    if (!drawn_) UpdateUI();
}

void parentSkills::makeBoxes() {
    if (!arrSkills.empty() || !itemBox) return;
    for (int i = 0; i < numberOfSkills; ++i) {
        platform::GameObject& box = engine().instantiate(itemBox, {}, {}, &transform());
        Skillbox* face = box.getComponent<Skillbox>();
        if (!face) continue;
        face->offer = this;
        arrSkills.emplace_back(face);
    }
}

bool parentSkills::allowed(int n) const {
    if (n == _idSkill1 || n == _idSkill2) return false;
    const economy::Skill& s = itemsManager->arrSkills[static_cast<std::size_t>(n)];
    return !(s.WasOwned && !s.IsCanBeCumulative);
}

void parentSkills::UpdateUI() {
    makeBoxes();
    picked_ = false;
    drawn_ = true;
    economy::ItemsManager* items = itemsManager.get();
    if (!items || items->arrSkills.empty()) return;
    const int count = static_cast<int>(items->arrSkills.size());
    for (std::size_t i = 0; i < arrSkills.size(); ++i) {
        Skillbox* box = arrSkills[i].get();
        if (!box) continue;
        // The draw is repeated until it finds an allowed ability; a catalogue that leaves none
        // would never end it, so the box then stays empty instead.
        bool any = false;
        for (int n = 0; n < count && !any; ++n) any = allowed(n);
        box->gameObject().setActive(any);
        if (!any) continue;
        int n = engine().random().range(0, count);
        while (!allowed(n)) n = engine().random().range(0, count);
        (i == 0 ? _idSkill1 : _idSkill2) = n;
        box->itemsManager = items;
        box->Show(n, items->arrSkills[static_cast<std::size_t>(n)]);
    }
}

bool parentSkills::takePick() {
    if (picked_) return false;
    picked_ = true;
    return true;
}

}  // namespace infinity
