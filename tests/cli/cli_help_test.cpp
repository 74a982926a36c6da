// elmsworth-cli COMMAND --help: every command explains itself (usage, options, what it changes,
// an example) wherever among its arguments the help is asked for, and reads and writes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_fixture.h"
#include "support/cli_run.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

// Key of the saved game that every game command in these tests names.
constexpr const char* kKey = "00000001";
// Opening shared by every command's usage line; a test appends a command name to it and expects
// the help to begin with the result.
constexpr const char* kProgram = "usage: elmsworth-cli [--home DIR] [--data DIR] [--seed N] ";

// The command names that `elmsworth-cli --help` lists.
std::vector<std::string> CommandNames(const std::string& help) {
    std::vector<std::string> names;
    // Skips the 11 characters of "\ncommands:\n", so the stream begins at the first line of the
    // list.
    std::istringstream in(help.substr(help.find("\ncommands:\n") + 11));
    // A command line is indented by exactly two spaces, so deeper, wrapped description lines are
    // skipped; the name runs to the next space, or to the line's end when there is none: "  sim
    // KEY ..." gives "sim".
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line.rfind("  ", 0) == 0 && line[2] != ' ')
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
    return names;
}

// Every file under `folder` with its bytes.
std::map<fs::path, std::vector<uint8_t>> Files(const fs::path& folder) {
    // Only regular files are kept, keyed by path, so comparing two snapshots catches a file made,
    // removed or rewritten, though not an empty folder.
    std::map<fs::path, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = test::FileBytes(entry.path());
    return files;
}

class CliHelpTest : public test::CliGameTest {
protected:
    // The home named here is never made beforehand, so a test can tell whether the help alone
    // created it.
    CliRun InFreshHome(const std::string& arguments) const {
        return test::RunCli("--home " + (folder_.path() / "fresh").string() + " " + arguments,
                            folder_.path() / "stderr.txt");
    }
};

TEST_F(CliHelpTest, EveryCommandExplainsItselfWithoutMakingTheUniverse) {
    const std::vector<std::string> names = CommandNames(InFreshHome("--help").out);
    // At least 19 names, so a parse that stops early still fails the test.
    ASSERT_GE(names.size(), 19u);
    for (const std::string& name : names) {
        const CliRun run = InFreshHome(name + " --help");
        EXPECT_EQ(run.code, 0) << name << ": " << run.err;
        const std::string head = kProgram + name;
        // The help must start with the usage opening and the command's name.
        EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
        // The character after the name must be a space or a newline, so "show" cannot pass on a
        // line for a longer name such as "show-x".
        EXPECT_TRUE(run.out.size() > head.size() &&
                    (run.out[head.size()] == ' ' || run.out[head.size()] == '\n'))
            << run.out;
        for (const char* part : {"\noptions:\n", "\nchanges:\n", "\nexample:\n  elmsworth-cli "})
            EXPECT_NE(run.out.find(part), std::string::npos) << name << " lacks " << part;
        // The example runs the command itself.
        std::string example = run.out.substr(run.out.find("\nexample:\n"));
        // Newlines become spaces so that a name at the end of a wrapped line still matches " name
        // ".
        std::replace(example.begin(), example.end(), '\n', ' ');
        EXPECT_NE(example.find(" " + name + " "), std::string::npos) << name << example;
        EXPECT_EQ(run.err, "") << name;
    }
    // Each help above ran against the fresh home; none of them may have created it.
    EXPECT_FALSE(fs::exists(folder_.path() / "fresh")) << "a command's help made the universe folder";
}

TEST_F(CliHelpTest, HelpAnywhereInTheArgumentsLeavesTheSavedGameAlone) {
    // Snapshot of every file in the fixture's universe, compared after all the help runs.
    const auto before = Files(Folders().universe);
    const std::string key = kKey;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"board " + key + " --help", "board"},
        {"board -h", "board"},
        {"report " + key + " --help", "report"},
        {"report " + key + " standings -h", "report"},
        {"show " + key + " plan 40 --help", "show"},
        {"sim " + key + " --weeks 1 --help", "sim"},
        {"edit-plan " + key + " formations 186=3 -h", "edit-plan"},
        {"delete " + key + " --help", "delete"},
        {"resave " + key + " -h", "resave"},
    };
    // The help flag sits first, after the key, or after further arguments; in each case the named
    // command's usage must come out with exit code 0.
    for (const auto& [arguments, name] : cases) {
        const CliRun run = Cli(arguments);
        EXPECT_EQ(run.code, 0) << arguments << ": " << run.err;
        EXPECT_EQ(run.out.rfind(kProgram + name + " ", 0), 0u) << arguments << "\n" << run.out;
    }
    EXPECT_EQ(Files(Folders().universe), before);
}

