// The game-log and box-score index files: created on their first entry, appended to after,
// the count written after the entry it counts.

#include "files/index_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <tuple>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/file_size_limit.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "platform/progress.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// An index file's bytes: the tag, the count `count` in its head, then `whole` entries
// numbered from 1 ("Week 01, 2004 -- AA 01, at BB 00" and on), then `extra` bytes of zeros.
std::vector<uint8_t> IndexBytes(const char* tag, int32_t count, int whole, std::size_t extra = 0) {
    std::vector<uint8_t> bytes(tag, tag + 16);
    const int32_t low = count % 32768, high = count / 32768;
    for (const int32_t word : {low, high}) {
        bytes.push_back(static_cast<uint8_t>(word & 0xff));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    }
    for (int i = 1; i <= whole; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%08d", i);
        bytes.insert(bytes.end(), number, number + 8);
        std::string text = "Week 01, 2004 -- AA " + std::to_string(i % 100) + ", at BB 00";
        text.resize(36, '\0');
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    bytes.resize(bytes.size() + extra, 0);
    return bytes;
}

class IndexFileTest : public ::testing::Test {
protected:
    fs::path Path() const { return folder.path() / "00000007.flo"; }
    test::TempFolder folder;
    LcgRandom rng;
    ScriptedPrompt prompt;
    CheckedOutput output{prompt};
};

TEST_F(IndexFileTest, FirstEntryMakesA64ByteFileThatReadsBack) {
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 0, 12, "Week 01, 2004 -- AB 07, at CD 10", output),
              IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), kGameLogIndexTag);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 28), "00000012");
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 1, 13, "Week 01, 2004 -- EF 00, at GH 03", output),
              IndexAppend::Appended);
    EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), 2);
    const auto entries = ReadIndexEntries(Path(), kGameLogIndexTag);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].number, "00000013");
    EXPECT_EQ((*entries)[1].description, "Week 01, 2004 -- EF 00, at GH 03");
}

TEST_F(IndexFileTest, AFullDescriptionHasNoTerminatorAndALongerOneIsCut) {
    const std::string full = "Week 03, 2004 -- ABCD 07, vs WXYZ 21";
    ASSERT_EQ(full.size(), 36u);
    ASSERT_EQ(AppendIndexEntry(Path(), kBoxScoreIndexTag, 0, 1, full, output), IndexAppend::Appended);
    ASSERT_EQ(AppendIndexEntry(Path(), kBoxScoreIndexTag, 1, 2, full + "XYZ", output), IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 20u + 2 * 44u);
    EXPECT_EQ(std::string(bytes.begin() + 28, bytes.begin() + 64), full);
    EXPECT_EQ(std::string(bytes.begin() + 72, bytes.begin() + 108), full);
}

TEST_F(IndexFileTest, The32768thEntryWritesTheCountInTwoParts) {
    // A file that already holds 32,767 entries.
    test::WriteBytes(Path(), IndexBytes(kGameLogIndexTag, 32767, 32767));
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 32767, 32768, "last", output),
              IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    EXPECT_EQ(bytes.size(), 20u + 32768u * 44u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), 32768);
}

TEST_F(IndexFileTest, FailuresAreReportedAndTheCountStaysWithTheEntries) {
    EXPECT_EQ(AppendIndexEntry(folder.path() / "missing" / "x.flo", kGameLogIndexTag, 0, 1, "a", output),
              IndexAppend::CannotCreate);
    EXPECT_EQ(AppendIndexEntry(folder.path() / "missing" / "x.flo", kGameLogIndexTag, 3, 1, "a", output),
              IndexAppend::CannotOpen);
    // A write that fails: the disk is full.
    ASSERT_EQ(AppendIndexEntry(folder.path() / "full.flo", kGameLogIndexTag, 0, 1, "a", output),
              IndexAppend::Appended);
    {
        test::FileSizeLimit full(70);
        EXPECT_EQ(AppendIndexEntry(folder.path() / "full.flo", kGameLogIndexTag, 1, 2, "b", output),
                  IndexAppend::WriteFailed);
    }
    EXPECT_TRUE(output.disk_full());
    EXPECT_EQ(ReadIndexCount(folder.path() / "full.flo", kGameLogIndexTag), 1);
    // An entry cut short by a full disk leaves the old count, which still names whole entries.
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 0, 1, "one", output), IndexAppend::Appended);
    auto bytes = test::FileBytes(Path());
    bytes.resize(bytes.size() + 10, 'x');  // the stub of a failed entry
    test::WriteBytes(Path(), bytes);
    EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), 1);
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 1, 2, "two", output), IndexAppend::Appended);
    const auto entries = ReadIndexEntries(Path(), kGameLogIndexTag);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].number, "00000002");
    EXPECT_EQ((*entries)[1].description, "two");
}

