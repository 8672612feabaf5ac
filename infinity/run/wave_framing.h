#pragma once
// How the run's camera frames each wave: its half height and where it looks from the
// archer's feet, the designer's own for the waves that need more room (the last GodFather
// drops in from far to the upper right and leaps between places twenty units apart), the
// usual framing for the rest, eased from one to the other as the stop-point count changes. The
// wall rides the edges of the view, its boxes moved and stretched with the framing.

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/link.h"
#include "platform/core/math.h"

#include <vector>

namespace combat {
class FollowPlayerInfinity;
}  // namespace combat
namespace platform {
class BoxCollider2D;
class Camera;
}  // namespace platform

namespace infinity {

class sceneInfinityManager;

struct Framing {
    float size = 6.5f;    // half the view's height
    float aheadX = 6.0f;  // from the archer's feet to the camera's centre
    float aboveFeet = 3.5f;
};

struct WaveFramingEntry {
    int wave = 0;
    Framing framing;
};

class WaveFraming : public platform::Component {
public:
    WaveFraming() : platform::Component(platform::Tick::Update) {}

    Framing usual;
    std::vector<WaveFramingEntry> waves;  // designer values
    float easeRate = 1.5f;                // share of the way per second
    platform::Ref<platform::GameObject> wall;

    // The framing of the wave at stop point `wave`.
    const Framing& framingOf(int wave) const;
    const Framing& current() const { return current_; }

    void start() override;
    void update() override;

private:
    void apply();

    platform::Link<sceneInfinityManager> run_;
    platform::Ref<platform::Camera> camera_;
    platform::Ref<combat::FollowPlayerInfinity> follow_;
    Framing current_;
    float wallScale_ = 1.0f;
    struct WallBox {
        platform::Ref<platform::BoxCollider2D> box;
        platform::Vec3 at;
        platform::Vec2 size;
    };
    std::vector<WallBox> wallBoxes_;
};

}  // namespace infinity
