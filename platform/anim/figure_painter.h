#pragma once
// Paints a posed skeleton's attachments into a draw list. With caching on, the
// shapes of an attachment are cut into triangles once (per scale step) in their
// bone's space, merged into one mesh per run of shapes, and only moved and tinted
// afterwards, so a crowd of figures costs little per frame. Shapes whose points
// ride on other bones (a bowstring) are cut every time and end a run.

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
    // Kept meshes wholly outside `visible` (reference pixels) are skipped.
    void paint(DrawList& list, const Skeleton& skeleton, Color tint = Color::white(), const Rect* visible = nullptr);

private:
    // The triangles of a run of shapes that follow one another in an attachment
    // and all sit on the slot's bone, merged into one mesh.
    struct Mesh {
        std::vector<DrawVertex> vertices;  // bone space scaled by the step's scale, untinted
        std::vector<std::uint32_t> indices;
        Rect bounds;                       // of the vertices
        std::size_t shapeCount = 0;        // shapes of the run
        int step = 0;
        float feather = 0.0f;
        bool built = false;
    };

    // Paints the run starting at `first` and returns how many shapes it covers.
    std::size_t paintRun(DrawList& list, const Attachment& attachment, std::size_t first, const Skeleton& skeleton,
                         int bone, const Transform2D& toScreen, Color color, const Rect* visible);

    bool caching_;
    std::shared_ptr<const SkeletonData> cachedFor_;
    std::unordered_map<const FigureShape*, Mesh> meshes_;
    std::vector<Vec2> points_;
};

}  // namespace platform
