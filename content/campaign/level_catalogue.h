#pragma once
// The campaign's levels: one file per level in the asset folder's campaign/ folder, named
// level_NN.json for level NN (level_01.json is level 1, whose id is 0), holding the level's
// layout, and beside them the wave table of what every level sends. The catalogue lists the
// files by their names; a level's file is read and checked when it is loaded, its id against
// its name too, and joined with its row of the table.

#include "content/campaign/level_layout.h"
#include "content/campaign/scenery_settings.h"
#include "content/campaign/wave_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kCampaignLevelFolder = "campaign";

struct CampaignLevelFile {
    int number = 0;  // 1-based: the level's id + 1
    std::filesystem::path path;
};

// "level_07.json" for level 7.
std::string campaignLevelFileName(int number);
// The level a file name is of ("level_07.json": 7); nothing for any other name.
std::optional<int> campaignLevelOfFileName(std::string_view fileName);

// Reads and checks a level's file and gives it its script from the wave table beside it;
// refused also when its id is not the one its name says or the table does not fit it.
// `settings`: the scenery settings it may name (null: the shipped ones).
LevelLayoutLoad loadCampaignLevel(const CampaignLevelFile& file, const std::vector<std::string>& knownMusic = {},
                                  const ScenerySettings* settings = nullptr);
// The same with the table already read.
LevelLayoutLoad loadCampaignLevel(const CampaignLevelFile& file, const WaveTableLoad& table,
                                  const std::vector<std::string>& knownMusic = {},
                                  const ScenerySettings* settings = nullptr);

class LevelCatalogue {
public:
    // The level files in `folder`; the settings they name are in its settings/ folder.
    static LevelCatalogue scan(const std::filesystem::path& folder);
    // The level files the game ships, in the asset folder.
    static LevelCatalogue shipped();

    // In level order.
    const std::vector<CampaignLevelFile>& files() const { return files_; }
    const CampaignLevelFile* find(int number) const;
    // Names that look like a level file but name no level of the campaign, and a folder that
    // cannot be listed, as "<name>: <problem>".
    const std::vector<std::string>& problems() const { return problems_; }

    LevelLayoutLoad load(int number, const std::vector<std::string>& knownMusic = {}) const;
    // The wave table read beside the files.
    const WaveTableLoad& waveTable() const { return table_; }
    // The problems above, the wave table's, and the first problem of every level file that
    // is refused.
    std::vector<std::string> check(const std::vector<std::string>& knownMusic = {}) const;

private:
    std::filesystem::path settingsFolder_;
    std::vector<CampaignLevelFile> files_;
    std::vector<std::string> problems_;
    WaveTableLoad table_;
};

}  // namespace content
