/*
 * Exercises saving and loading of the game's records through real files: what each save stores,
 * what a load returns, and what is logged and kept when a file is missing, damaged, unreadable or
 * blocked. SaveSystem is called through static functions that take storage, clock and settings
 * from the AppRegistry, so a test steers them through the fixture's storage_ and clock_ or by
 * placing bytes in the data folder itself. Hooks on storage_ make a chosen read or write step
 * fail. A LogCapture has to exist before the call whose messages it should hold, and a load that
 * finds nothing usable returns an empty optional.
 */
#include "persistence/save_system.h"

#include "persistence/copy_back.h"
#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/save_settings.h"
#include "persistence/save_transaction.h"
#include "platform/core/log.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

namespace {

using namespace persistence;
using persistence_test::Bytes;
using persistence_test::readBytes;
using persistence_test::writeBytes;

class SaveSystemTest : public persistence_test::SaveFolderTest {
protected:
    // Decodes the file directly instead of loading it, so a test can see member names, their order
    // and the library name, which a round trip would hide. A file that does not decode gives an
    // empty graph, so callers assert the member count before they index.
    nrbf::Graph graphOf(const std::string& name) {
        auto decoded = nrbf::decode(readBytes(dataFolder() / name));
        EXPECT_TRUE(decoded.graph) << decoded.error;
        return decoded.graph ? *decoded.graph : nrbf::Graph{};
    }
};

// The values set here all differ, so two swapped members would break equality, and the negative
// gem count shows that the sign survives.
CurrencyData sampleCurrency() {
    CurrencyData c;
    c.gold = 1200;
    c.gem = -3;
    c.fragmentsOfTripleBow = 9;
    c.ExplosiveArrow = 4;
    c.tripleShots = 2;
    return c;
}

TEST_F(SaveSystemTest, EveryRecordRoundTripsThroughItsFile) {
    ASSERT_TRUE(SaveSystem::SaveCurrency(sampleCurrency()));
    EXPECT_EQ(SaveSystem::LoadCurrency(), sampleCurrency());

    ItemsData items;
    // The three lists have different lengths and ids, so a list stored under another's name would
    // be noticed.
    items.weaponDatas = {{1, 3, 2, true, true}, {2, 1, 1, false, false}};
    items.HeadSkinDatas = {{20, true, false}};
    items.OutfitSkinDatas = {{30, true, true}, {31, false, false}, {32, true, false}};
    ASSERT_TRUE(SaveSystem::SaveItems(items));
    EXPECT_EQ(SaveSystem::LoadItems(), items);

    // An offset other than zero exposes a zone conversion done in only one direction. It must stay
    // the same until dailyTimeOf has run, because both the expected binary value and the way back
    // depend on the clock.
    clock_.setZoneOffsetMinutes(90);
    const platform::DateTime start{*platform::ticksFromCivil({2025, 5, 4, 21, 15, 0}), platform::DateKind::Local};
    ASSERT_TRUE(SaveSystem::SaveDailyTime(start));
    auto time = SaveSystem::LoadDailyTime();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->dailyTime, platform::toBinary(start, clock_));
    EXPECT_EQ(dailyTimeOf(*time), start);

    ASSERT_TRUE(SaveSystem::SaveDailyReward(2, 5, true));
    EXPECT_EQ(SaveSystem::LoadDailyReward(), (DailyRewardData(2, 5, true)));

    ASSERT_TRUE(SaveSystem::SaveMusic(false, true));
    EXPECT_EQ(SaveSystem::LoadMusic(), (MusicData(false, true)));

    const std::vector<sLevelCampaignData> levels = {{true}, {true}, {false}};
    ASSERT_TRUE(SaveSystem::SaveCampaignReward(levels));
    EXPECT_EQ(SaveSystem::LoadCampaignReward(), CampaignRewardData(levels));

    // Here and for the achievements, one entry holds zeros or a false flag, so default values must
    // be stored and read like others.
    const std::vector<QuestData> quests = {{true, 0}, {false, 12}};
    ASSERT_TRUE(SaveSystem::SaveQuests(quests));
    EXPECT_EQ(SaveSystem::LoadQuests(), QuestsData(quests));

    const std::vector<AchievementData> achievements = {{true, 40, 50}, {false, 0, 0}};
    ASSERT_TRUE(SaveSystem::SaveAchievements(achievements));
    EXPECT_EQ(SaveSystem::LoadAchievement(), AchievementsData(achievements));
}

