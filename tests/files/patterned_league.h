#pragma once
// A small league filled with patterned values, for the saved-game tests: every table the saved
// game carries holds values that differ from record to record and from int to int, within what
// each field's encoding can carry.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/record_codec.h"

namespace elm::test {

// A value that fits a PackedWord and changes with the table, the record and the int.
inline int32_t Pattern(int salt, int record, int i) {
    return ((salt * 131 + record * 37 + i * 11) % 4001) - 2000;
}

template <typename Record>
void Fill(Record& rec, int salt, int record) {
    for (int i = 0; i < Record::kSize; ++i) rec.raw(i, RecordCodec::kPass) = Pattern(salt, record, i);
}
template <typename Record>
std::vector<Record> Table(int count, int salt) {
    std::vector<Record> table(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) Fill(table[static_cast<std::size_t>(r)], salt, r);
    return table;
}

struct LeagueShape {
    int schools = 6;
    int players = 23;
    int high_schools = 9;
    int seasons = 2;
    int hall_of_fame = 3;
    int player_seasons = 4;
    int recruits = 5;
    int cities = 10;
};

inline FixedTables PatternedFixedTables(int cities) {
    FixedTables fixed;
    fixed.cities = Table<CityRecord>(cities, 90);
    fixed.states = Table<StateRecord>(kStates, 91);
    return fixed;
}

inline League PatternedLeague(const LeagueShape& shape = {}) {
    League league;
    const int n = shape.schools;
    Fill(league.header, 1, 0);
    league.header.raw(FieldNumber(CLeagueHeader::Spare), RecordCodec::kPass) = 0;
    league.header[CLeagueHeader::NumSchools] = n;
    league.header[CLeagueHeader::UserSchool] = n - 1;
    league.header[CLeagueHeader::PlayerIdCounter] = 123456;
    for (int i = 156; i <= 1405; ++i)
        league.header.raw(i, RecordCodec::kPass) = 50000 + i * 97;  // revenue beyond 16 bits
    for (int c = 0; c < kConferences; ++c) Fill(league.conferences[static_cast<std::size_t>(c)], 2, c);
    league.schools = Table<SchoolRecord>(n, 3);
    league.players = Table<PlayerRecord>(shape.players, 4);
    for (int p = 0; p < shape.players; ++p) {
        auto& player = league.players[static_cast<std::size_t>(p)];
        player[PlayerRecord::Id] = 40000 + p;
        // Earlier seasons name rows of the player-season table (-1 none), as a game's do.
        for (int k = 0; k < PlayerRecord::kEarlierSeasons; ++k)
            player.earlier_season(k) = (p + k) % (shape.player_seasons + 1) - 1;
    }
    league.head_coaches = Table<HeadCoachRecord>(n + 2, 5);
    league.scouts = Table<ScoutRecord>(8 * n, 6);
    league.offensive_coords = Table<OffensiveCoordRecord>(n + 1, 7);
    league.defensive_coords = Table<DefensiveCoordRecord>(n + 3, 8);
    league.syndicate_coords = Table<SyndicateCoordRecord>(n, 9);
    league.staff_slots.assign(kMaxSchools, TeamStaffSlots{});
    for (int s = 0; s < n; ++s) Fill(league.staff_slots[static_cast<std::size_t>(s)], 10, s);
    league.high_schools = Table<HighSchoolRecord>(shape.high_schools, 11);
    for (int h = 0; h < shape.high_schools; ++h) {
        auto& school = league.high_schools[static_cast<std::size_t>(h)];
        school[HighSchoolRecord::Latitude] = 3000 + 17 * h;
        school[HighSchoolRecord::Longitude] = 9000 + 23 * h;
    }
    league.team_histories = Table<TeamHistoryRecord>(n, 12);
    league.players_of_week = Table<PlayersOfWeekRow>(2 * n, 13);
    for (int r = 0; r < kScheduleRequestRows; ++r)
        Fill(league.schedule_requests[static_cast<std::size_t>(r)], 14, r);
    league.season_history = Table<SeasonHistoryRecord>(shape.seasons, 15);
    league.awards_history.assign(static_cast<std::size_t>(shape.seasons), AwardsSeason{});
    for (int s = 0; s < shape.seasons; ++s)
        for (int e = 0; e < AwardsSeason::kEntries; ++e) {
            auto& entry =
                league.awards_history[static_cast<std::size_t>(s)].entries[static_cast<std::size_t>(e)];
            Fill(entry, 16 + s, e);
            entry.raw(0, RecordCodec::kPass) = 35000 + e;  // the first value is a player id
        }
    league.hall_of_fame = Table<HallOfFameRecord>(shape.hall_of_fame, 17);
    league.team_plans = Table<TeamPlanRecord>(n, 18);
    for (int s = 0; s < n; ++s)
        for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k)
            league.team_plans[static_cast<std::size_t>(s)].slot(k) = 40000 + s * 64 + k;
    league.schedule = Table<ScheduleEntry>(n * kWeeksPerSeason, 19);
    league.player_seasons = Table<PlayerSeasonRecord>(shape.player_seasons, 20);
    league.recruits = Table<RecruitRecord>(shape.recruits, 21);
    auto fill_book = [](std::vector<int32_t>& table, int salt) {
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = Pattern(salt, static_cast<int>(i / 97), static_cast<int>(i));
    };
    fill_book(league.record_book.career, 22);
    fill_book(league.record_book.season, 23);
    fill_book(league.record_book.game, 24);
    fill_book(league.record_book.team_season, 25);
    fill_book(league.record_book.team_game, 26);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) league.job_offers.at(i, j) = Pattern(27, i, j);
    league.coach_name.Set("Alder Quince");
    league.fixed = PatternedFixedTables(shape.cities);
    for (int c = 0; c < shape.cities; ++c)
        league.fixed.cities[static_cast<std::size_t>(c)][CityRecord::Economy] = 1 + 7 * c;
    return league;
}

