// elmsworth-cli new, end to end: build a league from the shipped data, inspect it, save it
// again and delete it.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "files/name_library.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"
#include "support/cli_fixture.h"
#include "support/cli_settings.h"
#include "support/settings_held_elsewhere.h"
#include "support/shipped_files.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

class CliNewTest : public test::CliTest {
protected:
    static std::string Cell(const std::vector<std::vector<std::string>>& rows, std::size_t row,
                            const std::string& column) {
        for (std::size_t c = 0; c < rows[0].size(); ++c)
            if (rows[0][c] == column) return rows[row][c];
        return "?";
    }
};

constexpr const char* kNew = "--seed 77 new --first Avery --last Quill --elite 3 --set playoff=1";

TEST_F(CliNewTest, NewShowResaveAndDelete) {
    const CliRun made = Cli("a", kNew);
    ASSERT_EQ(made.code, 0) << Err();
    EXPECT_EQ(made.out, "00000001\n");
    const std::string key = "00000001";

    const auto header = test::TabRows(Cli("a", "show " + key + " header").out);
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(Cell(header, 1, "Year"), "2004");
    EXPECT_EQ(Cell(header, 1, "Stage"), "0");
    EXPECT_EQ(Cell(header, 1, "Week"), "1");
    EXPECT_EQ(Cell(header, 1, "PriceLevel"), "20");
    EXPECT_EQ(Cell(header, 1, "NumSchools"), "125");
    EXPECT_EQ(Cell(header, 1, "HomeState"), "4");
    EXPECT_EQ(Cell(header, 1, "PlayerIdCounter"), "10413");
    EXPECT_EQ(Cell(header, 1, "MailCount"), "1");

    const auto schools = test::TabRows(Cli("a", "show " + key + " schools").out);
    ASSERT_EQ(schools.size(), 126u);
    const std::array<int, 8> rivals = {7, 6, 5, 8, 3, 2, 1, 4};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Cell(schools, static_cast<std::size_t>(118 + k), "Conference"), "16");
        EXPECT_EQ(Cell(schools, static_cast<std::size_t>(118 + k), "Rival"),
                  std::to_string(117 + rivals[static_cast<std::size_t>(k)]));
    }
    const auto mail = test::TabRows(Cli("a", "show " + key + " mail").out);
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(Cell(mail, 1, "Type"), "36");

    for (const char* view : {"power", "standings"}) {
        const CliRun shown = Cli("a", "show " + key + " " + view);
        ASSERT_EQ(shown.code, 0) << view << Err();
        EXPECT_EQ(test::TabRows(shown.out).size(), 126u) << view;
    }
    const auto recruits = test::TabRows(Cli("a", "show " + key + " recruits").out);
    EXPECT_EQ(recruits.size(), 4449u);
    // Each row is numbered and has a cell under every heading.
    std::size_t misfits = 0;
    for (std::size_t r = 1; r < recruits.size(); ++r)
        if (recruits[r].size() != recruits[0].size() || recruits[r][0] != std::to_string(r - 1)) ++misfits;
    EXPECT_EQ(misfits, 0u) << recruits[0].size() << " headings";
    const auto staff = test::TabRows(Cli("a", "show " + key + " staff 124").out);
    ASSERT_EQ(staff.size(), 13u);
    for (std::size_t r = 1; r < staff.size(); ++r) EXPECT_NE(staff[r][1], "-1") << staff[r][0];

    const auto before = test::FileBytes(Game("a", key, ".fga"));
    ASSERT_EQ(Cli("a", "resave " + key).code, 0) << Err();
    EXPECT_EQ(test::FileBytes(Game("a", key, ".fga")), before);

    // The same seed and choices give the same files.
    ASSERT_EQ(Cli("b", kNew).code, 0) << Err();
    EXPECT_EQ(test::FileBytes(Game("b", key, ".fga")), before);
    EXPECT_EQ(test::FileBytes(Game("b", key, ".frc")), test::FileBytes(Game("a", key, ".frc")));

    // New Game and Save As each move the counter on, so the next new game takes key 3.
    EXPECT_EQ(Cli("a", "--seed 3 new --first Bo --last Vance --team 5").out, "00000003\n");

    EXPECT_EQ(Cli("a", "delete " + key).code, 0) << Err();
    EXPECT_FALSE(fs::exists(Game("a", key, ".fga")));
}

