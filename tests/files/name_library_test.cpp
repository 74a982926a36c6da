/*
 * Tests the name libraries, which map ids to strings. WriteNameLibrary writes a library that
 * NameLibrary::Load reads back, and a missing or damaged file raises a FatalError that names the
 * file. ReadNameCounts takes each name group's size from strings at fixed ids. NameLibraries loads
 * each library on first use and shares it with its copies, and the Random*NameId draws pick a
 * group and then an id inside it. Each test gets a fresh temporary folder, and its draws come from
 * values pushed into ScriptedRandom before each call.
 */
#include "files/name_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/name_libraries.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

class NameLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/elm_names_XXXXXX";
        // mkdtemp fills in the XXXXXX of tmpl in place, so after the call tmpl holds the new
        // folder's name.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    // Removes the folder and every library the test wrote into it.
    void TearDown() override { fs::remove_all(dir_); }

    // RandInt(lo, hi) = lo + r * (hi - lo + 1) / 32767: the generator value that gives `v`.
    static int R(int lo, int hi, int v) { return ((v - lo) * 32767 + (hi - lo)) / (hi - lo + 1); }

    fs::path dir_;
    ScriptedRandom rng_;
    ScriptedPrompt prompt_;
    // rng_ and prompt_ are declared before engine_ and output_, which hold references to them, so
    // they are built first.
    Draws engine_{rng_};
    CheckedOutput output_{prompt_};
};

TEST_F(NameLibraryTest, StringsRoundTripAndReadThroughAnEightyCharacterBuffer) {
    const std::string long_name(100, 'x');
    const std::map<int, std::string> strings{{1, "Aaron"}, {999, "412"}, {1001, "Bubba"}, {4000, long_name}};
    const fs::path p = dir_ / kFirstNamesLibrary;
    ASSERT_TRUE(WriteNameLibrary(output_, p, strings));
    const auto lib = NameLibrary::Load(p);
    EXPECT_EQ(lib.String(1), "Aaron");
    EXPECT_EQ(lib.String(1001), "Bubba");
    // Read through the default 80-byte buffer, the 100-character name keeps 79 characters plus the
    // terminator. A 200-byte buffer returns the whole name.
    EXPECT_EQ(lib.String(4000), std::string(79, 'x'));
    EXPECT_EQ(lib.String(4000, 200), long_name);
    EXPECT_EQ(lib.String(2), "") << "an id the table lacks reads empty";
    // LoadLibraryString opens the file for a single lookup, without a NameLibrary kept by the
    // caller.
    EXPECT_EQ(LoadLibraryString(p, 999), "412");
}

TEST_F(NameLibraryTest, MissingOrDamagedLibraryIsFatal) {
    const fs::path bad = dir_ / "INames.str";
    // The damaged file holds only a 16-byte tag and one more byte.
    std::ofstream(bad, std::ios::binary) << "NamLibDataFile11\x05";
    // SNames.str is never written, so the loop tries one missing library and one damaged one and
    // expects the same error from both.
    for (const fs::path& p : {dir_ / "SNames.str", bad}) {
        try {
            NameLibrary::Load(p);
            ADD_FAILURE() << p << " loaded";
        } catch (const FatalError& e) {
            EXPECT_EQ(e.message(), "Check to ensure there is adequate hard disk space available.");
            EXPECT_EQ(e.caption(), "Unable to Load Library");
            // The player is shown which library to put back.
            EXPECT_EQ(e.file(), p.string());
            EXPECT_EQ(e.shown(),
                      "Check to ensure there is adequate hard disk space available. (" + p.string() + ")");
        }
    }
}

TEST_F(NameLibraryTest, CountsComeFromTheirStringIds) {
    // First-name counts are read from ids 999, 1999, 2999 and 3999, and last-name counts from 999
    // and 9999.
    ASSERT_TRUE(WriteNameLibrary(output_, dir_ / kFirstNamesLibrary,
                                 {{999, "412"}, {1999, "50"}, {2999, "25"}, {3999, "x"}}));
    ASSERT_TRUE(WriteNameLibrary(output_, dir_ / kLastNamesLibrary, {{999, "998"}, {9999, " 3306"}}));
    const auto counts = ReadNameCounts(dir_);
    EXPECT_EQ(counts.first[0], 412);
    EXPECT_EQ(counts.first[1], 50);
    EXPECT_EQ(counts.first[2], 25);
    EXPECT_EQ(counts.first[3], 0) << "a text that is no number counts 0";
    EXPECT_EQ(counts.last[0], 998);
    // The leading space in " 3306" still reads as 3306.
    EXPECT_EQ(counts.last[1], 3306);
}

