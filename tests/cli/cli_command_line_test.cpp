// The command line's own words over a new league: the schools list with each school's
// conference, refusals that say what was wrong, the ticket prices outside staff hiring, and a
// game the user's depth chart stops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/history_records.h"
#include "engine/recruit_record.h"
#include "engine/schedule_record.h"
#include "files/checked_output.h"
#include "files/startup_loader.h"
#include "files/universe_files.h"
#include "platform/prompt.h"
#include "season/player_of_year_vote.h"
#include "season/week_simulator.h"
#include "shell/conference_caption.h"
#include "support/cli_fixture.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

using test::CliRun;

// Fixture over test::CliGameTest with two helpers. Report runs a report on the fixture's game.
// SavedBytes takes a snapshot of the saved game, so a test can prove that a refused command wrote
// nothing by comparing the snapshots taken before and after.
class CliCommandLineTest : public test::CliGameTest {
protected:
    // Puts "report" and the game key ahead of the arguments, so Report("schools") runs "report
    // <kGameKey> schools".
    CliRun Report(const std::string& arguments) const {
        return Cli(std::string("report ") + kGameKey + " " + arguments);
    }
    // Reads the raw bytes of the KEY.fga file in the universe folder. Two equal snapshots show the
    // file was not rewritten, not even with the same values.
    std::vector<uint8_t> SavedBytes() const {
        return test::FileBytes(Folders().universe / (std::string(kGameKey) + ".fga"));
    }
};

// The printed lines of a report, without their line ends.
std::vector<std::string> PrintedLines(const std::string& text) {
    // Splits on '\n' and drops one trailing '\r' per line, so CRLF and LF output compare alike.
    // "a\nb" gives {"a","b"}, "a\n\nb" gives {"a","","b"}, and an empty text gives no lines.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // The last line may lack a line end; it then runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
        // Steps past the '\n'. After the last line `at` reaches or passes size(), so a text ending
        // in '\n' adds no empty last line.
        at = end + 1;
    }
    return lines;
}

TEST_F(CliCommandLineTest, TheSchoolsListGivesEachSchoolItsConference) {
    // The league is loaded from the saved game for its school and conference records. The
    // conference names come separately from the startup loader's universe below.
    const auto league = Load();
    ASSERT_TRUE(league);
    // The same name table the program reads at startup, so the expected names match what the
    // report can print.
    const std::vector<std::string> names = StartupLoader(Folders()).Load().universe.conferences.names;
    const CliRun run = Report("schools");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = PrintedLines(run.out);
    // The report has three lines ahead of the school rows, then exactly one row per school, with
    // nothing after them.
    ASSERT_EQ(lines.size(), 3u + static_cast<std::size_t>(league->num_schools()));
    for (int s = 0; s < league->num_schools(); ++s) {
        // A school's conference record names its conference through its name index.
        const int conference = league->school(s)[SchoolRecord::Conference];
        // The school's conference field counts from 1, so a school with conference 1 reads
        // conference(0).
        const int name = league->conference(conference - 1)[ConferenceRecord::NameIndex];
        // A name index outside the name table, negative or too large, is expected to print as
        // kEliteConferenceName instead.
        const std::string expected = name >= 0 && name < static_cast<int>(names.size())
                                         ? names[static_cast<std::size_t>(name)]
                                         : std::string(kEliteConferenceName);
        const std::string& line = lines[3 + static_cast<std::size_t>(s)];
        EXPECT_TRUE(line.ends_with(" " + expected)) << s << ": " << line;
    }
    const int user = league->header[CLeagueHeader::UserSchool];
    // The user's own school is marked with " ##" somewhere on its row.
    EXPECT_NE(lines[3 + static_cast<std::size_t>(user)].find(" ##"), std::string::npos);
}

