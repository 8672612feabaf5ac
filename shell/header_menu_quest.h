#pragma once
// The purse shown at the top of the menu's screens: the gold and the gems, following the
// scene's Currency as it changes.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"

#include <cstdint>
#include <optional>

namespace economy {
class Currency;
}  // namespace economy

namespace platform::ui {
class Label;
}  // namespace platform::ui

namespace shell {

class HeaderMenuQuest : public platform::Component {
public:
    HeaderMenuQuest() : platform::Component(platform::Tick::Update) {}

    platform::Ref<platform::ui::Label> txtGold;
    platform::Ref<platform::ui::Label> txtGem;
    platform::Link<economy::Currency> currency;

    // Writes the purse's gold and gems, as decimals, into the two texts.
    void UpdateUI();

    void start() override;
    void update() override;

private:
    // What the texts show now, so an unchanged purse writes nothing.
    std::optional<std::int32_t> shownGold_;
    std::optional<std::int32_t> shownGem_;
};

}  // namespace shell
