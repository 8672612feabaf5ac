/*
 * Stores cut meshes under their attachment's address and chooses among a run's cuts by step and
 * feather. Finding a cut and claiming a slot both advance one use counter, so a larger lastUse
 * means more recent.
 */
#include "platform/anim/figure_mesh_cache.h"

#include <algorithm>

namespace platform {

void FigureMeshCache::hold(const std::shared_ptr<const SkeletonData>& figure) {
    if (!figure || std::find(figures_.begin(), figures_.end(), figure) != figures_.end()) return;
    figures_.push_back(figure);
}

FigureMeshCache::AttachmentMeshes& FigureMeshCache::meshesOf(const Attachment& attachment) {
    AttachmentMeshes& meshes = attachments_[&attachment];
    if (meshes.runs.size() != attachment.shapes.size()) meshes.runs.resize(attachment.shapes.size());
    return meshes;
}

FigureMeshCache::Mesh* FigureMeshCache::find(RunCuts& cuts, int step, float feather) {
    for (Mesh& m : cuts) {
        if (m.built && m.step == step && m.feather == feather) {
            m.lastUse = ++uses_;
            return &m;
        }
    }
    return nullptr;
}

FigureMeshCache::Mesh& FigureMeshCache::slotForNewCut(RunCuts& cuts) {
    Mesh* slot = &cuts.front();
    for (Mesh& m : cuts) {
        if (!m.built) {
            slot = &m;
            break;
        }
        // With every slot built and last uses 7, 3, 9 and 5, the second is given up. The caller
        // then overwrites its contents.
        if (m.lastUse < slot->lastUse) slot = &m;
    }
    slot->lastUse = ++uses_;
    return *slot;
}

}  // namespace platform