TEST_F(SaveSystemTest, FilesLieInsideTheDataFolderUnderTheirExactNames) {
    SaveSystem::SaveCurrency(CurrencyData{});
    SaveSystem::SaveItems(ItemsData{});
    SaveSystem::SaveDailyTime(clock_.localNow());
    SaveSystem::SaveDailyReward(0, 0, false);
    SaveSystem::SaveMusic(false, false);
    SaveSystem::SaveCampaignReward({});
    SaveSystem::SaveQuests({});
    SaveSystem::SaveAchievements({});
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) names.insert(entry.path().filename());
    // The names are compared with their case, two of them starting in lower case. Equality also
    // proves that no temporary file or journal remains after ordinary saves.
    EXPECT_EQ(names, (std::set<std::string>{"Currency.vesk", "Items.vesk", "DailyTimes.vesk", "DailyReward.vesk",
                                            "music.vesk", "CampaignReward.vesk", "quests.vesk", "Achievements.vesk"}));
    EXPECT_FALSE(std::filesystem::exists(legacyPath("Items.vesk")));
}

TEST_F(SaveSystemTest, MissingFilesLoadAsNothingWithTheirLogLine) {
    struct Case {
        const char* what;
        // The loads return optionals of different record types; lambdas without captures reduce
        // them to one plain function pointer type so that they fit in a table.
        bool (*load)();
        const char* line;  // nullptr: silent
    };
    // The texts differ in spelling and spacing from record to record and are compared whole, so
    // making them uniform in the code breaks this test.
    const Case cases[] = {
        {"currency", [] { return SaveSystem::LoadCurrency().has_value(); }, "File not Exists!"},
        {"items", [] { return SaveSystem::LoadItems().has_value(); }, "File not Exits!"},
        {"daily time", [] { return SaveSystem::LoadDailyTime().has_value(); }, nullptr},
        {"daily reward", [] { return SaveSystem::LoadDailyReward().has_value(); }, "File not exists !"},
        {"music", [] { return SaveSystem::LoadMusic().has_value(); }, "File not exists !"},
        {"campaign", [] { return SaveSystem::LoadCampaignReward().has_value(); }, "File not exists!"},
        {"quests", [] { return SaveSystem::LoadQuests().has_value(); }, "File not exists!"},
        {"achievements", [] { return SaveSystem::LoadAchievement().has_value(); }, "File not exists!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        EXPECT_FALSE(c.load());
        if (c.line == nullptr) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            // Exactly one line is expected, so a file that is simply absent must not also be
            // reported as unreadable.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_EQ(log.lines()[0].text, c.line);
            EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Info);
        }
    }
}

TEST_F(SaveSystemTest, MusicSwitchesAreStoredAsOffFlags) {
    // True means switched off, and it is stored unchanged although the member names read as if
    // true meant on. A reader that takes "BackgroundMusic" as an on switch would invert the
    // player's choice.
    const bool musicOff = true;
    const bool soundOff = false;
    SaveSystem::SaveMusic(musicOff, soundOff);
    const auto graph = graphOf("music.vesk");
    ASSERT_EQ(graph.root.members.size(), 2u);
    EXPECT_EQ(graph.root.members[0], nrbf::booleanMember("BackgroundMusic", true));
    EXPECT_EQ(graph.root.members[1], nrbf::booleanMember("Sound", false));
}

TEST_F(SaveSystemTest, DailyRewardTakesGoldFirstButStoresGemFirst) {
    // Gold is 3 and gem is 1, so the members must read 1, then 3. With equal numbers a swap of the
    // arguments would go unseen.
    SaveSystem::SaveDailyReward(3, 1, true);
    const auto graph = graphOf("DailyReward.vesk");
    ASSERT_EQ(graph.root.members.size(), 3u);
    EXPECT_EQ(graph.root.members[0], nrbf::int32Member("timeGotGemDailyReward", 1));
    EXPECT_EQ(graph.root.members[1], nrbf::int32Member("timeGotGoldDailyReward", 3));
    EXPECT_EQ(graph.root.members[2], nrbf::booleanMember("WasGetDailyReward", true));
}

