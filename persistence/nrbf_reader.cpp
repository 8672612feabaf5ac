/*
 * Decodes the stream in two passes. The first reads the records from front to back, checks them
 * and files libraries, class layouts and objects under their ids, with nested objects reduced to
 * references. The second starts at the root id and follows the references to build the tree of
 * values; it has to wait for the first because a reference may name an object that comes later.
 * Both passes give up by throwing Failure, which decode turns into a result with a message and no
 * graph.
 */
#include "persistence/nrbf_reader.h"

#include "persistence/nrbf_constants.h"

#include <string_view>
#include <unordered_map>
#include <utility>

namespace persistence::nrbf {

namespace {

// How deep records may nest in place and references may chain; our records need 3.
constexpr int kMaxDepth = 32;

// Thrown only inside this file and caught in decode(): every read can fail, and unwinding
// keeps each check next to the read it guards instead of threading results through every call.
struct Failure {
    // Complete text with the byte position already added by fail; decode hands it on unchanged.
    std::string message;
};

struct MemberInfo {
    std::string name;
    MemberKind kind;
    std::string elementClass;  // ClassArray only, without the brackets
};

// The layout shared by the instances of a class. It is filed under the object id of the instance
// that declared it, and later ClassWithId records name that id instead of repeating names and
// types.
struct ClassMetadata {
    std::string name;
    std::int32_t libraryId;
    std::vector<MemberInfo> members;
};

// The kind says which field counts: number for Number, reference for Reference, neither for Null.
// A slot does not know whether its number was a Boolean, an Int32 or an Int64; the MemberInfo at
// the same index does.
struct Slot {
    enum class Kind { Number, Reference, Null } kind;
    std::int64_t number = 0;
    std::int32_t reference = 0;
};

// An object as it was read, its references still plain ids. For a class instance there is exactly
// one slot for each member of its metadata, and buildClass relies on that when it walks both lists
// with one index.
struct RawObject {
    bool isArray = false;
    std::int32_t metadataId = 0;   // class instances: which metadata describes them
    std::string elementClass;      // arrays
    std::vector<Slot> slots;       // member values or array items, in order
    std::size_t offset = 0;        // where the record started, for messages
};

// Good for one run, since the position, the item budget and the visit marks are used up by it. It
// keeps a view of the bytes, so the caller's buffer must outlive the run.
class Decoder {
public:
    explicit Decoder(std::span<const std::uint8_t> bytes) : bytes_(bytes), itemBudget_(bytes.size()) {}

