// elmsworth-packer: turns the readable tables of data/ into the shipped data files and name
// libraries of the install folder. It checks every row as it goes and stops with a message
// that names the file and line of the first bad row, so a bad edit fails the build.
//
//   elmsworth-packer <data folder> <install folder>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/name_library.h"
#include "files/record_codec.h"
#include "files/universe_files.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "schedule_maker.h"
#include "tsv.h"

namespace elm::packer {
namespace {
namespace fs = std::filesystem;

// The conference-name editor's fixed columns: teams per conference and title game.
constexpr int kConferenceTeams[13] = {9, 11, 12, 8, 10, 12, 8, 10, 10, 13, 7, 7, 8};
// Read with kConferenceTeams by LoadConferences: a true entry means that conference row must have
// divisions, which splits it into two conference records. Three entries are true, so 3 × 2 + 10 ×
// 1 = 16 records, the count LoadConferences requires.
constexpr bool kTitleGame[13] = {false, false, true, false, false, true, false,
                                 false, false, true, false, false, false};
// Only the first 50 rows of states.tsv, in file order, get the free-city check in LoadUniverse;
// the last of the 51 states is not checked.
constexpr int kOfferedStates = 50;
// Minimum number of cities per offered state whose Mark is still 0 after LoadSchools has marked
// every regular school's home city.
constexpr int kFreeCitiesPerState = 8;
// Seed for MakeFirstSeason, so the same tables always pack the same first-season schedule.
constexpr uint32_t kFirstSeasonSeed = 2004;
// One seed per schedule template. MakeScheduleTemplate also takes seed % 6 as the conference
// rotation, and these give 101 → 5, 202 → 4, 303 → 3, 404 → 2, 505 → 1 and 606 → 0, so each
// template crosses divisions differently.
constexpr uint32_t kTemplateSeeds[kScheduleTemplates] = {101, 202, 303, 404, 505, 606};

// Everything LoadUniverse reads and WriteAll writes. Each name vector runs parallel to its record
// vector: entry i belongs to item number i + 1, the number that StateNumber, CityNumber and the
// rival lookup hand out.
struct Universe {
    // Three parallel columns of states.tsv, indexed by state number minus one; state_postal is
    // only searched, never written out.
    std::vector<std::string> state_postal, state_names, state_short;
    std::vector<StateRecord> states;
    // Names and abbreviations of the cities in cities.tsv order; LoadSchools overwrites the
    // abbreviation of each city that hosts a regular school.
    NameTable city_names;
    std::vector<CityRecord> cities;
    std::vector<std::string> high_school_names;
    std::vector<HighSchoolLocation> high_school_locations;
    ConferenceNames conference_names;
    // Indexed by 0-based conference record; LoadConferences fills the division, strength and name
    // fields, and LoadSchools increments Members once per school.
    std::array<ConferenceRecord, kConferences> conferences{};
    TeamNames team_names;
    std::vector<SchoolFileRow> schools;
    std::vector<std::string> bowl_names;
    std::vector<BowlRecord> bowls;
    std::vector<CourseRecord> courses;
    std::vector<std::string> course_names;
    std::vector<InjuryRecord> injuries;
    std::vector<std::string> injury_names;
    // Keyed by library id, including the count strings LoadNames adds at each group's count id.
    std::map<int, std::string> first_names, last_names;
};

// True only for exactly n characters, each an upper-case letter or a digit: for n = 4, "AB12"
// passes, while "Ab12" and "ABC" do not.
bool IsAbbrev(const std::string& s, std::size_t n) {
    return s.size() == n && std::all_of(s.begin(), s.end(),
                                        [](unsigned char c) { return std::isupper(c) || std::isdigit(c); });
}

// Length is counted in bytes, so an empty cell fails as well as one longer than max; max is 29 for
// state names, 24 for cities and 79 for the long names.
void CheckName(const TsvRow& row, const std::string& column, std::size_t max) {
    const auto& text = row.Text(column);
    if (text.empty() || text.size() > max)
        row.Fail(column + " '" + text + "' must have 1 to " + std::to_string(max) + " characters");
}

// ---- states and cities ---------------------------------------------------------------
void LoadStates(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(
        dir / "states.tsv", {"postal", "name", "short", "region", "home_share", "weight", "north", "south",
                             "east", "west", "map_top", "map_bottom", "map_left", "map_right"});
    // The state count is fixed, and a state's number is its row position plus one, so the row
    // order of states.tsv is the numbering every later table refers to.
    if (t.rows().size() != kStates) throw SourceError("states.tsv: expected 51 states");
    for (const auto& row : t.rows()) {
        CheckName(row, "name", 29);
        CheckName(row, "short", 29);
        StateRecord s;
        s[StateRecord::Region] = row.Int("region", 0, 7);
        s[StateRecord::North] = row.Hundredths("north");
        s[StateRecord::South] = row.Hundredths("south");
        s[StateRecord::East] = row.Hundredths("east");
        s[StateRecord::West] = row.Hundredths("west");
        // Both tests use <=, so a box of zero height or width fails as well as an inverted one;
        // East must be less than West and South less than North.
        if (s[StateRecord::North] <= s[StateRecord::South] || s[StateRecord::West] <= s[StateRecord::East])
            row.Fail("the state's box is empty");
        s[StateRecord::UserStateShare] = row.Int("home_share", 0, 100);
        s[StateRecord::HomeStateWeight] = row.Int("weight", 1, 1000);
        s[StateRecord::MapTop] = row.Int("map_top", 0, 358);
        s[StateRecord::MapBottom] = row.Int("map_bottom", 0, 358);
        s[StateRecord::MapLeft] = row.Int("map_left", 0, 421);
        s[StateRecord::MapRight] = row.Int("map_right", 0, 421);
        // Map edges must be strictly ordered too: top less than bottom, left less than right.
        if (s[StateRecord::MapTop] >= s[StateRecord::MapBottom] ||
            s[StateRecord::MapLeft] >= s[StateRecord::MapRight])
            row.Fail("the state's map box is empty");
        u.state_postal.push_back(row.Text("postal"));
        u.state_names.push_back(row.Text("name"));
        u.state_short.push_back(row.Text("short"));
        u.states.push_back(s);
    }
}

// Linear search in states.tsv order, returning a 1-based number, so the first row is state 1; with
// two rows of the same postal code the first one found wins.
int StateNumber(const Universe& u, const TsvRow& row, const std::string& column) {
    const auto& postal = row.Text(column);
    const auto it = std::find(u.state_postal.begin(), u.state_postal.end(), postal);
    if (it == u.state_postal.end()) row.Fail("unknown state '" + postal + "'");
    return static_cast<int>(it - u.state_postal.begin()) + 1;
}

void LoadCities(const fs::path& dir, Universe& u) {
    const auto t =
        TsvTable::Load(dir / "cities.tsv", {"state", "name", "abbrev", "band", "size", "sep_high", "sep_vol",
                                            "dec_high", "dec_vol", "precip", "storms", "north", "west"});
    // kMaxCities, 600 by the message, also bounds the 1-based city numbers.
    if (t.rows().empty() || t.rows().size() > kMaxCities) throw SourceError("cities.tsv: 1 to 600 cities");
    // The previous row's state and band, kept so the order checks below can spot a step backwards.
    int last_state = 0, last_band = 0;
    for (const auto& row : t.rows()) {
        CheckName(row, "name", 24);
        if (!IsAbbrev(row.Text("abbrev"), 4)) row.Fail("abbrev must be 4 capital letters");
        const int state = StateNumber(u, row, "state");
        const std::string band_text = row.Text("band");
        // L, M and S map to bands 0, 1 and 2; anything else, lower case included, gives -1 and
        // fails.
        const int band = band_text == "L" ? 0 : band_text == "M" ? 1 : band_text == "S" ? 2 : -1;
        if (band < 0) row.Fail("band must be L, M or S");
        // Together these checks keep each state's cities in one run and each band inside it
        // contiguous, which is what lets a band be stored as only a first city and a count.
        if (state < last_state) row.Fail("cities must be listed state by state in the order of states.tsv");
        if (state == last_state && band < last_band)
            row.Fail("a state's cities go large, then middle, then small");
        if (state != last_state) last_band = 0;
        last_state = state;
        last_band = band;
        // Number this city gets once pushed below: 1-based, equal to its row position in
        // cities.tsv.
        const int number = static_cast<int>(u.cities.size()) + 1;
        auto& st = u.states[static_cast<std::size_t>(state - 1)];
        // Each band owns two adjacent state fields, first city then count, starting at
        // CityBand1First: band 0 uses offsets 0 and 1, band 1 offsets 2 and 3, band 2 offsets 4
        // and 5.
        const int first_field = FieldNumber(StateRecord::CityBand1First) + 2 * band;
        // The first city is stored only while the band's count is still zero. Example: a state
        // whose large cities are rows 5, 6 and 7 ends with first 5 and count 3.
        if (st.raw(first_field + 1, RecordCodec::kPass) == 0)
            st.raw(first_field, RecordCodec::kPass) = number;
        ++st.raw(first_field + 1, RecordCodec::kPass);

        CityRecord c;
        c[CityRecord::SizeTier] = row.Int("size", 1, 8);
        c[CityRecord::SeptemberHigh] = row.Int("sep_high", -20, 140);
        c[CityRecord::SeptemberVolatility] = row.Int("sep_vol", 0, 120);
        c[CityRecord::DecemberHigh] = row.Int("dec_high", -20, 140);
        c[CityRecord::DecemberVolatility] = row.Int("dec_vol", 0, 120);
        c[CityRecord::Precipitation] = row.Int("precip", 0, 150);
        c[CityRecord::Storms] = row.Int("storms", 0, 150);
        c[CityRecord::Latitude] = row.Hundredths("north");
        c[CityRecord::Longitude] = row.Hundredths("west");
        // Inclusive test: a city lying exactly on an edge of its state's box is accepted.
        if (c[CityRecord::Latitude] < st[StateRecord::South] ||
            c[CityRecord::Latitude] > st[StateRecord::North] ||
            c[CityRecord::Longitude] < st[StateRecord::East] ||
            c[CityRecord::Longitude] > st[StateRecord::West])
            row.Fail("the city lies outside its state's box");
        // Mark 0 means no regular school plays here; LoadSchools sets it to 1.
        c[CityRecord::Mark] = 0;
        // Region and state number are copied from the state row, so a city cannot disagree with
        // its state.
        c[CityRecord::Region] = st[StateRecord::Region];
        c[CityRecord::State] = state;
        u.cities.push_back(c);
        u.city_names.names.push_back(row.Text("name"));
        u.city_names.abbrevs.push_back(row.Text("abbrev"));
    }
    // A state without middle or small cities points its empty bands at its own first city,
    // so that a draw from an empty band stays in the state.
    for (std::size_t s = 0; s < u.states.size(); ++s) {
        auto& st = u.states[s];
        // Every state, including the one beyond the 50 offered, needs a large city, since the
        // empty-band fallback below points at the large band's first city.
        if (st[StateRecord::CityBand1Count] == 0)
            throw SourceError("cities.tsv: " + u.state_names[s] + " has no large city");
        // Only the first-city field of an empty band changes; its count stays zero.
        for (int band = 1; band < 3; ++band) {
            const int f = FieldNumber(StateRecord::CityBand1First) + 2 * band;
            if (st.raw(f + 1, RecordCodec::kPass) == 0)
                st.raw(f, RecordCodec::kPass) = st[StateRecord::CityBand1First];
        }
    }
}

// Rows pair one-to-one with cities in the same order: row k repeats city k's state and name, and
// the high school takes that city's coordinates.
void LoadHighSchools(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(dir / "high_schools.tsv", {"state", "city", "name"});
    if (t.rows().size() != u.cities.size()) throw SourceError("high_schools.tsv: one high school per city");
    for (std::size_t k = 0; k < t.rows().size(); ++k) {
        const auto& row = t.rows()[k];
        CheckName(row, "name", 79);
        if (StateNumber(u, row, "state") != u.cities[k][CityRecord::State] ||
            row.Text("city") != u.city_names.names[k])
            row.Fail("high school " + std::to_string(k + 1) + " must be in city " + std::to_string(k + 1) +
                     " (" + u.city_names.names[k] + ")");
        u.high_school_names.push_back(row.Text("name"));
        u.high_school_locations.push_back(
            {u.cities[k][CityRecord::Latitude], u.cities[k][CityRecord::Longitude]});
    }
}

// Linear search by state and city name; returns the 1-based number of the first city matching
// both, so same-named cities in different states stay apart.
int CityNumber(const Universe& u, const TsvRow& row) {
    const int state = StateNumber(u, row, "state");
    for (std::size_t i = 0; i < u.cities.size(); ++i)
        if (u.cities[i][CityRecord::State] == state && u.city_names.names[i] == row.Text("city"))
            return static_cast<int>(i) + 1;
    row.Fail("no city '" + row.Text("city") + "' in " + row.Text("state") + " in cities.tsv");
}

// ---- conferences and schools -------------------------------------------------------------
struct ConferenceRow {
    // Copied from the divisions column, 0 to 2; any value above 0 splits the conference into two
    // records.
    int divisions = 0;
    // Range 0 to 100, copied into every record of the conference.
    int strength = 0;
    // Index in u.conferences of the conference's first record; a split conference's second record
    // follows directly after it.
    int first_record = 0;  // 0-based
};

std::vector<ConferenceRow> LoadConferences(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(dir / "conferences.tsv",
                                  {"index", "name", "abbrev", "teams", "divisions", "strength"});
    // kMaxConferenceNames, 13 by the message, gives one row per entry of kConferenceTeams and
    // kTitleGame.
    if (t.rows().size() != kMaxConferenceNames) throw SourceError("conferences.tsv: expected 13 conferences");
    std::vector<ConferenceRow> rows;
    int record = 0;
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const auto& row = t.rows()[i];
        // The index column only confirms the row's position; the position itself is what the code
        // uses.
        if (row.Int("index", 0, 12) != static_cast<int>(i))
            row.Fail("conferences must be numbered 0-12 in order");
        CheckName(row, "name", 30);
        if (!IsAbbrev(row.Text("abbrev"), 3)) row.Fail("abbrev must be 3 capital letters or digits");
        // The teams column must repeat the fixed column exactly; its value is not stored, and the
        // real count is checked again from schools.tsv in LoadSchools.
        if (row.Int("teams", 1, 13) != kConferenceTeams[i])
            row.Fail("conference " + std::to_string(i + 1) + " must have " +
                     std::to_string(kConferenceTeams[i]) + " teams (the conference editor's fixed column)");
        ConferenceRow c;
        c.divisions = row.Int("divisions", 0, 2);
        if ((c.divisions > 0) != kTitleGame[i])
            row.Fail(std::string("conference ") + std::to_string(i + 1) +
                     (kTitleGame[i] ? " plays a title game: it needs divisions"
                                    : " has no title game: divisions 0"));
        c.strength = row.Int("strength", 0, 100);
        c.first_record = record;
        // A split conference takes two consecutive records and a single one takes one. With the
        // fixed title-game columns, rows 0 and 1 get records 0 and 1, row 2 takes 2 and 3, and row
        // 3 starts at 4.
        record += c.divisions > 0 ? 2 : 1;
        rows.push_back(c);
        u.conference_names.names.push_back(row.Text("name"));
        u.conference_names.abbrevs.push_back(row.Text("abbrev"));
    }
    if (record != kConferences)
        throw SourceError("conferences.tsv: the conferences must make 16 conference records");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Runs twice for a split conference and once otherwise; Division2 numbers the halves 1 and
        // 2, or 0 for an unsplit record, and NameIndex points back to the row of conferences.tsv.
        for (int d = 0; d < (rows[i].divisions > 0 ? 2 : 1); ++d) {
            auto& rec = u.conferences[static_cast<std::size_t>(rows[i].first_record + d)];
            rec[ConferenceRecord::Division1] = rows[i].divisions;
            rec[ConferenceRecord::Division2] = rows[i].divisions > 0 ? d + 1 : 0;
            rec[ConferenceRecord::Strength] = rows[i].strength;
            rec[ConferenceRecord::NameIndex] = static_cast<int>(i);
        }
    }
    // The elite record's member count is set outright; schools.tsv can name only conferences 0 to
    // 11, and the member check in LoadSchools skips the last of the 13 rows.
    u.conferences[kEliteConference - 1][ConferenceRecord::Members] = kEliteSchools;
    return rows;
}