// The old layout glued the file name onto the folder name: ".../filesItems.vesk" beside the folder.
TEST_F(SaveSystemTest, OldLayoutFileIsCarriedIntoTheFolderOnce) {
    const Bytes original = persistence_test::fixture("ItemsData.vesk");
    writeBytes(legacyPath("Items.vesk"), original);

    auto first = SaveSystem::LoadItems();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->weaponDatas.size(), 3u);
    // Comparing bytes rather than records shows that the file is copied as it stands and not
    // decoded and encoded again.
    EXPECT_EQ(readBytes(dataFolder() / "Items.vesk"), original) << "carried over unchanged";
    EXPECT_EQ(readBytes(legacyPath("Items.vesk")), original) << "the old file is left alone";

    // From now on the folder's copy is the one that counts.
    writeBytes(legacyPath("Items.vesk"), Bytes{1, 2, 3});
    // The old file now holds three bytes that are no record, so getting the same items again
    // proves that it was not consulted.
    EXPECT_EQ(SaveSystem::LoadItems(), first);
    ItemsData changed = *first;
    changed.weaponDatas[0].Level = 99;
    SaveSystem::SaveItems(changed);
    EXPECT_EQ(SaveSystem::LoadItems(), changed);
    // The save went to the folder alone; the old place still holds the three bytes.
    EXPECT_EQ(readBytes(legacyPath("Items.vesk")), (Bytes{1, 2, 3}));
}

TEST_F(SaveSystemTest, UnreadableOldLayoutFileCountsAsMissing) {
    // The folder has no file of its own here, so the load falls back on the old place. Bytes that
    // do not decode are not carried over, and the player gets the ordinary message for a missing
    // file.
    writeBytes(legacyPath("Currency.vesk"), Bytes{0, 1, 2});
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_TRUE(log.contains("File not Exists!"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "Currency.vesk"));
}

TEST_F(SaveSystemTest, DamagedFilesCountAsMissingAndAreKeptAside) {
    SaveSystem::SaveCurrency(sampleCurrency());
    Bytes good = readBytes(dataFolder() / "Currency.vesk");
    // Cutting the last five bytes leaves a valid beginning, so the damage only shows once the
    // reader runs out of data.
    const Bytes truncated(good.begin(), good.end() - 5);
    writeBytes(dataFolder() / "Currency.vesk", truncated);

    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_TRUE(log.contains("Currency.vesk is unreadable"));
    // The copy must match the damaged bytes exactly, since it is all that is left of them after
    // the next save.
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk.corrupt"), truncated);

    // Loading the same bad file again keeps no second copy; a different bad file gets its own.
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    // A kept copy is compared by content: the same truncated bytes are already in ".corrupt", so
    // no number 2 appears until the two garbage bytes arrive.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "Currency.vesk.corrupt.2"));
    const Bytes garbage = {0xDE, 0xAD};
    writeBytes(dataFolder() / "Currency.vesk", garbage);
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk.corrupt.2"), garbage);

    // The next save replaces the damaged file; the kept copies stay.
    SaveSystem::SaveCurrency(sampleCurrency());
    EXPECT_EQ(SaveSystem::LoadCurrency(), sampleCurrency());
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk.corrupt"), truncated);
}

// A file that is there but cannot be read at all (no permission, an I/O error) cannot be
// copied: it is moved aside before any save can write over it, and the log names it.
TEST_F(SaveSystemTest, AFileThatCannotBeReadIsMovedAsideBeforeAnySaveReplacesIt) {
    SaveSystem::SaveCurrency(sampleCurrency());
    const Bytes original = readBytes(dataFolder() / "Currency.vesk");
    bool unreadable = true;
    // The flag is captured by reference, so the test turns the fault on and off without setting a
    // new hook. Only the exact name matches, which leaves the kept copies readable.
    storage_->setReadFailureHook([&](const std::filesystem::path& file) { return unreadable && file.filename() == "Currency.vesk"; });

    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_TRUE(log.contains("Input/output error"));
    EXPECT_TRUE(log.contains("saves: Currency.vesk cannot be read and counts as missing; it is kept as Currency.vesk.corrupt"));
    EXPECT_FALSE(log.contains("File not Exists!")) << "it is not missing";
    // The file is gone from its place because it was moved, not copied: a move does not need the
    // contents that cannot be read.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "Currency.vesk"));

    CurrencyData poorer = sampleCurrency();
    // 15 gold instead of 1200 tells the new save apart from the one moved aside.
    poorer.gold = 15;
    ASSERT_TRUE(SaveSystem::SaveCurrency(poorer));
    unreadable = false;
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk.corrupt"), original) << "the unreadable file is kept whole";
    EXPECT_EQ(SaveSystem::LoadCurrency(), poorer);

    // Unreadable again: the kept copy stays, the new one goes beside it.
    unreadable = true;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    unreadable = false;
    EXPECT_EQ(readBytes(dataFolder() / "Currency.vesk.corrupt"), original);
    // The contents could not be compared with the first copy, so the file takes the next free
    // number instead of replacing what is kept.
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "Currency.vesk.corrupt.2"));
}

