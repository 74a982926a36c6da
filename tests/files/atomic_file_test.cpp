#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include <set>

#include "files/patterned_league.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

TEST(AtomicFileTemporaries, OnlyOurOwnPatternIsOurs) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {".00000001.fga.Ab3xYz", true},
        {".00000042.frc.000000", true},
        {".10000000.flo.zzzzzz", true},
        {".zebrun.fff.Q1w2E3", true},
        {".zebrun.fgr.abcdef", true},
        {"..00000001.cmt.Ab3xYz", true},  // a saved game's commit record being written
        {"..00000001.fga.Ab3xYz", false},
        {".00000001.cmt", false},          // the commit record itself
        {"00000001.fga", false},           // a saved game itself
        {".00000001.fga", false},          // no temporary suffix
        {".00000001.fga.Ab3xY", false},    // five characters
        {".00000001.fga.Ab3xYz1", false},  // seven
        {".00000001.fga.Ab-xYz", false},   // not a mkstemp character
        {".0000001.fga.Ab3xYz", false},    // seven digits
        {".0000000a.fga.Ab3xYz", false},
        {".00000001.FGA.Ab3xYz", false},
        {".00000001.fg.Ab3xYz", false},
        {".zebrun.fff", false},
        {".zebrunx.fff.Ab3xYz", false},
        {".notes.txt.Ab3xYz", false},
        {".00000001.fga.Ab3xYz/", false},
        {"", false},
        {".", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOurTemporaryName(c.name), c.ours) << c.name;
}

// What a save killed half-way leaves behind goes at the next start; everything else in the
// folder stays, and so does the temporary file of a save still being written.
TEST(AtomicFileTemporaries, StaleOnesAreRemovedAndNothingElse) {
    test::TempFolder folder;
    const fs::path dir = folder.path();
    for (const char* name : {".00000001.fga.Ab3xYz", ".00000001.frc.Qq1Ww2", ".zebrun.fff.abc123"})
        test::WriteBytes(dir / name, {1, 2, 3});
    const std::set<std::string> kept = {"00000001.fga", ".00000001.fga", "notes.txt", ".0000001.fga.Ab3xYz"};
    for (const auto& name : kept) test::WriteBytes(dir / name, {4});
    fs::create_directory(dir / ".00000002.fga.Dir123");  // not a file of ours
    fs::create_symlink(dir / "notes.txt", dir / ".00000003.fga.Link12");

    AtomicFile in_progress(dir / "00000005.fga");
    ASSERT_TRUE(in_progress.is_open());
    std::set<std::string> expected = kept;
    expected.insert(".00000002.fga.Dir123");
    expected.insert(".00000003.fga.Link12");
    for (const auto& name : Names(dir))
        if (name.rfind(".00000005.fga.", 0) == 0) expected.insert(name);
    ASSERT_EQ(expected.size(), kept.size() + 3);

    EXPECT_EQ(RemoveStaleTemporaries(dir), 3);
    EXPECT_EQ(Names(dir), expected);
    EXPECT_TRUE(in_progress.Commit(true));
    EXPECT_TRUE(fs::exists(dir / "00000005.fga"));
    EXPECT_EQ(RemoveStaleTemporaries(dir / "absent"), 0);
}

// Files committed together replace their targets all or none: one that was not written
// keeps every old target and leaves no temporary file.
TEST(AtomicFileTogether, ReplacesEveryTargetOrNone) {
    for (const bool second_written : {true, false}) {
        test::TempFolder folder;
        const fs::path a = folder.path() / "a", b = folder.path() / "b";
        test::WriteBytes(a, {1});
        test::WriteBytes(b, {2});
        AtomicFile new_a(a), new_b(b);
        ASSERT_TRUE(new_a.is_open() && new_b.is_open());
        std::fputc(3, new_a.file());
        std::fputc(4, new_b.file());
        const auto committed = AtomicFile::CommitTogether({{new_a, true}, {new_b, second_written}});
        EXPECT_EQ(committed.done, second_written);
        EXPECT_TRUE(committed.unfinished.empty());
        const auto expected_a = second_written ? std::vector<uint8_t>{3} : std::vector<uint8_t>{1};
        const auto expected_b = second_written ? std::vector<uint8_t>{4} : std::vector<uint8_t>{2};
        EXPECT_EQ(test::FileBytes(a), expected_a) << second_written;
        EXPECT_EQ(test::FileBytes(b), expected_b) << second_written;
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"a", "b"})) << second_written;
    }
}

}  // namespace
}  // namespace elm
