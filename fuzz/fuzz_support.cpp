/*
 * Gives the fuzz targets one scratch folder per process. It is made on first use under /dev/shm
 * when that directory exists, or else under the system temp directory, and a static object's
 * destructor removes it at normal exit. WriteScratch overwrites a named file there with each
 * input. SmallFixedTables and SmallLeague fill their records from a fixed formula, so every call
 * builds the same league. SavedGameBytes runs the game's saved-game writer into an in-memory
 * stream and returns its bytes. A failure to create the folder or to open or write a file aborts
 * the process.
 */
#include "fuzz_support.h"

#include <stdio.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "files/data_file.h"
#include "files/record_codec.h"
#include "files/saved_game.h"

namespace elm::fuzz {
namespace fs = std::filesystem;

namespace {

class Scratch {
public:
    Scratch() {
        // In memory where the system has it: every run writes its input there.
        std::error_code ec;
        // The error_code overload makes a failed check give false instead of throwing.
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "elmsworth-fuzz-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place inside pattern, which is why path_ is taken from
        // pattern after the call.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Sets every raw field to (salt * 131 + r * 37 + i * 11) % 301, a value from 0 to 300. For
// example, salt 1, row 0, field 2 gives 153.
template <typename Record>
std::vector<Record> Rows(int count, int salt) {
    std::vector<Record> rows(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r)
        for (int i = 0; i < Record::kSize; ++i)
            rows[static_cast<std::size_t>(r)].raw(i, RecordCodec::kPass) =
                (salt * 131 + r * 37 + i * 11) % 301;
    return rows;
}

}  // namespace

const fs::path& ScratchFolder() {
    // A function-local static is built on the first call and destroyed at normal exit, and that
    // destruction removes the folder.
    static const Scratch scratch;
    return scratch.path();
}

fs::path WriteScratch(const char* name, const uint8_t* data, std::size_t size) {
    const fs::path path = ScratchFolder() / name;
    // Mode "wb" truncates, so a shorter input leaves none of the previous input's bytes behind.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    // A zero-size input still leaves an empty file, because fwrite is skipped.
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

FixedTables SmallFixedTables() {
    FixedTables fixed;
    fixed.cities = Rows<CityRecord>(kSmallLeagueCities, 1);
    fixed.states = Rows<StateRecord>(kStates, 2);
    return fixed;
}

League SmallLeague() {
    League league;
    constexpr int n = 8;
    constexpr int players = 200;
    constexpr int seasons = 10;
    league.header[CLeagueHeader::NumSchools] = n;
    league.header[CLeagueHeader::UserSchool] = 3;
    league.header[CLeagueHeader::Year] = 2004;
    league.schools = Rows<SchoolRecord>(n, 3);
    league.players = Rows<PlayerRecord>(players, 4);
    for (int p = 0; p < players; ++p) {
        auto& player = league.players[static_cast<std::size_t>(p)];
        // Ids run from 40000 to 40199. Only every third player (p % 3 == 0) gets earlier-season
        // indices (p + k) % 10, and the rest get -1; for example, player 3 gets 5 at k = 2.
        player[PlayerRecord::Id] = 40000 + p;
        for (int k = 0; k < PlayerRecord::kEarlierSeasons; ++k)
            player.earlier_season(k) = p % 3 == 0 ? (p + k) % seasons : -1;
    }
    league.head_coaches = Rows<HeadCoachRecord>(n, 5);
    league.scouts = Rows<ScoutRecord>(2 * n, 6);
    league.offensive_coords = Rows<OffensiveCoordRecord>(n, 7);
    league.defensive_coords = Rows<DefensiveCoordRecord>(n, 8);
    league.syndicate_coords = Rows<SyndicateCoordRecord>(n, 9);
    // Unlike the other tables, staff_slots is sized to kMaxSchools rather than to n.
    league.staff_slots.assign(kMaxSchools, TeamStaffSlots{});
    league.high_schools = Rows<HighSchoolRecord>(20, 11);
    league.team_histories = Rows<TeamHistoryRecord>(n, 12);
    league.players_of_week = Rows<PlayersOfWeekRow>(2 * n, 13);
    league.season_history = Rows<SeasonHistoryRecord>(1, 15);
    league.awards_history.assign(1, AwardsSeason{});
    league.hall_of_fame = Rows<HallOfFameRecord>(2, 17);
    league.team_plans = Rows<TeamPlanRecord>(n, 18);
    league.schedule = Rows<ScheduleEntry>(n * kWeeksPerSeason, 19);
    league.player_seasons = Rows<PlayerSeasonRecord>(seasons, 20);
    league.recruits = Rows<RecruitRecord>(12, 21);
    league.coach_name.Set("Alder Quince");
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) league.job_offers.at(i, j) = (i * 7 + j) % 5;
    league.fixed = SmallFixedTables();
    return league;
}

std::vector<uint8_t> SavedGameBytes(const League& league) {
    char* buffer = nullptr;
    std::size_t size = 0;
    // open_memstream grows its own buffer; buffer and size hold the final contents only after the
    // stream is flushed or closed, and the buffer must be released with free.
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) std::abort();
    // One QuietEngine is shared by every call; the writer reports through its output and the save
    // through its progress.
    static QuietEngine quiet;
    DataFileWriter w(quiet.output, memory);
    WriteSavedGame(w, league, quiet.progress);
    // The writer's pending data must reach the stream before fclose fixes buffer and size, or the
    // tail of the save would be missing.
    w.Flush();
    std::fclose(memory);
    std::vector<uint8_t> bytes(buffer, buffer + size);
    free(buffer);
    return bytes;
}

}  // namespace elm::fuzz
