#pragma once
// The loaded, read-only description of one figure: bones, slots in draw order,
// skins holding the vector-art attachments, and the key-framed animations.
// Many skeletons (one per enemy on the field) share one SkeletonData.

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/paint.h"
#include "platform/render/tessellate.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier; -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

// Attachment names are interned per figure: slots, keys and skins refer to them by id.
using AttachmentNameId = int;
inline constexpr AttachmentNameId kNoAttachment = -1;

struct SlotData {
    std::string name;
    int bone = 0;
    AttachmentNameId attachment = kNoAttachment;  // setup attachment
    std::string part;                              // group for part-wide skin changes; may be empty
    Color color = Color::white();
};

enum class FigureShapeKind : std::uint8_t { Polygon, Circle, Ellipse, Box, Line };

// A point of a polygon or line: in the slot bone's space, or in another bone's.
struct ShapePoint {
    Vec2 position;
    int bone = -1;  // -1: the slot's own bone
};

struct FigureShape {
    FigureShapeKind kind = FigureShapeKind::Polygon;
    std::vector<ShapePoint> points;  // Polygon, Line
    bool pointsOnOtherBones = false; // some point names a bone of its own
    Vec2 centre;                     // Circle, Ellipse, Box
    Vec2 size;                       // Box: width, height; Ellipse: radii; Circle: radius in x
    float rotation = 0.0f;           // Ellipse, Box (degrees)
    float cornerRadius = 0.0f;       // Box
    float lineWidth = 0.0f;          // Line
    LineCap cap = LineCap::Butt;
    bool closed = false;             // Line
    Paint paint;
    float outlineWidth = 0.0f;       // 0: none
    Color outlineColor = Color::black();
};

struct Attachment {
    std::vector<FigureShape> shapes;
};

struct Skin {
    struct Entry {
        int slot;
        AttachmentNameId name;
        Attachment attachment;
    };
    std::string name;
    std::vector<Entry> entries;

    const Attachment* find(int slot, AttachmentNameId name) const;
    // Whether the skin holds any attachment of this slot.
    bool coversSlot(int slot) const;
};

enum class CurveType : std::uint8_t { Linear, Stepped };

struct FloatKey {
    float time;
    float value;
    CurveType curve = CurveType::Linear;
};
struct Vec2Key {
    float time;
    Vec2 value;
    CurveType curve = CurveType::Linear;
};
struct ColorKey {
    float time;
    Color value;
    CurveType curve = CurveType::Linear;
};
struct AttachmentKey {
    float time;
    AttachmentNameId name;  // kNoAttachment: the slot shows nothing
};

struct BoneTimelines {
    int bone = 0;
    std::vector<FloatKey> rotate;     // added to the setup rotation
    std::vector<Vec2Key> translate;   // added to the setup position
    std::vector<Vec2Key> scale;       // multiplies the setup scale
};

struct SlotTimelines {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
    std::vector<ColorKey> color;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
};

class SkeletonData {
public:
    std::string name;
    std::string driver;  // which animation driver plays the figure; may be empty
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;  // skins[0] is "default"
    std::vector<Animation> animations;
    std::vector<std::string> attachmentNames;  // by AttachmentNameId

    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const Skin* findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    AttachmentNameId findAttachmentName(std::string_view name) const;
    const Skin& defaultSkin() const { return skins.front(); }
};

}  // namespace platform
