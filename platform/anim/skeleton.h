#pragma once
// One posable instance of a figure: the current local pose of every bone, their
// transforms in figure space, what each slot shows and in which skin, and bones
// that game code turns by hand (applied after the animation).

#include "platform/anim/skeleton_data.h"
#include "platform/render/transform2d.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// How a hand-set rotation is meant: relative to the parent bone, or as the
// bone's direction in figure space (the figure's own, unmirrored axes).
enum class BoneSpace : std::uint8_t { Local, Figure };

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // --- bones ---------------------------------------------------------------
    int findBone(std::string_view name) const { return data_->findBone(name); }
    BonePose& bonePose(int bone) { return poses_[static_cast<std::size_t>(bone)]; }
    const BonePose& bonePose(int bone) const { return poses_[static_cast<std::size_t>(bone)]; }
    // Figure-space transform of a bone (valid after updateWorldTransforms()).
    const Transform2D& boneWorld(int bone) const { return world_[static_cast<std::size_t>(bone)]; }
    // Direction of the bone's +x axis in figure space, in degrees.
    float boneWorldRotation(int bone) const;

    // A rotation that replaces the animated one every time the pose is computed.
    void setRotationOverride(int bone, float degrees, BoneSpace space);
    void clearRotationOverride(int bone);
    bool hasRotationOverride(int bone) const;

    // Computes every bone's figure-space transform from the local poses, honouring overrides.
    void updateWorldTransforms();

    // --- slots ---------------------------------------------------------------
    std::size_t slotCount() const { return slots_.size(); }
    AttachmentNameId slotAttachmentName(int slot) const { return slots_[static_cast<std::size_t>(slot)].attachment; }
    void setSlotAttachmentName(int slot, AttachmentNameId name) { slots_[static_cast<std::size_t>(slot)].attachment = name; }
    Color slotColor(int slot) const { return slots_[static_cast<std::size_t>(slot)].color; }
    void setSlotColor(int slot, Color color) { slots_[static_cast<std::size_t>(slot)].color = color; }
    // What the slot draws: its attachment in its skin, else in the default skin; null for none.
    const Attachment* slotAttachment(int slot) const;
    const Skin& slotSkin(int slot) const { return *slots_[static_cast<std::size_t>(slot)].skin; }

    // --- skins ---------------------------------------------------------------
    // Puts the skin on every slot (or only the slots of one part). An unknown
    // skin or part is logged and changes nothing; returns whether it was applied.
    bool setSkin(std::string_view name);
    bool setSkin(std::string_view name, std::string_view part);

    // --- setup pose ----------------------------------------------------------
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

private:
    struct SlotState {
        AttachmentNameId attachment = kNoAttachment;
        Color color;
        const Skin* skin = nullptr;
    };
    struct Override {
        bool active = false;
        float degrees = 0.0f;
        BoneSpace space = BoneSpace::Local;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> poses_;
    std::vector<Transform2D> world_;
    std::vector<Override> overrides_;
    std::vector<SlotState> slots_;
};

}  // namespace platform
