#pragma once
// Builds MS-NRBF streams record by record, independently of the game's writer, so tests can
// state expected bytes and craft streams in orders (or with faults) our writer never makes.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A member's type as the class record declares it: a primitive (1 Boolean, 8 Int32, 9 Int64)
// or an array of a class.
struct MemberDecl {
    std::string name;
    std::uint8_t primitive = 0;  // 0 for an array member
    std::string arrayOf;         // element class of an array member
    std::int32_t library = 2;
};

inline MemberDecl boolean(std::string name) { return {std::move(name), 1, {}, 2}; }
inline MemberDecl int32(std::string name) { return {std::move(name), 8, {}, 2}; }
inline MemberDecl int64(std::string name) { return {std::move(name), 9, {}, 2}; }
inline MemberDecl arrayOf(std::string name, std::string element) { return {std::move(name), 0, std::move(element), 2}; }

class StreamBuilder {
public:
    StreamBuilder& u8(std::uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    StreamBuilder& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBuilder& i64(std::int64_t v) {
        for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBuilder& string(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    StreamBuilder& header(std::int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    StreamBuilder& library(std::int32_t id = 2, std::string_view name = kLibrary) { return u8(12).i32(id).string(name); }
    StreamBuilder& classWithMembersAndTypes(std::int32_t id, std::string_view name, const std::vector<MemberDecl>& members,
                                            std::int32_t library = 2) {
        u8(5).i32(id).string(name).i32(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members) string(m.name);
        for (const auto& m : members) u8(m.primitive != 0 ? 0 : 4);
        for (const auto& m : members) {
            if (m.primitive != 0) {
                u8(m.primitive);
            } else {
                string(m.arrayOf + "[]").i32(m.library);
            }
        }
        return i32(library);
    }
    StreamBuilder& classWithId(std::int32_t id, std::int32_t metadataId) { return u8(1).i32(id).i32(metadataId); }
    StreamBuilder& binaryArray(std::int32_t id, std::int32_t length, std::string_view element, std::int32_t library = 2) {
        return u8(7).i32(id).u8(0).i32(1).i32(length).u8(4).string(element).i32(library);
    }
    StreamBuilder& ref(std::int32_t id) { return u8(9).i32(id); }
    StreamBuilder& null() { return u8(10); }
    StreamBuilder& end() { return u8(11); }
    StreamBuilder& raw(std::initializer_list<std::uint8_t> bytes) {
        bytes_.insert(bytes_.end(), bytes);
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// The quest element class as the game writes it.
inline std::vector<MemberDecl> questMembers() { return {boolean("isActivate"), int32("currentAmount")}; }

}  // namespace nrbf_test