// A league whose player-season and recruit tables are all zeros and whose recruit table is full
// size: a misread count at the player-season table then still finds plenty of harmless bytes
// to read on, the way a real saved game does, instead of running off the end of the file.
inline League ZeroTailLeague() {
    LeagueShape shape;
    shape.recruits = RecruitRecord::kTableSize;
    League league = PatternedLeague(shape);
    for (auto& row : league.player_seasons) row = PlayerSeasonRecord{};
    for (auto& row : league.recruits) row = RecruitRecord{};
    return league;
}

// Where the player-season count sits in the saved game of `league`, counted from the layout's
// end: the count, the player seasons, the recruits' count and rows, the coach name, the offers.
inline std::size_t PlayerSeasonCountOffset(const League& league, std::size_t file_size) {
    const auto n = static_cast<std::size_t>(league.num_schools());
    return file_size - 2 * n * n - (2 + 36) - (2 + 2 * RecruitRecord::kSize * league.recruits.size()) -
           2 * PlayerSeasonRecord::kSize * league.player_seasons.size() - 2;
}

// The damage that made a saved game load with its later tables read out of step: a count that
// is wrong but in range, or a zeroed stretch of the file.
struct MisreadCase {
    const char* what;
    void (*damage)(std::vector<uint8_t>& bytes, std::size_t count_at);
};
inline const std::vector<MisreadCase>& MisreadCases() {
    static const std::vector<MisreadCase> cases = {
        {"player-season count 1", [](auto& b, std::size_t at) { b[at] = 1, b[at + 1] = 0; }},
        {"player-season count 126", [](auto& b, std::size_t at) { b[at] = 126, b[at + 1] = 0; }},
        {"player-season count 10,413",
         [](auto& b, std::size_t at) { b[at] = 10413 & 0xFF, b[at + 1] = 10413 >> 8; }},
        {"64 KB zeroed from the player-season count",
         [](auto& b, std::size_t at) { std::fill_n(b.begin() + static_cast<long>(at), 65536, uint8_t{0}); }},
    };
    return cases;
}

