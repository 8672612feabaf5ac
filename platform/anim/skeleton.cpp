/*
 * Turns local bone poses into figure-space transforms and works out what each slot shows. Poses
 * and rotation overrides are only stored when set; they reach world_ at the next
 * updateWorldTransforms(), a single pass that needs each parent listed before its children. A slot
 * keeps its attachment id apart from its skin pointer, so a skin change leaves the id alone and
 * slotAttachment() resolves the pair afresh on each call.
 */
#include "platform/anim/skeleton.h"

#include "platform/core/log.h"

#include <cmath>

namespace platform {

namespace {
Transform2D localTransform(const BonePose& p) {
    return Transform2D::translation({p.x, p.y}) * Transform2D::rotation(p.rotation) *
           Transform2D::scaling({p.scaleX, p.scaleY});
}

// Takes the angle from where the x axis lands, so a uniform positive scale does not alter it: a =
// 0, b = 2 still gives 90.
float directionDegrees(const Transform2D& m) { return std::atan2(m.b, m.a) * kRadToDeg; }
}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      poses_(data_->bones.size()),
      world_(data_->bones.size()),
      overrides_(data_->bones.size()),
      slots_(data_->slots.size()) {
    // Skins are set here because setToSetupPose() does not touch them and slotAttachment() follows
    // the pointer without a null check. The pointers lead into the data that data_ keeps alive.
    for (SlotState& slot : slots_) slot.skin = &data_->defaultSkin();
    setToSetupPose();
    updateWorldTransforms();
}

float Skeleton::boneWorldRotation(int bone) const { return directionDegrees(boneWorld(bone)); }

void Skeleton::setRotationOverride(int bone, float degrees, BoneSpace space) {
    overrides_[static_cast<std::size_t>(bone)] = {true, degrees, space};
}

void Skeleton::clearRotationOverride(int bone) { overrides_[static_cast<std::size_t>(bone)] = {}; }

bool Skeleton::hasRotationOverride(int bone) const { return overrides_[static_cast<std::size_t>(bone)].active; }

void Skeleton::updateWorldTransforms() {
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        const Transform2D parentWorld = parent >= 0 ? world_[static_cast<std::size_t>(parent)] : Transform2D{};
        // A copy, so an override never overwrites the stored local pose, and clearing it brings
        // the stored rotation back.
        BonePose pose = poses_[i];
        const Override& o = overrides_[i];
        if (o.active) {
            if (o.space == BoneSpace::Local) {
                pose.rotation = o.degrees;
            } else {
                // Undo the parent's turn; a mirrored parent turns the other way.
                const float parentDegrees = directionDegrees(parentWorld);
                // With the parent at 30 degrees and a wanted direction of 90, the local rotation
                // becomes 60, or -60 under a mirrored parent.
                const float sign = parentWorld.determinant() < 0.0f ? -1.0f : 1.0f;
                pose.rotation = sign * (o.degrees - parentDegrees);
            }
        }
        world_[i] = parentWorld * localTransform(pose);
    }
}

const Attachment* Skeleton::slotAttachment(int slot) const {
    const SlotState& state = slots_[static_cast<std::size_t>(slot)];
    if (state.attachment == kNoAttachment) return nullptr;
    if (const Attachment* a = state.skin->find(slot, state.attachment)) return a;
    return data_->defaultSkin().find(slot, state.attachment);
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        Log::warning("figure \"" + data_->name + "\": no skin named \"" + std::string(name) + "\"");
        return false;
    }
    for (SlotState& slot : slots_) slot.skin = skin;
    return true;
}

bool Skeleton::setSkin(std::string_view name, std::string_view part) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) {
        Log::warning("figure \"" + data_->name + "\": no skin named \"" + std::string(name) + "\"");
        return false;
    }
    bool partFound = false;
    // Searches all slots before changing one, so an unknown part cannot leave the figure half
    // dressed.
    for (const SlotData& slot : data_->slots) partFound = partFound || slot.part == part;
    if (!partFound) {
        Log::warning("figure \"" + data_->name + "\": no part named \"" + std::string(part) + "\"");
        return false;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (data_->slots[i].part == part) slots_[i].skin = skin;
    }
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

// World transforms stay as they were until updateWorldTransforms() runs.
void Skeleton::setBonesToSetupPose() {
    for (std::size_t i = 0; i < poses_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        poses_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
}

// Resets attachment and colour only; the slot keeps its skin.
void Skeleton::setSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
}

}  // namespace platform