TEST_F(SaveSystemTest, AnUnreadableFileThatCannotBeMovedAsideIsReportedSo) {
    SaveSystem::SaveMusic(true, true);
    storage_->setReadFailureHook([](const std::filesystem::path&) { return true; });
    // Moving aside is a write stage of its own, separate from the rename that ends a save. With
    // reading and moving both failing, the file stays where it is and the log has to warn that the
    // next save will replace it.
    storage_->setFailureHook([](platform::WriteStage s) { return s == platform::WriteStage::Move; });
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadMusic());
    EXPECT_TRUE(log.contains("music.vesk cannot be read and could not be moved aside; the next save replaces it"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "music.vesk"));
}

TEST_F(SaveSystemTest, AFileWithoutReadPermissionIsMovedAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    SaveSystem::SaveMusic(true, true);
    // Only the file loses its permissions. Renaming it needs rights on the folder, so moving it
    // aside still works.
    std::filesystem::permissions(dataFolder() / "music.vesk", std::filesystem::perms::none);
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadMusic());
    EXPECT_TRUE(log.contains("Permission denied"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "music.vesk.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "music.vesk"));
    std::filesystem::permissions(dataFolder() / "music.vesk.corrupt", std::filesystem::perms::owner_all);
}

TEST_F(SaveSystemTest, RootOfAnotherClassLoadsAsNothing) {
    // These bytes decode without error, so the refusal comes from comparing the root's class name.
    // The file is still kept aside like a damaged one.
    writeBytes(dataFolder() / "Currency.vesk", persistence_test::fixture("MusicData.vesk"));
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_TRUE(log.contains("found a MusicData where a CurrencyData was expected"));
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "Currency.vesk.corrupt"));
}

TEST_F(SaveSystemTest, RecordWithAMemberMissingLoadsAsNothing) {
    // A well-formed file with the first of MusicData's two members: decoding succeeds and only
    // turning the graph into a record fails, which is why the message names the member.
    nrbf::Graph graph{nrbf::kDefaultLibraryName, {"MusicData", {nrbf::booleanMember("BackgroundMusic", true)}}};
    writeBytes(dataFolder() / "music.vesk", nrbf::encode(graph));
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadMusic());
    EXPECT_TRUE(log.contains("MusicData.Sound is missing"));
}

TEST_F(SaveSystemTest, FailedSaveKeepsThePreviousFile) {
    SaveSystem::SaveCurrency(sampleCurrency());
    // At the rename the new contents exist only under the temporary name, so a failure there must
    // leave the earlier file as it was.
    storage_->setFailureHook([](platform::WriteStage s) { return s == platform::WriteStage::Rename; });
    platform::LogCapture log;
    CurrencyData richer = sampleCurrency();
    richer.gold = 999'999;
    EXPECT_FALSE(SaveSystem::SaveCurrency(richer));
    EXPECT_TRUE(log.contains("Currency.vesk was not saved"));
    storage_->setFailureHook(nullptr);
    EXPECT_EQ(SaveSystem::LoadCurrency(), sampleCurrency());
}

// A folder where a save file belongs is named with the cause, not taken for a missing file.
TEST_F(SaveSystemTest, AFolderInPlaceOfASaveFileIsNamedAsSuch) {
    std::filesystem::create_directory(dataFolder() / "Currency.vesk");
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::LoadCurrency());
    EXPECT_TRUE(log.contains("saves: Currency.vesk cannot be loaded: a folder of that name stands in its place"));
    EXPECT_FALSE(log.contains("File not Exists!"));
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder() / "Currency.vesk")) << "left as it is";
}