TEST_F(CliHelpTest, ShowsUsageNamesEveryView) {
    const CliRun run = Cli(std::string("show ") + kKey);
    // A show without a view is a usage error, and its usage must name each view between spaces.
    EXPECT_EQ(run.code, 2);
    for (const char* view : {"standings", "grades", "week", "plan", "player", "players", "header", "schedule",
                             "records", "recruit", "high-school", "offers", "evaluation", "power"})
        EXPECT_NE(run.err.find(std::string(" ") + view + " "), std::string::npos) << view << "\n" << run.err;
    const CliRun unknown = Cli(std::string("show ") + kKey + " standing");
    // A misspelt view is a usage error that quotes the unknown word and still lists the real
    // views.
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("no view named 'standing'"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find(" standings "), std::string::npos) << unknown.err;
}

TEST_F(CliHelpTest, SimSaysWhatItDoesToTheUsersSchool) {
    const CliRun run = Cli("sim --help");
    ASSERT_EQ(run.code, 0);
    // The help wraps its lines: read it as one paragraph.
    std::string text;
    // Newlines become spaces, then doubled spaces shrink one at a time until none are left, so a
    // phrase split by the wrapping still matches.
    for (const char c : run.out) text += c == '\n' ? ' ' : c;
    while (text.find("  ") != std::string::npos) text.erase(text.find("  "), 1);
    for (const char* said : {"left to its assistants for what the game options give them", "depth chart",
                             "game plan", "recruiting", "minor decisions", "replace what 'edit-plan' set",
                             "a post he filled is never changed", "fills only the posts he left open",
                             "Scheduling done: N games", "fewer than 9", "0 season begins", "3 coach hiring",
                             "4 staff hiring", "5 scheduling", "written only when the options ask for them"})
        EXPECT_NE(text.find(said), std::string::npos) << said << "\n" << run.out;
}

// What the help and the README say of `show KEY header` are the columns it prints: each name
// they give heads a column, and none speaks of the ints by number where a name is printed.
TEST_F(CliHelpTest, HeaderColumnsAreTheOnesTheHelpAndReadmeName) {
    const CliRun header = Cli(std::string("show ") + kKey + " header");
    ASSERT_EQ(header.code, 0) << header.err;
    std::vector<std::string> columns;
    // Only the first, tab-separated line of the header view holds the column names.
    std::istringstream heading(header.out.substr(0, header.out.find('\n')));
    for (std::string column; std::getline(heading, column, '\t');) columns.push_back(column);
    // A name must head a whole column; matching part of a column's name does not count.
    const auto heads = [&](const std::string& name) {
        return std::find(columns.begin(), columns.end(), name) != columns.end();
    };
    for (const char* name : {"Year", "Stage", "Week", "SchedulingStage", "UserSchool", "int 10", "int 12"})
        EXPECT_TRUE(heads(name)) << name << "\n" << header.out.substr(0, 300);

    // The README is read from the source tree, so the test checks the shipped text itself.
    std::ifstream in(fs::path(ELMSWORTH_SOURCE_DIR) / "README.md");
    const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string texts[] = {Cli("show --help").out, Cli("sim --help").out, readme};
    for (const std::string& text : texts) {
        for (const char* named : {"Stage column", "SchedulingStage"})
            EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text.substr(0, 300);
        // Phrases that call a column by its int number must appear in none of the three texts.
        for (const char* by_number :
             {"int 0 the year", "int 1 the stage", "int 1 of", "as int 1", "int 3 then"})
            EXPECT_EQ(text.find(by_number), std::string::npos) << by_number;
    }
}

}  // namespace
}  // namespace elm
