#pragma once
// Handles: references to scene objects and components that turn empty when the
// target is removed, instead of dangling.

#include <cstdint>
#include <vector>

namespace platform {

class Object;

// Maps handle slots to live objects. Owned by the engine; a slot's generation
// rises each time it is freed, which is what empties the handles that point at it.
class SlotTable {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    std::uint32_t allocate(Object* object);
    void release(std::uint32_t index);
    Object* resolve(std::uint32_t index, std::uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    std::uint32_t generation(std::uint32_t index) const { return slots_[index].generation; }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// What scene objects and components have in common: a slot in the handle table.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    SlotTable* slotTable() const { return table_; }
    std::uint32_t slotIndex() const { return slot_; }
    std::uint32_t slotGeneration() const { return table_ ? table_->generation(slot_) : 0; }

protected:
    void attachSlot(SlotTable& table) {
        table_ = &table;
        slot_ = table.allocate(this);
    }
    void detachSlot() {
        if (table_) table_->release(slot_);
        table_ = nullptr;
    }

private:
    SlotTable* table_ = nullptr;
    std::uint32_t slot_ = 0;
};

// A weak reference to an object or component of type T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target && target->slotTable()) {
            table_ = target->slotTable();
            index_ = target->slotIndex();
            generation_ = target->slotGeneration();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        return table_ ? static_cast<T*>(table_->resolve(index_, generation_)) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { table_ = nullptr; }

private:
    SlotTable* table_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
