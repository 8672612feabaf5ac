#pragma once
// Paints a posed skeleton's attachments into a draw list. With caching on, the
// shapes of an attachment are cut into triangles once (per scale step) in their
// bone's space, merged into one mesh per run of shapes, and only moved and tinted
// afterwards, so a crowd of figures costs little per frame; painters that share a
// FigureMeshCache share those meshes too. Shapes whose points ride on other bones
// (a bowstring) are cut every time and end a run.

#include "platform/anim/figure_mesh_cache.h"
#include "platform/anim/skeleton.h"
#include "platform/render/draw_list.h"

#include <memory>
#include <vector>

namespace platform {

class FigurePainter {
public:
    // With caching on, the meshes go to a cache of the painter's own until it is given one to share.
    explicit FigurePainter(bool caching = true) : caching_(caching) {}

    // Keeps meshes in `cache` from now on (the figure library's, shared by the engine's
    // skeleton renderers); the cache must outlive the painter.
    void shareMeshes(FigureMeshCache& cache);

    // Paints through the list's current transform (figure space -> screen), tinted.
    // Kept meshes wholly outside `visible` (reference pixels) are skipped.
    void paint(DrawList& list, const Skeleton& skeleton, Color tint = Color::white(), const Rect* visible = nullptr);

private:
    // The meshes of the attachment a slot showed last, so a frame finds them without a look-up.
    struct SlotMeshes {
        const Attachment* attachment = nullptr;
        FigureMeshCache::AttachmentMeshes* meshes = nullptr;
    };

    FigureMeshCache& cache();
    // Paints the run starting at `first` and returns how many shapes it covers.
    std::size_t paintRun(DrawList& list, const Attachment& attachment, FigureMeshCache::AttachmentMeshes& meshes,
                         std::size_t first, const Skeleton& skeleton, int bone, const Transform2D& toScreen, Color color,
                         const Rect* visible);

    // The scale step of the last scale a run was painted at.
    struct ScaleStep {
        float scale = -1.0f;
        int step = 0;
        float stepScale = 1.0f;
    };

    bool caching_;
    ScaleStep stepOf_;
    FigureMeshCache* shared_ = nullptr;
    std::unique_ptr<FigureMeshCache> own_;  // made on first use when none is shared
    std::shared_ptr<const SkeletonData> figure_;  // the figure slots_ describes
    std::vector<SlotMeshes> slots_;
    std::vector<Vec2> points_;
};

}  // namespace platform
