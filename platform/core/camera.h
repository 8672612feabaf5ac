#pragma once
// An orthographic camera: what part of the world the screen shows. The main
// camera converts screen points (reference pixels) to world points and back.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <string_view>

namespace platform {

// The tag that marks the main camera among the scene's cameras.
inline constexpr std::string_view kMainCameraTag = "MainCamera";

class Camera : public Component {
public:
    Camera() : Component(Tick::None) {}

    // Half the height of the view in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    // Screen in reference pixels, origin bottom-left, y up.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // Half extents of the view in world units.
    Vec2 halfExtents() const;
    Vec2 viewCenter() const;

    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::hex(0x6FA8DC);
};

}  // namespace platform
