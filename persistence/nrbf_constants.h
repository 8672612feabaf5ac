/*
 * Names the one-byte tags that announce what follows in a stream: a record, the type of a member
 * or item, a primitive, the shape of an array. The format fixes the values, so renumbering one
 * makes stored files unreadable.
 */
#pragma once
// Numbers of the MS-NRBF wire format that the reader and the writer share.

#include <cstdint>

namespace persistence::nrbf {

enum class RecordType : std::uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// A subset of the format's primitives; the reader refuses other codes.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

}  // namespace persistence::nrbf
