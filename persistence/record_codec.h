/*
 * Maps record structs to generic class values and back by walking each schema's field tuple at
 * compile time. The class-level templates hand the fields to member-level templates, which call
 * them again for array elements, so nested records are handled by recursion. Decoding returns
 * false at the first problem and leaves the reason in the error string passed down through the
 * calls; fromGraph turns that into an empty result, so a partly filled record never reaches its
 * caller.
 */
#pragma once
// Turns save records into object graphs and back, driven by each record's schema. Reading
// matches members by name and type and insists on every member the record needs.

#include "persistence/nrbf_graph.h"
#include "persistence/record_schema.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace persistence {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {
    using Element = E;
};

template <class V>
constexpr nrbf::MemberKind kindOf() {
    if constexpr (std::is_same_v<V, bool>) return nrbf::MemberKind::Boolean;
    else if constexpr (std::is_same_v<V, std::int32_t>) return nrbf::MemberKind::Int32;
    else if constexpr (std::is_same_v<V, std::int64_t>) return nrbf::MemberKind::Int64;
    else {
        // Depends on V, so it fires only when an unsupported type is used. A vector of a type that
        // has no schema passes here and fails to compile later, at Schema.
        static_assert(IsVector<V>::value, "save record members are bool, int32, int64 or arrays of records");
        return nrbf::MemberKind::ClassArray;
    }
}

}  // namespace detail

// Declared ahead because the member templates below call this pair for array elements, and the
// pair calls them in turn.
template <class Record>
nrbf::ClassValue toClassValue(const Record& record);

template <class Record>
bool fromClassValue(const nrbf::ClassValue& value, Record& out, std::string& error);

namespace detail {

template <class V>
nrbf::Member encodeMember(const char* name, const V& value) {
    if constexpr (kindOf<V>() == nrbf::MemberKind::ClassArray) {
        using Element = typename IsVector<V>::Element;
        std::vector<std::optional<nrbf::ClassValue>> items;
        items.reserve(value.size());
        // Each element is wrapped as present, so a record never produces a null element.
        for (const Element& e : value) items.emplace_back(toClassValue(e));
        return nrbf::arrayMember(name, Schema<Element>::className, std::move(items));
    } else {
        nrbf::Member m;
        m.name = name;
        m.kind = kindOf<V>();
        m.number = static_cast<std::int64_t>(value);
        return m;
    }
}

template <class V>
bool decodeMember(const nrbf::ClassValue& owner, const char* name, V& out, std::string& error) {
    const nrbf::Member* found = nullptr;
    // Lookup by name makes stream order irrelevant. The first match wins if a name is repeated,
    // and members the schema does not list are ignored.
    for (const auto& m : owner.members) {
        if (m.name == name) {
            found = &m;
            break;
        }
    }
    const std::string where = owner.className + "." + name;
    if (found == nullptr) {
        error = where + " is missing";
        return false;
    }
    // Kinds must be identical: an Int32 in the stream is not widened to fill an int64 field.
    if (found->kind != kindOf<V>()) {
        error = where + " is " + nrbf::kindName(found->kind) + ", expected " + nrbf::kindName(kindOf<V>());
        return false;
    }
    if constexpr (kindOf<V>() == nrbf::MemberKind::ClassArray) {
        using Element = typename IsVector<V>::Element;
        // Compared even when the array is empty; fromClassValue then checks each element's own
        // class name as well.
        if (found->elementClass != Schema<Element>::className) {
            error = where + " holds " + found->elementClass + " elements, expected " + Schema<Element>::className;
            return false;
        }
        if (found->isNull) {
            error = where + " is null";
            return false;
        }
        out.clear();
        out.reserve(found->items.size());
        for (std::size_t i = 0; i < found->items.size(); ++i) {
            if (!found->items[i]) {
                // The index counts from zero, so a null third weapon gives
                // "ItemsData.weaponDatas[2] is null".
                error = where + "[" + std::to_string(i) + "] is null";
                return false;
            }
            Element element;
            if (!fromClassValue(*found->items[i], element, error)) return false;
            out.push_back(std::move(element));
        }
    } else if constexpr (std::is_same_v<V, bool>) {
        out = found->number != 0;
    } else {
        out = static_cast<V>(found->number);
    }
    return true;
}

}  // namespace detail

template <class Record>
nrbf::ClassValue toClassValue(const Record& record) {
    nrbf::ClassValue value;
    value.className = Schema<Record>::className;
    // The comma fold runs left to right, so members land in schema order.
    std::apply([&](const auto&... f) { (value.members.push_back(detail::encodeMember(f.name, record.*(f.member))), ...); },
               Schema<Record>::fields);
    return value;
}

template <class Record>
bool fromClassValue(const nrbf::ClassValue& value, Record& out, std::string& error) {
    if (value.className != Schema<Record>::className) {
        error = std::string("found a ") + value.className + " where a " + Schema<Record>::className + " was expected";
        return false;
    }
    // The fold stops at the first field that fails, which preserves that field's reason but leaves
    // earlier fields of out already overwritten.
    return std::apply([&](const auto&... f) { return (detail::decodeMember(value, f.name, out.*(f.member), error) && ...); },
                      Schema<Record>::fields);
}

template <class Record>
nrbf::Graph toGraph(const Record& record, std::string library) {
    return nrbf::Graph{std::move(library), toClassValue(record)};
}

template <class Record>
std::optional<Record> fromGraph(const nrbf::Graph& graph, std::string& error) {
    Record record;
    if (!fromClassValue(graph.root, record, error)) return std::nullopt;
    return record;
}

}  // namespace persistence
