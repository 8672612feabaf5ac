/*
 * Packs a set of save files into one checksummed block of bytes and unpacks it again. Decoding
 * works from the outside in: size and magic first, then the checksum over all but the last four
 * bytes, then version, file count and each file in turn. The first thing wrong refuses the whole
 * journal, so a caller never gets part of a list.
 */
#include "persistence/save_journal.h"

#include "persistence/save_files.h"

#include <algorithm>
#include <array>

namespace persistence {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'B', 'F', 'S', 'J'};
constexpr std::uint32_t kVersion = 1;

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // One step per bit, lowest first, with the reflected CRC-32 polynomial. For i = 128, seven
        // shifts bring the bit down to 1 and the eighth step leaves 0xEDB88320 as table[128].
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrcTable = crcTable();

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Lowest byte first whatever the machine's own order: 258 goes out as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads forward through the bytes, refusing to step past their end.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t left() const { return bytes_.size() - at_; }
    bool u32(std::uint32_t& value) {
        if (left() < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[at_ + static_cast<std::size_t>(i)]) << (8 * i);
        at_ += 4;
        return true;
    }
    bool take(std::size_t count, std::span<const std::uint8_t>& out) {
        // Comparing with what is left, not adding count to the position, keeps a huge count from
        // wrapping round. On success the result is a view into the journal's bytes, not a copy.
        if (left() < count) return false;
        out = bytes_.subspan(at_, count);
        at_ += count;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool isSaveFileName(std::string_view fileName) {
    return std::any_of(kSaveFiles.begin(), kSaveFiles.end(), [&](const SaveFile& f) { return f.fileName == fileName; });
}

std::vector<std::uint8_t> encodeJournal(std::span<const JournalEntry> entries) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    putU32(out, kVersion);
    putU32(out, static_cast<std::uint32_t>(entries.size()));
    for (const JournalEntry& entry : entries) {
        putU32(out, static_cast<std::uint32_t>(entry.fileName.size()));
        out.insert(out.end(), entry.fileName.begin(), entry.fileName.end());
        putU32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    // The checksum is worked out before putU32 appends it, so it covers everything but itself.
    putU32(out, crc32(out));
    return out;
}

std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const std::uint8_t> bytes, std::string& error) {
    auto refuse = [&error](std::string why) -> std::optional<std::vector<JournalEntry>> {
        error = std::move(why);
        return std::nullopt;
    };
    // The 12 is version, count and checksum, four bytes each. Having at least 16 bytes makes the
    // slicing below valid and lets the u32 results for these three go unchecked.
    if (bytes.size() < kMagic.size() + 12 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return refuse("not a save journal");
    }
    const auto body = bytes.first(bytes.size() - 4);
    Cursor trailer(bytes.last(4));
    std::uint32_t stored = 0;
    trailer.u32(stored);
    if (crc32(body) != stored) return refuse("its checksum does not match (it is incomplete or damaged)");

    Cursor in(body.subspan(kMagic.size()));
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    in.u32(version);
    in.u32(count);
    if (version != kVersion) return refuse("unknown journal version " + std::to_string(version));
    if (count > kSaveFiles.size()) return refuse("it names " + std::to_string(count) + " files");
    std::vector<JournalEntry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameSize = 0;
        std::span<const std::uint8_t> name;
        std::uint32_t size = 0;
        std::span<const std::uint8_t> content;
        // The order follows the layout, as each length must be read before the bytes it measures;
        // the first failure stops the chain.
        if (!in.u32(nameSize) || !in.take(nameSize, name) || !in.u32(size) || !in.take(size, content)) {
            return refuse("file " + std::to_string(i + 1) + " runs past the end");
        }
        JournalEntry entry{std::string(name.begin(), name.end()), std::vector<std::uint8_t>(content.begin(), content.end())};
        // The names decide where the bytes go: only our own files, never a path.
        if (!isSaveFileName(entry.fileName)) return refuse("it names \"" + entry.fileName + "\", which is not a save file");
        for (const JournalEntry& earlier : entries) {
            if (earlier.fileName == entry.fileName) return refuse("it names " + entry.fileName + " twice");
        }
        entries.push_back(std::move(entry));
    }
    // The count must account for the whole body, so leftover bytes refuse the journal even when
    // its checksum matches.
    if (in.left() != 0) return refuse(std::to_string(in.left()) + " bytes follow the last file");
    return entries;
}

}  // namespace persistence
