#pragma once
// The ring mechanics both battle pools share: clones of each template made once when the
// scene starts, handed out by tag, always the one handed out longest ago (in use or not).

#include "combat/combat_tuning.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace combat {

// Lets the rings be found by a string_view tag without building a string per hand-out.
struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>{}(tag); }
};

struct Pool {
    std::string tag;
    platform::Template prefab;
    int Size = 0;
};

class TaggedPool : public platform::Component {
public:
    using Pool = combat::Pool;  // ObjectPooler::Pool, ArrowPooler::Pool

    std::vector<Pool> pools;
    std::unordered_map<std::string, std::deque<platform::Ref<platform::GameObject>>, TagHash, std::equal_to<>>
        poolDictionary;

    // Builds the rings (also done when the scene starts; a second call does nothing).
    void buildRings();
    // The rings are built: from now on hasTag tells what the pool can hand out.
    bool ringsBuilt() const { return built_; }
    bool hasTag(std::string_view tag) const;

    void start() override { buildRings(); }

    // Pool definitions from a designer list and the templates content made for the tags;
    // a tag without a template is reported in `error` and left out.
    static std::vector<Pool> fromList(const std::vector<PoolEntry>& list,
                                      const std::function<platform::Template(std::string_view)>& templateFor,
                                      std::string& error);

protected:
    TaggedPool() : platform::Component(platform::Tick::None) {}
    // The next object of a tag, activated and placed, already moved to the back of its ring;
    // null for a tag the pool does not define.
    platform::GameObject* handOut(std::string_view tag, platform::Vec3 position, platform::Vec3 rotation);

private:
    bool built_ = false;
};

}  // namespace combat