// Two passes: the first checks every name and abbreviation for uniqueness across the whole table
// before the second resolves rivals by name, so a rival name matches at most one row.
void LoadSchools(const fs::path& dir, const std::vector<ConferenceRow>& conf, Universe& u) {
    const auto t =
        TsvTable::Load(dir / "schools.tsv", {"name", "abbrev", "conference", "division", "city", "state",
                                             "prestige", "turf", "opened", "capacity", "academics",
                                             "coach_style1", "coach_style2", "coach_style3", "rival"});
    // Row k becomes school number k + 1, the number rivals and schedules use.
    if (t.rows().size() != kMaxRegularSchools) throw SourceError("schools.tsv: expected 117 schools");
    std::set<std::string> names, abbrevs;
    std::set<int> home_cities;
    for (const auto& row : t.rows()) {
        CheckName(row, "name", 25);
        if (!names.insert(row.Text("name")).second) row.Fail("two schools named '" + row.Text("name") + "'");
        if (!IsAbbrev(row.Text("abbrev"), 4)) row.Fail("abbrev must be 4 capital letters");
        if (!abbrevs.insert(row.Text("abbrev")).second)
            row.Fail("abbrev " + row.Text("abbrev") + " is taken");
    }
    for (const auto& row : t.rows()) {
        SchoolFileRow s;
        // The 0-based row of conferences.tsv; 12, the last row, is not accepted here.
        const int c = row.Int("conference", 0, 11);
        const int division = row.Int("division", 0, 2);
        const auto& cr = conf[static_cast<std::size_t>(c)];
        if ((division > 0) != (cr.divisions > 0))
            row.Fail("division must be 1 or 2 exactly when the conference has divisions");
        // Division 2 picks the conference's second record, and division 0 or 1 its first. Example:
        // a conference whose first record is 4 places a division-2 school in record 5, stored
        // 1-based as 6.
        const int record = cr.first_record + (division == 2 ? 1 : 0);
        ++u.conferences[static_cast<std::size_t>(record)][ConferenceRecord::Members];
        s[SchoolFileRow::Conference] = record + 1;
        s[SchoolFileRow::Prestige] = row.Int("prestige", 1, 100);
        const int city = CityNumber(u, row);
        // One regular school per city across the whole table.
        if (!home_cities.insert(city).second) row.Fail("another school already plays in " + row.Text("city"));
        s[SchoolFileRow::HomeCity] = city;
        s[SchoolFileRow::Surface] = row.Int("turf", 0, 1);
        s[SchoolFileRow::StadiumYear] = row.Int("opened", 1850, 2004);
        s[SchoolFileRow::Capacity] = row.Int("capacity", 50, 1100);
        s[SchoolFileRow::AcademicLevel] = row.Int("academics", 0, 100);
        // Reads coach_style1, coach_style2, and so on up to HeadCoachRecord::kStyles, each from 0
        // to 100.
        for (int k = 0; k < HeadCoachRecord::kStyles; ++k)
            s.coach_style(k) = row.Int("coach_style" + std::to_string(k + 1), 0, 100);
        const auto& rival = row.Text("rival");
        int rival_index = 0;
        // Scans all rows and keeps the last exact match; names are unique after the first pass, so
        // the result is the rival's 1-based school number, or 0 when no row matches.
        for (std::size_t j = 0; j < t.rows().size(); ++j)
            if (t.rows()[j].Text("name") == rival) rival_index = static_cast<int>(j) + 1;
        if (rival_index == 0) row.Fail("rival '" + rival + "' is not a school of schools.tsv");
        // Checked after the lookup, so a school naming itself is found first and then rejected
        // here.
        if (rival == row.Text("name")) row.Fail("a school cannot be its own rival");
        s[SchoolFileRow::Rival] = rival_index;
        // A regular school's home town cannot also receive an elite school.
        u.cities[static_cast<std::size_t>(city - 1)][CityRecord::Mark] = 1;
        // The written city-name file carries "----" instead of the cities.tsv abbreviation for
        // every city that has a regular school; the original abbreviation was already checked when
        // the city was loaded.
        u.city_names.abbrevs[static_cast<std::size_t>(city - 1)] = "----";
        u.schools.push_back(s);
        u.team_names.names.push_back(row.Text("name"));
        u.team_names.abbrevs.push_back(row.Text("abbrev"));
    }
    // Sums members over one or two records for each of the first 12 conference rows and compares
    // the sum with the fixed column; the last row is left to the elite count set in
    // LoadConferences.
    for (std::size_t i = 0; i < conf.size() - 1; ++i) {
        int members = 0;
        for (int d = 0; d < (conf[i].divisions > 0 ? 2 : 1); ++d)
            members +=
                u.conferences[static_cast<std::size_t>(conf[i].first_record + d)][ConferenceRecord::Members];
        if (members != kConferenceTeams[i])
            throw SourceError("schools.tsv: conference " + std::to_string(i) + " (" +
                              u.conference_names.names[i] + ") has " + std::to_string(members) +
                              " schools, needs " + std::to_string(kConferenceTeams[i]));
    }
}