TEST_F(CliNewTest, SchoolsAndHomeStatesGoByName) {
    const fs::path install = fs::path(ELMSWORTH_BUILD_DIR) / "bin";
    const TeamNames teams = ReadTeamNames(UniverseSource{install / kTeamNamesFile, false});
    std::string team = teams.names[5];
    std::transform(team.begin(), team.end(), team.begin(), [](unsigned char c) { return std::toupper(c); });
    ASSERT_EQ(Cli("a", "--seed 1 new --first A --last B --team '" + team + "' --difficulty 4").code, 0)
        << Err();
    auto header = test::TabRows(Cli("a", "show 00000001 header").out);
    EXPECT_EQ(Cell(header, 1, "UserSchool"), "5");
    EXPECT_EQ(Cell(header, 1, "UserInEliteEight"), "0");
    EXPECT_EQ(Cell(header, 1, "Difficulty"), "4");

    const std::string state = LoadLibraryString(install / kStateNamesLibrary, 10);
    ASSERT_EQ(Cli("a", "--seed 1 new --first A --last B --elite '" + state + "'").code, 0) << Err();
    header = test::TabRows(Cli("a", "show 00000003 header").out);
    EXPECT_EQ(Cell(header, 1, "UserInEliteEight"), "1");
    EXPECT_EQ(Cell(header, 1, "HomeState"), "10");
}

// A new game whose settings the save could not write (the file not replaced, not read again, or
// held by another program past the wait) is made, listed and its key printed all the same; the
// command says why the settings stay unwritten and ends with exit code 1, as a sim or a played
// game whose settings stay unwritten does.
TEST_F(CliNewTest, ANewGameWhoseSettingsStayUnwrittenIsMadeAndFailsTheCommand) {
    const struct {
        const char* home;
        const char* fault;  // of the settings write, or null: another program holds the file
        SettingsStored refused;
    } cases[] = {{"not-replaced", "settings-file", SettingsStored::NotWritten},
                 {"not-read-again", "settings-read", SettingsStored::Unreadable},
                 {"held-elsewhere", nullptr, SettingsStored::InUse}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        const fs::path settings = Universe(c.home) / kSettingsFileName;
        fs::create_directories(Universe(c.home));
        std::optional<test::SettingsHeldElsewhere> other;
        std::optional<test::LockWait> short_wait;
        if (c.fault != nullptr) {
            setenv("ELMSWORTH_TEST_FAULT", c.fault, 1);
        } else {
            other.emplace(settings);
            short_wait.emplace("200");
        }
        const CliRun made = Cli(c.home, kNew);
        unsetenv("ELMSWORTH_TEST_FAULT");
        other.reset();
        short_wait.reset();
        EXPECT_EQ(made.code, 1) << Err();
        EXPECT_EQ(made.out, "00000001\n");
        EXPECT_TRUE(
            FindSavedGame(ReadSavedGameList(Universe(c.home) / kSavedGameListFileName).entries, "00000001"));
        EXPECT_TRUE(fs::exists(Game(c.home, "00000001", ".fga")));
        EXPECT_NE(
            Err().find(std::string(kSettingsNotWrittenCaption) + ": " +
                       SettingsNotStoredText(c.refused, settings) + " " + kCommandSettingsKeptText + "\n"),
            std::string::npos)
            << Err();
    }
    // Its help says so, for a script that would make a second game on exit code 1.
    const CliRun help = Cli("help", "new --help");
    EXPECT_EQ(help.code, 0);
    std::string said;  // as one line: the help is wrapped to the terminal's width
    for (const char ch : help.out) {
        if (!std::isspace(static_cast<unsigned char>(ch)))
            said += ch;
        else if (!said.empty() && said.back() != ' ')
            said += ' ';
    }
    EXPECT_NE(said.find("exit code 1, although the game is made and its key printed"), std::string::npos)
        << help.out;
}

TEST_F(CliNewTest, AMissingNewLeagueFileEndsTheCommandWithoutASave) {
    const fs::path install = folder_.path() / "install";
    fs::create_directories(install);
    test::CopyShippedFiles(install);
    fs::remove(install / "schools.fdt");
    const CliRun run = Cli("a", "--data " + install.string() + " new --first A --last B");
    EXPECT_EQ(run.code, 1);
    // The game's message, then the file the player has to put back.
    EXPECT_EQ(Err(), "Please Reinstall Game: A data file shipped with the game is missing (" +
                         (install / "schools.fdt").string() + ")\n");
    EXPECT_FALSE(fs::exists(Game("a", "00000001", ".fga")));
    EXPECT_FALSE(fs::exists(folder_.path() / "a" / "universe" / "zebrun.fff"));
}