// Something else at an index's name: a pipe (read by someone, so that a write would not block
// the test), a socket, a link to nowhere and a link to another index. None is written through or
// waited on; the append fails as for a file that cannot be made, and what lies at the name or
// behind the link stays as it was.
TEST_F(IndexFileTest, APipeASocketOrALinkAtTheIndexIsNeitherFollowedNorWaitedOn) {
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path other_index = elsewhere / "00000009.flo";
    ASSERT_EQ(AppendIndexEntry(other_index, kGameLogIndexTag, 0, 1, "other game", output),
              IndexAppend::Appended);
    const auto other_bytes = test::FileBytes(other_index);
    struct Case {
        const char* what;
        std::function<int()> make;  // puts the thing at Path(); a descriptor to close after, or -1
    };
    const std::vector<Case> cases = {
        {"a pipe",
         [this] {
             EXPECT_EQ(mkfifo(Path().c_str(), 0644), 0);
             return open(Path().c_str(), O_RDONLY | O_NONBLOCK);
         }},
        {"a socket",
         [this] {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", Path().c_str());
             EXPECT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             return s;
         }},
        {"a link to nowhere",
         [this, &elsewhere] {
             fs::create_symlink(elsewhere / "nowhere.flo", Path());
             return -1;
         }},
        {"a link to another game's index",
         [this, &other_index] {
             fs::create_symlink(other_index, Path());
             return -1;
         }},
    };
    for (const Case& c : cases) {
        for (const int32_t count : {0, 1}) {
            const int held = c.make();
            const auto type = fs::symlink_status(Path()).type();
            const IndexAppend result = AppendIndexEntry(Path(), kGameLogIndexTag, count, 2, "new", output);
            EXPECT_EQ(result, count == 0 ? IndexAppend::CannotCreate : IndexAppend::CannotOpen)
                << c.what << " " << count;
            EXPECT_EQ(fs::symlink_status(Path()).type(), type) << c.what;
            if (held >= 0 && fs::is_fifo(fs::symlink_status(Path()))) {
                char byte = 0;
                EXPECT_LE(read(held, &byte, 1), 0) << c.what << ": written into the pipe";
            }
            if (held >= 0) close(held);
            EXPECT_FALSE(fs::exists(elsewhere / "nowhere.flo")) << c.what << " " << count;
            EXPECT_EQ(test::FileBytes(other_index), other_bytes) << c.what << " " << count;
            // A load lists nothing from it and does not follow it either.
            EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), std::nullopt) << c.what;
            fs::remove(Path());
        }
    }
}

// An index whose count disagrees with what it holds lists its whole entries, and the next
// entry goes right after them: never onto a listed one, never after blank rows.
TEST_F(IndexFileTest, ANewEntryGoesAfterTheWholeEntriesWhateverTheCountSays) {
    struct Case {
        const char* what;
        int32_t count;
        int whole;
        std::size_t extra;
    };
    const Case cases[] = {
        {"cut to its head, the count kept", 124, 0, 0}, {"the count one lower than the entries", 2, 3, 0},
        {"the count raised past the entries", 5, 2, 0}, {"blank rows counted", 4, 2, 2 * 44},
        {"the stub of an entry cut short", 2, 2, 10},   {"the count negative", -3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(Path(), IndexBytes(kGameLogIndexTag, c.count, c.whole, c.extra));
        EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), c.whole);
        // The open game's own count is what the load gave it, or what it thinks it has since.
        for (const int32_t told : {c.count, c.whole, 1}) {
            if (told <= 0) continue;
            test::WriteBytes(Path(), IndexBytes(kGameLogIndexTag, c.count, c.whole, c.extra));
            ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, told, 99, "new", output),
                      IndexAppend::Appended);
            const auto entries = ReadIndexEntries(Path(), kGameLogIndexTag);
            ASSERT_TRUE(entries.has_value());
            ASSERT_EQ(entries->size(), static_cast<std::size_t>(c.whole) + 1) << told;
            for (int i = 0; i < c.whole; ++i) {
                char number[16];
                std::snprintf(number, sizeof number, "%08d", i + 1);
                EXPECT_EQ((*entries)[static_cast<std::size_t>(i)].number, number) << told;
            }
            EXPECT_EQ(entries->back().number, "00000099") << told;
            EXPECT_EQ(entries->back().description, "new") << told;
            EXPECT_EQ(test::FileBytes(Path()).size(), 20u + 44u * (static_cast<std::size_t>(c.whole) + 1))
                << told;
            EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), c.whole + 1) << told;
        }
    }
    // A file with another tag takes no entry.
    test::WriteBytes(Path(), IndexBytes(kBoxScoreIndexTag, 1, 1));
    EXPECT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 1, 99, "new", output), IndexAppend::CannotOpen);
    EXPECT_EQ(test::FileBytes(Path()), IndexBytes(kBoxScoreIndexTag, 1, 1));
}