// ---- bowls, courses, injuries --------------------------------------------------------------------
void LoadBowls(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(
        dir / "bowls.tsv", {"name", "tie_in1", "place1", "tie_in2", "place2", "city", "state", "payout"});
    // At least 23 rows, and at most kMaxBowlNames, 30 by the message.
    if (t.rows().size() < 23 || t.rows().size() > kMaxBowlNames)
        throw SourceError("bowls.tsv: 23 to 30 bowls");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const auto& row = t.rows()[i];
        CheckName(row, "name", 29);
        BowlRecord b;
        // The first four rows are the top bowls: both tie-ins must be 0 and the places run from 1
        // to 8. Every later bowl needs tie-ins from 1 to 14 and places from 1 to 13. The four
        // values go into raw fields 0 to 3 in column order.
        const bool top = i < 4;
        b.raw(0, RecordCodec::kPass) = row.Int("tie_in1", top ? 0 : 1, top ? 0 : 14);
        b.raw(1, RecordCodec::kPass) = row.Int("place1", 1, top ? 8 : 13);
        b.raw(2, RecordCodec::kPass) = row.Int("tie_in2", top ? 0 : 1, top ? 0 : 14);
        b.raw(3, RecordCodec::kPass) = row.Int("place2", 1, top ? 8 : 13);
        // The host city must exist in cities.tsv; several bowls may share one city, since hosts
        // are not tracked.
        b[BowlRecord::HostCity] = CityNumber(u, row);
        b[BowlRecord::Payout] = row.Int("payout", 1, 1000);
        u.bowls.push_back(b);
        u.bowl_names.push_back(row.Text("name"));
    }
}

