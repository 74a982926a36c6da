#include "files/saved_game.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/data_file.h"
#include "files/file_size_limit.h"
#include "files/patterned_league.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using test::FileBytes;
using test::PatternedLeague;

void ExpectSameLeague(const League& a, const League& b) {
    EXPECT_EQ(a.header, b.header);
    EXPECT_EQ(a.conferences, b.conferences);
    EXPECT_EQ(a.schools, b.schools);
    EXPECT_EQ(a.players, b.players);
    EXPECT_EQ(a.head_coaches, b.head_coaches);
    EXPECT_EQ(a.scouts, b.scouts);
    EXPECT_EQ(a.offensive_coords, b.offensive_coords);
    EXPECT_EQ(a.defensive_coords, b.defensive_coords);
    EXPECT_EQ(a.syndicate_coords, b.syndicate_coords);
    EXPECT_EQ(a.staff_slots, b.staff_slots);
    EXPECT_EQ(a.high_schools, b.high_schools);
    EXPECT_EQ(a.team_histories, b.team_histories);
    EXPECT_EQ(a.players_of_week, b.players_of_week);
    EXPECT_EQ(a.schedule_requests, b.schedule_requests);
    EXPECT_EQ(a.season_history, b.season_history);
    EXPECT_EQ(a.awards_history, b.awards_history);
    EXPECT_EQ(a.hall_of_fame, b.hall_of_fame);
    EXPECT_EQ(a.team_plans, b.team_plans);
    EXPECT_EQ(a.schedule, b.schedule);
    EXPECT_EQ(a.player_seasons, b.player_seasons);
    EXPECT_EQ(a.recruits, b.recruits);
    EXPECT_TRUE(a.record_book == b.record_book);
    EXPECT_TRUE(a.job_offers == b.job_offers);
    EXPECT_EQ(a.coach_name, b.coach_name);
    ASSERT_EQ(a.fixed.cities.size(), b.fixed.cities.size());
    for (std::size_t c = 0; c < a.fixed.cities.size(); ++c)
        EXPECT_EQ(a.fixed.cities[c][CityRecord::Economy], b.fixed.cities[c][CityRecord::Economy]);
}

class SavedGameTest : public ::testing::Test {
protected:
    std::filesystem::path Base() const { return folder_.path() / "00000042"; }
    SaveOutcome Save(const League& league) {
        return SaveGameFile(league, Base(), output_, prompt_, progress_);
    }
    LoadedGame Load(const League& like) {
        test::WriteMatchingHighSchoolFile(folder_.path(), like);
        FixedTables fixed = like.fixed;
        for (auto& city : fixed.cities) city[CityRecord::Economy] = 0;
        return ReadSavedGame(Base(), folder_.path(), fixed, progress_);
    }
    std::filesystem::path Fga() const { return SavedGamePath(Base(), ".fga"); }
    SaveOutcome SaveWithin(std::size_t file_size_limit, const League& league) {
        test::FileSizeLimit cut(file_size_limit);
        return Save(league);
    }
    // After a save the full disk stopped: reported once, neither file replaced, the pair saved
    // before byte for byte and no temporary file left.
    void ExpectPreviousPairKept(const SaveOutcome& outcome, const std::vector<uint8_t>& fga,
                                const std::vector<uint8_t>& frc) {
        EXPECT_FALSE(outcome.game_written);
        EXPECT_FALSE(outcome.record_book_written);
        // Each save the full disk stops says so once.
        ASSERT_EQ(prompt_.asked().size(), ++full_disk_saves_);
        EXPECT_EQ(prompt_.asked().back().caption, "Disk Full");
        EXPECT_EQ(FileBytes(Fga()), fga);
        EXPECT_EQ(FileBytes(SavedGamePath(Base(), ".frc")), frc);
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            ++files;
        EXPECT_EQ(files, 2);
    }

    test::TempFolder folder_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    std::size_t full_disk_saves_ = 0;  // the saves a full disk stopped so far
    RecordingProgress progress_;
    CheckedOutput output_{prompt_};
};

