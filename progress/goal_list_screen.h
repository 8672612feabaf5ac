#pragma once
// What the quest screen's two lists share: one entry per goal of their list in the game
// manager, made from the entry template the first time the list starts or is refreshed (the
// list may be refreshed while its tab is still hidden), entry i bound to goal i, and the badge
// that says a goal of the list waits to be claimed.

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"
#include "progress/goal_lists.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace progress {

// Self is the list, Entry its entry component; Traits says which goals it shows:
//   static std::size_t count(const GoalLists&);
//   static bool anyClaimable(const GoalLists&);
//   static void bind(Entry&, std::size_t index, Self& list);
template <class Self, class Entry, class Traits>
class GoalListScreen : public platform::SingleInstance<Self, platform::InstanceScope::Scene> {
public:
    // Builds entry `index` under `parent` (the list's content) and returns it.
    using EntryTemplate = std::function<Entry&(platform::GameObject& parent, std::size_t index)>;

    GoalListScreen() : platform::SingleInstance<Self, platform::InstanceScope::Scene>(platform::Tick::None) {}

    platform::Ref<platform::GameObject> content;  // where the entries go; this object when unset
    platform::Ref<platform::GameObject> imgNotif;

    // Binds entry i to goal i and refreshes every entry.
    void UpdateUI() {
        makeEntries();
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (Entry* entry = entries_[i].get()) {
                Traits::bind(*entry, i, self());
                entry->UpdateUI();
            }
        }
    }
    // Shows the badge while a goal of the list can be claimed; hides it when none can.
    void CheckShowNotif() { setBadgeIf(true); }
    void CheckHideNotif() { setBadgeIf(false); }

    void start() override { UpdateUI(); }

protected:
    EntryTemplate entryTemplate_;
    std::vector<platform::Ref<Entry>> entries_;

private:
    Self& self() { return static_cast<Self&>(*this); }

    void makeEntries() {
        const GoalLists* lists = GoalLists::published();
        if (made_ || lists == nullptr || !entryTemplate_) return;
        made_ = true;
        platform::GameObject& parent = content ? *content.get() : this->gameObject();
        const std::size_t count = Traits::count(*lists);
        for (std::size_t i = 0; i < count; ++i) entries_.emplace_back(&entryTemplate_(parent, i));
    }

    void setBadgeIf(bool claimable) {
        const GoalLists* lists = GoalLists::published();
        platform::GameObject* badge = imgNotif.get();
        if (lists == nullptr || badge == nullptr || Traits::anyClaimable(*lists) != claimable) return;
        badge->setActive(claimable);
    }

    bool made_ = false;
};

}  // namespace progress
