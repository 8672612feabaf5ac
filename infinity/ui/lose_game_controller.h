#pragma once
// The lose screen: a timeline filled as far as the wave the archer fell in, with a marker
// lit for every fourth wave he got to, and the button that starts the run again.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/vector_shape.h"

#include <array>
#include <vector>

namespace platform::ui {
class Image;
}

namespace infinity {

class LoseGameController : public platform::Component {
public:
    LoseGameController() : platform::Component(platform::Tick::None) {}

    std::vector<platform::Ref<platform::ui::Image>> arrImageWave;  // marker i stands for wave 4 × i
    std::array<platform::VectorShape, 2> arrSpriteWave;            // 0 reached, 1 not reached
    platform::Ref<platform::ui::Image> timelineWave;

    void SetUp();
    // Leaves for a new run: the banner goes first, then this scene is loaded again.
    void RePlay();
};

}  // namespace infinity
