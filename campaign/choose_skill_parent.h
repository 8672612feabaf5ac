#pragma once
// The special-arrow list of the level details panel: one entry per special arrow of the
// catalogue (the plain arrow is not offered), with its picture and the player's count, even
// for arrows he has none of. Built afresh each time the list opens for a slot.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <vector>

namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy

namespace campaign {

class ChooseSkillParent : public platform::Component {
public:
    ChooseSkillParent() : platform::Component(platform::Tick::None) {}

    platform::Template skillBox;  // one entry; carries an ArrowBox
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;
    // Arrow pictures by arrow catalogue index.
    std::vector<platform::VectorShape> arrImage;

    // Rebuilds the list for carried slot `id` (1 or 2).
    void SetUp(int id);
};

}  // namespace campaign