    Graph run() {
        readHeader();
        for (;;) {
            // Taken before the type byte, so that messages point at the start of the record.
            const std::size_t at = pos_;
            const auto type = static_cast<RecordType>(u8());
            if (type == RecordType::MessageEnd) break;
            switch (type) {
            case RecordType::BinaryLibrary: readLibrary(); break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithId:
            case RecordType::BinaryArray: readObject(type, at, 0); break;
            default: unexpected(type, at);
            }
        }
        // The message end must be the last byte; anything after it makes the whole stream invalid.
        if (pos_ != bytes_.size()) {
            fail(std::to_string(bytes_.size() - pos_) + " bytes of trailing data after the message end", pos_);
        }
        return buildGraph();
    }

private:
    // ---- primitive reads -------------------------------------------------------------
    [[noreturn]] void fail(const std::string& message, std::size_t at) const {
        throw Failure{message + " (at byte " + std::to_string(at) + ")"};
    }
    void need(std::size_t count) const {
        // Compares with the bytes left instead of adding count to pos_, so a huge count cannot
        // wrap around. Since reads move pos_ only after such a check, pos_ never passes the end
        // and the subtraction cannot go below zero.
        if (bytes_.size() - pos_ < count) {
            fail("stream ends " + std::to_string(count - (bytes_.size() - pos_)) + " bytes short", pos_);
        }
    }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    std::uint64_t raw(int count) {
        need(static_cast<std::size_t>(count));
        std::uint64_t value = 0;
        // Lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The widening cast comes
        // before the shift because a shift by 32 or more would be undefined on an int.
        for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += static_cast<std::size_t>(count);
        return value;
    }
    // Narrowed to 32 unsigned bits first, so that FF FF FF FF comes out as -1.
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4))); }
    std::int64_t i64() { return static_cast<std::int64_t>(raw(8)); }

    std::string string() {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // The length comes in groups of seven bits, lowest group first, and a set top bit means
        // another byte follows: AC 02 gives 0x2C + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            const std::uint8_t byte = u8();
            // The fifth byte may add only three bits, 28 + 3 = 31. The mask also covers the
            // continuation bit, so the loop ends after five bytes at the latest.
            if (shift == 28 && (byte & 0xF8) != 0) fail("string length does not fit in 31 bits", at);
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        if (length > remaining()) {
            fail("string of " + std::to_string(length) + " bytes runs past the end of the stream", at);
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    // A count of things each at least `minBytes` long, checked against what is left before
    // anything is sized by it.
    std::size_t count(std::int32_t value, std::size_t minBytes, const char* what, std::size_t at) const {
        if (value < 0) {
            // Built up in one string: GCC 12 takes a chain of temporaries here for an overflow.
            std::string message = "negative ";
            message.append(what).append(" ").append(std::to_string(value));
            fail(message, at);
        }
        const auto n = static_cast<std::size_t>(value);
        // Divides instead of multiplying n by minBytes, which could overflow. With 10 bytes left
        // and 2 bytes per item, 5 passes and 6 fails. minBytes must not be 0.
        if (n > remaining() / minBytes) {
            fail(std::string(what) + " " + std::to_string(n) + " is more than the rest of the stream can hold", at);
        }
        return n;
    }

    [[noreturn]] void unexpected(RecordType type, std::size_t at) const {
        fail("unexpected record type " + std::to_string(static_cast<int>(type)), at);
    }

    // ---- records ---------------------------------------------------------------------
    void readHeader() {
        if (bytes_.empty()) fail("empty stream", 0);
        if (u8() != static_cast<std::uint8_t>(RecordType::SerializationHeader)) {
            fail("stream does not start with a serialization header", 0);
        }
        // Kept for buildGraph; the root object itself has not been read yet.
        rootId_ = i32();
        i32();  // header id: only meaningful for remoting messages
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        // The message names byte 9 because one type byte and two four-byte ids come before the
        // version.
        if (major != 1 || minor != 0) {
            fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 9);
        }
    }

    void readLibrary() {
        const std::size_t at = pos_;
        const std::int32_t id = i32();
        std::string name = string();
        if (id == 0) fail("library id 0", at);
        // emplace leaves an existing entry alone and reports it, so a second declaration is
        // refused instead of replacing the first name.
        if (!libraries_.emplace(id, std::move(name)).second) fail("library id " + std::to_string(id) + " declared twice", at);
    }

    void requireLibrary(std::int32_t id, std::size_t at) const {
        if (!libraries_.contains(id)) fail("library id " + std::to_string(id) + " is used before it is declared", at);
    }

    // Reads a class or array record (its type byte already consumed) and returns its id.
    std::int32_t readObject(RecordType type, std::size_t at, int depth) {
        // Records written in place are read by recursion, so this limit also bounds the call
        // stack.
        if (depth > kMaxDepth) fail("records nest deeper than " + std::to_string(kMaxDepth), at);
        switch (type) {
        case RecordType::ClassWithMembersAndTypes: return readClassWithMembersAndTypes(at, depth);
        case RecordType::ClassWithId: return readClassWithId(at, depth);
        case RecordType::BinaryArray: return readBinaryArray(at, depth);
        default: unexpected(type, at);
        }
    }

    // Checks the id but does not reserve it; readClassValues and readBinaryArray do that before
    // they read anything nested.
    std::int32_t readObjectId(std::size_t at) {
        const std::int32_t id = i32();
        if (id == 0) fail("object id 0", at);
        if (objects_.contains(id)) fail("object id " + std::to_string(id) + " used twice", at);
        return id;
    }

    std::int32_t readClassWithMembersAndTypes(std::size_t at, int depth) {
        const std::int32_t id = readObjectId(at);
        ClassMetadata meta;
        meta.name = string();
        // Each member costs at least a name length and a type byte.
        const std::size_t memberCount = count(i32(), 2, "member count", at);
        for (std::size_t i = 0; i < memberCount; ++i) meta.members.push_back({string(), MemberKind::Int32, {}});
        // The names have used up bytes since the member count was checked, so the room for one
        // type byte per member is checked again.
        need(memberCount);
        std::vector<BinaryType> types;
        types.reserve(memberCount);
        for (std::size_t i = 0; i < memberCount; ++i) types.push_back(static_cast<BinaryType>(u8()));
        // A separate loop because the format sends all names, then all type bytes, then the extra
        // type details. For an Int32 and a class array the bytes after the names are 0, 4, then 8
        // for the Int32, then the array's type name and library id.
        for (std::size_t i = 0; i < memberCount; ++i) readMemberType(meta.name, meta.members[i], types[i]);
        meta.libraryId = i32();
        requireLibrary(meta.libraryId, at);
        // The reference stays valid while nested records add further layouts, because
        // unordered_map does not move its elements when it grows. A container that does would
        // break readClassValues halfway through. The id is new here, since ids of earlier layouts
        // are also in objects_ and readObjectId refuses those.
        const auto& stored = metadata_.emplace(id, std::move(meta)).first->second;
        return readClassValues(id, id, stored, at, depth);
    }

    void readMemberType(const std::string& className, MemberInfo& member, BinaryType type) {
        const std::size_t at = pos_;
        const std::string where = className + "." + member.name;
        if (type == BinaryType::Primitive) {
            const std::uint8_t primitive = u8();
            switch (static_cast<PrimitiveType>(primitive)) {
            case PrimitiveType::Boolean: member.kind = MemberKind::Boolean; return;
            case PrimitiveType::Int32: member.kind = MemberKind::Int32; return;
            case PrimitiveType::Int64: member.kind = MemberKind::Int64; return;
            }
            // Reached when no case matched, since each case returns.
            fail(where + " has primitive type " + std::to_string(primitive) + ", which save records do not use", at);
        }
        if (type == BinaryType::Class) {
            std::string typeName = string();
            requireLibrary(i32(), at);
            // An array of classes is declared as a class whose name ends in brackets. The length
            // test refuses a bare "[]", which would leave an empty element name.
            if (typeName.size() < 3 || !typeName.ends_with("[]")) {
                fail(where + " holds a single " + typeName + ", which save records do not use", at);
            }
            // Drops the brackets, so X[] becomes X and can be compared with the element class that
            // the array record states.
            typeName.resize(typeName.size() - 2);
            member.kind = MemberKind::ClassArray;
            member.elementClass = std::move(typeName);
            return;
        }
        fail(where + " has member type " + std::to_string(static_cast<int>(type)) + ", which save records do not use",
             at);
    }

    std::int32_t readClassWithId(std::size_t at, int depth) {
        const std::int32_t id = readObjectId(at);
        const std::int32_t metadataId = i32();
        // The layout must have been read already, because without it the number and size of the
        // values that follow are unknown.
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) {
            fail("class record " + std::to_string(id) + " refers to metadata " + std::to_string(metadataId) +
                     " that was not sent before it",
                 at);
        }
        return readClassValues(id, metadataId, it->second, at, depth);
    }

    std::int32_t readClassValues(std::int32_t id, std::int32_t metadataId, const ClassMetadata& meta, std::size_t at,
                                 int depth) {
        RawObject object;
        object.metadataId = metadataId;
        object.offset = at;
        // Reserve the id now so that a nested record cannot reuse it.
        objects_.emplace(id, RawObject{});
        for (const MemberInfo& member : meta.members) {
            switch (member.kind) {
            case MemberKind::Boolean: {
                const std::size_t valueAt = pos_;
                const std::uint8_t value = u8();
                // Refusing other bytes keeps the number of a Boolean at 0 or 1, as Member
                // promises.
                if (value > 1) fail(meta.name + "." + member.name + " holds Boolean " + std::to_string(value), valueAt);
                object.slots.push_back({Slot::Kind::Number, value, 0});
                break;
            }
            case MemberKind::Int32: object.slots.push_back({Slot::Kind::Number, i32(), 0}); break;
            case MemberKind::Int64: object.slots.push_back({Slot::Kind::Number, i64(), 0}); break;
            // Only the slot is used: outside arrays null runs are refused, so the count is 1.
            case MemberKind::ClassArray: object.slots.push_back(readSlot(false, depth).first); break;
            }
        }
        // Replaces the reserved entry. It is looked up again by id, as nested records may have
        // added objects in the meantime.
        objects_[id] = std::move(object);
        return id;
    }

    std::int32_t readBinaryArray(std::size_t at, int depth) {
        const std::int32_t id = readObjectId(at);
        const std::uint8_t arrayType = u8();
        if (arrayType != static_cast<std::uint8_t>(BinaryArrayType::Single)) {
            fail("array " + std::to_string(id) + " has array kind " + std::to_string(arrayType) +
                     "; save records use single-dimension arrays",
                 at);
        }
        const std::int32_t rank = i32();
        if (rank != 1) fail("array " + std::to_string(id) + " has rank " + std::to_string(rank), at);
        const std::int32_t declared = i32();
        if (declared < 0) fail("array " + std::to_string(id) + " has negative length " + std::to_string(declared), at);
        const auto length = static_cast<std::size_t>(declared);
        // Null runs let a few bytes stand for many elements, so lengths are charged against
        // one budget the size of the stream instead of the bytes left.
        if (length > itemBudget_) {
            fail("array " + std::to_string(id) + " length " + std::to_string(length) + " is more than the stream can hold",
                 at);
        }
        itemBudget_ -= length;
        const auto itemType = static_cast<BinaryType>(u8());
        if (itemType != BinaryType::Class) {
            fail("array " + std::to_string(id) + " has item type " + std::to_string(static_cast<int>(itemType)) +
                     "; save records use arrays of classes",
                 at);
        }
        RawObject array;
        array.isArray = true;
        array.offset = at;
        array.elementClass = string();
        requireLibrary(i32(), at);
        objects_.emplace(id, RawObject{});
        // Each pass adds at least one slot, because nullRun refuses empty runs. With 3 of 5 slots
        // filled, a run of 2 completes the array and a run of 3 is an error.
        while (array.slots.size() < length) {
            auto [slot, repeat] = readSlot(true, depth);
            if (repeat > length - array.slots.size()) {
                fail("null run of " + std::to_string(repeat) + " overruns array " + std::to_string(id), pos_);
            }
            array.slots.insert(array.slots.end(), repeat, slot);
        }
        objects_[id] = std::move(array);
        return id;
    }

    // One member value or array item that is not a primitive; returns it and how many
    // elements it stands for (null runs stand for several).
    std::pair<Slot, std::size_t> readSlot(bool inArray, int depth) {
        // A library record gives no value, so the loop goes on to the next record; the other cases
        // return or fail.
        for (;;) {
            const std::size_t at = pos_;
            const auto type = static_cast<RecordType>(u8());
            switch (type) {
            case RecordType::MemberReference: {
                const std::int32_t id = i32();
                if (id == 0) fail("reference to object id 0", at);
                return {{Slot::Kind::Reference, 0, id}, 1};
            }
            case RecordType::ObjectNull: return {{Slot::Kind::Null, 0, 0}, 1};
            case RecordType::ObjectNullMultiple256:
                // A member takes exactly one slot, so a run that stands for several elements makes
                // sense only in an array.
                if (!inArray) unexpected(type, at);
                return {{Slot::Kind::Null, 0, 0}, nullRun(u8(), at)};
            case RecordType::ObjectNullMultiple: {
                if (!inArray) unexpected(type, at);
                const std::int32_t n = i32();
                // Tested while still signed; converted first, -1 would become a huge count.
                if (n < 1) fail("null run of " + std::to_string(n), at);
                return {{Slot::Kind::Null, 0, 0}, nullRun(static_cast<std::size_t>(n), at)};
            }
            case RecordType::BinaryLibrary: readLibrary(); continue;  // may precede a value
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithId:
            case RecordType::BinaryArray:
                // Written in place (value-type elements): kept like any other object.
                return {{Slot::Kind::Reference, 0, readObject(type, at, depth + 1)}, 1};
            default: unexpected(type, at);
            }
        }
    }

    std::size_t nullRun(std::size_t n, std::size_t at) const {
        if (n < 1) fail("null run of 0", at);
        return n;
    }

    // ---- resolving the graph ----------------------------------------------------------
    Graph buildGraph() {
        auto it = objects_.find(rootId_);
        // Byte 1 is where the header stores the root id.
        if (it == objects_.end()) fail("root object " + std::to_string(rootId_) + " is missing", 1);
        if (it->second.isArray) fail("root object " + std::to_string(rootId_) + " is an array", it->second.offset);
        Graph graph;
        // Objects that nothing links to the root were checked when read, but they do not appear in
        // the graph and raise no error.
        graph.root = buildClass(rootId_, 0, it->second.offset);
        // Only the library of the root's class is kept. Neither lookup can miss, because the
        // layout and its library were both checked while reading.
        graph.library = libraries_.at(metadata_.at(it->second.metadataId).libraryId);
        return graph;
    }

    // Save records form a tree, so every object is reached exactly once; anything reached
    // twice is a cycle or shared and is refused (this also bounds the work by the stream size).
    const RawObject& enter(std::int32_t id, int depth, std::size_t from) {
        // Arrays and their elements each count as a level: the root is at 0, its arrays at 1 and
        // their elements at 2.
        if (depth > kMaxDepth) fail("references chain deeper than " + std::to_string(kMaxDepth), from);
        auto it = objects_.find(id);
        if (it == objects_.end()) fail("reference to object " + std::to_string(id) + " that is not in the stream", from);
        // The mark is Open while the object is being built and Done afterwards. Meeting an Open
        // object means the path has come back to itself; meeting a Done one means two places share
        // it.
        auto [state, fresh] = visit_.try_emplace(id, Visit::Open);
        if (!fresh) {
            fail(state->second == Visit::Open ? "cyclic reference to object " + std::to_string(id)
                                              : "object " + std::to_string(id) + " is referenced more than once",
                 from);
        }
        return it->second;
    }

    ClassValue buildClass(std::int32_t id, int depth, std::size_t from) {
        const RawObject& object = enter(id, depth, from);
        if (object.isArray) fail("object " + std::to_string(id) + " is an array where a class was expected", object.offset);
        const ClassMetadata& meta = metadata_.at(object.metadataId);
        ClassValue value;
        value.className = meta.name;
        value.members.reserve(meta.members.size());
        for (std::size_t i = 0; i < meta.members.size(); ++i) {
            const MemberInfo& info = meta.members[i];
            const Slot& slot = object.slots[i];
            Member member;
            member.name = info.name;
            member.kind = info.kind;
            if (info.kind != MemberKind::ClassArray) {
                // Number slots are certain here, since readClassValues chose the slot by the same
                // member kind.
                member.number = slot.number;
            } else {
                member.elementClass = info.elementClass;
                // A null array and an empty one stay distinct: the first sets isNull, the second
                // has no items.
                if (slot.kind == Slot::Kind::Null) {
                    member.isNull = true;
                } else {
                    member.items = buildArray(slot.reference, info, meta.name, object.offset, depth + 1);
                }
            }
            value.members.push_back(std::move(member));
        }
        visit_[id] = Visit::Done;
        return value;
    }

    std::vector<std::optional<ClassValue>> buildArray(std::int32_t id, const MemberInfo& info,
                                                      const std::string& owner, std::size_t from, int depth) {
        const RawObject& array = enter(id, depth, from);
        if (!array.isArray) {
            fail(owner + "." + info.name + " refers to object " + std::to_string(id) + ", which is not an array", from);
        }
        // The element class is stated by the member, by the array record and by the elements
        // themselves. All must agree by exact name; the elements are compared further down.
        if (array.elementClass != info.elementClass) {
            fail(owner + "." + info.name + " is declared " + info.elementClass + "[] but holds " + array.elementClass +
                     " elements",
                 array.offset);
        }
        std::vector<std::optional<ClassValue>> items;
        items.reserve(array.slots.size());
        for (const Slot& slot : array.slots) {
            if (slot.kind == Slot::Kind::Null) {
                items.emplace_back();
                continue;
            }
            ClassValue value = buildClass(slot.reference, depth + 1, array.offset);
            if (value.className != array.elementClass) {
                fail("array " + std::to_string(id) + " of " + array.elementClass + " holds a " + value.className,
                     array.offset);
            }
            items.emplace_back(std::move(value));
        }
        visit_[id] = Visit::Done;
        return items;
    }

    // Marks for the second pass only; the first leaves visit_ empty.
    enum class Visit { Open, Done };

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    // Array elements that may still be declared, counted over all arrays of the stream together.
    std::size_t itemBudget_;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, ClassMetadata> metadata_;
    std::unordered_map<std::int32_t, RawObject> objects_;
    std::unordered_map<std::int32_t, Visit> visit_;
};

}  // namespace

DecodeResult decode(std::span<const std::uint8_t> bytes) {
    try {
        return {Decoder(bytes).run(), {}};
    } catch (const Failure& failure) {
        // Only Failure is caught; other exceptions, such as running out of memory, go on to the
        // caller.
        return {std::nullopt, failure.message};
    }
}

}  // namespace persistence::nrbf