// Each refusal of a value or an option word says what was wrong before the usage line, and
// changes nothing.
TEST_F(CliCommandLineTest, RefusalsSayWhatIsWrong) {
    // Expected messages shared by several cases, built once so that each case only pairs a command
    // with its reason.
    const std::string weeks = "--weeks takes a number from 1 to 21, in plain digits";
    const std::string week =
        "WEEK takes a number from 1 to 15, in plain digits (a week of the regular season)";
    const std::string bet = "--bet takes 10, 20, 30, 40 or 50";
    const std::string difficulty = "--difficulty takes a number from 0 to 4, in plain digits";
    const std::string to = "--to takes end-season, coach-hiring, staff-hiring, scheduling or next-season";
    const std::string school = "a number from 0 to 124, in plain digits";
    // One refusal: the command line, the expected reason, and whether the usage line must follow
    // it.
    struct Case {
        std::string arguments;
        std::string why;
        bool usage = true;  // the usage line follows
    };
    const std::string key = kGameKey;
    // A new game given both coach names, so that the option under test is the only thing wrong
    // with it.
    const std::string named = " new --first A --last B";
    // Value cases try a range end just past the limit, a sign, a leading space, a missing value
    // and an unknown word. Each is expected to be rejected by name.
    const Case cases[] = {
        {"sim " + key + " --weeks 22", weeks},
        {"sim " + key + " --weeks +1", weeks},
        {"sim " + key + " --weeks ' 1'", weeks},
        {"sim " + key + " --seasons 0", "--seasons takes a number from 1 to 1000, in plain digits"},
        {"schedule " + key + " ask 3 16 home", week},
        {"schedule " + key + " ask 3 0 home", week},
        {"schedule " + key + " ask 3 4 there", "SITE is home, away, home-away or away-home, not 'there'"},
        {"vegas " + key + " --bet 25", bet},
        {"vegas " + key + " --bet 60", bet},
        {"vegas " + key + " --decks 2", "--decks takes 1 or 4 (one deck or a shoe of four)"},
        {"vegas " + key + " --rounds 0", "--rounds takes a number from 1 to 100000, in plain digits"},
        {"vegas " + key + " --count extra", "there is no option 'extra'"},
        {"vegas " + key + " --bet", "--bet takes a value"},
        {"schedule " + key + " ask 0 1",
         "ask takes SCHOOL, WEEK and SITE (home, away, home-away or away-home)"},
        {"schedule " + key + " skip 1", "skip takes nothing after it"},
        {"schedule " + key + " tell 0 1 home", "the request is ask SCHOOL WEEK SITE or skip, not 'tell'"},
        {"sim " + key + " --to nowhere", to + ", not 'nowhere'"},
        {"sim " + key, "give one of --weeks, --to and --seasons"},
        {"sim " + key + " --weeks 1 --to end-season", "give one of --weeks, --to and --seasons, once"},
        {"sim " + key + " --weeks 1 --fast", "there is no option '--fast'"},
        {"sim " + key + " --to end-season --vote -0", "--vote takes a number from 0 to " +
                                                          std::to_string(PlayerOfYearVote::kSeeds - 1) +
                                                          ", in plain digits"},
        {"manage-player " + key + " 1 position 17",
         "position takes a position, QB, RB, FB, TE, WR, C, G, T, P, K, DE, DT, ILB, OLB, CB or S, or its "
         "number from 1 to 16, not '17'"},
        {"manage-player " + key + " 1 number +7", "number takes a number from 1 to 99, in plain digits"},
        {"manage-player " + key + " 1 promote",
         "there is no action 'promote'; the actions are release, "
         "scholarship, time-block, redshirt, number, position and time"},
        {"manage-player " + key + " 1 release now", "release takes nothing after it"},
        {"manage-player " + key + " 1 time 20 20 20 20", "time takes the five shares S H W B R"},
        {"new --difficulty 9", difficulty},
        {named + " --difficulty 9", difficulty},
        {named + " --difficulty +1", difficulty},
        {named + " --difficulty ' 2'", difficulty},
        {named + " --difficulty", "--difficulty takes a value"},
        {named + " --coach Dale", "there is no option '--coach'"},
        {"new --first A", "the coach's name is given with --first and --last"},
        {named + " --team 5 --elite 2", "give --team or --elite, not both"},
        {named + " --team +5",
         "--team takes a regular school's name or its number from 0 to 116 in plain digits, not '+5'", false},
        {named + " --set difficulty=+1", "--set difficulty takes a number from 0 to 4, in plain digits",
         false},
        {"show " + key + " records career --scope -0",
         "--scope takes a number from 0 to " + std::to_string(RecordBook::kScopes - 1) + ", in plain digits"},
        {"show " + key + " records career --rank 1", "there is no option '--rank'"},
        // A value or an option word of every other command that takes one.
        {"report " + key + " staff-list --job 12", "--job takes a number from 0 to 11, in plain digits"},
        {"report " + key + " staff-list --jobs 1", "there is no option '--jobs'"},
        {"report " + key + " staff-list --job", "--job takes a value"},
        {"report " + key + " staff-list --job 1 --sort 2", "there is no option '--sort'"},
        {"report " + key + " coach-list --sort 7", "--sort takes a number from 0 to 6, in plain digits"},
        {"report " + key + " hall-of-fame --sort x", "--sort takes a number from 0 to 4, in plain digits"},
        {"report " + key + " coaching-record abc", "COACH takes a number from 0 to 32767, in plain digits"},
        {"delete " + key + " --with-log", "there is no option '--with-log'"},
        {"induce-transfer " + key + " 1 --maybe", "there is no option '--maybe'"},
        {"options " + key + " nonsense=1",
         "there is no option 'nonsense'; the options are game-logs, box-scores, autosave, depth-charts, "
         "minor-decisions, recruiting, game-plan, hire-staff, movement, color-scheme"},
        {"play-game " + key + " x 1", "VISITOR takes " + school},
        {"play-game " + key + " 1 x", "HOME takes " + school},
        {"play-game " + key + " 1 2 --week 21", "--week takes a number from 1 to 20, in plain digits"},
        {"play-game " + key + " 1 2 --week", "--week takes a value"},
        {"play-game " + key + " 1 2 --home", "there is no option '--home'"},
        {"board " + key + " --view 9", "--view takes a view from 0 to 5"},
        {"board " + key + " --sort", "--sort takes a value"},
        {"report " + key + " recruiting --test 1", "--test takes the lowest and the highest test score"},
        {"accept-job " + key + " x", "SCHOOL takes " + school},
        {"hire " + key + " coach 1", "KIND takes scout, offensive, defensive or syndicate, not 'coach'"},
        {"hire " + key + " scout x",
         "INDEX takes the person's place in the KIND's table, as 'report KEY staff-list' prints it, in plain "
         "digits"},
        {"hire " + key + " scout 1 --take", "there is no option '--take'"},
        {"recruit " + key + " call 1",
         "there is no action 'call'; the actions are phone, visit, request, offer, revoke and bribe"},
        {"recruit " + key + " phone x", "RECRUIT takes a number from 0 to 1000000, in plain digits"},
        {"recruit " + key + " phone 1 --maybe", "there is no option '--maybe'"},
        {"show " + key + " plan x", "SCHOOL takes " + school},
        {"show " + key + " players +1", "SCHOOL takes " + school},
        {"show " + key + " staff x", "SCHOOL takes " + school},
        {"show " + key + " awards x", "SEASON takes a number from 0 to 32767, in plain digits"},
        {"show " + key + " week --week 21", "--week takes a number from 1 to 20, in plain digits"},
        {"show " + key + " week --day 2", "there is no option '--day'"},
        {"show " + key + " recruit +5", "ID takes a number from 0 to 1000000, in plain digits"},
        {"show " + key + " high-school x", "H takes a number from 0 to 1000000, in plain digits"},
        {"report " + key + " team-summary x", "SCHOOL takes " + school},
        {"report " + key + " team-vs-team 1 --conference 13",
         "--conference takes a number from 0 to 12, in plain digits"},
        {"report " + key + " team-vs-team 1 --league 2", "there is no option '--league'"},
        {"report " + key + " team-stats 0", "CATEGORY takes a number from 1 to 7, in plain digits"},
        {"report " + key + " team-stats 1 --conference", "--conference takes a value"},
        {"report " + key + " roster x", "SCHOOL takes " + school},
        {"report " + key + " roster 1 --view 6", "--view takes a number from 0 to 5, in plain digits"},
        {"report " + key + " roster 1 --position 1", "there is no option '--position'"},
        {"report " + key + " roster-strength --sort 3", "--sort takes a number from 0 to 2, in plain digits"},
        {"report " + key + " roster-strength --position", "--position takes a value"},
        {"report " + key + " individual 10", "CATEGORY takes a number from 1 to 9, in plain digits"},
        {"report " + key + " individual 1 --team 3 --conference 2", "give --conference or --team, once"},
        {"report " + key + " individual 1 --every", "there is no option '--every'"},
        {"report " + key + " standings --season x",
         "--season takes a number from 0 to 1000000, in plain digits"},
        {"report " + key + " standings --week 1", "there is no option '--week'"},
        {"report " + key + " power --mode best", "--mode takes overall, computer or polls, not 'best'"},
        {"report " + key + " awards --team best",
         "--team takes major, first, second, academic, freshman or senior, not 'best'"},
        {"report " + key + " awards --season 1 --season 2", "--season is given once"},
        {"report " + key + " players-of-week --sort 5", "--sort takes a number from 0 to 4, in plain digits"},
        {"report " + key + " revenue-summary --sort 3", "--sort takes a number from 0 to 2, in plain digits"},
        {"report " + key + " academic --subject 49",
         "--subject takes a number from 0 to 48, in plain digits"},
        {"report " + key + " academic --subject 1 --school 2", "give --subject or --school, not both"},
        {"report " + key + " past-rankings 9 1", "MEASURE takes a number from 0 to 8, in plain digits"},
        {"report " + key + " past-rankings 1 x", "SEASON takes a number from 0 to 32767, in plain digits"},
        {"report " + key + " team-history --sort 9", "--sort takes a number from 0 to 8, in plain digits"},
    };
    // Taken once before every case, so any case that wrote the file shows at the end.
    const std::vector<uint8_t> saved = SavedBytes();
    for (const Case& c : cases) {
        const CliRun run = Cli(c.arguments);
        // Every refusal exits with 2 and prints nothing on standard output.
        EXPECT_EQ(run.code, 2) << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
        // With `usage` set, the reason must be followed directly by the start of the usage line.
        const std::string after = c.usage ? "usage: elmsworth-cli " : "";
        // rfind(x, 0) == 0 is a prefix check. For "--weeks 22", stderr must begin "elmsworth-cli:
        // --weeks takes a number from 1 to 21, in plain digits\nusage: elmsworth-cli ".
        EXPECT_EQ(run.err.rfind("elmsworth-cli: " + c.why + "\n" + after, 0), 0u)
            << c.arguments << ": " << run.err;
        // Without the usage line the reason is the whole of stderr, so nothing else may follow it.
        if (!c.usage) {
            EXPECT_EQ(run.err, "elmsworth-cli: " + c.why + "\n") << c.arguments;
        }
    }
    // No refusal in the list changed the saved game.
    EXPECT_EQ(SavedBytes(), saved);
}

