#include "files/saved_game_list.h"

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "platform/clock.h"

namespace elm {
namespace {

class SavedGameListTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return folder_.path() / "zebrun.fff"; }
    void Add(const std::string& key, const std::string& description) {
        ASSERT_TRUE(AddSavedGameEntry(Path(), key, description, output_).ok);
    }
    test::TempFolder folder_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    CheckedOutput output_{prompt_};
};

TEST_F(SavedGameListTest, FirstSaveMakesA74ByteFile) {
    EXPECT_EQ(ReadSavedGameList(Path()).status, ListStatus::Missing);
    Add("00000001", "Tarnwick on Tue Sep 14, 2004");
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 74u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), "SaveGmDataFile11");
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(bytes[17], 0);
    EXPECT_EQ(std::string(bytes.begin() + 18, bytes.begin() + 26), "00000001");
    EXPECT_EQ(bytes[26], 'T');
    EXPECT_EQ(bytes[73], 0);
    const auto list = ReadSavedGameList(Path());
    ASSERT_EQ(list.status, ListStatus::Ok);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].description, "Tarnwick on Tue Sep 14, 2004");
}

TEST_F(SavedGameListTest, DescriptionIsCutTo48) {
    Add("00000001", std::string(60, 'x'));
    EXPECT_EQ(ReadSavedGameList(Path()).entries[0].description, std::string(48, 'x'));
    EXPECT_EQ(test::FileBytes(Path()).size(), 74u);
}

TEST_F(SavedGameListTest, DeletingEntryZeroOfThreeMovesTheOthersDown) {
    Add("00000001", "one");
    Add("00000002", "two");
    Add("00000003", "three");
    const auto before = test::FileBytes(Path());
    ASSERT_EQ(before.size(), 186u);
    const auto result = DeleteSavedGameEntry(Path(), "00000001", output_);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.list_now_empty);
    const auto after = test::FileBytes(Path());
    ASSERT_EQ(after.size(), 186u);  // never shortened
    EXPECT_EQ(after[16], 2);
    EXPECT_TRUE(std::equal(before.begin() + 74, before.begin() + 186, after.begin() + 18));
    for (std::size_t i = 130; i <= 185; ++i) EXPECT_EQ(after[i], 0) << i;
    const auto list = ReadSavedGameList(Path());
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].key, "00000002");
    EXPECT_EQ(list.entries[1].description, "three");
    // The next save goes after the kept entries, over the freed record.
    Add("00000004", "four");
    EXPECT_EQ(test::FileBytes(Path()).size(), 186u);
    EXPECT_EQ(ReadSavedGameList(Path()).entries[2].key, "00000004");
}

// Entries are found by key: a key the list names is never added again, a delete takes every entry
// of its key (an earlier version could list one twice) and none of another, and an entry put back
// takes its old place.
TEST_F(SavedGameListTest, EntriesGoByKey) {
    Add("00000001", "one");
    Add("00000002", "two");
    const auto before = test::FileBytes(Path());
    const auto again = AddSavedGameEntry(Path(), "00000001", "again", output_);
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.message, kCannotCreateGameFile);
    EXPECT_EQ(test::FileBytes(Path()), before);
    EXPECT_TRUE(AddSavedGameEntries(Path(), {{"00000002", "twice"}, {"00000003", "three"}}));
    EXPECT_EQ(ReadSavedGameList(Path()).entries,
              (std::vector<SavedGameEntry>{{"00000001", "one"}, {"00000002", "two"}, {"00000003", "three"}}));

    const auto missing = DeleteSavedGameEntry(Path(), "00000009", output_);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, kCannotAlterList);
    ASSERT_TRUE(DeleteSavedGameEntry(Path(), "00000002", output_).ok);
    EXPECT_EQ(ReadSavedGameList(Path()).entries,
              (std::vector<SavedGameEntry>{{"00000001", "one"}, {"00000003", "three"}}));
    ASSERT_TRUE(PutBackSavedGameEntry(Path(), 1, {"00000002", "two"}, output_).ok);
    EXPECT_EQ(ReadSavedGameList(Path()).entries,
              (std::vector<SavedGameEntry>{{"00000001", "one"}, {"00000002", "two"}, {"00000003", "three"}}));

    // A list an earlier version left naming one key twice loses both entries.
    auto doubled = test::FileBytes(Path());
    doubled[16] = 4;
    doubled.insert(doubled.end(), doubled.begin() + 18, doubled.begin() + 18 + 56);
    test::WriteBytes(Path(), doubled);
    ASSERT_TRUE(DeleteSavedGameEntry(Path(), "00000001", output_).ok);
    EXPECT_EQ(ReadSavedGameList(Path()).entries,
              (std::vector<SavedGameEntry>{{"00000002", "two"}, {"00000003", "three"}}));
}

