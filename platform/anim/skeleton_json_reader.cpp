/*
 * Reads a figure's JSON text into a SkeletonData, checking it on the way. The sections are read in
 * order of dependence: bones, slots, skins, the slots' setup attachments, then animations, so a
 * name can be turned into an index or id as soon as it is met. Keys outside the allowed lists,
 * unknown names and bad values are reported through fail on the field concerned. The two functions
 * at the end wrap this for text and for files, and hand the figure over only when no error came
 * back.
 */
#include "platform/anim/skeleton_json_reader.h"

#include "platform/data/data_reader.h"

#include <array>

namespace platform {

namespace {

// No coordinate, angle or time of a figure comes near this.
constexpr double kLimit = 1e6;
// A key named "comment" is the designer's note, allowed and ignored in every object.
constexpr std::string_view kComment = "comment";

// The limits are applied to the double before it is narrowed. At this size a float still resolves
// steps of 0.0625.
float number(const DataField& field) { return static_cast<float>(field.number(-kLimit, kLimit)); }

float numberOr(const DataField& owner, std::string_view key, float fallback) {
    return static_cast<float>(owner.numberOr(key, fallback, -kLimit, kLimit));
}

// N is deduced from the braced list at the call, and the array has one more place for the comment
// key: three keys make an array of four.
template <std::size_t N>
void allowOnly(const DataField& field, const char* const (&keys)[N]) {
    std::array<std::string_view, N + 1> allowed;
    for (std::size_t i = 0; i < N; ++i) allowed[i] = keys[i];
    allowed[N] = kComment;
    field.allowOnly(allowed);
}

// Fills the given data in place, so after a failure it may hold half a figure and must be thrown
// away. The data must outlive the reader.
class FigureReader {
public:
    explicit FigureReader(SkeletonData& data) : data_(data) {}

    void read(const DataField& root) {
        allowOnly(root, {"name", "driver", "bones", "slots", "skins", "animations"});
        data_.name = root.child("name").string();
        if (data_.name.empty()) root.child("name").fail("must not be empty");
        data_.driver = root.stringOr("driver", "");
        readBones(root.child("bones"));
        readSlots(root.child("slots"));
        readSkins(root.child("skins"));
        // Goes over the slots a second time, because attachment ids exist only once readSkins()
        // has interned the names.
        resolveSetupAttachments(root.child("slots"));
        readAnimations(root.child("animations"));
    }

private:
    // Ids are positions in attachmentNames: the first new name gets 0, the next 1, and a repeated
    // name gets its old id back. Two skins that use the same name for a slot therefore share an
    // id, which lets Skeleton swap skins without touching the slot's attachment. Names must only
    // ever be appended.
    AttachmentNameId intern(const std::string& name) {
        AttachmentNameId id = data_.findAttachmentName(name);
        if (id != kNoAttachment) return id;
        data_.attachmentNames.push_back(name);
        return static_cast<AttachmentNameId>(data_.attachmentNames.size() - 1);
    }

    // Callers store the index without testing it, so they rely on fail to end the read.
    int boneByName(const DataField& field) const {
        const std::string name = field.string();
        const int bone = data_.findBone(name);
        if (bone < 0) field.fail("no bone named \"" + name + "\"");
        return bone;
    }