void LoadCourses(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(dir / "courses.tsv", {"number", "name", "kind", "level", "weight"});
    // kCourses, 61 by the message, and the number column must count 1, 2, 3 and so on with the
    // rows.
    if (t.rows().size() != CourseRecord::kCourses) throw SourceError("courses.tsv: expected 61 courses");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const auto& row = t.rows()[i];
        if (row.Int("number", 1, 61) != static_cast<int>(i) + 1)
            row.Fail("courses must be numbered 1-61 in order");
        CheckName(row, "name", 79);
        // The first kGeneralCourses rows must have kind 1, since a range of 1 to 1 allows nothing
        // else; later rows take kind 2 or 3.
        const bool general = i < CourseRecord::kGeneralCourses;
        CourseRecord c;
        c[CourseRecord::Kind] = general ? row.Int("kind", 1, 1) : row.Int("kind", 2, 3);
        c[CourseRecord::AptitudeLevel] = row.Int("level", 1, 5);
        c[CourseRecord::Weight] = row.Int("weight", 0, 100);
        u.courses.push_back(c);
        u.course_names.push_back(row.Text("name"));
    }
}

void LoadInjuries(const fs::path& dir, Universe& u) {
    const auto t = TsvTable::Load(dir / "injuries.tsv", {"number", "name", "class", "weight", "recovery",
                                                         "threshold", "lasting", "aggravation", "follow_up"});
    // The count is a literal 68, matching the range of the number and follow_up columns.
    if (t.rows().size() != 68) throw SourceError("injuries.tsv: expected 68 injury types");
    for (std::size_t i = 0; i < t.rows().size(); ++i) {
        const auto& row = t.rows()[i];
        if (row.Int("number", 1, 68) != static_cast<int>(i) + 1)
            row.Fail("injuries must be numbered 1-68 in order");
        CheckName(row, "name", 79);
        InjuryRecord r;
        r[InjuryRecord::Severity] = row.Int("class", 1, 9);
        r[InjuryRecord::Frequency] = row.Int("weight", 0, 1000);
        r[InjuryRecord::RecoveryPercent] = row.Int("recovery", 0, 100);
        r[InjuryRecord::Threshold] = row.Int("threshold", 0, 100);
        r[InjuryRecord::Recurring] = row.Int("lasting", 0, 1);
        r[InjuryRecord::Aggravation] = row.Int("aggravation", 0, 16);
        // Another injury's number; 0 passes the range, and any value from 1 to 68 other than the
        // row's own is accepted, including one read later.
        r[InjuryRecord::FollowUp] = row.Int("follow_up", 0, 68);
        if (r[InjuryRecord::FollowUp] == static_cast<int>(i) + 1)
            row.Fail("an injury cannot worsen into itself");
        u.injuries.push_back(r);
        u.injury_names.push_back(row.Text("name"));
    }
}

