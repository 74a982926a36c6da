// A game file's number taken by making its file where nothing stands at the name, and the
// finished game's text put in place of that very file alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "platform/test_fault.h"
#include "sim/game_files.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& path) {
    const std::vector<uint8_t> bytes = test::FileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Whatever stands at a number's name (another program's file, empty or not, a link to a file
// or to nothing, a folder) passes the number over, and is left as it was.
TEST(GameFileReservation, ANumberWithAnythingAtItsNameIsPassedOverAndLeftAlone) {
    struct Case {
        const char* what;
        void (*put)(const fs::path& at, const fs::path& folder);
    };
    const Case cases[] = {
        {"another program's file",
         [](const fs::path& at, const fs::path&) {
             test::WriteBytes(at, {'o', 't', 'h', 'e', 'r'});
         }},
        {"another program's empty file",
         [](const fs::path& at, const fs::path&) { test::WriteBytes(at, {}); }},
        {"a link to nothing",
         [](const fs::path& at, const fs::path& folder) { fs::create_symlink(folder / "nowhere.flg", at); }},
        {"a link to a file",
         [](const fs::path& at, const fs::path& folder) {
             test::WriteBytes(folder / "target.flg", {'t'});
             fs::create_symlink(folder / "target.flg", at);
         }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempFolder folder;
        const fs::path at = GameFilePath(folder.path(), 7, ".flg");
        c.put(at, folder.path());
        const auto before = fs::symlink_status(at).type();
        const std::vector<uint8_t> bytes =
            fs::is_regular_file(fs::symlink_status(at)) ? test::FileBytes(at) : std::vector<uint8_t>{};

        GameFileReservation file;
        ASSERT_TRUE(file.Take(folder.path(), 7, ".flg"));
        EXPECT_EQ(file.number(), 8);
        EXPECT_EQ(file.path(), GameFilePath(folder.path(), 8, ".flg"));
        EXPECT_TRUE(file.held());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.path())));
        EXPECT_EQ(fs::file_size(file.path()), 0u);
        ASSERT_TRUE(file.Fill("Game Log: this game\r\n"));
        EXPECT_EQ(Text(file.path()), "Game Log: this game\r\n");

        EXPECT_EQ(fs::symlink_status(at).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(test::FileBytes(at), bytes);
        }
        EXPECT_FALSE(fs::exists(folder.path() / "nowhere.flg"));
        if (fs::exists(folder.path() / "target.flg")) {
            EXPECT_EQ(Text(folder.path() / "target.flg"), "t");
        }
    }
}

// A run of taken numbers up to the last of the eight digits goes on from 1.
TEST(GameFileReservation, TheNumbersGoOnFromOneAfterTheLast) {
    const test::TempFolder folder;
    test::WriteBytes(GameFilePath(folder.path(), kMaxFileNumber - 1, ".fbx"), {'a'});
    test::WriteBytes(GameFilePath(folder.path(), kMaxFileNumber, ".fbx"), {'b'});
    test::WriteBytes(GameFilePath(folder.path(), 1, ".fbx"), {'c'});
    GameFileReservation file;
    ASSERT_TRUE(file.Take(folder.path(), kMaxFileNumber - 1, ".fbx"));
    EXPECT_EQ(file.number(), 2);
}

// Two reservations of one folder (two programs) from the same number never hold the same one.
TEST(GameFileReservation, TwoTakersFromOneNumberGetTwoNumbers) {
    const test::TempFolder folder;
    GameFileReservation first, second;
    ASSERT_TRUE(first.Take(folder.path(), 40, ".flg"));
    ASSERT_TRUE(second.Take(folder.path(), 40, ".flg"));
    EXPECT_EQ(first.number(), 40);
    EXPECT_EQ(second.number(), 41);
    ASSERT_TRUE(second.Fill("second"));
    ASSERT_TRUE(first.Fill("first"));
    EXPECT_EQ(Text(first.path()), "first");
    EXPECT_EQ(Text(second.path()), "second");
}

// The held file removed and the name taken by another program before the game is over: the
// finished text replaces nothing, and the other program's file, empty or not, is never removed.
TEST(GameFileReservation, AFileAtTheNameThatIsNotTheOneMadeIsNeverReplacedNorRemoved) {
    for (const std::string other : {"another program's game", ""}) {
        SCOPED_TRACE(other.empty() ? "empty" : "written");
        const test::TempFolder folder;
        GameFileReservation file;
        ASSERT_TRUE(file.Take(folder.path(), 3, ".flg"));
        fs::remove(file.path());
        test::WriteBytes(file.path(), {other.begin(), other.end()});
        EXPECT_FALSE(file.Fill("this game"));
        EXPECT_EQ(Text(file.path()), other);
        file.Release();
        EXPECT_TRUE(fs::exists(file.path()));
        EXPECT_EQ(Text(file.path()), other);
        // No temporary file is left beside it.
        int names = 0;
        for (const auto& entry : fs::directory_iterator(folder.path())) names += entry.exists();
        EXPECT_EQ(names, 1);
    }
}

// A file not filled goes when it is still the empty file made; one filled since stays.
TEST(GameFileReservation, ReleaseRemovesOnlyTheEmptyFileMade) {
    const test::TempFolder folder;
    GameFileReservation file;
    ASSERT_TRUE(file.Take(folder.path(), 5, ".fbx"));
    file.Release();
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.path())));
    EXPECT_FALSE(file.held());

    GameFileReservation filled;
    ASSERT_TRUE(filled.Take(folder.path(), 5, ".fbx"));
    EXPECT_EQ(filled.number(), 5);  // the number released is free again
    ASSERT_TRUE(filled.Fill("box"));
    filled.Release();
    EXPECT_EQ(Text(filled.path()), "box");
}

// A folder that refuses new files, or the seam failing the creation, holds nothing and makes no
// file; the search stops at the number it had reached.
TEST(GameFileReservation, ACreationRefusedHoldsNothing) {
    const test::TempFolder folder;
    test::WriteBytes(GameFilePath(folder.path(), 9, ".flg"), {'x'});
    GameFileReservation missing;
    EXPECT_FALSE(missing.Take(folder.path() / "missing", 9, ".flg"));
    EXPECT_FALSE(missing.held());
    EXPECT_EQ(missing.number(), 9);

    ArmTestFault("game-file");
    GameFileReservation refused;
    EXPECT_FALSE(refused.Take(folder.path(), 9, ".flg"));
    ArmTestFault("");
    EXPECT_FALSE(refused.held());
    EXPECT_FALSE(fs::exists(GameFilePath(folder.path(), 10, ".flg")));
    EXPECT_EQ(Text(GameFilePath(folder.path(), 9, ".flg")), "x");
}

}  // namespace
}  // namespace elm
