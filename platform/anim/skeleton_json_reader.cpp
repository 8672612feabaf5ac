#include "platform/anim/skeleton_json_reader.h"

#include "platform/anim/figure_field.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {

class FigureReader {
public:
    explicit FigureReader(SkeletonData& data) : data_(data) {}

    void read(const FigureField& root) {
        root.allowOnly({"name", "driver", "bones", "slots", "skins", "animations"});
        data_.name = root.child("name").string();
        if (data_.name.empty()) root.child("name").fail("must not be empty");
        data_.driver = root.stringOr("driver", "");
        readBones(root.child("bones"));
        readSlots(root.child("slots"));
        readSkins(root.child("skins"));
        resolveSetupAttachments(root.child("slots"));
        readAnimations(root.child("animations"));
    }

private:
    AttachmentNameId intern(const std::string& name) {
        AttachmentNameId id = data_.findAttachmentName(name);
        if (id != kNoAttachment) return id;
        data_.attachmentNames.push_back(name);
        return static_cast<AttachmentNameId>(data_.attachmentNames.size() - 1);
    }

    int boneByName(const FigureField& field) const {
        const std::string name = field.string();
        const int bone = data_.findBone(name);
        if (bone < 0) field.fail("no bone named \"" + name + "\"");
        return bone;
    }

    void readBones(const FigureField& bones) {
        bones.expectArray();
        if (bones.size() == 0) bones.fail("a figure needs at least one bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const FigureField b = bones.element(i);
            b.allowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
            BoneData bone;
            bone.name = b.child("name").string();
            if (bone.name.empty()) b.child("name").fail("must not be empty");
            if (data_.findBone(bone.name) >= 0) b.child("name").fail("a bone \"" + bone.name + "\" is already listed");
            if (auto parent = b.optionalChild("parent")) {
                if (i == 0) parent->fail("the first bone is the root and has no parent");
                const std::string parentName = parent->string();
                bone.parent = data_.findBone(parentName);
                if (bone.parent < 0) parent->fail("no bone named \"" + parentName + "\" listed before this one");
            } else if (i != 0) {
                b.fail("every bone after the root needs a parent");
            }
            bone.x = b.numberOr("x", 0);
            bone.y = b.numberOr("y", 0);
            bone.rotation = b.numberOr("rotation", 0);
            bone.scaleX = b.numberOr("scaleX", 1);
            bone.scaleY = b.numberOr("scaleY", 1);
            bone.length = b.numberOr("length", 0);
            data_.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const FigureField& slots) {
        slots.expectArray();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const FigureField s = slots.element(i);
            s.allowOnly({"name", "bone", "attachment", "part", "color"});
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
    void resolveSetupAttachments(const FigureField& slots) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const FigureField s = slots.element(i);
            auto attachment = s.optionalChild("attachment");
            if (!attachment || attachment->isNull()) continue;
            const std::string name = attachment->string();
            const AttachmentNameId id = data_.findAttachmentName(name);
            if (id == kNoAttachment || !anySkinHas(static_cast<int>(i), id)) {
                attachment->fail("no skin has an attachment \"" + name + "\" for this slot");
            }
            data_.slots[i].attachment = id;
        }
    }

    bool anySkinHas(int slot, AttachmentNameId name) const {
        for (const Skin& skin : data_.skins) {
            if (skin.find(slot, name)) return true;
        }
        return false;
    }

    void readSkins(const FigureField& skins) {
        skins.expectObject();
        if (!skins.has("default")) skins.fail("needs a \"default\" skin");
        // The default skin goes first whatever its place in the file.
        readSkin(skins.child("default"), "default");
        for (const auto& item : skins.json().items()) {
            if (item.key() == "default" || item.key() == "comment") continue;
            readSkin(skins.child(item.key()), item.key());
        }
    }

