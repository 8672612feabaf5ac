#pragma once
// The triangles of figure attachments, cut once and shared by every painter that paints
// with the same cache: a crowd of one kind of enemy cuts each attachment once per scale
// step instead of once per enemy, and the meshes it paints from stay few enough to sit in
// the processor's cache. The engine's figure library keeps one for every skeleton renderer
// of the engine; a painter on its own keeps its own.
//
// Meshes are keyed by the attachment; the cache holds on to the figure data it has cut
// meshes for, so a key never comes to name the attachment of another figure.

#include "platform/anim/skeleton_data.h"
#include "platform/render/draw_list.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class FigureMeshCache {
public:
    // A run of shapes that follow one another in an attachment and all sit on the slot's
    // bone, merged into one mesh and cut at one scale step.
    struct Mesh {
        std::vector<DrawVertex> vertices;  // bone space scaled by the step's scale, untinted
        MeshIndices indices;
        Rect bounds;                       // of the vertices
        std::size_t shapeCount = 0;        // shapes of the run
        int step = 0;
        float feather = 0.0f;
        std::uint64_t lastUse = 0;
        bool built = false;
    };
    // Figures on the field at a few sizes at once keep a cut for each.
    static constexpr std::size_t kCutsPerRun = 4;
    using RunCuts = std::array<Mesh, kCutsPerRun>;
    // The cuts of one attachment, by the index of the shape that starts each run.
    struct AttachmentMeshes {
        std::vector<RunCuts> runs;
    };

    // Keeps the figure's data alive for as long as the cache holds meshes of it.
    void hold(const std::shared_ptr<const SkeletonData>& figure);
    // The meshes of an attachment of a figure passed to hold(); they stay where they are
    // for the cache's lifetime.
    AttachmentMeshes& meshesOf(const Attachment& attachment);

    // The cut of a run at a scale step and fringe width; null when there is none yet.
    Mesh* find(RunCuts& cuts, int step, float feather);
    // The slot to cut a run into: an empty one, or the one used longest ago.
    Mesh& slotForNewCut(RunCuts& cuts);
    // Counts a cut made (for tests and profiling).
    void countCut() { ++cuts_; }
    std::uint64_t cuts() const { return cuts_; }

private:
    std::vector<std::shared_ptr<const SkeletonData>> figures_;
    std::unordered_map<const Attachment*, AttachmentMeshes> attachments_;
    std::uint64_t uses_ = 0;
    std::uint64_t cuts_ = 0;
};

}  // namespace platform
