#pragma once
// Shows one figure of the figure gallery: plays its animations one after another
// (a fixed time each), changes skin after each round, and keeps its label saying
// what is shown. A figure with a hand-turned "aim" bone sweeps it while it aims.

#include "platform/anim/skeleton_animation.h"
#include "platform/core/component.h"
#include "platform/render/text_mesh.h"

#include <string>
#include <vector>

namespace content {

class FigureCycler : public platform::Component {
public:
    FigureCycler(platform::SkeletonAnimation& figure, platform::TextMesh& label, std::vector<std::string> animations,
                 std::vector<std::string> skins, float secondsPerAnimation);

    void start() override;
    void update() override;

private:
    void show(std::size_t step);

    platform::SkeletonAnimation& figure_;
    platform::TextMesh& label_;
    std::vector<std::string> animations_;
    std::vector<std::string> skins_;
    float secondsPerAnimation_;
    double elapsed_ = 0.0;
    std::size_t step_ = 0;
    bool aiming_ = false;
};

}  // namespace content
