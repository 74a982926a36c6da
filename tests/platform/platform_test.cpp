/*
 * Tests the platform layer: LcgRandom's range, its replay after reseeding, its known first values
 * and its Discard jump; ScriptedRandom's queue and fallback; ScriptedPrompt's recording of
 * requests; FixedClock's ctime text; and how the universe and install folders are resolved.
 * FoldersTest saves the environment variables in SetUp and puts them back in TearDown, so each
 * folder test can set or unset them freely.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm {
namespace {

TEST(LcgRandom, StaysInRangeAndReplaysAfterReseed) {
    LcgRandom rng(12345);
    std::set<int> seen;
    std::vector<int> first;
    // The bounds are asserted on every one of 100000 draws, and the first 50 are kept for the
    // replay check.
    for (int i = 0; i < 100000; ++i) {
        const int v = rng.Rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RandomSource::kRandMax);
        seen.insert(v);
        if (i < 50) first.push_back(v);
    }
    EXPECT_GT(seen.size(), 30000u);  // covers the range, not a short cycle
    // Reseeding with the same seed must reproduce the first 50 values exactly.
    rng.Seed(12345);
    for (int v : first) EXPECT_EQ(rng.Rand(), v);
}

TEST(LcgRandom, FirstValuesOfSeedOneAreTheClassicSequence) {
    // The portable rand() recurrence from seed 1.
    LcgRandom rng(1);
    EXPECT_EQ(rng.Rand(), 16838);
    EXPECT_EQ(rng.Rand(), 5758);
    EXPECT_EQ(rng.Rand(), 10113);
}

TEST(LcgRandom, DiscardLandsWhereThatManyDrawsWould) {
    // Counts across the bits of the jump: none, one, powers of two and either side, one past
    // the period of the low bits, and the full 32-bit period (which comes back to the start).
    for (const uint64_t n : {0ull, 1ull, 2ull, 3ull, 7ull, 8ull, 9ull, 1000ull, 10412ull, 65537ull}) {
        LcgRandom stepped(99), jumped(99);
        for (uint64_t k = 0; k < n; ++k) stepped.Rand();
        jumped.Discard(n);
        // The internal state is compared as well as the next value, so a jump that matched the
        // output but not the state would still fail.
        EXPECT_EQ(jumped.state(), stepped.state()) << n << " draws";
        EXPECT_EQ(jumped.Rand(), stepped.Rand()) << n << " draws";
    }
    LcgRandom full(99);
    full.Discard(uint64_t{1} << 32);
    EXPECT_EQ(full.state(), 99u);
}

TEST(ScriptedRandom, DiscardTakesQueuedValues) {
    // Discard takes queued values and counts them as calls: three discarded plus one Rand makes
    // four calls.
    ScriptedRandom rng{1, 2, 3, 4};
    rng.Discard(3);
    EXPECT_EQ(rng.Rand(), 4);
    EXPECT_EQ(rng.calls(), 4);
}

TEST(ScriptedRandom, ServesQueueThenFallback) {
    ScriptedRandom rng{5, 6};
    // Once the queue is empty, every further draw returns the fallback.
    rng.SetFallback(9);
    EXPECT_EQ(rng.Rand(), 5);
    EXPECT_EQ(rng.Rand(), 6);
    EXPECT_EQ(rng.Rand(), 9);
    EXPECT_EQ(rng.calls(), 3);
}

TEST(ScriptedPrompt, RecordsRequestsAndAnswersFromQueue) {
    ScriptedPrompt prompt;
    // The single queued No answers only the first question; the Message is recorded too, which
    // makes three requests.
    prompt.Queue(PromptAnswer::No);
    EXPECT_FALSE(prompt.YesNo("Proceed?", "Confirm Decision"));
    EXPECT_TRUE(prompt.YesNo("Again?", "Confirm Decision"));  // default for a question
    prompt.Message("Hello", "Caption");
    ASSERT_EQ(prompt.asked().size(), 3u);
    EXPECT_EQ(prompt.asked()[0].caption, "Confirm Decision");
    EXPECT_EQ(prompt.asked()[2].text, "Hello");
}

TEST(Clock, CtimeTextHasTheCRuntimeShape) {
    // Setting TZ to UTC and calling tzset makes time 0 format as 1970 midnight on any host.
    setenv("TZ", "UTC", 1);
    tzset();
    FixedClock clock(0);
    EXPECT_EQ(clock.CtimeText(), "Thu Jan  1 00:00:00 1970");
}

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at the same time apart.
        root_ = std::filesystem::temp_directory_path() / ("elm-folders-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        saved_home_ = Get("ELMSWORTH_HOME");
        saved_xdg_ = Get("XDG_DATA_HOME");
    }
    void TearDown() override {
        Restore("ELMSWORTH_HOME", saved_home_);
        Restore("XDG_DATA_HOME", saved_xdg_);
        std::filesystem::remove_all(root_);
    }
    // Get returns the one-byte marker when a variable is unset; Restore then unsets it rather than
    // setting it to an empty value.
    static std::string Get(const char* n) {
        const char* v = std::getenv(n);
        return v ? v : "\x01";
    }
    static void Restore(const char* n, const std::string& v) {
        if (v == "\x01")
            unsetenv(n);
        else
            setenv(n, v.c_str(), 1);
    }
    std::filesystem::path root_;
    std::string saved_home_, saved_xdg_;
};

TEST_F(FoldersTest, UniverseFolderFollowsOverrideThenEnvironment) {
    setenv("ELMSWORTH_HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
    // An override argument wins and gets "universe" appended; without one ELMSWORTH_HOME is used,
    // then XDG_DATA_HOME with "elmsworth" added.
    EXPECT_EQ(UniverseFolder((root_ / "cli").string()), root_ / "cli" / "universe");
    EXPECT_EQ(UniverseFolder(), root_ / "home" / "universe");
    unsetenv("ELMSWORTH_HOME");
    EXPECT_EQ(UniverseFolder(), root_ / "xdg" / "elmsworth" / "universe");
}

TEST_F(FoldersTest, InstallFolderFollowsOverrideThenEnvironment) {
    // The test program runs with ELMSWORTH_DATA set; an override (the CLI's --data) wins over it
    // without touching the environment.
    const std::string before = Get("ELMSWORTH_DATA");
    EXPECT_EQ(InstallFolder((root_ / "data").string()), root_ / "data");
    EXPECT_EQ(ResolveRunFolders((root_ / "cli").string(), (root_ / "data").string()).install, root_ / "data");
    EXPECT_EQ(Get("ELMSWORTH_DATA"), before);
    // The environment value is checked only when ELMSWORTH_DATA was set for this run.
    if (before != "\x01") {
        EXPECT_EQ(InstallFolder(), std::filesystem::path(before));
    }
}

TEST_F(FoldersTest, ResolveCreatesTheUniverseFolderOrFailsFatally) {
    const auto folders = ResolveRunFolders((root_ / "fresh").string());
    EXPECT_TRUE(std::filesystem::is_directory(folders.universe));

    // A plain file where the folder should be: the game's creation error.
    std::ofstream(root_ / "blocked") << "x";
    try {
        ResolveRunFolders((root_ / "blocked").string());
        FAIL() << "expected a fatal error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.caption(), "Data File Creation Error");
        EXPECT_EQ(e.message(), "Unable to create data files. Please restart system and/or reinstall game.");
    }
}

}  // namespace
}  // namespace elm
