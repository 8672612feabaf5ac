/*
 * Names a folder after the running test and the process id, creates it empty in the constructor
 * and deletes it in the destructor, so it lives exactly as long as the object.
 */
#pragma once
// A fresh folder per test under the system's temporary directory, removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace storage_test {

class TempFolder {
public:
    TempFolder() {
        // This is null when no test is running, so the object has to be made inside a test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("bowfall-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        // Names of parameterised tests contain slashes, which would turn the name into nested
        // folders.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        // An earlier run that ended abruptly may have left a folder with the same name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Takes the error code instead of an exception, since an exception leaving a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would delete the same folder, the first while the second is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace storage_test
