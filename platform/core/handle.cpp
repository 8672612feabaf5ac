/*
 * Hands out handle slots and takes them back, reusing the last freed index first; a freed slot
 * keeps its raised generation, so handles from its previous use no longer match.
 */
#include "platform/core/handle.h"

namespace platform {

std::uint32_t SlotTable::allocate(Object* object) {
    if (!free_.empty()) {
        std::uint32_t index = free_.back();
        free_.pop_back();
        slots_[index].object = object;
        return index;
    }
    slots_.push_back({object, 1});
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void SlotTable::release(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.object = nullptr;
    ++slot.generation;
    free_.push_back(index);
}

}  // namespace platform
