#pragma once
// One special arrow of the arrow tab's list: its picture and how many are held. Pressing it
// shows the arrow in the tab's panel.

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace shell {

class ParentArrow;
class ShowArrow;

class ArrowBox : public platform::Component {
public:
    ArrowBox() : Component(platform::Tick::None) {}

    int idArrow = 1;
    platform::Ref<platform::ui::Image> imgArrow;
    platform::Ref<platform::ui::Label> txtCount;
    platform::Ref<platform::GameObject> imgChosen;
    platform::Ref<ShowArrow> showArrow;
    platform::Ref<ParentArrow> parentArrow;

    void WatchArrow();
};

}  // namespace shell
