#pragma once
// What the head, clothes and bow parts of an archer figure share: the figure they dress, the
// table of skin numbers to skin names for their part, and putting one number's skin on.
// A number without a row, or a row naming a skin the figure lacks, wears the table's
// fallback and is logged once per part and number (a figure is dressed again at every equip
// change, and a bad save must not flood the log).

#include "economy/archer_skins.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SkeletonAnimation;
}

namespace economy {

class SkinPart : public platform::Component {
public:
    // The figure; the nearest SkeletonAnimation up from this object unless set.
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
    // Designer value: the skin of each number for this part.
    SkinTable skins;

    // The skin the part last put on; empty before the first.
    const std::string& wornSkin() const { return wornSkin_; }

protected:
    explicit SkinPart(std::string_view kind) : Component(platform::Tick::None), kind_(kind) {}

    // Puts the skin of the number on the part; returns the figure dressed, null when there is none.
    platform::SkeletonAnimation* wear(std::int32_t idSkill);

private:
    platform::SkeletonAnimation* figure();
    // The skin the number wears on this figure, after the fallback rules.
    std::string chooseSkin(const platform::SkeletonAnimation& figure, std::int32_t idSkill);
    void reportOnce(std::int32_t idSkill, const std::string& problem);

    std::string kind_;  // "head", "clothes" or "bow", for log lines
    std::string wornSkin_;
    std::vector<std::int32_t> reported_;
};

}  // namespace economy