// The saved game `bytes` of `league` rewritten in the older layout: tag "GameInDataFile11" and
// each high school's int 7 taken out (five words a school).
inline std::vector<uint8_t> OlderLayoutBytes(const std::vector<uint8_t>& bytes, const League& league) {
    // Everything before the high-school rows keeps its place.
    const std::size_t n = static_cast<std::size_t>(league.num_schools());
    const std::size_t at = 16 + 2 * (3916 - 1) + 2 * 1251 + 16 + 16 * 14 * 2 + 16 + 2 + n * 205 * 2 + 16 + 2 +
                           league.players.size() * 215 * 2 + 16 + 10 +
                           2 * (22 * league.head_coaches.size() + 18 * league.scouts.size() +
                                18 * league.offensive_coords.size() + 14 * league.defensive_coords.size() +
                                10 * league.syndicate_coords.size()) +
                           2 * 12 * n + 2;
    std::vector<uint8_t> old(bytes.begin(), bytes.begin() + static_cast<long>(at));
    for (std::size_t h = 0; h < league.high_schools.size(); ++h)
        old.insert(old.end(), bytes.begin() + static_cast<long>(at + 12 * h),
                   bytes.begin() + static_cast<long>(at + 12 * h + 10));
    old.insert(old.end(), bytes.begin() + static_cast<long>(at + 12 * league.high_schools.size()),
               bytes.end());
    const std::string old_tag = "GameInDataFile11";
    std::copy(old_tag.begin(), old_tag.end(), old.begin());
    return old;
}

// The shipped high-school file whose scrambled values give back the league's ints 5 and 6.
inline void WriteMatchingHighSchoolFile(const std::filesystem::path& install, const League& league) {
    std::ofstream out(install / "muchdata.fdt", std::ios::binary);
    out.write("TovrelDataFile11", 16);
    auto word = [&](int v) {
        const int u = v < 0 ? v + 65536 : v;
        out.put(static_cast<char>(u & 0xFF));
        out.put(static_cast<char>((u >> 8) & 0xFF));
    };
    word(static_cast<int>(league.high_schools.size()));
    for (std::size_t i = 0; i < league.high_schools.size(); ++i) {
        const int k = static_cast<int>(i);
        word(((k + 1) % 23) * 11 - k + 29999 - league.high_schools[i][HighSchoolRecord::Latitude]);
        word(((k + 1) % 29) * 13 - k + 27499 - league.high_schools[i][HighSchoolRecord::Longitude]);
    }
}

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "elmsworth-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Counters that mark their own places in a settings file, for PatchSettingsCounters.
constexpr int32_t kSettingsCounterMark = 0x12345670;

// Sets the three counters (saved game, game log, box score) of the settings file at `path`, which
// was written with the counters kSettingsCounterMark + 0, 1 and 2, to `counters` in the file's
// own form (the high half as a signed word, the low half unsigned), so that any 32-bit value,
// negative too, reads back as it is. False when the marks are not there.
inline bool PatchSettingsCounters(const std::filesystem::path& path, const std::array<int32_t, 3>& counters) {
    std::vector<uint8_t> bytes = FileBytes(path);
    auto encode = [](uint32_t v) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24),
                                      static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    };
    std::vector<uint8_t> marks;
    for (uint32_t k = 0; k < 3; ++k)
        for (const uint8_t b : encode(static_cast<uint32_t>(kSettingsCounterMark) + k)) marks.push_back(b);
    const auto at = std::search(bytes.begin(), bytes.end(), marks.begin(), marks.end());
    if (at == bytes.end()) return false;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto code = encode(static_cast<uint32_t>(counters[k]));
        std::copy(code.begin(), code.end(), at + static_cast<long>(4 * k));
    }
    WriteBytes(path, bytes);
    return true;
}

}  // namespace elm::test
