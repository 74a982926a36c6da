// The game-log and box-score index files: created on their first entry, appended to after,
// the count written after the entry it counts.

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class IndexFileTest : public ::testing::Test {
protected:
    fs::path Path() const { return folder.path() / "00000007.flo"; }
    test::TempFolder folder;
    LcgRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{nullptr, rng, prompt};
};

TEST_F(IndexFileTest, FirstEntryMakesA64ByteFileThatReadsBack) {
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 0, 12, "Week 01, 2004 -- AB 07, at CD 10", engine),
              IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), kGameLogIndexTag);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 28), "00000012");
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 1, 13, "Week 01, 2004 -- EF 00, at GH 03", engine),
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
    ASSERT_EQ(AppendIndexEntry(Path(), kBoxScoreIndexTag, 0, 1, full, engine), IndexAppend::Appended);
    ASSERT_EQ(AppendIndexEntry(Path(), kBoxScoreIndexTag, 1, 2, full + "XYZ", engine), IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 20u + 2 * 44u);
    EXPECT_EQ(std::string(bytes.begin() + 28, bytes.begin() + 64), full);
    EXPECT_EQ(std::string(bytes.begin() + 72, bytes.begin() + 108), full);
}

TEST_F(IndexFileTest, The32768thEntryWritesTheCountInTwoParts) {
    // A file that already counts 32,767 entries: only its head and the new entry matter.
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 0, 1, "first", engine), IndexAppend::Appended);
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 32767, 32768, "last", engine),
              IndexAppend::Appended);
    const auto bytes = test::FileBytes(Path());
    EXPECT_EQ(bytes.size(), 20u + 32768u * 44u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), 32768);
}

TEST_F(IndexFileTest, FailuresAreReportedAndTheCountStaysWithTheEntries) {
    EXPECT_EQ(AppendIndexEntry(folder.path() / "missing" / "x.flo", kGameLogIndexTag, 0, 1, "a", engine),
              IndexAppend::CannotCreate);
    EXPECT_EQ(AppendIndexEntry(folder.path() / "missing" / "x.flo", kGameLogIndexTag, 3, 1, "a", engine),
              IndexAppend::CannotOpen);
    // A write that fails: the disk is full.
    std::error_code ec;
    fs::create_symlink("/dev/full", folder.path() / "full.flo", ec);
    if (ec) GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(AppendIndexEntry(folder.path() / "full.flo", kGameLogIndexTag, 1, 2, "b", engine),
              IndexAppend::WriteFailed);
    EXPECT_TRUE(engine.disk_full());
    // An entry cut short by a full disk leaves the old count, which still names whole entries.
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 0, 1, "one", engine), IndexAppend::Appended);
    auto bytes = test::FileBytes(Path());
    bytes.resize(bytes.size() + 10, 'x');  // the stub of a failed entry
    test::WriteBytes(Path(), bytes);
    EXPECT_EQ(ReadIndexCount(Path(), kGameLogIndexTag), 1);
    ASSERT_EQ(AppendIndexEntry(Path(), kGameLogIndexTag, 1, 2, "two", engine), IndexAppend::Appended);
    const auto entries = ReadIndexEntries(Path(), kGameLogIndexTag);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].number, "00000002");
    EXPECT_EQ((*entries)[1].description, "two");
}

}  // namespace
}  // namespace elm