// A number on the command line is plain digits, whichever command takes it.
TEST_F(CliCommandLineTest, NumbersArePlainDigits) {
    const std::string key = kGameKey;
    // A leading '+' or a leading space makes a number refused, whether it is a positional
    // argument, an option value or a school for accept-job or play-game.
    for (const std::string& arguments : {"report " + key + " roster +40", "report " + key + " roster ' 40'",
                                         "show " + key + " week --week +3", "accept-job " + key + " +3",
                                         "play-game " + key + " +3 2", "recruit " + key + " phone ' 5'"})
        EXPECT_EQ(Cli(arguments).code, 2) << arguments;
    // Leading zeros are still plain digits: "040" is accepted as the roster of school 40.
    EXPECT_EQ(Report("roster 040").code, 0);
}

// A KEY that is not eight digits is refused by one rule, whichever command takes it: the key's
// form is said, the exit is a usage error, and no file is read or written.
TEST_F(CliCommandLineTest, EveryCommandRefusesAMalformedKeyByTheKeysRule) {
    // The exact stderr expected for every bad key. It carries no usage line, unlike the refusals
    // above.
    const std::string rule = "elmsworth-cli: a KEY is the eight digits of a saved game (see 'list')\n";
    const std::vector<uint8_t> saved = SavedBytes();
    // Each key fails the eight-digit rule a different way: a path before the digits, an empty
    // argument, seven digits, and a trailing slash.
    for (const std::string& key :
         {std::string("../00000001"), std::string("''"), std::string("0000001"), std::string("00000001/")}) {
        // One command per form that takes a KEY, so the rule is seen to be checked the same way
        // before any command-specific work.
        for (const std::string& command :
             {"sim " + key + " --weeks 1", "board " + key, "recruit " + key + " phone 5", "delete " + key,
              "options " + key, "show " + key + " header", "report " + key + " schools", "resave " + key,
              "play-game " + key + " 0 1", "vegas " + key, "accept-job " + key}) {
            const CliRun run = Cli(command);
            EXPECT_EQ(run.code, 2) << command;
            EXPECT_EQ(run.err, rule) << command;
        }
    }
    // No bad key led to the saved game being read and rewritten.
    EXPECT_EQ(SavedBytes(), saved);
}