// ---- names ----------------------------------------------------------------------------------------
// A name shows in box scores and mail as it stands: printable ASCII only, and a vowel (y counts)
// unless it is a run of initials such as "J.D.", so a letter lost on the way is caught here.
void CheckPersonName(const TsvRow& row) {
    const std::string& name = row.Text("name");
    // Only bytes 0x20 to 0x7e pass, so control characters and every byte of a multi-byte UTF-8
    // character fail.
    const bool printable =
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return c >= 0x20 && c <= 0x7e; });
    if (!printable) row.Fail("name '" + name + "' has a character outside printable ASCII");
    auto is_vowel = [](unsigned char c) { return std::strchr("aeiouyAEIOUY", c) != nullptr; };
    // Initials need an even length with each pair an upper-case letter followed by a period:
    // "J.D." counts, but "JD" does not and then fails for lack of a vowel. name[k + 1] stays in
    // range because the length is even.
    bool initials = name.size() % 2 == 0;
    for (std::size_t k = 0; initials && k < name.size(); k += 2)
        initials = std::isupper(static_cast<unsigned char>(name[k])) && name[k + 1] == '.';
    // An empty name would count as initials and skip this test, but LoadNames calls CheckName
    // first, which rejects empty names.
    if (!initials && std::none_of(name.begin(), name.end(), is_vowel))
        row.Fail("name '" + name + "' has no vowel");
}

