#pragma once
// The pairs of colliders touching after a physics step, by pair key: each held once,
// looked up in constant time, and emptied in time that grows with what it holds, not
// with its room. Once it has grown to a scene's size it allocates nothing. Keys are
// never 0.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class PairSet {
public:
    PairSet();

    // False when the key was held already.
    bool insert(std::uint64_t key);
    bool contains(std::uint64_t key) const;
    void clear();
    // Room for this many keys without growing.
    void reserve(std::size_t count);

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // The keys in the order they were added.
    std::span<const std::uint64_t> keys() const { return keys_; }

private:
    std::size_t slotOf(std::uint64_t key) const;  // where the key is, or the empty slot it would take
    void rehash(std::size_t slotCount);

    std::vector<std::uint64_t> slots_;  // open addressing; 0 is an empty slot; a power of two long
    std::vector<std::uint64_t> keys_;
};

}  // namespace platform