TEST_F(SavedGameTest, LeagueComesBackTableByTable) {
    const League league = PatternedLeague();
    const auto outcome = Save(league);
    EXPECT_TRUE(outcome.game_written);
    EXPECT_TRUE(outcome.record_book_written);
    EXPECT_EQ(progress_.name(), "Saving Game");
    EXPECT_FALSE(progress_.active());
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    ExpectSameLeague(league, *loaded.league);
    // A player id beyond 16 bits in a depth-chart slot survives.
    EXPECT_EQ(loaded.league->team_plans[0].slot(0), 40000);
    EXPECT_EQ(loaded.game_log_count, 0);  // no index files yet
    EXPECT_EQ(loaded.box_score_count, 0);
    EXPECT_TRUE(prompt_.asked().empty());
}

// A league shaped like a real one, at the game's full size.
TEST_F(SavedGameTest, FullSizeFixtureLeagueComesBack) {
    const League league = test::BuildFixtureLeague(test::BigLeague());
    Save(league);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    ExpectSameLeague(league, *loaded.league);
}

// The player table outgrows a new league's 10,412 at the first year end (uncommitted recruits
// join it without a school): such a game saves and loads. A table past its count word is
// refused on saving, and the game saved before stays.
TEST_F(SavedGameTest, PlayerTableBeyondANewLeaguesSizeComesBackAndOneTooLongIsRefused) {
    League league =
        PatternedLeague(test::LeagueShape{.players = kPlayerTableSize + 1500, .player_seasons = 3000});
    ASSERT_TRUE(Save(league).game_written);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    ExpectSameLeague(league, *loaded.league);

    const auto before = FileBytes(Fga());
    league.players.resize(static_cast<std::size_t>(kMaxSavedCount) + 1);
    EXPECT_FALSE(TablesFitSavedGame(league));
    const auto outcome = Save(league);
    EXPECT_FALSE(outcome.game_written);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, kCannotSaveGame);
    EXPECT_EQ(FileBytes(Fga()), before);
}

TEST_F(SavedGameTest, RecordBookFileHasItsFixedSize) {
    Save(PatternedLeague());
    EXPECT_EQ(std::filesystem::file_size(SavedGamePath(Base(), ".frc")), 1946016u);
}

TEST_F(SavedGameTest, RecordBookWithNegativeValuesComesBackByteForByte) {
    League league = PatternedLeague();
    league.record_book.career[5] = -7;
    league.record_book.season[17] = -32768;
    league.record_book.team_game[100] = -1;
    league.record_book.team_season[3] = 32767;
    Save(league);
    const auto frc = FileBytes(SavedGamePath(Base(), ".frc"));
    EXPECT_EQ(frc.size(), 1946016u);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_TRUE(loaded.league->record_book == league.record_book);
    Save(*loaded.league);
    EXPECT_EQ(FileBytes(SavedGamePath(Base(), ".frc")), frc);
}

// The file keeps 16 bits: a value beyond them is saved at the end of the range instead of
// coming back with its sign turned round.
TEST_F(SavedGameTest, RecordBookAndHistoryValuesPast16BitsAreSavedClamped) {
    League league = PatternedLeague();
    league.record_book.career[0] = 40000;
    league.record_book.team_season[1] = -40000;
    league.season_history[0][SeasonHistoryRecord::GradePointAverage] = 40000;
    league.season_history[0][SeasonHistoryRecord::Attendance] = -40000;
    Save(league);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.league->record_book.career[0], 32767);
    EXPECT_EQ(loaded.league->record_book.team_season[1], -32768);
    EXPECT_EQ(loaded.league->season_history[0][SeasonHistoryRecord::GradePointAverage], 32767);
    EXPECT_EQ(loaded.league->season_history[0][SeasonHistoryRecord::Attendance], -32768);
}

TEST_F(SavedGameTest, WrongRecordBookTagAbandonsTheLoad) {
    const League league = PatternedLeague();
    Save(league);
    auto frc = FileBytes(SavedGamePath(Base(), ".frc"));
    frc[0] = 'r';  // "recordDataFile11"
    test::WriteBytes(SavedGamePath(Base(), ".frc"), frc);
    const auto loaded = Load(league);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.message, kGameLogIndexCorrupted);
}