    void readBones(const DataField& bones) {
        bones.expectArray();
        if (bones.size() == 0) bones.fail("a figure needs at least one bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const DataField b = bones.element(i);
            allowOnly(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            BoneData bone;
            bone.name = b.child("name").string();
            if (bone.name.empty()) b.child("name").fail("must not be empty");
            // The new bone is not in the list yet, so this compares it with the earlier ones only.
            // Names have to be unique because slots, points and timelines refer to bones by name.
            if (data_.findBone(bone.name) >= 0) b.child("name").fail("a bone \"" + bone.name + "\" is already listed");
            if (auto parent = b.optionalChild("parent")) {
                if (i == 0) parent->fail("the first bone is the root and has no parent");
                const std::string parentName = parent->string();
                // Only bones already stored can be found, so a parent's index is below the
                // child's, and a bone can be neither its own parent nor part of a loop.
                // Skeleton::updateWorldTransforms() depends on this order.
                bone.parent = data_.findBone(parentName);
                if (bone.parent < 0) parent->fail("no bone named \"" + parentName + "\" listed before this one");
            } else if (i != 0) {
                b.fail("every bone after the root needs a parent");
            }
            bone.x = numberOr(b, "x", 0);
            bone.y = numberOr(b, "y", 0);
            bone.rotation = numberOr(b, "rotation", 0);
            bone.scaleX = numberOr(b, "scaleX", 1);
            bone.scaleY = numberOr(b, "scaleY", 1);
            bone.length = numberOr(b, "length", 0);
            data_.bones.push_back(std::move(bone));
        }
    }

    // Element i becomes data_.slots[i]. resolveSetupAttachments() relies on the two matching, so
    // no element may be skipped or moved here. The setup attachment is allowed as a key but left
    // unread until then.
    void readSlots(const DataField& slots) {
        slots.expectArray();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const DataField s = slots.element(i);
            allowOnly(s, {"name", "bone", "attachment", "part", "color"});
            SlotData slot;
            slot.name = s.child("name").string();
            if (slot.name.empty()) s.child("name").fail("must not be empty");
            if (data_.findSlot(slot.name) >= 0) s.child("name").fail("a slot \"" + slot.name + "\" is already listed");
            slot.bone = boneByName(s.child("bone"));
            slot.part = s.stringOr("part", "");
            slot.color = s.colorOr("color", Color::white());
            data_.slots.push_back(std::move(slot));
        }
    }

    // Setup attachments are checked once the skins are known.
    void resolveSetupAttachments(const DataField& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const DataField s = slots.element(i);
            auto attachment = s.optionalChild("attachment");
            // A missing or null attachment leaves the slot at kNoAttachment, so it starts out
            // showing nothing.
            if (!attachment || attachment->isNull()) continue;
            const std::string name = attachment->string();
            const AttachmentNameId id = data_.findAttachmentName(name);
            // Knowing the name is not enough: if "bow" is interned for slot 2 only, slot 0 may not
            // start with it.
            if (id == kNoAttachment || !anySkinHas(static_cast<int>(i), id)) {
                attachment->fail("no skin has an attachment \"" + name + "\" for this slot");
            }
            data_.slots[i].attachment = id;
        }
    }

    // One skin is enough. With another skin on, Skeleton::slotAttachment() may still find nothing,
    // in that skin or the default one, and then returns null.
    bool anySkinHas(int slot, AttachmentNameId name) const {
        for (const Skin& skin : data_.skins) {
            if (skin.find(slot, name)) return true;
        }
        return false;
    }

    void readSkins(const DataField& skins) {
        skins.expectObject();
        if (!skins.has("default")) skins.fail("needs a \"default\" skin");
        // The default skin goes first whatever its place in the file.
        readSkin(skins.child("default"), "default");
        for (const auto& [name, skin] : skins.members()) {
            if (name == "default" || name == kComment) continue;
            readSkin(skin, name);
        }
    }

    // The object nests slot name, then attachment name, then a list of shapes. Those keys are free
    // names, so they are checked by look-up or interned rather than compared with an allowed list.
    void readSkin(const DataField& s, const std::string& name) {
        s.expectObject();
        Skin skin;
        skin.name = name;
        for (const auto& [slotName, slotField] : s.members()) {
            if (slotName == kComment) continue;
            const int slot = data_.findSlot(slotName);
            if (slot < 0) slotField.fail("no slot named \"" + slotName + "\"");
            for (const auto& [attachmentName, shapes] : slotField.members()) {
                if (attachmentName == kComment) continue;
                Skin::Entry entry{slot, intern(attachmentName), {}};
                readShapes(shapes, entry.attachment);
                skin.entries.push_back(std::move(entry));
            }
        }
        // Adding a skin may move the earlier ones in memory, so pointers to skins may be taken
        // only once all are read.
        data_.skins.push_back(std::move(skin));
    }