// Outside staff hiring the user's prices cannot be changed: each row says when they can, and
// the range its list will then offer; another school's are not his to set.
TEST_F(CliCommandLineTest, TicketPricesSayWhenTheyCanBeSet) {
    // Takes the fourth cell of each four-cell row of the ticket-prices report, skipping the
    // heading row that begins "Ticket Location". That gives one cell per seating row, six in all.
    auto choices = [this](int school) {
        std::vector<std::string> cells;
        for (const auto& row : test::TabRows(Report("ticket-prices " + std::to_string(school)).out))
            if (row.size() == 4 && row[0] != "Ticket Location") cells.push_back(row[3]);
        return cells;
    };
    // School 40 is taken as the user's school here, whose cells say when prices can be set; school
    // 41 stands for any other school.
    const std::vector<std::string> before = choices(40);
    ASSERT_EQ(before.size(), 6u);
    for (const std::string& cell : choices(41)) EXPECT_EQ(cell, "not your school");

    auto league = Load();
    ASSERT_TRUE(league);
    // Moves the saved game to the staff-hiring stage; the Save is needed because each report reads
    // the file, not this object.
    league->header[CLeagueHeader::Stage] = StaffHiring;
    Save(*league);
    const std::vector<std::string> open = choices(40);
    ASSERT_EQ(open.size(), 6u);
    for (std::size_t k = 0; k < open.size(); ++k) {
        // At staff hiring each cell is a range such as "$A to $B".
        ASSERT_NE(open[k].find(" to $"), std::string::npos) << open[k];
        // Outside that stage the same cell read the range with " at staff hiring" appended, so "$A
        // to $B" read earlier as "$A to $B at staff hiring".
        EXPECT_EQ(before[k], open[k] + " at staff hiring");
    }
}