TEST_F(SavedGameTest, FileSizeFollowsTheLayout) {
    test::LeagueShape shape;
    const League league = PatternedLeague(shape);
    Save(league);
    const int n = shape.schools;
    const std::size_t header = 16 + 2 * (3916 - 1) + 2 * (1 + 1250);
    const std::size_t conferences = 16 + 16 * 14 * 2;
    const std::size_t schools = 16 + 2 + n * 205 * 2;
    const std::size_t players = 16 + 2 + shape.players * (210 + 5) * 2;
    const std::size_t staff =
        16 + 10 + 2 * (22 * (n + 2) + 18 * 8 * n + 18 * (n + 1) + 14 * (n + 3) + 10 * n) + 2 * 12 * n + 2 +
        2 * 6 * shape.high_schools + 2 + 2 * 429 * n + 2 + 2 * 11 * 2 * n + 2 * 3000 + 2 * shape.cities + 2 +
        2 * 2861 * shape.seasons + 10 * 1126 * shape.seasons + 2 + 2 * 19 * shape.hall_of_fame + 2 +
        2 * (187 + 64) * n + 2 + 2 * 13 * 20 * n + 2 + 2 * 73 * shape.player_seasons + 2 +
        2 * 338 * shape.recruits + 2 + 36 + 2 * n * n;
    EXPECT_EQ(std::filesystem::file_size(Fga()), header + conferences + schools + players + staff);
}

TEST_F(SavedGameTest, EmptyOptionalTablesWriteZeroCountsAndLoadAbsent) {
    test::LeagueShape shape;
    shape.hall_of_fame = 0;
    shape.player_seasons = 0;
    const League league = PatternedLeague(shape);
    Save(league);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_TRUE(loaded.league->hall_of_fame.empty());
    EXPECT_TRUE(loaded.league->player_seasons.empty());
}

TEST_F(SavedGameTest, FullLeagueOf125Schools) {
    test::LeagueShape shape;
    shape.schools = 125;
    const League league = PatternedLeague(shape);
    Save(league);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.league->players_of_week.size(), 250u);
    EXPECT_EQ(loaded.league->job_offers.at(124, 124), league.job_offers.at(124, 124));
}

// A header that claims more schools than a league holds is saved without overrunning the tables
// and refused on loading.
TEST_F(SavedGameTest, ImpossibleSchoolCountIsRefusedOnLoading) {
    League league = PatternedLeague();
    league.header[CLeagueHeader::NumSchools] = 200;
    EXPECT_TRUE(Save(league).game_written);
    EXPECT_EQ(Load(league).message, kSchoolsCorrupted);
}

// Only a file of the older layout may end after the coach name (saved before job offers were
// kept); a current one cut exactly there lost its offers and is refused, not loaded without them.
TEST_F(SavedGameTest, OnlyTheOlderLayoutMayEndAfterTheCoachName) {
    const League league = PatternedLeague();
    Save(league);
    auto bytes = FileBytes(Fga());
    const int n = league.num_schools();
    bytes.resize(bytes.size() - static_cast<std::size_t>(2 * n * n));
    test::WriteBytes(Fga(), bytes);
    EXPECT_EQ(Load(league).message, kStaffCorrupted);

    // The same file under the older tag (its high schools rewritten as five words).
    test::WriteBytes(Fga(), test::OlderLayoutBytes(bytes, league));
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_TRUE(loaded.league->job_offers == JobOfferMatrix{});
    EXPECT_EQ(loaded.league->coach_name.str(), "Alder Quince");
}

// The older layout: tag "GameInDataFile11" and five words per high school.
TEST_F(SavedGameTest, OlderLayoutLoadsWithoutHighSchoolStrength) {
    League league = PatternedLeague();
    Save(league);
    test::WriteBytes(Fga(), test::OlderLayoutBytes(FileBytes(Fga()), league));

    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    for (auto& school : league.high_schools) school[HighSchoolRecord::Strength] = 0;
    EXPECT_EQ(loaded.league->high_schools, league.high_schools);
    EXPECT_EQ(loaded.league->recruits, league.recruits);
}

