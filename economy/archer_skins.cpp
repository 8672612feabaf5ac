/*
 * Reads the three skin tables from JSON text or from a file and looks up a skin by number. Both
 * entry points run the same reader and return either the tables or an error text. A lookup does
 * not apply the fallback; that is left to its caller.
 */
#include "economy/archer_skins.h"

#include "platform/data/data_reader.h"

#include <set>

namespace economy {

namespace {

using platform::DataField;

// The catalogue's own bound on skin numbers.
constexpr int kMaxSkin = 1000;

SkinTable readTable(const DataField& f) {
    f.allowOnly({"part", "fallback", "skins"});
    SkinTable table;
    table.part = f.nonEmptyStringAt("part");
    table.fallback = f.nonEmptyStringAt("fallback");
    const DataField list = f.child("skins");
    list.expectArray();
    std::set<int> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataField row = list.element(i);
        row.allowOnly({"id", "skin"});
        SkinRow r;
        // 0 stands for "nothing worn", which always wears the fallback.
        r.id = row.integerAt("id", 1, kMaxSkin);
        r.skin = row.nonEmptyStringAt("skin");
        if (!seen.insert(r.id).second) row.child("id").fail("has two rows");
        table.rows.push_back(std::move(r));
    }
    return table;
}

// "comment" is accepted but not read, so the file can carry a note.
ArcherSkins readSkins(const DataField& root) {
    root.allowOnly({"comment", "head", "body", "bow"});
    ArcherSkins skins;
    skins.head = readTable(root.child("head"));
    skins.body = readTable(root.child("body"));
    skins.bow = readTable(root.child("bow"));
    return skins;
}

}  // namespace

// Rows start at 1, so 0 gives null as well. The pointer leads into `rows` and is good only while
// the table lives unchanged.
const std::string* SkinTable::find(std::int32_t id) const {
    for (const SkinRow& row : rows) {
        if (row.id == id) return &row.skin;
    }
    return nullptr;
}

ArcherSkinsLoad parseArcherSkins(std::string_view jsonText, std::string_view sourceName) {
    ArcherSkinsLoad out;
    out.error = platform::readDataText(jsonText, sourceName,
                                       [&](const DataField& root) { out.skins = readSkins(root); });
    // An error never comes with tables, even if the callback had already filled them.
    if (!out.error.empty()) out.skins.reset();
    return out;
}

ArcherSkinsLoad loadArcherSkins(const std::filesystem::path& file) {
    ArcherSkinsLoad out;
    out.error = platform::readDataFile(file, [&](const DataField& root) { out.skins = readSkins(root); });
    if (!out.error.empty()) out.skins.reset();
    return out;
}

}  // namespace economy
