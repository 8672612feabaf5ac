#pragma once
// The settings campaign levels may name, one file each in the campaign folder's settings/
// folder (campaign/settings/desert.json is the setting "desert"), read when the list is made.
// A level names its setting in its scenery block; a name with no file, or with a bad file, is
// refused there.

#include "content/campaign/scenery_look.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr const char* kScenerySettingsFolder = "campaign/settings";
// The setting of a level whose scenery block names none.
inline constexpr const char* kDefaultScenerySetting = "forest";

class ScenerySettings {
public:
    // The setting files in `folder`, each read and checked.
    static ScenerySettings scan(const std::filesystem::path& folder);
    // The settings the game ships, in the asset folder.
    static ScenerySettings shipped();

    // A good setting by name; null for one without a file or with a bad one.
    const SceneryLook* find(std::string_view name) const;
    // Why the name cannot be used: its file's own fault, or that there is no such file;
    // empty when find() has it.
    std::string problem(std::string_view name) const;
    // Whether the name has a file that was refused.
    bool refused(std::string_view name) const;

    // The files read, by name ("desert.json"), in name order.
    const std::vector<std::string>& fileNames() const { return fileNames_; }
    // The first fault of every bad file, and a folder that cannot be listed.
    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct Bad {
        std::string name;
        std::string error;
    };
    std::filesystem::path folder_;
    std::vector<SceneryLook> looks_;
    std::vector<Bad> bad_;
    std::vector<std::string> fileNames_;
    std::vector<std::string> errors_;
};

}  // namespace content