// Reads id/name rows into groups that start at the given bases; each group must run from
// its base + 1 without gaps and stay below its count string's id.
std::map<int, std::string> LoadNames(const fs::path& path, const std::vector<int>& bases,
                                     const std::vector<int>& count_ids) {
    const auto t = TsvTable::Load(path, {"id", "name"});
    std::map<int, std::string> out;
    std::vector<int> counts(bases.size(), 0);
    for (const auto& row : t.rows()) {
        // Ids stop at 9998, just below the highest count id, 9999.
        const int id = row.Int("id", 1, 9998);
        CheckName(row, "name", 79);
        CheckPersonName(row);
        std::size_t g = bases.size();
        // The group is the last k for which base < id < count id holds. Example for first names:
        // 1005 falls in group 1 (1000, 1999), while 1000 and 1999 fall in none and fail.
        for (std::size_t k = 0; k < bases.size(); ++k)
            if (id > bases[k] && id < count_ids[k]) g = k;
        if (g == bases.size()) row.Fail("id " + std::to_string(id) + " lies in no name group");
        // A group's ids must appear in file order as base + 1, base + 2, and so on, so group 1 of
        // first names starts 1001, 1002. Rows of different groups may interleave as long as each
        // group's own ids stay consecutive.
        if (id != bases[g] + counts[g] + 1) row.Fail("ids of a group must follow each other without gaps");
        ++counts[g];
        out[id] = row.Text("name");
    }
    // Each count id gets its group's size as text: a group of 250 names gives out[999] = "250",
    // and an empty group gives "0".
    for (std::size_t k = 0; k < bases.size(); ++k) out[count_ids[k]] = std::to_string(counts[k]);
    return out;
}

