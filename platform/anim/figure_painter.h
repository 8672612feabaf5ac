#pragma once
// Paints a posed skeleton's attachments into a draw list. With caching on, each
// shape is cut into triangles once (per scale step) in its bone's space and only
// moved and tinted afterwards, so a crowd of figures costs little per frame.
// Shapes whose points ride on other bones (a bowstring) are cut every time.

#include "platform/anim/skeleton.h"
#include "platform/render/draw_list.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class FigurePainter {
public:
    explicit FigurePainter(bool caching = true) : caching_(caching) {}

    // Paints through the list's current transform (figure space -> screen), tinted.
    void paint(DrawList& list, const Skeleton& skeleton, Color tint = Color::white());

private:
    struct Mesh {
        std::vector<DrawVertex> vertices;  // bone space, untinted
        std::vector<std::uint32_t> indices;
        int step = 0;
        float feather = 0.0f;
        bool built = false;
    };

    const Mesh& mesh(const DrawList& list, const FigureShape& shape, const Skeleton& skeleton, int bone, float scale);
    void paintCached(DrawList& list, const FigureShape& shape, const Skeleton& skeleton, int bone,
                     const Transform2D& toScreen, Color color);

    bool caching_;
    std::shared_ptr<const SkeletonData> cachedFor_;
    std::unordered_map<const FigureShape*, Mesh> meshes_;
    DrawList cutter_;
    std::vector<Vec2> points_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace platform
