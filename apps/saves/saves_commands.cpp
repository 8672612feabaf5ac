/*
 * Carries out the save tool's three commands, each returning the exit status of the process. A
 * file is read whole into memory and decoded into a graph, which is then printed as JSON, encoded
 * again as a save record, or tested against the root class expected for that file name. Nothing is
 * kept between calls, and messages go to the streams the caller passes in.
 */
#include "apps/saves/saves_commands.h"

#include "persistence/graph_json.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_dispatch.h"
#include "persistence/save_files.h"
#include "persistence/save_settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

namespace saves_tool {

namespace {

// Gives nullopt only when the file cannot be opened; an empty file gives an empty vector, which
// the decoder then judges.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int show(const std::string& file, std::ostream& out, std::ostream& err) {
    auto bytes = readFile(file);
    if (!bytes) {
        err << file << ": cannot be read\n";
        return 1;
    }
    auto decoded = persistence::nrbf::decode(*bytes);
    if (!decoded.graph) {
        err << file << ": " << decoded.error << "\n";
        return 1;
    }
    out << persistence::graphToJson(*decoded.graph).dump(1) << "\n";
    return 0;
}

int rewrite(const std::string& in, const std::string& out, std::ostream& err) {
    auto bytes = readFile(in);
    if (!bytes) {
        err << in << ": cannot be read\n";
        return 1;
    }
    auto decoded = persistence::nrbf::decode(*bytes);
    if (!decoded.graph) {
        err << in << ": " << decoded.error << "\n";
        return 1;
    }
    std::string error;
    auto graph = persistence::reencodeAsRecord(*decoded.graph, persistence::SaveSettings{}.libraryName, error);
    if (!graph) {
        err << in << ": " << error << "\n";
        return 1;
    }
    const auto encoded = persistence::nrbf::encode(*graph);
    // Opening with trunc empties an existing file, so it comes last: input that fails to read,
    // decode or convert leaves the output as it was.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // A failed open or write leaves the stream failed, and flushing pushes out buffered bytes, so
    // this one test covers all of them.
    if (!file.flush()) {
        err << out << ": cannot be written\n";
        return 1;
    }
    return 0;
}

// A missing file leaves the status at 0; a corrupt one sets it to 1 and the remaining files are
// still reported.
int check(const std::string& folder, std::ostream& out) {
    int status = 0;
    for (const auto& save : persistence::kSaveFiles) {
        const auto path = std::filesystem::path(folder) / save.fileName;
        out << save.fileName << ": ";
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            out << "missing\n";
            continue;
        }
        auto bytes = readFile(path);
        std::string error;
        if (!bytes) {
            error = "cannot be read";
        } else if (auto decoded = persistence::nrbf::decode(*bytes); !decoded.graph) {
            error = decoded.error;
        } else if (persistence::isValidRecord(*decoded.graph, save.rootClass, error)) {
            out << "valid\n";
            continue;
        }
        out << "corrupt (" << error << ")\n";
        status = 1;
    }
    return status;
}

}  // namespace saves_tool
