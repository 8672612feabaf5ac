#pragma once
// Shared set-up for the save tests: a temporary data folder published as the storage
// service together with a fake clock, and the reference files' location.

#include "platform/core/registry.h"
#include "platform/storage/fake_clock.h"
#include "platform/storage/storage.h"
#include "storage/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace persistence_test {

using Bytes = std::vector<std::uint8_t>;

inline std::filesystem::path fixtureFolder() {
    return std::filesystem::path(BOWFALL_SOURCE_DIR) / ".." / "shared" / "fixtures" / "nrbf";
}

inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads a reference file, failing the test loudly when the reference folder is not there.
inline Bytes fixture(const std::string& name) {
    const auto path = fixtureFolder() / name;
    EXPECT_TRUE(std::filesystem::exists(path)) << "reference file missing: " << path
                                                << " (the shared/ folder must sit next to the repository)";
    return readBytes(path);
}

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        storage_ = std::make_unique<platform::Storage>(temp_.path() / "files");
        storage_->setDurable(false);  // the write stays atomic; tests do not need power-cut safety
        platform::AppRegistry::get().setService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().setService<platform::Clock>(&clock_);
    }
    void TearDown() override {
        platform::AppRegistry::get().clearService<platform::Storage>(storage_.get());
        platform::AppRegistry::get().clearService<platform::Clock>(&clock_);
    }
    std::filesystem::path dataFolder() const { return storage_->folder(); }
    // Where the old layout put a file: the folder's own name with the file name glued on, beside it.
    std::filesystem::path legacyPath(const std::string& name) const { return temp_.path() / ("files" + name); }

    storage_test::TempFolder temp_;
    std::unique_ptr<platform::Storage> storage_;
    platform::FakeClock clock_;
};

}  // namespace persistence_test