// A count that is wrong but in range used to read the later tables out of step and drop what
// was left at the end, so the game loaded without its recruits. The load must end exactly where
// the layout ends.
TEST_F(SavedGameTest, MisreadCountsAreLoadErrorsNotSmallerGames) {
    const League league = test::ZeroTailLeague();
    Save(league);
    const auto good = FileBytes(Fga());
    ASSERT_TRUE(Load(league).ok());
    const std::size_t count_at = test::PlayerSeasonCountOffset(league, good.size());
    ASSERT_EQ(good[count_at], league.player_seasons.size());
    for (const auto& c : test::MisreadCases()) {
        auto bytes = good;
        c.damage(bytes, count_at);
        test::WriteBytes(Fga(), bytes);
        const auto loaded = Load(league);
        EXPECT_FALSE(loaded.ok()) << c.what;
        EXPECT_EQ(loaded.message, kStaffCorrupted) << c.what;
    }
}

TEST_F(SavedGameTest, TheLoadEndsExactlyWhereTheLayoutEnds) {
    const League league = PatternedLeague();
    Save(league);
    const auto good = FileBytes(Fga());
    struct Case {
        const char* what;
        std::size_t extra;
    };
    for (const Case c :
         {Case{"one byte left over", 1}, Case{"a word left over", 2}, Case{"a table left over", 676}}) {
        auto bytes = good;
        bytes.resize(bytes.size() + c.extra, 0);
        test::WriteBytes(Fga(), bytes);
        EXPECT_EQ(Load(league).message, kStaffCorrupted) << c.what;
    }
    test::WriteBytes(Fga(), good);
    EXPECT_TRUE(Load(league).ok());
}

// A player's earlier seasons are rows of the player-season table; a table too short for them
// was read with the wrong count.
TEST_F(SavedGameTest, EarlierSeasonsMustBeInThePlayerSeasonTable) {
    struct Case {
        int index;
        bool loads;
    };
    for (const Case c : {Case{-1, true}, Case{3, true}, Case{4, false}, Case{40000, false}}) {
        League league = PatternedLeague();
        ASSERT_EQ(league.player_seasons.size(), 4u);
        league.players[7].earlier_season(2) = c.index;
        Save(league);
        const auto loaded = Load(league);
        EXPECT_EQ(loaded.ok(), c.loads) << c.index;
        if (!c.loads) {
            EXPECT_EQ(loaded.message, kStaffCorrupted) << c.index;
        }
    }
}

// Something other than a file in the place of one of the game's files gives that file's
// message, never an exception from the standard library.
TEST_F(SavedGameTest, UnreadableFilesGiveTheirMessages) {
    const League league = PatternedLeague();
    struct Case {
        const char* extension;
        const char* message;
    };
    for (const Case c : {Case{".fga", kGameCorrupted}, Case{".frc", kGameLogIndexCorrupted}}) {
        Save(league);
        const auto path = SavedGamePath(Base(), c.extension);
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        EXPECT_EQ(Load(league).message, c.message) << c.extension;
        std::filesystem::remove(path);
    }
    // An index file is only the list of the game's text files: the game loads without it and
    // says the list was damaged.
    for (const Case c : {Case{".flo", kGameLogIndexDamaged}, Case{".fbo", kBoxScoreIndexDamaged}}) {
        Save(league);
        const auto path = SavedGamePath(Base(), c.extension);
        std::filesystem::create_directory(path);
        const LoadedGame loaded = Load(league);
        EXPECT_TRUE(loaded.ok()) << c.extension << ": " << loaded.message;
        EXPECT_EQ(loaded.notices, std::vector<std::string>{c.message}) << c.extension;
        std::filesystem::remove(path);
    }
}

TEST_F(SavedGameTest, IndexFileCountsAreRead) {
    const League league = PatternedLeague();
    Save(league);
    // 32,771 entries: the count's two parts 3 and 1.
    std::vector<uint8_t> index = {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                  'F', 'i', 'l', 'e', '1', '1', 3,   0,   1,   0};
    for (int i = 0; i < 32768 + 3; ++i) {
        index.insert(index.end(), 8, '1');
        index.insert(index.end(), 36, 0);
    }
    test::WriteBytes(SavedGamePath(Base(), ".flo"), index);
    const auto loaded = Load(league);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.game_log_count, 32768 + 3);
    EXPECT_EQ(loaded.box_score_count, 0);
}