TEST_F(SavedGameListTest, DeletingTheOnlyEntryLeavesAnEmptyList) {
    Add("00000001", "one");
    const auto result = DeleteSavedGameEntry(Path(), "00000001", output_);
    EXPECT_TRUE(result.list_now_empty);
    const auto bytes = test::FileBytes(Path());
    ASSERT_EQ(bytes.size(), 74u);
    EXPECT_EQ(bytes[16], 0);
    for (std::size_t i = 18; i < 74; ++i) EXPECT_EQ(bytes[i], 0);
    const auto list = ReadSavedGameList(Path());
    EXPECT_EQ(list.status, ListStatus::Ok);
    EXPECT_TRUE(list.entries.empty());
}

TEST_F(SavedGameListTest, DamagedListsAreRefused) {
    test::WriteBytes(Path(), {'S', 'a', 'v', 'e', 'G', 'M'});
    EXPECT_EQ(ReadSavedGameList(Path()).status, ListStatus::Corrupted);
    EXPECT_FALSE(AddSavedGameEntry(Path(), "00000001", "x", output_).ok);
    EXPECT_EQ(test::FileBytes(Path()).size(), 6u);  // not overwritten
    EXPECT_FALSE(DeleteSavedGameEntry(Path(), "00000001", output_).ok);

    // A negative count: no cut makes one.
    std::filesystem::remove(Path());
    Add("00000001", "one");
    auto bytes = test::FileBytes(Path());
    bytes[17] = 0x80;
    test::WriteBytes(Path(), bytes);
    EXPECT_EQ(ReadSavedGameList(Path()).status, ListStatus::Corrupted);
    EXPECT_FALSE(AddSavedGameEntry(Path(), "00000002", "x", output_).ok);
    EXPECT_FALSE(DeleteSavedGameEntry(Path(), "00000001", output_).ok);
    EXPECT_EQ(test::FileBytes(Path()), bytes);
}

// A list that is there but cannot be read is neither missing (a save would write a fresh list
// over it) nor something to change.
TEST_F(SavedGameListTest, UnreadableListIsRefusedWithItsMessages) {
    std::filesystem::create_directory(Path());
    EXPECT_EQ(ReadSavedGameList(Path()).status, ListStatus::Corrupted);
    const auto added = AddSavedGameEntry(Path(), "00000001", "x", output_);
    EXPECT_FALSE(added.ok);
    EXPECT_EQ(added.message, kCannotCreateGameFile);
    EXPECT_EQ(added.caption, kSaveGameErrorCaption);
    const auto removed = DeleteSavedGameEntry(Path(), "00000001", output_);
    EXPECT_FALSE(removed.ok);
    EXPECT_EQ(removed.message, kCannotAlterList);
    EXPECT_TRUE(std::filesystem::is_directory(Path()));
    EXPECT_TRUE(prompt_.asked().empty());
}