// Which entries describe games a saved league holds: a league in week 3 of 2004 that has played
// two games of that week.
TEST(IndexEntriesHeld, GamesAfterTheSaveEndTheEntries) {
    League league = test::PatternedLeague();
    for (auto& entry : league.schedule) entry = ScheduleEntry{};
    league.header[CLeagueHeader::Year] = 2004;
    league.header[CLeagueHeader::Week] = 3;
    auto play = [&league](int visitor, int home, int v, int h, bool neutral) {
        ScheduleEntry& ve = league.schedule_entry(visitor, 3);
        ScheduleEntry& he = league.schedule_entry(home, 3);
        ve[ScheduleEntry::Site] = neutral ? 5 : 0;
        he[ScheduleEntry::Site] = neutral ? 5 : 1;
        ve[ScheduleEntry::Opponent] = home + 1;
        he[ScheduleEntry::Opponent] = visitor + 1;
        ve[ScheduleEntry::PointsFor] = he[ScheduleEntry::PointsAgainst] = v;
        ve[ScheduleEntry::PointsAgainst] = he[ScheduleEntry::PointsFor] = h;
        ve[ScheduleEntry::GameScore] = he[ScheduleEntry::GameScore] = 150;
    };
    play(0, 1, 21, 14, false);
    play(3, 2, 7, 10, true);  // the lower school listed first
    struct Case {
        const char* what;
        std::vector<std::string> descriptions;
        std::size_t held;
    };
    const std::string early = "Week 01, 2004 -- AA 03, at BB 00";
    const std::string played = "Week 03, 2004 -- AA 21, at BB 14";
    const std::vector<Case> cases = {
        {"earlier weeks and years", {"MinrBwl, 2003 -- CC 10, vs DD 07", "Champns, 2003 -- CC 1", early}, 3},
        {"a game of this week it played", {early, played}, 2},
        {"a neutral-site game, its sides either way", {"Week 03, 2004 -- CC 10, vs DD 07"}, 1},
        {"a long description cut inside the home points", {"Week 03, 2004 -- AAAAA 21, at BBBBB 1"}, 1},
        {"a game of this week it did not play", {early, "Week 03, 2004 -- CC 03, at DD 00", early}, 1},
        {"a played score on the wrong site", {"Week 03, 2004 -- AA 21, vs BB 14"}, 0},
        {"the same game twice", {played, played}, 1},
        {"a later week", {early, "Week 04, 2004 -- AA 21, at BB 14"}, 1},
        {"the next year", {"Week 01, 2005 -- AA 21, at BB 14"}, 0},
        {"descriptions it cannot read", {"first", "", "Week 3x, 2004 -- ??"}, 3},
    };
    for (const Case& c : cases) {
        std::vector<IndexEntry> entries;
        for (const std::string& d : c.descriptions) entries.push_back({"00000001", d});
        EXPECT_EQ(EntriesTheLeagueHolds(entries, league), c.held) << c.what;
    }
}

// A load leaves each index listing only the games the saved league holds, mends one whose count
// disagrees with its entries, and goes on past one it cannot read, saying so; a wrong tag still
// stops it.
class IndexLoadTest : public IndexFileTest {
protected:
    fs::path Base() const { return folder.path() / "00000042"; }
    LoadedGame SaveAndLoad(const League& league) {
        NullProgress progress;
        EXPECT_TRUE(SaveGameFile(league, Base(), output, prompt, progress).record_book_written);
        test::WriteMatchingHighSchoolFile(folder.path(), league);
        FixedTables fixed = league.fixed;
        for (auto& city : fixed.cities) city[CityRecord::Economy] = 0;
        return ReadSavedGame(Base(), folder.path(), fixed, progress);
    }
};