// The printed roster's last column has the rest of the line: each player's high school is
// whole, as his own page gives it.
TEST_F(CliCommandLineTest, ThePrintedRosterKeepsItsLastColumnWhole) {
    const std::vector<std::string> lines = PrintedLines(Report("roster 40").out);
    ASSERT_GT(lines.size(), 8u);
    for (std::size_t r = 3; r < 8; ++r) {
        // The player's id starts at the third character and runs to the next space: a row "xx517
        // ..." gives "517".
        const std::string id = lines[r].substr(2, lines[r].find(' ', 2) - 2);
        std::string high_school;
        // The player's own page gives the high school whole, as a two-cell "High School" row.
        for (const auto& row : test::TabRows(Cli(std::string("show ") + kGameKey + " player " + id).out))
            if (row.size() == 2 && row[0] == "High School") high_school = row[1];
        ASSERT_FALSE(high_school.empty()) << id;
        // The roster row must end with " - " and that full name, so the last column was not cut.
        EXPECT_TRUE(lines[r].ends_with(" - " + high_school)) << lines[r];
    }
}

// A bowl named to the editor's limit, played in a city with a long name, is printed whole.
TEST_F(CliCommandLineTest, TheBowlListKeepsLongNamesWhole) {
    const RunFolders folders = Folders();
    const StartupResult startup = StartupLoader(folders).Load();
    std::vector<std::string> bowls = startup.universe.bowls.names;
    bowls.at(0) = "Tarnwick Crown Bowl of Champs";  // 29 characters
    CityNames cities = startup.universe.cities;
    // The host city field counts from 1, so host h renames cities.names[h - 1].
    const int host = startup.fixed.bowls.at(0)[BowlRecord::HostCity];
    cities.names.at(static_cast<std::size_t>(host - 1)) = "Port Saint Lucie Heights";
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    // Writes the user's bowl and city files into the universe folder. The bowls report run next
    // reads them in place of the shipped names.
    ASSERT_TRUE(WriteBowlNames(output, folders.universe / kUserBowlNamesFile, bowls, startup.fixed.bowls));
    ASSERT_TRUE(WriteCityFiles(output, folders.universe / kUserCityNamesFile,
                               folders.universe / kUserCityInformationFile, cities, startup.fixed.cities));

    const std::string out = Report("bowls").out;
    // Each search starts with "\n", so the bowl's name must start a line and be followed at once
    // by its matchup.
    EXPECT_NE(out.find("\nTarnwick Crown Bowl of Champs Final Ranking #1 vs Final Ranking #2"),
              std::string::npos)
        << out;
    // The bowl's line with its city carries both long names whole, with the city followed by ", ".
    EXPECT_NE(out.find("\nTarnwick Crown Bowl of Champs Port Saint Lucie Heights, "), std::string::npos)
        << out;
}

