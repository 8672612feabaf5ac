#include "platform/physics/pair_set.h"

#include "platform/core/check.h"

#include <algorithm>
#include <bit>

namespace platform {

namespace {
constexpr std::size_t kFirstSlots = 64;

// Pair keys hold two collider ids side by side: mix them before they pick a slot.
std::uint64_t mixed(std::uint64_t key) {
    key ^= key >> 31;
    key *= 0x7fb5d329728ea185ull;
    key ^= key >> 27;
    key *= 0x81dadef4bc2dd44dull;
    key ^= key >> 33;
    return key;
}
}  // namespace

PairSet::PairSet() : slots_(kFirstSlots, 0) {}

std::size_t PairSet::slotOf(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(mixed(key)) & mask;
    while (slots_[slot] != 0 && slots_[slot] != key) slot = (slot + 1) & mask;
    return slot;
}

bool PairSet::insert(std::uint64_t key) {
    if (!expect(key != 0, "pair key 0")) return false;
    // At most half full, so a look-up ends after a slot or two.
    if ((keys_.size() + 1) * 2 > slots_.size()) rehash(slots_.size() * 2);
    const std::size_t slot = slotOf(key);
    if (slots_[slot] == key) return false;
    slots_[slot] = key;
    keys_.push_back(key);
    return true;
}

bool PairSet::contains(std::uint64_t key) const { return key != 0 && slots_[slotOf(key)] == key; }

void PairSet::clear() {
    // Emptied newest first: the slots an older key's look-up passes over are still taken
    // while it is found.
    for (auto it = keys_.rbegin(); it != keys_.rend(); ++it) slots_[slotOf(*it)] = 0;
    keys_.clear();
}

void PairSet::reserve(std::size_t count) {
    keys_.reserve(count);
    const std::size_t wanted = std::bit_ceil(std::max(kFirstSlots, count * 2));
    if (wanted > slots_.size()) rehash(wanted);
}

void PairSet::rehash(std::size_t slotCount) {
    slots_.assign(slotCount, 0);
    for (std::uint64_t key : keys_) slots_[slotOf(key)] = key;
}

}  // namespace platform
