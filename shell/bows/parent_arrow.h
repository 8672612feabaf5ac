#pragma once
// The arrow tab's list: one box per special arrow (arrArrows from entry 1), made from the box
// template when the list first starts, each showing how many of its arrow are held.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/render/vector_shape.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace economy {
class Currency;
class ItemsManager;
}  // namespace economy

namespace platform {
class GameObject;
}  // namespace platform

namespace shell {

class ArrowBox;
class ShowArrow;

class ParentArrow : public platform::Component {
public:
    ParentArrow() : Component(platform::Tick::None) {}

    std::function<shell::ArrowBox&(platform::GameObject& list, std::size_t index)> arrowBox;
    std::vector<platform::Ref<shell::ArrowBox>> arrArrowBoxs;
    platform::Ref<platform::GameObject> content;
    platform::Ref<ShowArrow> showArrow;
    platform::Link<economy::ItemsManager> itemsManager;
    platform::Link<economy::Currency> currency;
    std::function<platform::VectorShape(const std::string&)> iconOf;

    void UpdateUI();

    void start() override;
};

}  // namespace shell