// The bribe's question reads as every answered question does: "Caption: question (answered Yes)".
TEST_F(CliCommandLineTest, TheBribesQuestionIsWrittenWithItsAnswer) {
    auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // Puts recruit 3's standing with the user 50 above kVisitGranted, so the bribe gets as far as
    // its confirmation question.
    league->recruits.at(3).standing(user) = RecruitStanding::kVisitGranted + 50;
    Save(*league);
    // --seed fixes the run's random draws, and --yes answers the question, which is echoed to
    // stderr.
    const CliRun run = Cli(std::string("--seed 4 recruit ") + kGameKey + " bribe 3 --yes");
    EXPECT_NE(
        run.err.find("Confirm Bribe: Are you sure you want to bribe this player? Bribing is an illegal "
                     "activity, and you could place your team under sanctions if caught. (answered Yes)\n"),
        std::string::npos)
        << run.err;
    // An answered question shows its answer in words, never as the bracketed button "[Yes]".
    EXPECT_EQ(run.err.find("[Yes]"), std::string::npos) << run.err;
}

// With the scouts off the depth chart, an injured starter stops the user's game: the warning
// is told once, then his slot and name, and the run ends with an exit code of its own.
TEST_F(CliCommandLineTest, AGameTheDepthChartStopsIsToldOnceWithTheSlotAndPlayer) {
    const std::string key = kGameKey;
    // Turns off the scouts' depth charts and game plan, so the user's own chart, with an injured
    // starter, is the one that is checked.
    ASSERT_EQ(Cli("options " + key + " depth-charts=no game-plan=no").code, 0);
    auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // Plan slot 0 is the first quarterback slot, the one "show plan" prints as int 95.
    const int starter = league->PlayerIndexById(league->team_plan(user).slot(0));
    ASSERT_GE(starter, 0);
    PlayerRecord& p = league->player(starter);
    p[PlayerRecord::Injury] = 0;
    // Both injury week fields are set to 14, so the starter is hurt through the four weeks
    // simulated below.
    p[PlayerRecord::InjuryWeeks] = p[PlayerRecord::InjuryLength] = 14;
    Save(*league);
    // The starting quarterback's surname as the plan shows it ("95 ... Quarterbacks ID No. First Last").
    std::string name;
    for (const auto& row : test::TabRows(Cli("show " + key + " plan " + std::to_string(user)).out))
        if (row.size() == 6 && row[0] == "95") name = row[5].substr(row[5].find(' ') + 1);
    ASSERT_FALSE(name.empty());

    const CliRun run = Cli("--seed 3 sim " + key + " --weeks 4 --no-logs");
    // Exit code 3 is the stop's own code, apart from 0 for success and 2 for usage errors.
    EXPECT_EQ(run.code, 3) << run.err;
    const std::string warning = std::string(kInjuredCaption) + ": " + kInjuredInDepthChart + "\n";
    const std::size_t at = run.err.find(warning);
    ASSERT_NE(at, std::string::npos) << run.err;
    // The caption must not occur again after the first warning, so the warning is told once.
    EXPECT_EQ(run.err.find(kInjuredCaption, at + 1), std::string::npos) << run.err;
    // The weeks in the message are read from the league as the run left it, not from the 14 that
    // was set.
    const int weeks = Load()->player(starter)[PlayerRecord::InjuryWeeks];
    const std::string slot = "Quarterbacks 1: " + name + ", out " + std::to_string(weeks) + " weeks\n";
    // Everything after the warning is the one slot line: group, place, surname and weeks out.
    EXPECT_EQ(run.err.substr(at + warning.size()), slot);

    // An exhibition of his school is stopped the same way.
    const CliRun game =
        Cli("play-game " + key + " " + std::to_string(user) + " " + std::to_string(user == 0 ? 1 : 0));
    EXPECT_EQ(game.code, 3) << game.err;
    EXPECT_EQ(game.err, warning + slot);

    // So is his school's own game of the week played on its own with --save.
    const auto now = Load();
    ASSERT_TRUE(now);
    const ScheduleEntry& e = now->schedule_entry(user, now->header[CLeagueHeader::Week]);
    // The opponent field counts from 1; 0 or a value past the last school would leave no game to
    // play this week.
    const int opponent = e[ScheduleEntry::Opponent] - 1;
    ASSERT_TRUE(opponent >= 0 && opponent < now->num_schools());
    const int site = e[ScheduleEntry::Site];
    // On a neutral site the lower school index is passed first, so the user goes first only when
    // its index is smaller. Elsewhere the user goes first unless the site is kGameAtHome. User 40
    // against 7 on a neutral site gives "play-game KEY 7 40 --neutral --save".
    const bool visits = IsNeutralSite(site) ? user < opponent : site != kGameAtHome;
    const CliRun saved =
        Cli("play-game " + key + " " + std::to_string(visits ? user : opponent) + " " +
            std::to_string(visits ? opponent : user) + (IsNeutralSite(site) ? " --neutral" : "") + " --save");
    // Played with --save, the week's real game is stopped with the same code and the same two
    // lines.
    EXPECT_EQ(saved.code, 3) << saved.err;
    EXPECT_EQ(saved.err, warning + slot);
}