// The loads run in dependency order: states before cities (StateNumber and state boxes), cities
// before high schools, schools and bowls (CityNumber and Mark), and conferences before schools.
Universe LoadUniverse(const fs::path& dir) {
    Universe u;
    LoadStates(dir, u);
    LoadCities(dir, u);
    LoadHighSchools(dir, u);
    const auto conf = LoadConferences(dir, u);
    LoadSchools(dir, conf, u);
    LoadBowls(dir, u);
    LoadCourses(dir, u);
    LoadInjuries(dir, u);
    // Four groups: ids 1-998, 1001-1998, 2001-2998 and 3001-3998, with their counts at 999, 1999,
    // 2999 and 3999.
    u.first_names = LoadNames(dir / "first_names.tsv", {0, 1000, 2000, 3000}, {999, 1999, 2999, 3999});
    // Two groups: 1-998 with its count at 999, and 1001-9998 with its count at 9999.
    u.last_names = LoadNames(dir / "last_names.tsv", {0, 1000}, {999, 9999});
    // Every offered home state needs eight cities that can receive an elite school.
    for (int s = 0; s < kOfferedStates; ++s) {
        int free = 0;
        for (const auto& c : u.cities)
            free += (c[CityRecord::State] == s + 1 && c[CityRecord::Mark] == 0) ? 1 : 0;
        if (free < kFreeCitiesPerState)
            throw SourceError("cities.tsv: " + u.state_names[static_cast<std::size_t>(s)] + " has only " +
                              std::to_string(free) + " cities without a school; 8 are needed");
    }
    return u;
}

// ---- writing ------------------------------------------------------------------------------------------
LeagueShape Shape(const Universe& u) {
    LeagueShape shape;
    shape.conferences = u.conferences;
    for (const auto& s : u.schools) shape.record.push_back(s[SchoolFileRow::Conference] - 1);
    for (int e = 0; e < kEliteSchools; ++e) shape.record.push_back(kEliteConference - 1);
    return shape;
}

// Maps names to consecutive ids from first_id: three names with first_id 1 get ids 1, 2 and 3.
std::map<int, std::string> Numbered(const std::vector<std::string>& names, int first_id = 1) {
    std::map<int, std::string> out;
    for (std::size_t i = 0; i < names.size(); ++i) out[first_id + static_cast<int>(i)] = names[i];
    return out;
}

// The path is used only in the message; a false result from any writer becomes a SourceError.
void Check(bool ok, const fs::path& path) {
    if (!ok) throw SourceError(path.string() + ": could not be written");
}

