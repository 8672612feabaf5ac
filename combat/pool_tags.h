/*
 * Fixes the pool tags at compile time and answers whether a string is one of them. An arrow tag is
 * spelt once, as a constant, and the arrow list is built from those constants; the enemy tags
 * stand as plain literals in two lists. The two check functions walk the lists, so a new arrow
 * constant counts as known only once it is in the list as well.
 */
#pragma once
// The names by which wave scripts, archers and enemies ask the two pools for objects.
// Two of them are spelt oddly on purpose ("HorseCrossBBowCampaignOnSky", "HorseBowEnemyOnKy"):
// the scene pool lists and the scripts use exactly these strings.

#include <array>
#include <string_view>

namespace combat {

namespace arrow_tags {
// These view string literals, which live as long as the program, so a tag can be kept without
// copying its text.
inline constexpr std::string_view ArrowCampaign = "ArrowCampaign";
inline constexpr std::string_view Arrow = "Arrow";
inline constexpr std::string_view ArrowUp = "ArrowUp";
inline constexpr std::string_view ArrowDown = "ArrowDown";
inline constexpr std::string_view EnemyArrowCampaign = "EnemyArrowCampaign";
inline constexpr std::string_view EnemyArrow = "EnemyArrow";
inline constexpr std::string_view EnemyAxeCampaign = "EnemyAxeCampaign";
inline constexpr std::string_view Axe = "Axe";
inline constexpr std::string_view JavelinCampaign = "JavelinCampaign";
inline constexpr std::string_view Javelin = "Javelin";
}  // namespace arrow_tags

// The stated size must match the number of names. One name too many fails to compile; one too few
// leaves an empty view at the end, and the empty string would then pass as a tag.
inline constexpr std::array<std::string_view, 10> kArrowPoolTags = {
    arrow_tags::ArrowCampaign,      arrow_tags::Arrow,      arrow_tags::ArrowUp,
    arrow_tags::ArrowDown,          arrow_tags::EnemyArrowCampaign, arrow_tags::EnemyArrow,
    arrow_tags::EnemyAxeCampaign,   arrow_tags::Axe,        arrow_tags::JavelinCampaign,
    arrow_tags::Javelin,
};

// Spellings are not regular ("SwordCampaignGround" has no "On"), so copy a tag from here rather
// than composing it from its parts.
inline constexpr std::array<std::string_view, 28> kCampaignEnemyTags = {
    "SwordCampaignGround",          "SwordCampaignOnSky",
    "SpearCampaignOnGround",        "SpearCampaignOnSky",
    "AxeCampaignOnGround",          "AxeCampaignOnSky",
    "AxeCampaignOnSkyLR",           "AxeCampaignOnSkyTB",
    "JavelinCampaignOnGround",      "JavelinCampaignOnSky",
    "JavelinCampaignMove",          "JavelinCampaignOnSkyMoveLR",
    "JavelinCampaignOnSkyMoveTB",   "ArcheryCampaignOnGround",
    "ArcheryCampaignOnSky",         "ArcheryCampaignMove",
    "ArcheryCampaignOnSkyLR",       "ArcheryCampaignOnSkyTB",
    "CrossBowCampaignOnGround",     "CrossBowCampaignOnSky",
    "CrossBowCampaignOnSkyLR",      "CrossBowCampaignOnSkyTB",
    "HorseBowCampaignOnGround",     "HorseBowCampaignOnSky",
    "HorseCrossCampaignOnGround",   "HorseCrossBBowCampaignOnSky",
    "HorseJavelinCampaignOnGround", "HorseJavelinCampaignOnSky",
};

// The suffixes vary here too: "AxeEnemyOnSkyBT" stands beside "JavelinEnemyOnSkyTB".
inline constexpr std::array<std::string_view, 30> kInfinityEnemyTags = {
    "SwordEnemy",          "SwordEnemyOnSky",
    "SpearEnemy",          "SpearEnemyOnSky",
    "AxeEnemy",            "AxeEnemyOnSky",
    "AxeEnemyOnSkyLR",     "AxeEnemyOnSkyBT",
    "JavelinEnemy",        "JavelinEnemyOnSky",
    "JavelinEnemyOnSkyLR", "JavelinEnemyOnSkyTB",
    "ArcherEnemy",         "ArcherEnemyMove",
    "ArcherEnemyOnSky",    "ArcherEnemyOnSkyLR",
    "CrossBow",            "CrossBowOnSky",
    "CrossBowOnSkyLR",     "CrossBowOnSkyTB",
    "HorseBowEnemy",       "HorseBowEnemyOnKy",
    "HorseCrossBowEnemy",  "HorseCrossBowEnemyOnSky",
    "HorseJavelinEnemy",   "HorseJavelinEnemyOnSky",
    "VikingBoss",          "SecretMaskBoss",
    "GodFatherWave15",     "GodFatherWave20",
};

// Exact, case-sensitive membership.
constexpr bool isArrowPoolTag(std::string_view tag) {
    for (std::string_view t : kArrowPoolTags)
        if (t == tag) return true;
    return false;
}
// Accepts a tag of either mode and does not tell which list held it.
constexpr bool isEnemyPoolTag(std::string_view tag) {
    for (std::string_view t : kCampaignEnemyTags)
        if (t == tag) return true;
    for (std::string_view t : kInfinityEnemyTags)
        if (t == tag) return true;
    return false;
}

}  // namespace combat