// Each damage gives its section's message and never reads past the end.
TEST_F(SavedGameTest, DamagedFilesGiveTheirSectionsMessage) {
    const League league = PatternedLeague();
    Save(league);
    const auto good = FileBytes(Fga());
    const std::size_t conferences_at = 16 + 2 * (3916 - 1) + 2 * 1251;
    const std::size_t schools_at = conferences_at + 16 + 16 * 14 * 2;
    const std::size_t players_at = schools_at + 16 + 2 + league.num_schools() * 205 * 2;
    const std::size_t staff_at = players_at + 16 + 2 + league.players.size() * 215 * 2;
    const std::size_t offers_bytes =
        static_cast<std::size_t>(2 * league.num_schools() * league.num_schools());
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"header tag case", [](auto& b) { b[4] = 'i'; }, kGameCorrupted},
        {"cut in header", [](auto& b) { b.resize(300); }, kGameCorrupted},
        {"conference tag", [&](auto& b) { b[conferences_at] = 'X'; }, kConferencesCorrupted},
        {"school count above 125", [&](auto& b) { b[schools_at + 16] = 126; }, kSchoolsCorrupted},
        {"school count not the header's", [&](auto& b) { b[schools_at + 16] = 5; }, kSchoolsCorrupted},
        {"cut in players", [&](auto& b) { b.resize(players_at + 100); }, kPlayersCorrupted},
        {"player count past the file", [&](auto& b) { b[players_at + 17] = 0x7F; }, kPlayersCorrupted},
        {"staff tag", [&](auto& b) { b[staff_at + 3] = 'x'; }, kStaffCorrupted},
        {"cut in staff", [&](auto& b) { b.resize(staff_at + 4000); }, kStaffCorrupted},
        {"cut inside the offers", [](auto& b) { b.resize(b.size() - 3); }, kStaffCorrupted},
        {"coach name longer than its 36 bytes", [&](auto& b) { b[b.size() - offers_bytes - 36 - 2] = 37; },
         kStaffCorrupted},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        test::WriteBytes(Fga(), bytes);
        const auto loaded = Load(league);
        EXPECT_FALSE(loaded.ok()) << c.what;
        EXPECT_EQ(loaded.message, c.message) << c.what;
    }
}

TEST_F(SavedGameTest, MissingFilesGiveTheirMessages) {
    const League league = PatternedLeague();
    EXPECT_EQ(Load(league).message, kGameMissing);
    Save(league);
    std::filesystem::remove(SavedGamePath(Base(), ".frc"));
    EXPECT_EQ(Load(league).message, kGameLogIndexCorrupted);
    Save(league);
    test::WriteBytes(SavedGamePath(Base(), ".fbo"), std::vector<uint8_t>(20, 'x'));
    EXPECT_EQ(Load(league).message, kBoxScoreIndexCorrupted);
}

TEST_F(SavedGameTest, ShippedHighSchoolFileProblemsAreFatal) {
    const League league = PatternedLeague();
    Save(league);
    FixedTables fixed = test::PatternedFixedTables(10);
    try {
        ReadSavedGame(Base(), folder_.path(), fixed, progress_);
        FAIL() << "no high-school file";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message(), fatal::kMissingShippedFile);
    }
    test::WriteBytes(folder_.path() / "muchdata.fdt",
                     {'T', 'o', 'v', 'r', 'e', 'l', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    try {
        ReadSavedGame(Base(), folder_.path(), fixed, progress_);
        FAIL() << "wrong tag";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message(), universe_msg::kHighSchoolInformation);
        EXPECT_EQ(e.caption(), "Please Reinstall Game");
    }
}

TEST_F(SavedGameTest, InterruptedSaveLeavesThePreviousGame) {
    League league = PatternedLeague();
    Save(league);
    const auto old_fga = FileBytes(Fga());
    const auto old_frc = FileBytes(SavedGamePath(Base(), ".frc"));

    league.header[CLeagueHeader::Year] = 2010;
    ExpectPreviousPairKept(SaveWithin(50000, league), old_fga, old_frc);
    const auto loaded = Load(PatternedLeague());
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_NE(loaded.league->header[CLeagueHeader::Year], 2010);

    // One output kept for a session reports every save the full disk stops.
    SaveWithin(50000, league);
    EXPECT_EQ(prompt_.asked().size(), 2u);
}