// Writes the data files, then the generated schedules, then the name libraries, all through one
// CheckedOutput; the first false result stops the rest, and files already written stay in place.
void WriteAll(const Universe& u, const fs::path& out) {
    LcgRandom rng;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    // Creates the install folder and any missing parents; a failure throws a std::filesystem
    // exception, which main catches as std::exception.
    fs::create_directories(out);
    Check(WriteConferenceNames(output, out / kConferenceNamesFile, u.conference_names), kConferenceNamesFile);
    Check(WriteShippedBowlNames(output, out / kBowlNamesFile, u.bowl_names), kBowlNamesFile);
    // One call writes both the names and the information of the cities; a failure is reported
    // under the names file.
    Check(WriteCityFiles(output, out / kCityNamesFile, out / kCityInformationFile, u.city_names, u.cities),
          kCityNamesFile);
    Check(WriteTeamNames(output, out / kTeamNamesFile, u.team_names), kTeamNamesFile);
    Check(WriteBowlInformation(output, out / kBowlInformationFile, u.bowls), kBowlInformationFile);
    Check(WriteStates(output, out / kStatesFile, u.states), kStatesFile);
    Check(WriteCourses(output, out / kCoursesFile, u.courses), kCoursesFile);
    Check(WriteInjuries(output, out / kInjuriesFile, u.injuries), kInjuriesFile);
    Check(WriteNewLeagueConferences(output, out / kNewLeagueConferencesFile, u.conferences),
          kNewLeagueConferencesFile);
    Check(WriteNewLeagueSchools(output, out / kNewLeagueSchoolsFile, u.schools), kNewLeagueSchoolsFile);
    Check(WriteHighSchoolLocations(output, out / kHighSchoolsFile, u.high_school_locations),
          kHighSchoolsFile);

    const auto shape = Shape(u);
    // MakeFirstSeason tries up to 50 layouts from seed 2004 and throws std::runtime_error if none
    // fits, which main reports the same way as a bad row.
    Check(WriteNewLeagueSchedule(output, out / kNewLeagueScheduleFile,
                                 MakeFirstSeason(shape, kFirstSeasonSeed), shape.num_schools()),
          kNewLeagueScheduleFile);
    // Six templates, numbered 1 to 6 in their file names, each built from its own entry of
    // kTemplateSeeds.
    for (int k = 0; k < kScheduleTemplates; ++k) {
        const auto name = ScheduleTemplateFileName(k + 1);
        Check(WriteScheduleTemplate(output, out / name, MakeScheduleTemplate(shape, kTemplateSeeds[k])),
              name);
    }

    // One library holds both kinds of name: full names at ids 1, 2 and on in states.tsv order,
    // short names from kStateShortNameOffset + 1 on. Because the short names are assigned
    // afterwards, a short-name id equal to a full-name id would replace that full name.
    std::map<int, std::string> state_strings = Numbered(u.state_names);
    for (const auto& [id, text] : Numbered(u.state_short, kStateShortNameOffset + 1))
        state_strings[id] = text;
    // Pairs of library file name and id-to-text map; the loop below writes them in this order.
    const std::pair<const char*, std::map<int, std::string>> libraries[] = {
        {kFirstNamesLibrary, u.first_names},
        {kLastNamesLibrary, u.last_names},
        {kStateNamesLibrary, state_strings},
        {kInjuryNamesLibrary, Numbered(u.injury_names)},
        {kMajorNamesLibrary, Numbered(u.course_names)},
        {kHighSchoolTownsLibrary, Numbered(u.city_names.names)},
        {kHighSchoolNamesLibrary, Numbered(u.high_school_names)},
    };
    for (const auto& [name, strings] : libraries) Check(WriteNameLibrary(output, out / name, strings), name);
}

}  // namespace
}  // namespace elm::packer

int main(int argc, char** argv) {
    // Exit codes: 2 for a wrong argument count, 1 for any std::exception thrown while loading or
    // writing, and 0 on success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <install folder>\n", argv[0]);
        return 2;
    }
    try {
        // All tables are read and checked before WriteAll runs, so an error while loading stops
        // the run before the install folder is created or touched.
        const auto universe = elm::packer::LoadUniverse(argv[1]);
        elm::packer::WriteAll(universe, argv[2]);
    } catch (const std::exception& e) {
        // Prefixes the tool name; the messages thrown in this file begin with the name of the file
        // concerned.
        std::fprintf(stderr, "elmsworth-packer: %s\n", e.what());
        return 1;
    }
    return 0;
}
