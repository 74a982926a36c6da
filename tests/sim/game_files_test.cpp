// The game log's and box score's texts: number formats, heads, the line score, and one
// seeded game kept byte for byte.

#include "sim/game_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/ticket_demand.h"
#include "game_harness.h"
#include "season/game_attendance.h"
#include "sim/single_game.h"
#include "support/fixture_league.h"
#include "support/golden_diff.h"

namespace elm::simtest {
namespace {

namespace fs = std::filesystem;

// AppendTenths prints total divided by count to one decimal place, and a count of zero prints
// "0.0" whatever the total. For example, 137 over 31 is 4.419, which prints as "4.4". The sign
// survives when the whole part is zero: -2 over 5 prints "-0.4", and -9 over 10 prints "-0.9".
TEST(GameFileText, TenthsAreIntegerFiguresWithTheSignKeptBelowOne) {
    struct Case {
        int total, count;
        const char* text;
    };
    const Case cases[] = {{137, 31, "4.4"},  {-2, 5, "-0.4"}, {0, 0, "0.0"},    {5, 0, "0.0"},
                          {-25, 2, "-12.5"}, {10, 1, "10.0"}, {-9, 10, "-0.9"}, {-10, 10, "-1.0"}};
    for (const Case& c : cases) {
        std::string out;
        AppendTenths(out, c.total, c.count);
        EXPECT_EQ(out, c.text) << c.total << " over " << c.count;
    }
    // AppendTenthsValue takes a figure already counted in tenths, so 15 half sacks print as "1.5".
    std::string half_sacks;
    AppendTenthsValue(half_sacks, 15);
    EXPECT_EQ(half_sacks, "1.5");
}

// Attendance figures are kept in hundreds, with the sold count at a section's index and the
// capacity at the next index. So 523 and 600 print as "52,300 (60,000)", and Luxury Boxes' 5
// prints as "500". Sections left at zero print "0,000".
TEST(GameFileText, HeadsCarryAttendanceWeatherAndToss) {
    GameSetup setup;
    setup.names = {"Home College", "Visiting State"};
    setup.attendance[AttendanceTotal] = 523;
    setup.attendance[AttendanceTotal + 1] = 600;
    setup.attendance[AttendanceUpperDeck] = 120;
    setup.attendance[AttendanceUpperDeck + 1] = 150;
    setup.attendance[AttendanceLuxuryBoxes] = 5;
    setup.attendance[AttendanceLuxuryBoxes + 1] = 8;
    setup.temperature = 41;
    setup.weather_kind = 2;
    std::string pair;
    AppendAttendancePair(pair, setup, AttendanceTotal);
    EXPECT_EQ(pair, "Attendance: 52,300 (60,000).");

    std::string log;
    // With 1 as the last argument, the toss line names names[1], the visitor, as the winner.
    AppendGameLogHead(log, setup, 1);
    EXPECT_EQ(log,
              "Game Log: Visiting State at Home College.\r\n\r\n"
              "Attendance: 52,300 (60,000).\r\n\r\n"
              "Upper Deck: 12,000 (15,000).\r\n"
              "End Zone: 0,000 (0,000).\r\n"
              "Alumni Mezzanine: 0,000 (0,000).\r\n"
              "Premium Sideline: 0,000 (0,000).\r\n"
              "Luxury Boxes: 500 (800).\r\n"
              "\r\nWeather: 41 degrees, stormy.\r\n\r\n"
              "Visiting State won the toss and elected to receive.\r\n");

    // The box score head prints only the total attendance, not the sections. The site and title
    // lines go in as given, and an extra blank line comes before the weather.
    setup.neutral_site = true;
    std::string box;
    AppendBoxScoreHead(box, setup, "Memorial Field", "Week 4, 2004");
    EXPECT_EQ(box,
              "Box Score: Visiting State vs Home College\r\nMemorial Field.\r\n\r\nWeek 4, 2004\r\n\r\n"
              "Attendance: 52,300 (60,000).\r\n\r\n\r\nWeather: 41 degrees, stormy.\r\n\r\n");
}

// The fixed folder is emptied first, so files from an earlier run can't move the next number.
// Numbers are zero-padded to eight digits and counted per extension. An empty folder gives 1;
// otherwise the highest number present plus one, so 41 gives 42 for .flg while .fbx goes from 3 to
// 4.
TEST(GameFileText, FileNamesAndTheNextNumber) {
    const fs::path folder = fs::temp_directory_path() / "elmsworth_game_files_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_EQ(GameFilePath(folder, 7, ".flg").filename(), "00000007.flg");
    EXPECT_EQ(NextGameFileNumber(folder, ".flg"), 1);
    ASSERT_TRUE(WriteGameTextFile(GameFilePath(folder, 41, ".flg"), "a\r\nb\r\n"));
    ASSERT_TRUE(WriteGameTextFile(GameFilePath(folder, 3, ".fbx"), "x"));
    EXPECT_EQ(NextGameFileNumber(folder, ".flg"), 42);
    EXPECT_EQ(NextGameFileNumber(folder, ".fbx"), 4);
    // The file is read in binary so that CR LF reaches the comparison untranslated.
    std::ifstream in(GameFilePath(folder, 41, ".flg"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "a\r\nb\r\n");  // written as is: no CR CR LF
    // A missing folder is not created; the write fails instead.
    EXPECT_FALSE(WriteGameTextFile(folder / "missing" / "00000001.flg", "x"));
    fs::remove_all(folder);
}

// A week's files are in place, whole and under their own names, as soon as each is written;
// only the wait for the disk is put off to the batch's sync.
TEST(GameFileText, FilesSyncedLaterAreWrittenAtOnce) {
    const fs::path folder = fs::temp_directory_path() / "elmsworth_game_files_sync_test";
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    {
        // The batch records the paths written through it so that their disk sync can be done
        // together later.
        GameFileSync batch;
        const fs::path log = GameFilePath(folder, 5, ".flg");
        // Writing the same path twice leaves one pending entry, because the batch counts paths,
        // not writes.
        ASSERT_TRUE(WriteGameTextFile(log, {}, &batch));
        ASSERT_TRUE(WriteGameTextFile(log, "play\r\n", &batch));
        ASSERT_TRUE(WriteGameTextFile(GameFilePath(folder, 6, ".fbx"), "box", &batch));
        EXPECT_EQ(batch.pending(), 2u);  // the log once, though written twice
        EXPECT_EQ(read(log), "play\r\n");
        // A failed write adds nothing to the batch.
        EXPECT_FALSE(WriteGameTextFile(folder / "missing" / "00000001.flg", "x", &batch));
        EXPECT_EQ(batch.pending(), 2u);
        EXPECT_TRUE(batch.Sync());
        EXPECT_EQ(batch.pending(), 0u);
        // This write is left pending on purpose, so that the closing brace shows the batch syncing
        // on destruction.
        ASSERT_TRUE(WriteGameTextFile(GameFilePath(folder, 7, ".flg"), "left for the end", &batch));
    }  // the batch syncs what is left when it goes
    EXPECT_EQ(read(GameFilePath(folder, 7, ".flg")), "left for the end");
    // Files 5.flg, 6.fbx and 7.flg make three; any fourth entry would be a leftover temporary
    // file.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 3);  // no temporary file left
    fs::remove_all(folder);
}

// Names that read like a game's, from the ids.
GameNameLookup ReadableNames() {
    // Ids are taken modulo the table sizes (10 and 13), so any id gets a name. The unsigned cast
    // keeps the index non-negative even for a negative id.
    static const char* kFirst[] = {"Aaron", "Ben", "Carl", "Dale", "Eli",
                                   "Frank", "Gus", "Hank", "Ian",  "Jack"};
    static const char* kLast[] = {"Abbott", "Barnes", "Cole",  "Dunn",   "Ellis", "Ford", "Grant",
                                  "Hale",   "Irwin",  "Jones", "Keller", "Lowe",  "Moss"};
    GameNameLookup names;
    // School 0 is Northfield; any other id reads as Southport.
    names.school_name = [](int s) {
        return s == 0 ? std::string("Northfield College") : std::string("Southport State");
    };
    names.abbreviation = [](int s) { return s == 0 ? std::string("NORTH") : std::string("SOUTH"); };
    names.first_name = [](int id) { return std::string(kFirst[static_cast<unsigned>(id) % 10]); };
    names.last_name = [](int id) { return std::string(kLast[static_cast<unsigned>(id) % 13]); };
    return names;
}

// Both golden tests build their game here, and they rely on each call producing the same game byte
// for byte. Northfield (0) is at home and Southport (1) visits, after both schools are prepared as
// computer schools. The attendance list holds seven sold/capacity pairs in hundreds, with the
// total first, as in the head test.
SingleGameResult GoldenGame() {
    test::FixtureWorld world(test::FixtureOptions{}, 2004);
    for (int school : {0, 1}) PrepareComputerSchool(world.engine, world.league, school);
    SingleGameRequest request;
    request.visitor = 1;
    request.home = 0;
    request.week = 3;
    request.game_log = true;
    request.box_score = true;
    request.site_line = "Northfield Memorial Stadium";
    request.title_line = "Week 3, 2004";
    request.attendance = {523, 600, 150, 160, 90, 120, 40, 40, 25, 30, 180, 200, 6, 8};
    return PlaySingleGame(world.league, world.engine, request, ReadableNames());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every line ends CR LF, and no line ends CR CR LF.
bool CrLfOnly(const std::string& text) {
    // Each LF must follow a CR, and each CR must be followed by an LF. In "a\r\r\n", the CR at
    // index 1 is followed by another CR, so the text fails. Empty text passes.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    }
    return true;
}

// The small sections write a crowd of 900 or fewer without the thousands: "900", not "0,900".
TEST(GameFileText, SmallSectionsLeaveOutTheThousandsUpTo900) {
    // Student Seating's 9 prints as "900" with no thousands, while its capacity of 10 reaches
    // "1,000". Luxury Boxes' 123 prints as "12,300". End Zone is not one of the small sections, so
    // its zero still prints as "0,000".
    GameSetup setup;
    setup.names = {"Home College", "Visiting State"};
    setup.attendance[AttendanceStudentSeating] = 9;
    setup.attendance[AttendanceStudentSeating + 1] = 10;
    setup.attendance[AttendanceLuxuryBoxes] = 1;
    setup.attendance[AttendanceLuxuryBoxes + 1] = 123;
    std::string log;
    AppendGameLogHead(log, setup, 0);
    EXPECT_NE(log.find("Student Seating: 900 (1,000).\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Luxury Boxes: 100 (12,300).\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("End Zone: 0,000 (0,000).\r\n"), std::string::npos) << log;
}

// The crowd comes in the seat-location order of the ticket rules (End Zone first, section k at
// 2k); each line is labelled by the section whose figures it prints, in the log's own order.
TEST(GameFileText, EachCrowdLineCarriesItsOwnSectionsFigures) {
    // Each seat location is stored at block slot location + 1. The expected lines show End Zone's
    // 38/103 printed second, as "3,800 (10,300)", even though End Zone is location 0. Upper Deck's
    // 51/75 comes first in the log.
    AttendanceBlock block;
    const std::array<std::pair<int, int>, kSeatLocations> crowd = {
        {{38, 103}, {51, 75}, {22, 40}, {17, 30}, {9, 12}, {2, 3}}};
    // The crowd array has one sold/capacity pair per seat location, indexed from EndZone.
    for (int location = EndZone; location < kSeatLocations; ++location) {
        const auto [sold, seats] = crowd[static_cast<std::size_t>(location)];
        block.sold(location + 1) = sold;
        block.capacity(location + 1) = seats;
    }
    GameSetup setup;
    setup.names = {"Home College", "Visiting State"};
    setup.attendance = block.ints();
    std::string log;
    AppendGameLogHead(log, setup, 0);
    EXPECT_NE(log.find("\r\n\r\nUpper Deck: 5,100 (7,500).\r\n"
                       "End Zone: 3,800 (10,300).\r\n"
                       "Alumni Mezzanine: 2,200 (4,000).\r\n"
                       "Premium Sideline: 1,700 (3,000).\r\n"
                       "Student Seating: 900 (1,200).\r\n"
                       "Luxury Boxes: 200 (300).\r\n"),
              std::string::npos)
        << log;
}

// One seeded game's two files, kept in the tests. Set ELMSWORTH_UPDATE_GOLDEN=1 to write them
// afresh after a deliberate change to the game, and read the new files before committing.
TEST(GoldenGame, LogAndBoxScoreMatchTheKeptFiles) {
    const SingleGameResult game = GoldenGame();
    // The kept files live in the source tree, not the build tree. With the update variable set,
    // they are overwritten first, so the comparison below then passes against the new text.
    const fs::path folder = fs::path(ELMSWORTH_SOURCE_DIR) / "tests" / "sim" / "golden";
    if (std::getenv("ELMSWORTH_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteGameTextFile(folder / "golden_game.flg", game.game_log));
        ASSERT_TRUE(WriteGameTextFile(folder / "golden_game.fbx", game.box_score));
    }
    // Line endings are checked apart from the golden match, so a bad ending is flagged even when
    // the kept file has the same bytes.
    EXPECT_TRUE(CrLfOnly(game.game_log));
    EXPECT_TRUE(CrLfOnly(game.box_score));
    EXPECT_TRUE(
        test::SameAsGolden(game.game_log, ReadFile(folder / "golden_game.flg"), folder / "golden_game.flg"))
        << "game log";
    EXPECT_TRUE(
        test::SameAsGolden(game.box_score, ReadFile(folder / "golden_game.fbx"), folder / "golden_game.fbx"))
        << "box score";
}

// The box score's line score adds up to the final score.
TEST(GoldenGame, LineScoreAddsUpToTheFinalScore) {
    // Southport is side 1 and Northfield side 0, matching how score is indexed.
    const SingleGameResult game = GoldenGame();
    for (const auto& [name, side] :
         {std::pair{std::string("Southport State"), 1}, {std::string("Northfield College"), 0}}) {
        // A team's row starts after a CR LF with the school name and a tab; the substring runs
        // from after the name to the next CR LF.
        const std::size_t at = game.box_score.find("\r\n" + name + "\t");
        ASSERT_NE(at, std::string::npos);
        std::istringstream line(game.box_score.substr(
            at + 2 + name.size(), game.box_score.find("\r\n", at + 2) - at - 2 - name.size()));
        int sum = 0, v = 0;
        std::string dash;
        // Four period columns are summed, or five when the game went past four periods. After them
        // come "-" and the final. For example, "7 0 3 14 - 24" must sum to 24 and equal that
        // side's score.
        for (int q = 0; q < (game.periods > 4 ? 5 : 4); ++q) {
            line >> v;
            sum += v;
        }
        line >> dash >> v;
        EXPECT_EQ(dash, "-");
        EXPECT_EQ(v, game.score[static_cast<std::size_t>(side)]);
        EXPECT_EQ(sum, v);
    }
}

}  // namespace
}  // namespace elm::simtest
