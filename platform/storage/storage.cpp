#include "platform/storage/storage.h"

#include "platform/core/log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const char* stageName(WriteStage stage) {
    switch (stage) {
    case WriteStage::CreateTemp: return "create temporary file";
    case WriteStage::WriteTemp: return "write temporary file";
    case WriteStage::SyncTemp: return "flush temporary file";
    case WriteStage::Rename: return "replace file";
    case WriteStage::SyncFolder: return "flush folder";
    }
    return "write";
}

void logFailure(const std::filesystem::path& path, WriteStage stage, int error) {
    Log::error("storage: cannot " + std::string(stageName(stage)) + " for " + path.string() + ": " +
               std::strerror(error));
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int syncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

Storage::Storage(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) Log::error("storage: cannot create data folder " + folder_.string() + ": " + ec.message());
}

std::filesystem::path Storage::resolve(const std::filesystem::path& path) const {
    return path.is_absolute() ? path : folder_ / path;
}

bool Storage::exists(const std::filesystem::path& path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(resolve(path), ec);
}

std::optional<std::vector<std::uint8_t>> Storage::read(const std::filesystem::path& path,
                                                       std::size_t limit) const {
    const auto full = resolve(path);
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(full, ec);
    if (ec) {
        Log::error("storage: cannot size " + full.string() + ": " + ec.message());
        return std::nullopt;
    }
    if (size > limit) {
        Log::error("storage: " + full.string() + " is " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(limit) + " a data file may hold");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size || in.peek() != std::ifstream::traits_type::eof()) {
        Log::error("storage: " + full.string() + " changed size while it was read");
        return std::nullopt;
    }
    return bytes;
}

bool Storage::writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const auto target = resolve(path);
    // Same folder as the target, so the rename never crosses a file system.
    auto temp = target;
    temp += ".tmp";
    const auto parent = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

    auto failTemp = [&](WriteStage stage, int error, int fd) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        logFailure(target, stage, error);
        return false;
    };

    if (failsAt(WriteStage::CreateTemp)) {
        logFailure(target, WriteStage::CreateTemp, EIO);
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        logFailure(target, WriteStage::CreateTemp, errno);
        return false;
    }
    if (!writeAll(fd, bytes)) return failTemp(WriteStage::WriteTemp, errno, fd);
    if (failsAt(WriteStage::WriteTemp)) return failTemp(WriteStage::WriteTemp, EIO, fd);
    if (durable_) {
        if (syncRetrying(fd) != 0) return failTemp(WriteStage::SyncTemp, errno, fd);
        if (failsAt(WriteStage::SyncTemp)) return failTemp(WriteStage::SyncTemp, EIO, fd);
    }
    if (::close(fd) != 0) return failTemp(WriteStage::WriteTemp, errno, -1);
    if (failsAt(WriteStage::Rename)) return failTemp(WriteStage::Rename, EIO, -1);
    if (::rename(temp.c_str(), target.c_str()) != 0) return failTemp(WriteStage::Rename, errno, -1);
    if (durable_) {
        // The rename only survives a power cut once the folder entry itself is on disk.
        // The new file is already in place here, so a failure is reported but nothing is undone.
        int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) {
            logFailure(target, WriteStage::SyncFolder, errno);
            return false;
        }
        int error = syncRetrying(dir) != 0 ? errno : failsAt(WriteStage::SyncFolder) ? EIO : 0;
        ::close(dir);
        if (error != 0) {
            logFailure(target, WriteStage::SyncFolder, error);
            return false;
        }
    }
    return true;
}

}  // namespace platform