TEST_F(IndexLoadTest, GamesPlayedAfterTheSaveAreNoLongerListed) {
    League league = test::PatternedLeague();
    for (auto& entry : league.schedule) entry = ScheduleEntry{};
    league.header[CLeagueHeader::Year] = 2004;
    league.header[CLeagueHeader::Week] = 2;
    // Two games of week 1 saved; then week 2 and week 3 played and never saved.
    const char* descriptions[] = {"Week 01, 2004 -- AA 03, at BB 00", "Week 01, 2004 -- CC 14, at DD 07",
                                  "Week 02, 2004 -- AA 10, at CC 06", "Week 03, 2004 -- BB 17, at DD 13"};
    for (const char* extension : {".flo", ".fbo"}) {
        const char* tag = std::string(extension) == ".flo" ? kGameLogIndexTag : kBoxScoreIndexTag;
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(
                AppendIndexEntry(SavedGamePath(Base(), extension), tag, i, 10 + i, descriptions[i], output),
                IndexAppend::Appended);
    }
    const LoadedGame loaded = SaveAndLoad(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.game_log_count, 2);
    EXPECT_EQ(loaded.box_score_count, 2);
    EXPECT_TRUE(loaded.notices.empty());
    for (const char* extension : {".flo", ".fbo"}) {
        const char* tag = std::string(extension) == ".flo" ? kGameLogIndexTag : kBoxScoreIndexTag;
        const auto entries = ReadIndexEntries(SavedGamePath(Base(), extension), tag);
        ASSERT_TRUE(entries.has_value());
        ASSERT_EQ(entries->size(), 2u) << extension;
        EXPECT_EQ((*entries)[1].number, "00000011");
        EXPECT_EQ(test::FileBytes(SavedGamePath(Base(), extension)).size(), 20u + 2 * 44u);
    }
}

TEST_F(IndexLoadTest, ADamagedIndexIsMendedOrPassedOverAndAWrongTagStillStopsTheLoad) {
    // A league years past the games the entries describe.
    League league = test::PatternedLeague();
    league.header[CLeagueHeader::Year] = 2010;
    league.header[CLeagueHeader::Week] = 5;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        int32_t entries;
        bool notice;
        bool loads = true;
    };
    const Case cases[] = {
        {"empty", [](const fs::path& p) { test::WriteBytes(p, {}); }, 0, true},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, 0, true},
        {"cut inside its tag",
         [](const fs::path& p) {
             test::WriteBytes(p, {'G', 'L', 'o', 'g'});
         },
         0, true},
        {"its tag alone",
         [](const fs::path& p) {
             auto bytes = IndexBytes(kGameLogIndexTag, 0, 0);
             bytes.resize(16);
             test::WriteBytes(p, bytes);
         },
         0, true},
        {"the count raised past its entries",
         [](const fs::path& p) { test::WriteBytes(p, IndexBytes(kGameLogIndexTag, 9, 2)); }, 2, true},
        {"blank rows counted",
         [](const fs::path& p) { test::WriteBytes(p, IndexBytes(kGameLogIndexTag, 4, 2, 88)); }, 2, true},
        {"an uncounted entry and a stub",
         [](const fs::path& p) { test::WriteBytes(p, IndexBytes(kGameLogIndexTag, 1, 2, 9)); }, 2, false},
        {"another file's tag",
         [](const fs::path& p) { test::WriteBytes(p, IndexBytes(kBoxScoreIndexTag, 1, 1)); }, 0, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path flo = SavedGamePath(Base(), ".flo");
        fs::remove_all(flo);
        c.make(flo);
        const LoadedGame loaded = SaveAndLoad(league);
        if (!c.loads) {
            EXPECT_EQ(loaded.message, kGameLogIndexCorrupted);
            continue;
        }
        ASSERT_TRUE(loaded.ok()) << loaded.message;
        EXPECT_EQ(loaded.game_log_count, c.entries);
        EXPECT_EQ(loaded.notices,
                  c.notice ? std::vector<std::string>{kGameLogIndexDamaged} : std::vector<std::string>{});
        // What is left of a file that could be read is its head and its whole entries.
        if (c.entries > 0) {
            EXPECT_EQ(test::FileBytes(flo), IndexBytes(kGameLogIndexTag, c.entries, c.entries));
        }
    }
}