TEST_F(NameLibraryTest, SharedLibrariesLookUpStatesByNumberAndKeepWhatTheyLoaded) {
    ASSERT_TRUE(WriteNameLibrary(
        output_, dir_ / kStateNamesLibrary,
        {{1, "Ashland"}, {2, "Brook"}, {51, "Capital"}, {52, "AS"}, {53, "BR"}, {102, "CP"}}));
    const NameLibraries libraries(dir_);
    EXPECT_EQ(libraries.StateName(1), "Ashland");
    EXPECT_EQ(libraries.StateShortName(1), "AS") << "a state's short form is 51 ids later";
    EXPECT_EQ(libraries.StateShortName(2), "BR");
    EXPECT_EQ(libraries.StateShortName(51), "CP");
    EXPECT_EQ(libraries.StateName(3), "") << "an id the table lacks reads empty";
    EXPECT_EQ(libraries.Reader(NameLibraryKind::StateNames, 3)(1), "As") << "read through a 3-byte buffer";

    // A library is loaded once: a copy shares it, and it outlives its file.
    const NameLibraries copy = libraries;
    fs::remove(dir_ / kStateNamesLibrary);
    // Library returns the same pointer for the copy, so the copy did not load a second instance.
    EXPECT_EQ(copy.Library(NameLibraryKind::StateNames), libraries.Library(NameLibraryKind::StateNames));
    EXPECT_EQ(copy.StateName(2), "Brook");
    // A fresh set reads the folder again.
    EXPECT_EQ(NameLibraries(dir_).TryLibrary(NameLibraryKind::StateNames), nullptr);
}

TEST_F(NameLibraryTest, SharedLibrariesReportAMissingFileAtEachUseUntilItLoads) {
    // Building the set with no last-names file does not throw; the error comes at the first
    // lookup.
    const NameLibraries libraries(dir_);
    // Both attempts throw, so the first failure is not cached as an empty library.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            libraries.LastName(5);
            ADD_FAILURE() << "a missing library loaded";
        } catch (const FatalError& e) {
            EXPECT_EQ(e.message(), "Check to ensure there is adequate hard disk space available.");
            EXPECT_EQ(e.caption(), "Unable to Load Library");
        }
    }
    // TryLibrary reports the missing file as nullptr instead of throwing.
    EXPECT_EQ(libraries.TryLibrary(NameLibraryKind::LastNames), nullptr);
    ASSERT_TRUE(WriteNameLibrary(output_, dir_ / kLastNamesLibrary, {{5, "Ortega"}}));
    EXPECT_EQ(libraries.LastName(5), "Ortega") << "a failed load is not remembered";
}

TEST_F(NameLibraryTest, LastNameDrawsPickTheirGroup) {
    NameCounts counts;
    counts.last[0] = 900;
    counts.last[1] = 0;
    // R(0, 999, 594) = (594*32767 + 999) / 1000 = 19464, and RandInt maps 19464 back to 19464000 /
    // 32767 = 594.
    rng_.Push({R(0, 999, 594), 0});  // second group with L2 = 0 is clamped to 1001
    EXPECT_EQ(RandomLastNameId(engine_, counts), 1001);
    counts.last[1] = 3000;
    // Once the second group has 3000 names, 593 still falls in the first group, and the top
    // generator value gives that group's last id, 900.
    rng_.Push({R(0, 999, 593), 32767});  // 593 keeps to the first group
    EXPECT_EQ(RandomLastNameId(engine_, counts), 900);
}

TEST_F(NameLibraryTest, FirstNameDrawsFollowKindAndYear) {
    NameCounts counts;
    counts.first[0] = 400;
    counts.first[1] = 50;
    counts.first[2] = 25;
    counts.first[3] = 300;
    struct Case {
        int kind, year, b;
        int lo, hi;  // the group the draw must land in
    };
    // The groups are 1..400, 1001..1050, 2001..2025 and 3001..3300. b is the RandInt(0, 1999)
    // result, and 16000 then picks an id inside the group chosen by kind, year and b.
    const Case cases[] = {
        {10, 2006, 0, 1, 400},      // a kicker before 2007 never gets a women's name
        {10, 2007, 4, 3001, 3300},  // from 2007 on, 5 in 2,000 do
        {10, 2007, 5, 1, 400},       {17, 2000, 39, 3001, 3300},  // syndicate coordinator: 40 in 2,000
        {17, 2000, 40, 1, 400},      {1, 2000, 1996, 1, 400},     {1, 2000, 1997, 2001, 2025},
        {1, 2000, 1998, 2001, 2025}, {1, 2000, 1999, 1001, 1050},
    };
    for (const auto& c : cases) {
        rng_.Push({R(0, 1999, c.b), 16000});
        const int id = RandomFirstNameId(engine_, counts, c.kind, c.year);
        EXPECT_TRUE(id >= c.lo && id <= c.hi)
            << "kind " << c.kind << " year " << c.year << " b " << c.b << " gave " << id;
    }
    // Group 0 draws a partner from 3001..3300 with one generator value. Group 1 takes two values,
    // b = 100 and then the id, and gives a man's name among 1..400.
    rng_.Push(16000);
    const int partner = RandomNameIdInGroup(engine_, counts, 0);
    EXPECT_TRUE(partner >= 3001 && partner <= 3300) << partner;
    rng_.Push({R(0, 1999, 100), 16000});
    const int man = RandomNameIdInGroup(engine_, counts, 1);
    EXPECT_TRUE(man >= 1 && man <= 400) << man;
}

}  // namespace
}  // namespace elm