    // An empty list is accepted and gives an attachment without shapes. That differs from no
    // attachment: the look-up succeeds, so the default skin is not asked.
    void readShapes(const DataField& shapes, Attachment& out) {
        shapes.expectArray();
        for (std::size_t i = 0; i < shapes.size(); ++i) out.shapes.push_back(readShape(shapes.element(i)));
    }

    // The type decides which keys are allowed and which fields are filled; the rest keep their
    // defaults. Colour, gradient and outline are read after the branches, as the types share them.
    FigureShape readShape(const DataField& s) {
        FigureShape shape;
        const std::string type = s.child("type").string();
        if (type == "polygon") {
            allowOnly(s, {"type", "points", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Polygon;
            readPoints(s.child("points"), shape, 3);
        } else if (type == "circle") {
            allowOnly(s, {"type", "x", "y", "radius", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Circle;
            shape.centre = {numberOr(s, "x", 0), numberOr(s, "y", 0)};
            // A circle keeps its radius in the x of size and leaves y at 0, so size must be read
            // according to the shape's kind.
            shape.size = {positive(s.child("radius")), 0};
        } else if (type == "ellipse") {
            allowOnly(s, {"type", "x", "y", "rx", "ry", "rotation", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Ellipse;
            shape.centre = {numberOr(s, "x", 0), numberOr(s, "y", 0)};
            shape.size = {positive(s.child("rx")), positive(s.child("ry"))};
            shape.rotation = numberOr(s, "rotation", 0);
        } else if (type == "box") {
            allowOnly(s, {"type", "x", "y", "width", "height", "radius", "rotation", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Box;
            shape.centre = {numberOr(s, "x", 0), numberOr(s, "y", 0)};
            shape.size = {positive(s.child("width")), positive(s.child("height"))};
            shape.cornerRadius = numberOr(s, "radius", 0);
            // The value can only be negative if the key was given, as the fallback is 0, so the
            // field exists to report on.
            if (shape.cornerRadius < 0) s.child("radius").fail("must not be negative");
            shape.rotation = numberOr(s, "rotation", 0);
        } else if (type == "line") {
            // Gradient and outline are not allowed for a line, so the shared code below finds
            // neither and a line always gets a plain colour.
            allowOnly(s, {"type", "points", "width", "cap", "closed", "color"});
            shape.kind = FigureShapeKind::Line;
            readPoints(s.child("points"), shape, 2);
            shape.lineWidth = positive(s.child("width"));
            const std::string cap = s.stringOr("cap", "butt");
            if (cap == "butt") shape.cap = LineCap::Butt;
            else if (cap == "round") shape.cap = LineCap::Round;
            else if (cap == "square") shape.cap = LineCap::Square;
            else s.child("cap").fail("expected \"butt\", \"round\" or \"square\"");
            shape.closed = s.booleanOr("closed", false);
        } else {
            s.child("type").fail("unknown shape type \"" + type + "\" (polygon, circle, ellipse, box, line)");
        }
        shape.paint = Paint(s.colorOr("color", Color::white()));
        if (auto gradient = s.optionalChild("gradient")) {
            allowOnly(*gradient, {"from", "to", "colors"});
            const DataField colors = gradient->child("colors");
            colors.expectArray();
            if (colors.size() != 2) colors.fail("expected two colours");
            // A gradient replaces the plain colour set above, even if both are given. The first
            // colour belongs to the "from" point and the second to "to".
            shape.paint = Paint::linear(gradient->child("from").point(-kLimit, kLimit), colors.element(0).color(),
                                        gradient->child("to").point(-kLimit, kLimit), colors.element(1).color());
        }
        if (auto outline = s.optionalChild("outline")) {
            allowOnly(*outline, {"width", "color"});
            // The width is required and must be positive, because an outlineWidth of 0 means that
            // the shape has no outline.
            shape.outlineWidth = positive(outline->child("width"));
            shape.outlineColor = outline->colorOr("color", Color::black());
        }
        return shape;
    }

    // The minimum is 3 for a polygon and 2 for a line. A point is either a plain coordinate pair
    // in the slot bone's space or an object that names its bone, and one list may mix both.
    void readPoints(const DataField& points, FigureShape& shape, std::size_t minimum) {
        points.expectArray();
        if (points.size() < minimum) points.fail("needs at least " + std::to_string(minimum) + " points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            const DataField p = points.element(i);
            ShapePoint point;
            if (p.json().is_object()) {
                allowOnly(p, {"bone", "x", "y"});
                point.bone = boneByName(p.child("bone"));
                point.position = {numberOr(p, "x", 0), numberOr(p, "y", 0)};
                // Set for each point that names a bone, even if it is the slot's own, since the
                // slot is not known here. Plain pairs are therefore the form to use for shapes
                // whose triangles should be kept between frames.
                shape.pointsOnOtherBones = true;
            } else {
                point.position = p.point(-kLimit, kLimit);
            }
            shape.points.push_back(point);
        }
    }

    static float positive(const DataField& field) {
        const float v = number(field);
        // Tested after narrowing to float, so a value such as 1e-50, which becomes 0, is refused
        // too. Written as a negated comparison, it would also refuse a NaN.
        if (!(v > 0.0f)) field.fail("must be greater than 0");
        return v;
    }

    void readAnimations(const DataField& animations) {
        for (const auto& [animationName, a] : animations.members()) {
            if (animationName == kComment) continue;
            allowOnly(a, {"duration", "bones", "slots"});
            Animation animation;
            animation.name = animationName;
            // Shared by all timelines of the animation; readKeys() raises it to the latest key
            // time seen.
            float lastKey = 0.0f;
            if (auto bones = a.optionalChild("bones")) {
                for (const auto& [boneName, b] : bones->members()) {
                    if (boneName == kComment) continue;
                    allowOnly(b, {"rotate", "translate", "scale"});
                    BoneTimelines timelines;
                    timelines.bone = data_.findBone(boneName);
                    if (timelines.bone < 0) b.fail("no bone named \"" + boneName + "\"");
                    if (auto rotate = b.optionalChild("rotate")) {
                        // The callback runs inside readKeys(), so it can safely write to the local
                        // timelines by reference. It checks the allowed keys itself, as they
                        // differ from one timeline to the next.
                        readKeys(*rotate, lastKey, [&](const DataField& k, float time, CurveType curve) {
                            allowOnly(k, {"time", "value", "curve"});
                            timelines.rotate.push_back({time, number(k.child("value")), curve});
                        });
                    }
                    for (const char* kind : {"translate", "scale"}) {
                        auto keys = b.optionalChild(kind);
                        if (!keys) continue;
                        // Both kinds have the same key layout and differ only in the target list.
                        // The string_view makes this a comparison of text, not of pointers.
                        auto& out = std::string_view(kind) == "translate" ? timelines.translate : timelines.scale;
                        readKeys(*keys, lastKey, [&](const DataField& k, float time, CurveType curve) {
                            allowOnly(k, {"time", "x", "y", "curve"});
                            out.push_back({time, {number(k.child("x")), number(k.child("y"))}, curve});
                        });
                    }
                    animation.bones.push_back(std::move(timelines));
                }
            }
            if (auto slots = a.optionalChild("slots")) {
                for (const auto& [slotName, s] : slots->members()) {
                    if (slotName == kComment) continue;
                    allowOnly(s, {"attachment", "color"});
                    SlotTimelines timelines;
                    timelines.slot = data_.findSlot(slotName);
                    if (timelines.slot < 0) s.fail("no slot named \"" + slotName + "\"");
                    if (auto attachment = s.optionalChild("attachment")) {
                        // The curve is dropped because an attachment cannot be blended, and
                        // allowOnly refuses a "curve" key here even when its value is valid.
                        readKeys(*attachment, lastKey, [&](const DataField& k, float time, CurveType) {
                            allowOnly(k, {"time", "name"});
                            const DataField name = k.child("name");
                            AttachmentNameId id = kNoAttachment;
                            // An explicit null hides the slot from this time on; leaving the name
                            // out is not the same, since the key is required.
                            if (!name.isNull()) {
                                const std::string text = name.string();
                                id = data_.findAttachmentName(text);
                                if (id == kNoAttachment || !anySkinHas(timelines.slot, id)) {
                                    name.fail("no skin has an attachment \"" + text + "\" for this slot");
                                }
                            }
                            timelines.attachment.push_back({time, id});
                        });
                    }
                    if (auto color = s.optionalChild("color")) {
                        readKeys(*color, lastKey, [&](const DataField& k, float time, CurveType curve) {
                            allowOnly(k, {"time", "color", "curve"});
                            timelines.color.push_back({time, k.child("color").color(), curve});
                        });
                    }
                    animation.slots.push_back(std::move(timelines));
                }
            }
            if (auto duration = a.optionalChild("duration")) {
                animation.duration = number(*duration);
                if (animation.duration < 0) duration->fail("must not be negative");
                // If bone keys end at 0.8 and colour keys at 1.2, a duration of 1.0 fails, 1.2 or
                // 2.0 is accepted, and leaving it out gives 1.2. Without bones or slots, it
                // defaults to 0.
                if (animation.duration < lastKey) duration->fail("is shorter than the last key");
            } else {
                animation.duration = lastKey;
            }
            data_.animations.push_back(std::move(animation));
        }
    }

    // Checks what all timelines have in common, the time and the curve, and leaves the value to
    // onKey. At least one key is required, so a timeline that is present is never empty.
    template <class OnKey>
    static void readKeys(const DataField& keys, float& lastKey, OnKey&& onKey) {
        keys.expectArray();
        if (keys.size() == 0) keys.fail("needs at least one key");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const DataField k = keys.element(i);
            k.expectObject();
            const DataField timeField = k.child("time");
            const float time = number(timeField);
            if (time < 0) timeField.fail("must not be negative");
            // Equal times are allowed, so keys at 0.5 and 0.5 pass while 0.5 followed by 0.4
            // fails. The first key need not be at 0.
            if (i > 0 && time < previous) timeField.fail("key times must not decrease");
            previous = time;
            CurveType curve = CurveType::Linear;
            if (auto c = k.optionalChild("curve")) {
                const std::string text = c->string();
                if (text == "stepped") curve = CurveType::Stepped;
                else if (text != "linear") c->fail("expected \"linear\" or \"stepped\"");
            }
            onKey(k, time, curve);
            if (time > lastKey) lastKey = time;
        }
    }

    SkeletonData& data_;
};

}  // namespace

SkeletonLoadResult parseSkeletonJson(std::string_view text, std::string_view sourceName) {
    SkeletonLoadResult result;
    auto data = std::make_shared<SkeletonData>();
    // An empty error is the sign of success. Otherwise the partly filled figure is released on
    // return and result.data stays unset.
    result.error = readDataText(text, sourceName, [&](const DataField& root) { FigureReader(*data).read(root); });
    if (result.error.empty()) result.data = std::move(data);
    return result;
}

SkeletonLoadResult loadSkeletonFile(const std::string& path) {
    SkeletonLoadResult result;
    std::string text;
    // On failure the reason is already in result.error. On success the path goes along as the
    // source name for the parser's messages.
    if (!readDataFileText(path, text, result.error)) return result;
    return parseSkeletonJson(text, path);
}

}  // namespace platform