// The games a load cuts off an index take their game logs and box scores with them, unless another
// saved game's index lists them too (a Save As made after they were played).
TEST_F(IndexLoadTest, GamesCutOffTakeTheirFilesUnlessAnotherIndexListsThem) {
    League league = test::PatternedLeague();
    for (auto& entry : league.schedule) entry = ScheduleEntry{};
    league.header[CLeagueHeader::Year] = 2004;
    league.header[CLeagueHeader::Week] = 2;
    const char* descriptions[] = {"Week 01, 2004 -- AA 03, at BB 00", "Week 02, 2004 -- AA 10, at CC 06",
                                  "Week 03, 2004 -- BB 17, at DD 13"};
    const fs::path other = folder.path() / "00000005.flo";
    ASSERT_EQ(AppendIndexEntry(other, kGameLogIndexTag, 0, 12, descriptions[2], output),
              IndexAppend::Appended);
    for (const auto& [index, tag, text] : {std::tuple{".flo", kGameLogIndexTag, kGameLogExtension},
                                           std::tuple{".fbo", kBoxScoreIndexTag, kBoxScoreExtension}}) {
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(AppendIndexEntry(SavedGamePath(Base(), index), tag, i, 10 + i, descriptions[i], output),
                      IndexAppend::Appended);
            test::WriteBytes(folder.path() / ("000000" + std::to_string(10 + i) + text), {'g'});
        }
        test::WriteBytes(folder.path() / (std::string("00000099") + text), {'x'});  // listed nowhere
    }
    const LoadedGame loaded = SaveAndLoad(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.game_log_count, 1);
    const std::vector<std::pair<const char*, bool>> expected = {
        {"00000010.flg", true},  {"00000010.fbx", true},   // held by the saved game
        {"00000011.flg", false}, {"00000011.fbx", false},  // cut off
        {"00000012.flg", true},                            // cut off, but another index lists it
        {"00000012.fbx", false}, {"00000099.flg", true},  {"00000099.fbx", true},  // not the load's to judge
    };
    for (const auto& [name, kept] : expected) EXPECT_EQ(fs::exists(folder.path() / name), kept) << name;
}

// What the start-up clears away: the game logs and box scores no index of the universe lists, and
// nothing else; nothing at all while an index cannot be read.
TEST_F(IndexFileTest, UnlistedGameFilesAreRemovedAndNothingElse) {
    const fs::path universe = folder.path();
    ASSERT_EQ(AppendIndexEntry(universe / "00000001.flo", kGameLogIndexTag, 0, 1, "Week 01, 2004", output),
              IndexAppend::Appended);
    // An index of a game never saved lists its files too.
    ASSERT_EQ(AppendIndexEntry(universe / "00000007.fbo", kBoxScoreIndexTag, 0, 2, "Week 01, 2004", output),
              IndexAppend::Appended);
    const std::vector<std::pair<const char*, bool>> files = {
        {"00000001.flg", true},  {"00000002.fbx", true},   // listed
        {"00000002.flg", false}, {"00000003.flg", false},  // listed nowhere (a box score is not a log)
        {"00000004.fbx", false}, {"0000003.flg", true},    // not named by eight digits
        {".00000004.fbx", true}, {"00000004.fbx.txt", true}, {"notes.txt", true}, {"00000003.fga", true},
    };
    for (const auto& [name, kept] : files) test::WriteBytes(universe / name, {'g'});
    fs::create_directory(universe / "00000005.flg");                                   // not a file of ours
    fs::create_symlink(universe / "notes.txt", universe / "00000006.fbx");             // nor a link
    test::WriteBytes(universe / "00000008.flo", IndexBytes(kBoxScoreIndexTag, 1, 1));  // another's tag

    EXPECT_EQ(RemoveUnlistedGameFiles(universe), 0);  // what that index lists is unknown
    for (const auto& [name, kept] : files) EXPECT_TRUE(fs::exists(universe / name)) << name;

    fs::remove(universe / "00000008.flo");
    EXPECT_EQ(RemoveUnlistedGameFiles(universe), 3);
    for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(universe / name), kept) << name;
    EXPECT_TRUE(fs::is_directory(universe / "00000005.flg"));
    EXPECT_TRUE(fs::is_symlink(universe / "00000006.fbx"));
    EXPECT_EQ(RemoveUnlistedGameFiles(universe / "absent"), 0);
}

}  // namespace
}  // namespace elm
