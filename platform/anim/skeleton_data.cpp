/*
 * Looks up the parts of a figure by name or id with plain linear searches that return the first
 * match. Misses come back as -1, kNoAttachment or null, so callers must test the result before
 * using it as an index or pointer.
 */
#include "platform/anim/skeleton_data.h"

namespace platform {

namespace {
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

// Both slot and name must match, since one attachment name may serve several slots. The pointer
// leads into `entries` and holds only while that vector is unchanged.
const Attachment* Skin::find(int slot, AttachmentNameId name) const {
    for (const Entry& e : entries) {
        if (e.slot == slot && e.name == name) return &e.attachment;
    }
    return nullptr;
}

bool Skin::coversSlot(int slot) const {
    for (const Entry& e : entries) {
        if (e.slot == slot) return true;
    }
    return false;
}

int SkeletonData::findBone(std::string_view boneName) const { return indexByName(bones, boneName); }
int SkeletonData::findSlot(std::string_view slotName) const { return indexByName(slots, slotName); }

const Skin* SkeletonData::findSkin(std::string_view skinName) const {
    const int i = indexByName(skins, skinName);
    return i < 0 ? nullptr : &skins[static_cast<std::size_t>(i)];
}

const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    const int i = indexByName(animations, animationName);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

// The position in the list is the id itself, so reordering the names would break stored ids.
AttachmentNameId SkeletonData::findAttachmentName(std::string_view attachmentName) const {
    for (std::size_t i = 0; i < attachmentNames.size(); ++i) {
        if (attachmentNames[i] == attachmentName) return static_cast<AttachmentNameId>(i);
    }
    return kNoAttachment;
}

}  // namespace platform
