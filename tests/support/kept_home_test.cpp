// Kept homes: each test gets a copy of its own, made once, and a failed step is never kept.

#include "support/kept_home.h"

#include <gtest/gtest.h>

#include "files/patterned_league.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

TEST(KeptHome, EachCopyIsItsOwnAndTheStepsRunOnce) {
    // A static counter survives both CopyKeptHome calls; the lambda runs only when the steps are
    // actually played, not when a kept copy is taken.
    static int made = 0;
    const std::vector<test::KeptStep> steps{
        {"write a note for the kept-home copies", [](const fs::path& home) {
             ++made;
             fs::create_directories(home / "universe");
             test::WriteBytes(home / "universe" / "note", {1, 2, 3});
             return true;
         }}};
    test::TempFolder folder;
    const test::KeptHome first = test::CopyKeptHome(steps, folder.path() / "first");
    ASSERT_TRUE(first.error.empty()) << first.error;
    ASSERT_EQ(first.runs.size(), 1u);
    EXPECT_EQ(first.runs[0].code, 0);
    EXPECT_EQ(test::FileBytes(folder.path() / "first" / "universe" / "note"),
              (std::vector<uint8_t>{1, 2, 3}));

    // A test that writes to its copy changes neither the kept home nor the next copy.
    test::WriteBytes(folder.path() / "first" / "universe" / "note", {9});
    fs::create_directories(folder.path() / "second");
    // A file left in the second home before the call shows whether CopyKeptHome removes the old
    // home before copying.
    test::WriteBytes(folder.path() / "second" / "stale", {7});
    const test::KeptHome second = test::CopyKeptHome(steps, folder.path() / "second");
    ASSERT_TRUE(second.error.empty()) << second.error;
    EXPECT_EQ(test::FileBytes(folder.path() / "second" / "universe" / "note"),
              (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(folder.path() / "second" / "stale")) << "the home is made afresh";
    // At most once, not exactly once: another process of the same build may already have played
    // these steps, so this process may see made stay 0.
    EXPECT_LE(made, 1) << "the second copy played the steps again";
}

TEST(KeptHome, AFailedStepIsReportedAndPlayedAgainNextTime) {
    // Counts how many times the failing change is tried across the two calls.
    static int tries = 0;
    const std::vector<test::KeptStep> steps{{"a change that cannot be made", [](const fs::path&) {
                                                 ++tries;
                                                 return false;
                                             }}};
    test::TempFolder folder;
    for (const char* home : {"first", "second"}) {
        const test::KeptHome kept = test::CopyKeptHome(steps, folder.path() / home);
        ASSERT_EQ(kept.runs.size(), 1u) << home;
        // A failed change counts as a run that exited 1, with an error text that quotes the
        // change's name.
        EXPECT_EQ(kept.runs[0].code, 1) << home;
        EXPECT_NE(kept.runs[0].err.find("a change that cannot be made"), std::string::npos)
            << kept.runs[0].err;
    }
    // A failed step writes no "played" marker, so the second call plays the steps again instead of
    // copying, which gives two tries.
    EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace elm
