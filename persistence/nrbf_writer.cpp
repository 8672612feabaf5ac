/*
 * Flattens a nested graph into bytes with a work queue instead of recursion. Writing a class or an
 * array emits only references to the arrays or instances it contains and queues those under the
 * ids just handed out; a loop then drains the queue, and an item written may add more. The writing
 * steps share the id counter, the output buffer, the queue and the table of known layouts, so one
 * encoder serves one graph.
 */
#include "persistence/nrbf_writer.h"

#include "persistence/nrbf_constants.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace persistence::nrbf {

namespace {

class Encoder {
public:
    explicit Encoder(const Graph& graph) : graph_(graph) {}

    std::vector<std::uint8_t> run() {
        // Ids come from one counter: the root first, then its library, then objects as they are met.
        const std::int32_t rootId = nextId_++;
        // Set before any class is written, because class metadata embeds this id. The root is 1,
        // the library 2, and the first non-null array gets 3.
        libraryId_ = nextId_++;
        record(RecordType::SerializationHeader);
        i32(rootId);
        i32(-1);  // header id
        i32(1);   // major version
        i32(0);   // minor version
        record(RecordType::BinaryLibrary);
        i32(libraryId_);
        string(graph_.library);
        writeClass(rootId, graph_.root);
        while (!pending_.empty()) {
            // Copied before the pop, which destroys the front slot.
            Pending next = pending_.front();
            pending_.pop_front();
            if (next.array != nullptr) {
                writeArray(next.id, *next.array);
            } else {
                writeClass(next.id, *next.instance);
            }
        }
        record(RecordType::MessageEnd);
        // Moving out the buffer makes run good for one call; encode builds a fresh encoder each
        // time.
        return std::move(out_);
    }

private:
    // Either array or instance is set and the other is null. Both point into the caller's graph,
    // which must stay alive and unchanged until the run ends.
    struct Pending {
        std::int32_t id;
        const ClassValue* instance;
        const Member* array;
    };

    void u8(std::uint8_t value) { out_.push_back(value); }
    void record(RecordType type) { u8(static_cast<std::uint8_t>(type)); }
    void i32(std::int32_t value) { raw(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)), 4); }
    void i64(std::int64_t value) { raw(static_cast<std::uint64_t>(value), 8); }
    // Least significant byte first: 258 in four bytes comes out as 02 01 00 00.
    void raw(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) u8(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Length in UTF-8 bytes as a 7-bit variable-length number, then the bytes.
    void string(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Low seven bits go first, with the top bit set while more follow: length 300 gives AC 02,
        // and an empty text a single 00.
        while (length >= 0x80) {
            u8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        u8(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }
    void reference(std::int32_t id) {
        record(RecordType::MemberReference);
        i32(id);
    }

    // Instances share metadata only when their layout is the same, not merely their name.
    static std::string layoutKey(const ClassValue& value) {
        // The zero byte before each member keeps neighbouring names from running together; the
        // kind digit and element class tell apart members that share a name but not a type.
        std::string key = value.className;
        for (const Member& m : value.members) {
            key += '\0';
            key += m.name;
            key += static_cast<char>('0' + static_cast<int>(m.kind));
            key += m.elementClass;
        }
        return key;
    }

    void writeClass(std::int32_t id, const ClassValue& value) {
        // Stores this id only if the layout is new. Otherwise the entry still holds the id of the
        // first instance, whose metadata the short record points back to.
        auto [it, first] = metadataIds_.try_emplace(layoutKey(value), id);
        if (first) {
            writeClassMetadata(id, value);
        } else {
            record(RecordType::ClassWithId);
            i32(id);
            i32(it->second);
        }
        for (const Member& m : value.members) writeValue(m);
    }

    void writeClassMetadata(std::int32_t id, const ClassValue& value) {
        record(RecordType::ClassWithMembersAndTypes);
        i32(id);
        string(value.className);
        i32(static_cast<std::int32_t>(value.members.size()));
        for (const Member& m : value.members) string(m.name);
        // Every member's type byte first, then the extra information of those that need it.
        for (const Member& m : value.members) {
            u8(static_cast<std::uint8_t>(m.kind == MemberKind::ClassArray ? BinaryType::Class : BinaryType::Primitive));
        }
        for (const Member& m : value.members) {
            switch (m.kind) {
            case MemberKind::Boolean: u8(static_cast<std::uint8_t>(PrimitiveType::Boolean)); break;
            case MemberKind::Int32: u8(static_cast<std::uint8_t>(PrimitiveType::Int32)); break;
            case MemberKind::Int64: u8(static_cast<std::uint8_t>(PrimitiveType::Int64)); break;
            case MemberKind::ClassArray:
                // The member's type names the array, such as WeaponData[], while the array record
                // itself names the bare element class.
                string(m.elementClass + "[]");
                i32(libraryId_);
                break;
            }
        }
        i32(libraryId_);
    }

    void writeValue(const Member& m) {
        switch (m.kind) {
        case MemberKind::Boolean: u8(m.number != 0 ? 1 : 0); break;
        case MemberKind::Int32: i32(static_cast<std::int32_t>(m.number)); break;
        case MemberKind::Int64: i64(m.number); break;
        case MemberKind::ClassArray:
            if (m.isNull) {
                record(RecordType::ObjectNull);
            } else {
                // The id goes out with the reference now, and the array carrying it follows when
                // the queue reaches it. An empty array still gets a record, with length 0, so it
                // stays distinct from null.
                const std::int32_t id = nextId_++;
                reference(id);
                pending_.push_back({id, nullptr, &m});
            }
            break;
        }
    }

    void writeArray(std::int32_t id, const Member& array) {
        record(RecordType::BinaryArray);
        i32(id);
        u8(static_cast<std::uint8_t>(BinaryArrayType::Single));
        i32(1);  // rank
        i32(static_cast<std::int32_t>(array.items.size()));
        u8(static_cast<std::uint8_t>(BinaryType::Class));
        string(array.elementClass);
        i32(libraryId_);
        std::size_t nulls = 0;
        for (const auto& item : array.items) {
            if (!item) {
                ++nulls;
                continue;
            }
            // Waiting nulls go out before the reference to keep positions: null, null, A, null
            // becomes a run of 2, a reference, then a single null from the last flush.
            flushNulls(nulls);
            const std::int32_t elementId = nextId_++;
            reference(elementId);
            pending_.push_back({elementId, &*item, nullptr});
        }
        flushNulls(nulls);
    }

    // Runs of null elements are coded as one record.
    void flushNulls(std::size_t& count) {
        // A run of 255 is the longest whose count fits one byte; from 256 the count takes four
        // bytes, and 0 writes nothing.
        if (count == 1) {
            record(RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            record(RecordType::ObjectNullMultiple256);
            u8(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            record(RecordType::ObjectNullMultiple);
            i32(static_cast<std::int32_t>(count));
        }
        count = 0;
    }

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    std::deque<Pending> pending_;
    std::map<std::string, std::int32_t> metadataIds_;
};

}  // namespace

std::vector<std::uint8_t> encode(const Graph& graph) { return Encoder(graph).run(); }

}  // namespace persistence::nrbf