// A list cut short (a full disk, a copy stopped half-way; a count beyond the entries present
// is the same thing) used to stop every command with "Please Reinstall Game". It is read with
// the entries it holds whole, never padded out to its count, and the next change writes it
// back with those and the new entry.
TEST_F(SavedGameListTest, AListCutShortKeepsItsWholeEntries) {
    Add("00000001", "one");
    Add("00000002", "two");
    Add("00000003", "three");
    const auto whole = test::FileBytes(Path());
    ASSERT_EQ(whole.size(), 18u + 3 * 56);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::size_t kept;
    };
    auto first = [&whole](std::size_t n) {
        return std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n));
    };
    auto counted = [&whole](int count) {
        auto bytes = whole;
        bytes[16] = static_cast<uint8_t>(count);
        return bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 0},
        {"inside the tag", first(7), 0},
        {"inside the count", first(17), 0},
        {"inside the first entry", first(18 + 30), 0},
        {"inside the third entry", first(18 + 2 * 56 + 8), 2},
        {"a count of five over three entries", counted(5), 3},
    };
    for (const Case& c : cases) {
        test::WriteBytes(Path(), c.bytes);
        const auto list = ReadSavedGameList(Path());
        EXPECT_EQ(list.status, ListStatus::Ok) << c.what;
        EXPECT_TRUE(list.cut_short) << c.what;
        ASSERT_EQ(list.entries.size(), c.kept) << c.what;
        EXPECT_EQ(list.count, static_cast<int32_t>(c.kept)) << c.what;
        for (std::size_t i = 0; i < c.kept; ++i)
            EXPECT_EQ(list.entries[i].key, FormatGameKey(static_cast<int32_t>(i + 1)));

        ASSERT_TRUE(AddSavedGameEntry(Path(), "00000009", "new", output_).ok) << c.what;
        const auto mended = ReadSavedGameList(Path());
        EXPECT_FALSE(mended.cut_short) << c.what;
        ASSERT_EQ(mended.entries.size(), c.kept + 1) << c.what;
        EXPECT_EQ(mended.entries.back(), (SavedGameEntry{"00000009", "new"})) << c.what;
        EXPECT_EQ(test::FileBytes(Path()).size(), 18 + 56 * (c.kept + 1)) << c.what;

        // A delete from a cut list works on its whole entries too.
        test::WriteBytes(Path(), c.bytes);
        if (c.kept > 0) {
            ASSERT_TRUE(DeleteSavedGameEntry(Path(), "00000001", output_).ok) << c.what;
            EXPECT_EQ(ReadSavedGameList(Path()).entries.size(), c.kept - 1) << c.what;
        }
    }
    test::WriteBytes(Path(), whole);
    EXPECT_FALSE(ReadSavedGameList(Path()).cut_short);
}

// The description's slot is 48 bytes: a longer one is cut before the character the cut would
// split, never inside it.
TEST_F(SavedGameListTest, DescriptionIsCutOnACharacterBoundary) {
    struct Case {
        std::string description;
        std::string kept;
    };
    const std::string a47(47, 'a');
    const std::vector<Case> cases = {
        {a47 + "\u00e9", a47},                      // two bytes, the second past the slot
        {a47 + "b\u00e9", a47 + "b"},               // exactly fills the slot
        {a47.substr(1) + "\u20ac", a47.substr(1)},  // three bytes straddling the end
        {"Tarnwick \u00e9t\u00e9", "Tarnwick \u00e9t\u00e9"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(Path());
        Add("00000001", c.description);
        EXPECT_EQ(ReadSavedGameList(Path()).entries.at(0).description, c.kept) << c.description;
    }
}

TEST(SavedGameKeys, OnlyEightDigitsAreKeys) {
    EXPECT_TRUE(IsGameKey("00000042"));
    for (const char* bad : {"0000042", "000000042", "../../x1", "0000004a", "", "0000 042"})
        EXPECT_FALSE(IsGameKey(bad)) << bad;
    EXPECT_EQ(FormatGameKey(42), "00000042");
    EXPECT_EQ(FormatGameKey(10000000), "10000000");
    EXPECT_EQ(GameKeyNumber("00000042"), 42);
    EXPECT_EQ(HighestGameKey({{"00000007", ""}, {"../evil", ""}, {"00000003", ""}}), 7);
}

TEST(SavedGameKeys, DefaultDescription) {
    // Tue Sep 14 2004, noon UTC; the clock shows local time, so ask it for the text.
    const FixedClock clock(1095163200);
    const std::string now = clock.CtimeText();
    EXPECT_EQ(DefaultSaveDescription("Tarnwick", clock), "Tarnwick on " + now.substr(0, 10) + ", 2004");
}

}  // namespace
}  // namespace elm