// The whole game is written in one piece: wherever the disk fills, at each megabyte of a
// full-size game, the save reports it and the game saved before stays as it was.
TEST_F(SavedGameTest, SaveCutAtEveryMegabyteLeavesThePreviousGame) {
    League league = PatternedLeague(test::LeagueShape{.players = kPlayerTableSize, .player_seasons = 3000});
    ASSERT_TRUE(Save(league).game_written);
    const auto old_fga = FileBytes(Fga());
    const auto old_frc = FileBytes(SavedGamePath(Base(), ".frc"));
    ASSERT_GT(old_fga.size(), 3u << 20);

    league.header[CLeagueHeader::Year] = 2010;
    for (std::size_t limit = 1u << 20; limit < old_fga.size(); limit += 1u << 20) {
        SCOPED_TRACE(limit);
        ExpectPreviousPairKept(SaveWithin(limit, league), old_fga, old_frc);
    }
}

// A small game's file is shorter than the record book: a disk that fills while the book is
// written must not leave the new game beside the old record book.
TEST_F(SavedGameTest, RecordBookThatCannotBeWrittenKeepsThePreviousGameToo) {
    League league = PatternedLeague();
    ASSERT_TRUE(Save(league).game_written);
    const auto old_fga = FileBytes(Fga());
    const auto old_frc = FileBytes(SavedGamePath(Base(), ".frc"));
    const std::size_t limit = kRecordBookFileBytes - 1;
    ASSERT_LT(old_fga.size(), limit);

    league.header[CLeagueHeader::Year] = 2010;
    ExpectPreviousPairKept(SaveWithin(limit, league), old_fga, old_frc);
}

// Files written whole that cannot take their names (here a folder that holds something sits
// where the commit record goes): the save says it failed and the pair saved before stays.
TEST_F(SavedGameTest, ASaveThatCannotBePutInPlaceIsReported) {
    League league = PatternedLeague();
    ASSERT_TRUE(Save(league).game_written);
    const auto old_fga = FileBytes(Fga());
    const auto old_frc = FileBytes(SavedGamePath(Base(), ".frc"));
    const auto record = CommitRecordPath(Fga());
    std::filesystem::create_directory(record);
    std::ofstream(record / "keep") << "x";

    league.header[CLeagueHeader::Year] = 2010;
    const auto outcome = Save(league);
    EXPECT_FALSE(outcome.game_written);
    EXPECT_FALSE(outcome.record_book_written);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, kCannotSaveGame);
    EXPECT_EQ(prompt_.asked()[0].caption, "Data File Creation Error");
    EXPECT_EQ(FileBytes(Fga()), old_fga);
    EXPECT_EQ(FileBytes(SavedGamePath(Base(), ".frc")), old_frc);
}

TEST_F(SavedGameTest, UncreatableFileIsReported) {
    const League league = PatternedLeague();
    const auto outcome =
        SaveGameFile(league, folder_.path() / "missing" / "00000001", output_, prompt_, progress_);
    EXPECT_FALSE(outcome.game_written);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, kCannotSaveGame);
    EXPECT_EQ(prompt_.asked()[0].caption, "Data File Creation Error");
}

// The numbers of saved games and game files have eight digits: a counter out of them starts
// from 1, one at the last number goes on from 1, and a number in use is passed over.
TEST(FileNumbers, NextFreeNumberStaysWithinEightDigitsAndPassesOverNumbersInUse) {
    struct Case {
        int32_t from;
        std::set<int32_t> taken;
        int32_t expected;
    };
    const Case cases[] = {
        {5, {}, 5},
        {5, {5, 6}, 7},
        {kMaxFileNumber, {}, kMaxFileNumber},
        {kMaxFileNumber, {kMaxFileNumber}, 1},
        {kMaxFileNumber - 1, {kMaxFileNumber - 1, kMaxFileNumber, 1, 2}, 3},
        {0, {}, 1},
        {-5, {1}, 2},
        {kMaxFileNumber + 1, {}, 1},
        {INT32_MAX, {1, 2, 3}, 4},
        {INT32_MIN, {}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextFreeFileNumber(c.from, [&c](int32_t n) { return c.taken.count(n) > 0; }), c.expected)
            << c.from;
}

}  // namespace
}  // namespace elm