    void readSkin(const FigureField& s, const std::string& name) {
        s.expectObject();
        Skin skin;
        skin.name = name;
        for (const auto& slotItem : s.json().items()) {
            if (slotItem.key() == "comment") continue;
            const FigureField slotField = s.child(slotItem.key());
            const int slot = data_.findSlot(slotItem.key());
            if (slot < 0) slotField.fail("no slot named \"" + slotItem.key() + "\"");
            slotField.expectObject();
            for (const auto& attachmentItem : slotField.json().items()) {
                if (attachmentItem.key() == "comment") continue;
                const FigureField shapes = slotField.child(attachmentItem.key());
                Skin::Entry entry{slot, intern(attachmentItem.key()), {}};
                readShapes(shapes, entry.attachment);
                skin.entries.push_back(std::move(entry));
            }
        }
        data_.skins.push_back(std::move(skin));
    }

    void readShapes(const FigureField& shapes, Attachment& out) {
        shapes.expectArray();
        for (std::size_t i = 0; i < shapes.size(); ++i) out.shapes.push_back(readShape(shapes.element(i)));
    }

    FigureShape readShape(const FigureField& s) {
        FigureShape shape;
        const std::string type = s.child("type").string();
        if (type == "polygon") {
            s.allowOnly({"type", "points", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Polygon;
            readPoints(s.child("points"), shape, 3);
        } else if (type == "circle") {
            s.allowOnly({"type", "x", "y", "radius", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Circle;
            shape.centre = {s.numberOr("x", 0), s.numberOr("y", 0)};
            shape.size = {positive(s.child("radius")), 0};
        } else if (type == "ellipse") {
            s.allowOnly({"type", "x", "y", "rx", "ry", "rotation", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Ellipse;
            shape.centre = {s.numberOr("x", 0), s.numberOr("y", 0)};
            shape.size = {positive(s.child("rx")), positive(s.child("ry"))};
            shape.rotation = s.numberOr("rotation", 0);
        } else if (type == "box") {
            s.allowOnly({"type", "x", "y", "width", "height", "radius", "rotation", "color", "gradient", "outline"});
            shape.kind = FigureShapeKind::Box;
            shape.centre = {s.numberOr("x", 0), s.numberOr("y", 0)};
            shape.size = {positive(s.child("width")), positive(s.child("height"))};
            shape.cornerRadius = s.numberOr("radius", 0);
            if (shape.cornerRadius < 0) s.child("radius").fail("must not be negative");
            shape.rotation = s.numberOr("rotation", 0);
        } else if (type == "line") {
            s.allowOnly({"type", "points", "width", "cap", "closed", "color"});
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
            gradient->allowOnly({"from", "to", "colors"});
            const FigureField colors = gradient->child("colors");
            colors.expectArray();
            if (colors.size() != 2) colors.fail("expected two colours");
            shape.paint = Paint::linear(gradient->child("from").vec2(), colors.element(0).color(),
                                        gradient->child("to").vec2(), colors.element(1).color());
        }
        if (auto outline = s.optionalChild("outline")) {
            outline->allowOnly({"width", "color"});
            shape.outlineWidth = positive(outline->child("width"));
            shape.outlineColor = outline->colorOr("color", Color::black());
        }
        return shape;
    }

    void readPoints(const FigureField& points, FigureShape& shape, std::size_t minimum) {
        points.expectArray();
        if (points.size() < minimum) points.fail("needs at least " + std::to_string(minimum) + " points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            const FigureField p = points.element(i);
            ShapePoint point;
            if (p.json().is_object()) {
                p.allowOnly({"bone", "x", "y"});
                point.bone = boneByName(p.child("bone"));
                point.position = {p.numberOr("x", 0), p.numberOr("y", 0)};
                shape.pointsOnOtherBones = true;
            } else {
                point.position = p.vec2();
            }
            shape.points.push_back(point);
        }
    }

    static float positive(const FigureField& field) {
        const float v = field.number();
        if (!(v > 0.0f)) field.fail("must be greater than 0");
        return v;
    }

    void readAnimations(const FigureField& animations) {
        animations.expectObject();
        for (const auto& item : animations.json().items()) {
            if (item.key() == "comment") continue;
            const FigureField a = animations.child(item.key());
            a.allowOnly({"duration", "bones", "slots"});
            Animation animation;
            animation.name = item.key();
            float lastKey = 0.0f;
            if (auto bones = a.optionalChild("bones")) {
                bones->expectObject();
                for (const auto& boneItem : bones->json().items()) {
                    if (boneItem.key() == "comment") continue;
                    const FigureField b = bones->child(boneItem.key());
                    b.allowOnly({"rotate", "translate", "scale"});
                    BoneTimelines timelines;
                    timelines.bone = data_.findBone(boneItem.key());
                    if (timelines.bone < 0) b.fail("no bone named \"" + boneItem.key() + "\"");
                    if (auto rotate = b.optionalChild("rotate")) {
                        readKeys(*rotate, lastKey, [&](const FigureField& k, float time, CurveType curve) {
                            k.allowOnly({"time", "value", "curve"});
                            timelines.rotate.push_back({time, k.child("value").number(), curve});
                        });
                    }
                    for (const char* kind : {"translate", "scale"}) {
                        auto keys = b.optionalChild(kind);
                        if (!keys) continue;
                        auto& out = std::string_view(kind) == "translate" ? timelines.translate : timelines.scale;
                        readKeys(*keys, lastKey, [&](const FigureField& k, float time, CurveType curve) {
                            k.allowOnly({"time", "x", "y", "curve"});
                            out.push_back({time, {k.child("x").number(), k.child("y").number()}, curve});
                        });
                    }
                    animation.bones.push_back(std::move(timelines));
                }
            }
            if (auto slots = a.optionalChild("slots")) {
                slots->expectObject();
                for (const auto& slotItem : slots->json().items()) {
                    if (slotItem.key() == "comment") continue;
                    const FigureField s = slots->child(slotItem.key());
                    s.allowOnly({"attachment", "color"});
                    SlotTimelines timelines;
                    timelines.slot = data_.findSlot(slotItem.key());
                    if (timelines.slot < 0) s.fail("no slot named \"" + slotItem.key() + "\"");
                    if (auto attachment = s.optionalChild("attachment")) {
                        readKeys(*attachment, lastKey, [&](const FigureField& k, float time, CurveType) {
                            k.allowOnly({"time", "name"});
                            const FigureField name = k.child("name");
                            AttachmentNameId id = kNoAttachment;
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
                        readKeys(*color, lastKey, [&](const FigureField& k, float time, CurveType curve) {
                            k.allowOnly({"time", "color", "curve"});
                            timelines.color.push_back({time, k.child("color").color(), curve});
                        });
                    }
                    animation.slots.push_back(std::move(timelines));
                }
            }
            if (auto duration = a.optionalChild("duration")) {
                animation.duration = duration->number();
                if (animation.duration < 0) duration->fail("must not be negative");
                if (animation.duration < lastKey) duration->fail("is shorter than the last key");
            } else {
                animation.duration = lastKey;
            }
            data_.animations.push_back(std::move(animation));
        }
    }

    template <class OnKey>
    static void readKeys(const FigureField& keys, float& lastKey, OnKey&& onKey) {
        keys.expectArray();
        if (keys.size() == 0) keys.fail("needs at least one key");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const FigureField k = keys.element(i);
            k.expectObject();
            const FigureField timeField = k.child("time");
            const float time = timeField.number();
            if (time < 0) timeField.fail("must not be negative");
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
    try {
        const FigureField::Json json = FigureField::Json::parse(text.begin(), text.end());
        FigureReader(*data).read(FigureField(json, ""));
        result.data = std::move(data);
    } catch (const FigureField::Json::exception& error) {
        result.error = std::string(sourceName) + ": not valid JSON: " + error.what();
    } catch (const FigureFileError& error) {
        result.error = std::string(sourceName) + ": " + error.what();
    }
    return result;
}

SkeletonLoadResult loadSkeletonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, path + ": cannot be opened"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseSkeletonJson(text.str(), path);
}

}  // namespace platform