// A failed save says that the previous version is kept only when there is one.
TEST_F(SaveSystemTest, AFailedSaveSaysWhatStandsInItsPlace) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::optional<platform::WriteStage> failing;  // none: the real rename fails
        const char* line;
        // The folder is flushed only when storage is durable, so the SyncFolder case has to turn
        // this on or its failing step would not be reached.
        bool durable;
    };
    // Both the state before the save and the failing step vary, because the message depends on
    // what stands under the name after the failure, not only on the failure.
    const Case cases[] = {
        {"an earlier version", [] { SaveSystem::SaveMusic(false, false); }, platform::WriteStage::Rename,
         "music.vesk was not saved; the previous version is kept", false},
        {"no earlier version", [] {}, platform::WriteStage::Rename, "music.vesk was not saved; there is no earlier version of it",
         false},
        {"a folder in its place", [this] { std::filesystem::create_directory(dataFolder() / "music.vesk"); },
         std::nullopt, "music.vesk was not saved: a folder of that name stands in its place", false},
        {"only the flush failed", [] { SaveSystem::SaveMusic(false, false); }, platform::WriteStage::SyncFolder,
         "music.vesk is saved but may not survive a power cut", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last case left, be it a file or a folder, and does nothing when the name
        // is free.
        std::filesystem::remove_all(dataFolder() / "music.vesk");
        // Has to run before the failure hook is set, or the save that creates the earlier version
        // would fail as well.
        c.before();
        storage_->setDurable(c.durable);
        // An empty optional equals no stage, so in the folder case no step is made to fail and the
        // real rename runs into the folder.
        storage_->setFailureHook([stage = c.failing](platform::WriteStage s) { return stage == s; });
        platform::LogCapture log;
        // False is expected even when only the flush failed: the new file is in place by then, but
        // the save does not count as certain.
        EXPECT_FALSE(SaveSystem::SaveMusic(true, true));
        storage_->setFailureHook(nullptr);
        storage_->setDurable(false);
        EXPECT_TRUE(log.contains(c.line));
        // The word may appear once when the expected line has it and not at all otherwise, so no
        // message can promise an earlier version that does not exist.
        EXPECT_EQ(log.count("kept"), std::string_view(c.line).find("kept") != std::string_view::npos ? 1u : 0u);
    }
}

// One file of a commit with a folder in its place: the others are written, and the journal
// keeps that file's new version without claiming the next start will manage it.
TEST_F(SaveSystemTest, AFolderInPlaceOfOneFileOfACommitIsNamedAndTheRestIsWritten) {
    std::filesystem::create_directory(dataFolder() / "CampaignReward.vesk");
    platform::LogCapture log;
    {
        // Two different files are saved, so the commit goes through the journal; a single file
        // would be written without one. The commit is called explicitly because the destructor
        // could not return its result.
        SaveTransaction oneCommit;
        SaveSystem::SaveCurrency(sampleCurrency());
        SaveSystem::SaveCampaignReward(std::vector<sLevelCampaignData>{{true}});
        EXPECT_FALSE(oneCommit.commit());
    }
    EXPECT_TRUE(log.contains("Is a directory"));
    EXPECT_TRUE(log.contains("CampaignReward.vesk was not saved: a folder of that name stands in its place; the save "
                             "journal keeps its new version until it can be written"));
    // The message says "keeps" of the journal; "kept" would wrongly claim a previous version of
    // the file, where there is only a folder.
    EXPECT_FALSE(log.contains("kept"));
    EXPECT_EQ(SaveSystem::LoadCurrency(), sampleCurrency());
}

TEST_F(SaveSystemTest, LibraryNameIsASetting) {
    SaveSettings settings{"Bowfall.Saves, Version=1.0.0.0"};
    platform::AppRegistry::get().setService<SaveSettings>(&settings);
    SaveSystem::SaveMusic(true, true);
    // The registry was given the address of a local object, so it is cleared as soon as the save
    // is done. The checks below then run without the setting.
    platform::AppRegistry::get().clearService<SaveSettings>(&settings);
    EXPECT_EQ(graphOf("music.vesk").library, "Bowfall.Saves, Version=1.0.0.0");
    // The file carries another library name than the default now in force and still loads, so
    // changing the setting does not make older saves unreadable.
    EXPECT_EQ(SaveSystem::LoadMusic(), (MusicData(true, true)));

    SaveSystem::SaveMusic(true, true);
    EXPECT_EQ(graphOf("music.vesk").library, nrbf::kDefaultLibraryName);
}

TEST_F(SaveSystemTest, WithoutServicesNothingIsReadOrWritten) {
    // Only the registrations go; the fixture's objects stay alive, which is why clock_.localNow()
    // can still be called below.
    platform::AppRegistry::get().clearService<platform::Storage>(storage_.get());
    platform::AppRegistry::get().clearService<platform::Clock>(&clock_);
    platform::LogCapture log;
    EXPECT_FALSE(SaveSystem::SaveMusic(true, false));
    EXPECT_FALSE(SaveSystem::LoadMusic());
    // One line for the save and one for the load. The count is taken before SaveDailyTime, whose
    // own messages would otherwise blur it.
    EXPECT_EQ(log.count("no storage service"), 2u);
    EXPECT_FALSE(SaveSystem::SaveDailyTime(clock_.localNow()));
    EXPECT_TRUE(log.contains("no clock service"));
    // Turning a stored time back into a date needs the clock as well, so without one the answer is
    // empty rather than a wrong date.
    EXPECT_FALSE(dailyTimeOf(TimeData(0)).has_value());
}

}  // namespace
