// elmsworth-cli play-game on a fixture league saved through the saved-game writer.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

struct CliRun {
    int code = -1;
    std::string out;
    std::string err;
};

class CliPlayGameTest : public ::testing::Test {
protected:
    CliPlayGameTest() {
        fs::create_directories(Universe());
        fs::create_directories(Install());
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(ELMSWORTH_BUILD_DIR) / "bin", ec))
            if (entry.is_regular_file() && entry.path().filename() != "elmsworth-cli" &&
                entry.path().filename() != "elmsworth")
                fs::copy_file(entry.path(), Install() / entry.path().filename(), ec);
        test::WriteMatchingHighSchoolFile(Install(), league_);
        league_.fixed = StartupLoader(RunFolders{Install(), Universe()}).Load().fixed;
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CLeagueEngine engine(nullptr, rng, prompt);
        SaveGameFile(league_, Universe() / "00000001", engine, prompt, progress);
        AddSavedGameEntry(Universe() / "zebrun.fff", "00000001", "fixture", engine);
    }
    fs::path Universe() const { return folder_.path() / "home" / "universe"; }
    fs::path Install() const { return folder_.path() / "install"; }

    CliRun Cli(const std::string& arguments) const {
        const fs::path err = folder_.path() / "stderr.txt";
        const std::string command = (fs::path(ELMSWORTH_BUILD_DIR) / "bin" / "elmsworth-cli").string() +
                                    " --seed 5 --home " + (folder_.path() / "home").string() + " --data " +
                                    Install().string() + " " + arguments + " 2>" + err.string();
        CliRun run;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        const auto bytes = test::FileBytes(err);
        run.err.assign(bytes.begin(), bytes.end());
        return run;
    }

    test::TempFolder folder_;
    League league_ = test::BuildFixtureLeague();
};

TEST_F(CliPlayGameTest, PlaysWritesTheFilesAndSavesOnlyWhenAsked) {
    const auto saved = test::FileBytes(Universe() / "00000001.fga");
    auto run = Cli("play-game 00000001 3 2 --log --box --week 2");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("00000001.flg\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("00000001.fbx\n"), std::string::npos);
    EXPECT_NE(run.out.find("School 3 "), std::string::npos);
    EXPECT_TRUE(fs::exists(Universe() / "00000001.flg"));
    const auto box = test::FileBytes(Universe() / "00000001.fbx");
    const std::string text(box.begin(), box.end());
    EXPECT_EQ(text.rfind("Box Score: School 3 at School 2\r\n", 0), 0u);
    EXPECT_NE(text.find("Week 2, 2004"), std::string::npos);
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), saved);  // no --save: untouched

    // The same seed plays the same game; the files take the next numbers.
    const auto again = Cli("play-game 00000001 3 2 --log --box --week 2 --save");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("00000002.flg\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.rfind("School 3")), again.out.substr(again.out.rfind("School 3")));
    EXPECT_NE(test::FileBytes(Universe() / "00000001.fga"), saved);
}

TEST_F(CliPlayGameTest, UsageErrors) {
    EXPECT_EQ(Cli("play-game 00000001 3").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 3").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 99").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 x 2").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 2 --week 0").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 2 --fast").code, 2);
    EXPECT_EQ(Cli("play-game 00000009 3 2").code, 1);
}

}  // namespace
}  // namespace elm
