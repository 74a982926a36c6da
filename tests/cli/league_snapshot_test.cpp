// The scratch copy of the league a `sim` run keeps to take back a step that fails: it never leaves a
// file in the universe folder, however the run ends.

#include "cli/league_snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "files/atomic_file.h"
#include "files/patterned_league.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

TEST(LeagueSnapshot, PutsTheLeagueBackWithNoFileInTheFolder) {
    test::TempFolder folder;
    const League league = test::PatternedLeague();
    cli::LeagueSnapshot snapshot(folder.path());
    ASSERT_TRUE(snapshot.error().empty()) << snapshot.error();
    ASSERT_TRUE(snapshot.Take(league)) << snapshot.error();
    EXPECT_TRUE(fs::is_empty(folder.path()));
    League changed = league;
    changed.header[CLeagueHeader::Year] += 1;
    changed.players.pop_back();
    ASSERT_TRUE(snapshot.RestoreInto(changed)) << snapshot.error();
    EXPECT_EQ(changed.header[CLeagueHeader::Year], league.header[CLeagueHeader::Year]);
    EXPECT_EQ(changed.players.size(), league.players.size());
}

// Where the file system makes no file without a name, a run killed before it unlinked its scratch
// file leaves it under a name the next start removes.
TEST(LeagueSnapshot, ANamedScratchFileLeftBehindGoesAtTheNextStart) {
    test::TempFolder folder;
    std::string name = cli::LeagueSnapshot::kNamedScratchFile;
    ASSERT_EQ(name.substr(name.size() - 6), "XXXXXX");
    name.replace(name.size() - 6, 6, "Ab3xYz");
    test::WriteBytes(folder.path() / name, {1, 2, 3});
    EXPECT_EQ(RemoveStaleTemporaries(folder.path()), 1);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace elm
