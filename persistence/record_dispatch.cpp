/*
 * Picks a record type at run time from a class name and runs the compile-time codec for it. Both
 * public functions pass a generic callback to one lookup over the list of root records, and the
 * callback receives the matching type as an empty tag.
 */
#include "persistence/record_dispatch.h"

#include "persistence/record_codec.h"

#include <tuple>
#include <type_traits>

namespace persistence {

namespace {

using RootRecords = std::tuple<CurrencyData, ItemsData, TimeData, DailyRewardData, MusicData, CampaignRewardData,
                               QuestsData, AchievementsData>;

// Calls visit(std::type_identity<Record>) for the root record named className; false if none is.
template <class Visit>
bool withRootRecord(std::string_view className, Visit&& visit) {
    // The tuple is built only to spread its types into a pack; the fold stops at the first
    // matching name.
    return std::apply(
        [&](auto... records) {
            return ((className == Schema<decltype(records)>::className
                         ? (visit(std::type_identity<decltype(records)>{}), true)
                         : false) ||
                    ...);
        },
        RootRecords{});
}

}  // namespace

std::optional<nrbf::Graph> reencodeAsRecord(const nrbf::Graph& graph, const std::string& library, std::string& error) {
    std::optional<nrbf::Graph> out;
    const bool known = withRootRecord(graph.root.className, [&](auto type) {
        using Record = typename decltype(type)::type;
        // Members outside the schema are dropped on the way, and the rest come back in schema
        // order.
        if (auto record = fromGraph<Record>(graph, error)) out = toGraph(*record, library);
    });
    // Set only for an unknown class, so the reason from a failed read is not overwritten.
    if (!known) error = graph.root.className + " is not a save record";
    return out;
}

bool isValidRecord(const nrbf::Graph& graph, std::string_view rootClass, std::string& error) {
    if (graph.root.className != rootClass) {
        error = "root is a " + graph.root.className + ", expected " + std::string(rootClass);
        return false;
    }
    bool valid = false;
    withRootRecord(rootClass, [&](auto type) {
        using Record = typename decltype(type)::type;
        valid = fromGraph<Record>(graph, error).has_value();
    });
    return valid;
}

}  // namespace persistence