// Each name library taken out of a copy of the install folder: whatever fails for it, the new
// game or a view that needs it, keeps the game's sentence and names the library's file.
TEST_F(CliNewTest, AMissingNameLibraryIsNamed) {
    ASSERT_EQ(Cli("whole", "--seed 1 new --first A --last B").code, 0) << Err();
    const auto players = test::TabRows(Cli("whole", "show 00000001 players 0").out);
    ASSERT_GE(players.size(), 2u);
    const std::string id = Cell(players, 1, "Id");
    const std::vector<std::string> views = {"show 00000001 recruit 0", "show 00000001 player " + id,
                                            "report 00000001 mail", "report 00000001 roster 0 --view 3"};
    for (const char* library :
         {kFirstNamesLibrary, kLastNamesLibrary, kStateNamesLibrary, kInjuryNamesLibrary, kMajorNamesLibrary,
          kHighSchoolTownsLibrary, kHighSchoolNamesLibrary}) {
        const fs::path install = folder_.path() / (std::string("install-") + library);
        fs::create_directories(install);
        test::CopyShippedFiles(install);
        fs::remove(install / library);
        const std::string named = std::string(fatal::kLibraryCaption) + ": " + fatal::kLibraryMessage + " (" +
                                  (install / library).string() + ")\n";
        const std::string data = "--data " + install.string() + " ";
        std::vector<std::string> commands = {"--seed 1 new --first A --last B"};
        int failed = 0;
        for (std::size_t k = 0; k < commands.size(); ++k) {
            const CliRun run = Cli(library, data + commands[k]);
            if (k == 0 && run.code == 0) commands.insert(commands.end(), views.begin(), views.end());
            if (run.code == 0) continue;
            ++failed;
            EXPECT_EQ(run.code, 1) << library << ", " << commands[k];
            EXPECT_EQ(Err(), named) << library << ", " << commands[k];
        }
        EXPECT_GE(failed, 1) << library << ": nothing needed it";
    }
}

TEST_F(CliNewTest, BadChoicesAreUsageErrors) {
    EXPECT_EQ(Cli("a", "new --first A").code, 2);
    EXPECT_EQ(Cli("a", "new --first A --last B --team 5 --elite 2").code, 2);
    EXPECT_EQ(Cli("a", "new --first A --last B --team 500").code, 2);
    EXPECT_EQ(Cli("a", "new --first A --last B --set difficulty=9").code, 2);
    EXPECT_EQ(Cli("a", "new --first A --last B --set 3=1").code, 2);
    EXPECT_FALSE(fs::exists(Game("a", "00000001", ".fga")));
}

// Begin New Game takes seventeen bytes a name; the command line refuses a longer one instead
// of cutting it, says that an accented letter counts twice, and keeps seventeen whole.
TEST_F(CliNewTest, ANameLongerThanBeginNewGameTakesIsRefused) {
    const std::string sixty(60, 'F');
    // Sixteen letters, two of them accented: eighteen bytes.
    const std::string accented = "\xC3\x89milie-Fran\xC3\xA7oise";
    for (const std::string& arguments :
         {"new --first " + sixty + " --last Quinn", "new --first Pat --last " + std::string(18, 'Q'),
          "new --first " + accented + " --last Quinn"}) {
        const CliRun run = Cli("a", arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_NE(Err().find("takes at most 17 bytes; an accented letter takes two"), std::string::npos)
            << Err();
        EXPECT_FALSE(fs::exists(Game("a", "00000001", ".fga")));
    }
    const std::string seventeen(17, 'Q');
    ASSERT_EQ(Cli("a", "--seed 1 new --first " + seventeen + " --last " + seventeen).code, 0) << Err();
    const CliRun coach = Cli("a", "report 00000001 your-record");
    ASSERT_EQ(coach.code, 0) << Err();
    EXPECT_EQ(coach.out.rfind(seventeen + " " + seventeen + " Coaching Record", 0), 0u) << coach.out;
}

// A school number past the league's schools is told as the league's range, not as the usage.
TEST_F(CliNewTest, ASchoolPastTheLeagueNamesTheRange) {
    ASSERT_EQ(Cli("a", "--seed 1 new --first A --last B").code, 0) << Err();
    for (const char* arguments :
         {"show 00000001 players 125", "show 00000001 staff 125", "show 00000001 schedule 999",
          "show 00000001 players 99999999999999999999"}) {
        const CliRun run = Cli("a", arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_EQ(Err(), "elmsworth-cli: the league has schools 0 to 124\n") << arguments;
    }
    EXPECT_EQ(Cli("a", "show 00000001 players -1").code, 2);
    EXPECT_EQ(Err().rfind("elmsworth-cli: SCHOOL takes a number from 0 to 124, in plain digits\nusage: ", 0),
              0u)
        << Err();
    EXPECT_EQ(Cli("a", "show 00000001 players 124").code, 0) << Err();
}

TEST_F(CliNewTest, SeedTakesOnlyAPlainNumberThatFitsTheGenerator) {
    for (const char* bad : {"''", "-1", "12x", "4294967296", "99999999999999999999999"})
        EXPECT_EQ(Cli("a", std::string("--seed ") + bad + " list").code, 2) << bad;
    EXPECT_EQ(Cli("a", "--seed 4294967295 list").code, 0) << Err();
}

}  // namespace
}  // namespace elm
