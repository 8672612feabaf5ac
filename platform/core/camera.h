#pragma once
// An orthographic camera: what part of the world the screen shows. The main
// camera converts screen points (reference pixels) to world points and back.
// Its field is the view on a screen of the reference shape (16:9); a screen of
// any other shape shows the whole field and more of the world on the sides
// where it has room, at the same world units per reference pixel.

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <string_view>

namespace platform {

// The tag that marks the main camera among the scene's cameras.
inline constexpr std::string_view kMainCameraTag = "MainCamera";

// Half extents of the view of a field `fieldHalfHeight` high (at the reference's
// aspect) on a screen: the field grown to the screen's shape.
Vec2 viewHalfExtents(float fieldHalfHeight, Vec2 screen, Vec2 reference);

class Camera : public Component {
public:
    Camera() : Component(Tick::None) {}

    // Half the height of the field in world units; a screen taller than the
    // reference shape shows more above and below it.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    // Screen in reference pixels, origin bottom-left, y up.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // Half extents of the view in world units; they always hold the field.
    Vec2 halfExtents() const;
    // Half extents of the field alone.
    Vec2 fieldHalfExtents() const;
    Vec2 viewCenter() const;

    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color background_ = Color::hex(0x6FA8DC);
};

}  // namespace platform
