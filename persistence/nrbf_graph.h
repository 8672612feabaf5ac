#pragma once
// The decoded form of one MS-NRBF object graph as our save files use it: class instances
// whose members are Boolean, Int32 or Int64 values or single-dimension arrays of class
// instances. The reader produces it, the writer consumes it, the save records map onto it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace persistence::nrbf {

// The library name the game's record classes are written under; files written by the
// original build of the game carry the same one.
inline constexpr const char* kDefaultLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class MemberKind { Boolean, Int32, Int64, ClassArray };

struct Member;

struct ClassValue {
    std::string className;  // without a namespace
    std::vector<Member> members;  // in stream order

    friend bool operator==(const ClassValue&, const ClassValue&) = default;
};

struct Member {
    std::string name;
    MemberKind kind = MemberKind::Int32;
    std::int64_t number = 0;  // Boolean (0 or 1), Int32 and Int64 values
    // ClassArray only:
    std::string elementClass;
    bool isNull = false;  // the member holds no array at all
    std::vector<std::optional<ClassValue>> items;  // nullopt is a null element

    friend bool operator==(const Member&, const Member&) = default;
};

struct Graph {
    std::string library;
    ClassValue root;

    friend bool operator==(const Graph&, const Graph&) = default;
};

// Builders that keep record definitions short.
Member booleanMember(std::string name, bool value);
Member int32Member(std::string name, std::int32_t value);
Member int64Member(std::string name, std::int64_t value);
Member arrayMember(std::string name, std::string elementClass, std::vector<std::optional<ClassValue>> items);

const char* kindName(MemberKind kind);

}  // namespace persistence::nrbf
