/*
 * Keeps a ring of ready-made clones for each tag and lends them out in turn. buildRings fills the
 * rings from the pool list, and handOut takes the front object, places it and puts it at the back.
 * Nothing is ever returned by the borrower, so an object still in use can be handed out again.
 */
#include "combat/tagged_pool.h"

#include "platform/core/log.h"

namespace combat {

void TaggedPool::buildRings() {
    if (built_) return;
    built_ = true;
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        if (poolDictionary.contains(pool.tag)) {
            // A second list entry would replace the ring the first one built.
            platform::Log::warning("Pool with tag " + pool.tag + " is defined twice; the first one is kept.");
            continue;
        }
        std::deque<platform::Ref<platform::GameObject>> ring;
        for (int i = 0; i < pool.Size; ++i) {
            // Without a template the ring stays empty but is still stored, so hasTag says yes
            // while handOut gives null.
            if (!pool.prefab) break;
            platform::GameObject& clone = engine().instantiate(pool.prefab, transform().position(), {}, &transform());
            clone.setActive(false);
            ring.emplace_back(&clone);
        }
        poolDictionary.emplace(pool.tag, std::move(ring));
    }
}

bool TaggedPool::hasTag(std::string_view tag) const { return poolDictionary.find(tag) != poolDictionary.end(); }

platform::GameObject* TaggedPool::handOut(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) {
        platform::Log::warning("Pool with tag " + std::string(tag) + " doesn't exist.");
        return nullptr;
    }
    auto& ring = it->second;
    // An object removed from the scene behind the pool's back leaves the ring for good.
    while (!ring.empty() && !ring.front()) ring.pop_front();
    // The tag is known but has no objects left, so the caller gets null without a warning.
    if (ring.empty()) return nullptr;
    platform::Ref<platform::GameObject> next = ring.front();
    ring.pop_front();
    platform::GameObject* object = next.get();
    object->setActive(true);
    object->transform().setPosition(position);
    object->transform().setEulerAngles(rotation);
    // With a ring of A, B, C the calls give A, B, C and then A again, whether or not A is still
    // busy.
    ring.push_back(next);
    return object;
}

std::vector<Pool> TaggedPool::fromList(const std::vector<PoolEntry>& list,
                                       const std::function<platform::Template(std::string_view)>& templateFor,
                                       std::string& error) {
    std::vector<Pool> out;
    for (const PoolEntry& entry : list) {
        platform::Template prefab = templateFor ? templateFor(entry.tag) : platform::Template{};
        if (!prefab) {
            // Only the first missing tag is reported; later ones are left out without a message.
            if (error.empty()) error = "pool tag \"" + entry.tag + "\" has no template";
            continue;
        }
        out.push_back(Pool{entry.tag, std::move(prefab), entry.Size});
    }
    return out;
}

}  // namespace combat