// The stop gives an injury's weeks as Player Information and the Injury Report do: a lasting
// injury's mark is not part of them.
TEST_F(CliCommandLineTest, TheDepthChartStopGivesTheWeeksWithoutTheLastingInjuryMark) {
    const std::string key = kGameKey;
    // Same setup as the test above: scouts off, so the user's chart with its injured starter is
    // checked.
    ASSERT_EQ(Cli("options " + key + " depth-charts=no game-plan=no").code, 0);
    auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    const int starter = league->PlayerIndexById(league->team_plan(user).slot(0));
    ASSERT_GE(starter, 0);
    std::string name;
    for (const auto& row : test::TabRows(Cli("show " + key + " plan " + std::to_string(user)).out))
        if (row.size() == 6 && row[0] == "95") name = row[5].substr(row[5].find(' ') + 1);
    ASSERT_FALSE(name.empty());
    const std::string exhibition =
        "play-game " + key + " " + std::to_string(user) + " " + std::to_string(user == 0 ? 1 : 0);

    // A stored InjuryWeeks value and the weeks text the stop must print for it.
    const struct {
        int stored;
        const char* shown;
    } cases[] = {
        {kLastingInjuryMark + 31, "out 31 weeks"},
        {kLastingInjuryMark + 14, "out 14 weeks"},
        {31, "out 31 weeks"},
    };
    for (const auto& c : cases) {
        // The same league object is changed and saved again for each case, so each run sees only
        // this case's injury.
        PlayerRecord& p = league->player(starter);
        p[PlayerRecord::Injury] = 0;
        p[PlayerRecord::InjuryWeeks] = c.stored;
        // InjuryLength is derived from the stored value through InjuryWeeksLeft, so the two injury
        // fields agree for marked and unmarked cases alike.
        p[PlayerRecord::InjuryLength] = InjuryWeeksLeft(c.stored);
        Save(*league);
        const CliRun run = Cli(exhibition);
        EXPECT_EQ(run.code, 3) << c.stored << ": " << run.err;
        // Only the slot line is matched, so this test depends on the weeks text and not on the
        // rest of stderr.
        EXPECT_NE(run.err.find("Quarterbacks 1: " + name + ", " + c.shown + "\n"), std::string::npos)
            << c.stored << ": " << run.err;
    }
}

}  // namespace
}  // namespace elm
