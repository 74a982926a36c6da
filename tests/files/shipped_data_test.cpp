// The packed shipped data read back through the game's own readers. Each consistency rule
// names the bad row, so a bad edit of a table in data/ fails here with a useful message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/league_engine.h"
#include "files/name_libraries.h"
#include "files/name_library.h"
#include "files/record_codec.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

// Every shipped file is read from this folder. The ELMSWORTH_DATA environment variable wins when
// set; otherwise the build's bin folder is used, so the suite can check an installed copy or a
// fresh build.
fs::path InstallDir() {
    if (const char* env = std::getenv("ELMSWORTH_DATA")) return env;
    return fs::path(ELMSWORTH_BUILD_DIR) / "bin";
}

// The expected team count for each conference name index 0 to 12, summed over all records with
// that name. The entries add up to 125, the total school count that the size test expects, so a
// change here must move another entry or that total.
constexpr int kConferenceTeams[13] = {9, 11, 12, 8, 10, 12, 8, 10, 10, 13, 7, 7, 8};
// Conference names that hold a title game. Such a name is split over two division records; the
// other names have one record. Here that is name indices 2, 5 and 9.
constexpr bool kTitleGame[13] = {false, false, true, false, false, true, false,
                                 false, false, true, false, false, false};

// Everything read once for the whole suite.
struct Shipped {
    ConferenceNames conference_names;
    BowlNames bowl_names;
    NameTable city_names, team_names;
    std::vector<CityRecord> cities;
    std::vector<BowlRecord> bowls;
    std::vector<StateRecord> states;
    std::vector<CourseRecord> courses;
    std::vector<InjuryRecord> injuries;
    // Fixed at kConferences records. A school's 1-based conference record number r is found at
    // index r - 1.
    std::array<ConferenceRecord, kConferences> conferences{};
    // One row for each named school, in team-name order. Elite schools have no row, so indexing
    // this by an elite school's index would run past the end.
    std::vector<SchoolFileRow> schools;
    std::vector<HighSchoolLocation> high_schools;
    // A flat table, reached only through ScheduleIndex(school, week) with a 0-based school and a
    // 1-based week.
    std::vector<ScheduleEntry> first_season;
    // Template k from its file sits at index k - 1.
    std::vector<ScheduleTemplate> templates;
    // Named schools plus elite schools. Schedules are sized by this number, and elite schools take
    // indices from the named count upward.
    int num_schools = 0;
};

// Reads the data once for the whole suite. Every test shares the single Shipped object through
// data_ and only reads it.
class ShippedData : public ::testing::Test {
protected:
    // The order of the reads matters. City names come before city information, which is bounded by
    // their count. Team names come before school rows. Cities come before high schools.
    // num_schools is set before either schedule is read.
    static void SetUpTestSuite() {
        const fs::path dir = InstallDir();
        // The data is built through a unique_ptr and handed to data_ only at the end. If an ASSERT
        // returns early, the partial object is freed, data_ stays null, and SetUp fails every
        // test.
        auto s = std::make_unique<Shipped>();
        s->conference_names = ReadConferenceNames({dir / kConferenceNamesFile, false});
        s->bowls = ReadBowlInformation(dir / kBowlInformationFile);
        s->bowl_names = ReadBowlNames({dir / kBowlNamesFile, false});
        s->city_names = ReadCityNames({dir / kCityNamesFile, false});
        s->cities = ReadCityInformation({dir / kCityInformationFile, false}, s->city_names.count());
        s->team_names = ReadTeamNames({dir / kTeamNamesFile, false});
        s->states = ReadStates(dir / kStatesFile);
        s->courses = ReadCourses(dir / kCoursesFile);
        s->injuries = ReadInjuries(dir / kInjuriesFile);
        s->conferences = ReadNewLeagueConferences(dir / kNewLeagueConferencesFile);
        s->schools = ReadNewLeagueSchools(dir / kNewLeagueSchoolsFile, s->team_names.count());
        s->num_schools = s->team_names.count() + kEliteSchools;
        s->high_schools = ReadHighSchoolLocations(dir / kHighSchoolsFile, static_cast<int>(s->cities.size()));
        s->first_season = ReadNewLeagueSchedule(dir / kNewLeagueScheduleFile, s->num_schools);
        for (int k = 1; k <= kScheduleTemplates; ++k) {
            auto t = ReadScheduleTemplate(dir / ScheduleTemplateFileName(k), s->num_schools);
            // An ASSERT here returns from SetUpTestSuite at once. The remaining templates are
            // never read and data_ is never set.
            ASSERT_TRUE(t.has_value()) << ScheduleTemplateFileName(k);
            s->templates.push_back(std::move(*t));
        }
        // Ownership passes to data_ here. TearDownTestSuite deletes it and resets it to null.
        data_ = s.release();
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    // Turns a failed suite setup into a clear failure for each test, instead of a null
    // dereference.
    void SetUp() override { ASSERT_NE(data_, nullptr) << "the shipped data could not be read"; }

    // City numbers are 1-based, as in the data files. For example, city 1 reads names[0] and
    // prints as "city 1 (" followed by that name and ")". This helper is used only in failure
    // messages.
    static std::string CityName(int number) {  // 1-based
        return "city " + std::to_string(number) + " (" +
               data_->city_names.names[static_cast<std::size_t>(number - 1)] + ")";
    }
    // Elite schools have no entry in team_names, so any index at or past the named count prints
    // without a name. With 117 named schools, index 117 is "elite school 117".
    static std::string SchoolName(int index) {  // 0-based
        if (index >= data_->team_names.count()) return "elite school " + std::to_string(index);
        return "school " + std::to_string(index) + " (" +
               data_->team_names.names[static_cast<std::size_t>(index)] + ")";
    }
    // Returns the conference name index, not the record number. Named schools take their record
    // from their school row; elite schools always use kEliteConference. Because the two division
    // records of a conference share one name index, comparing results treats both divisions as one
    // conference.
    static int ConferenceOf(int school) {  // name index
        const int record = school < data_->team_names.count()
                               ? data_->schools[static_cast<std::size_t>(school)][SchoolFileRow::Conference]
                               : kEliteConference;
        return data_->conferences[static_cast<std::size_t>(record - 1)][ConferenceRecord::NameIndex];
    }

    static Shipped* data_;
};
Shipped* ShippedData::data_ = nullptr;

TEST_F(ShippedData, FileSizesAndCountsFitTheirTables) {
    const auto& d = *data_;
    EXPECT_EQ(d.conference_names.count(), 13);
    // With 117 named schools, the total of 125 means eight elite schools.
    EXPECT_EQ(d.team_names.count(), 117);
    EXPECT_EQ(d.num_schools, 125);
    EXPECT_EQ(d.states.size(), 51u);
    EXPECT_EQ(d.courses.size(), 61u);
    EXPECT_EQ(d.injuries.size(), 68u);
    EXPECT_GE(d.bowl_names.count(), 23);
    EXPECT_LE(d.bowl_names.count(), kMaxBowlNames);
    // There is exactly one bowl record for each bowl name.
    EXPECT_EQ(d.bowls.size(), static_cast<std::size_t>(d.bowl_names.count()));
    EXPECT_FALSE(d.bowl_names.host_cities.has_value()) << "the shipped bowl names carry no host cities";
    EXPECT_LE(d.cities.size(), 600u);
    // The first-season schedule and each template must have these exact byte sizes. A table edit
    // that adds or drops entries fails here before any value is checked.
    EXPECT_EQ(fs::file_size(InstallDir() / kNewLeagueScheduleFile), 11266u);
    for (int k = 1; k <= kScheduleTemplates; ++k)
        EXPECT_EQ(fs::file_size(InstallDir() / ScheduleTemplateFileName(k)), 9766u)
            << ScheduleTemplateFileName(k);
    for (std::size_t i = 0; i < d.conference_names.names.size(); ++i) {
        EXPECT_FALSE(d.conference_names.names[i].empty()) << "conference " << i;
        EXPECT_LE(d.conference_names.names[i].size(), 30u) << "conference " << i;
        EXPECT_EQ(d.conference_names.abbrevs[i].size(), 3u) << "conference " << i;
    }
    std::set<std::string> abbrevs;
    for (int i = 0; i < d.team_names.count(); ++i) {
        EXPECT_LE(d.team_names.names[static_cast<std::size_t>(i)].size(), 25u) << SchoolName(i);
        EXPECT_EQ(d.team_names.abbrevs[static_cast<std::size_t>(i)].size(), 4u) << SchoolName(i);
        // A set insert returns false as its second value on a duplicate, so two schools sharing a
        // four-letter abbreviation fail here.
        EXPECT_TRUE(abbrevs.insert(d.team_names.abbrevs[static_cast<std::size_t>(i)]).second)
            << SchoolName(i);
    }
    for (int c = 1; c <= d.city_names.count(); ++c) {
        EXPECT_LE(d.city_names.names[static_cast<std::size_t>(c - 1)].size(), 24u) << CityName(c);
        EXPECT_EQ(d.city_names.abbrevs[static_cast<std::size_t>(c - 1)].size(), 4u) << CityName(c);
    }
}

// A state's city bands must cover the city table in order, state after state, with no gaps and no
// overlaps.
TEST_F(ShippedData, StateBandsPartitionTheCitiesInOrder) {
    const auto& d = *data_;
    // Holds the city number that the next non-empty band must start at.
    int next = 1;  // bands run state by state through the city table
    for (int s = 1; s <= kStates; ++s) {
        const auto& st = d.states[static_cast<std::size_t>(s - 1)];
        const std::string where = "state " + std::to_string(s);
        EXPECT_GE(st[StateRecord::CityBand1Count], 1) << where << " has no large city";
        for (int band = 0; band < 3; ++band) {
            // The three bands are stored as consecutive (first, count) field pairs, starting at
            // CityBand1First. They are read by field number with RecordCodec::kPass.
            const int first = st.raw(FieldNumber(StateRecord::CityBand1First) + 2 * band, RecordCodec::kPass);
            const int count =
                st.raw(FieldNumber(StateRecord::CityBand1First) + 2 * band + 1, RecordCodec::kPass);
            // An empty band is skipped and leaves next unchanged, so its stored first value is
            // never checked.
            if (count == 0) continue;
            // For example, if state 1's bands hold cities 1 to 5 and 6 to 9, then next is 10, and
            // state 2's first non-empty band must begin at city 10.
            EXPECT_EQ(first, next) << where << " band " << band << " does not follow on";
            for (int c = first; c < first + count; ++c) {
                // Stops the test before a band that runs past the table can index beyond cities.
                ASSERT_LE(c, static_cast<int>(d.cities.size())) << where;
                EXPECT_EQ(d.cities[static_cast<std::size_t>(c - 1)][CityRecord::State], s)
                    << CityName(c) << " lies in " << where << "'s band";
            }
            next = first + count;
        }
    }
    // After the last state, next - 1 must be the last city number. A city after every band fails
    // here.
    EXPECT_EQ(next - 1, static_cast<int>(d.cities.size())) << "cities outside every band";
    // High school k is in city k: one high school per city.
    EXPECT_EQ(d.high_schools.size(), d.cities.size());
}

TEST_F(ShippedData, CitiesHaveValuesTheEditorAccepts) {
    const auto& d = *data_;
    for (int c = 1; c <= static_cast<int>(d.cities.size()); ++c) {
        const auto& city = d.cities[static_cast<std::size_t>(c - 1)];
        const int state = city[CityRecord::State];
        ASSERT_TRUE(state >= 1 && state <= kStates) << CityName(c);
        const auto& st = d.states[static_cast<std::size_t>(state - 1)];
        EXPECT_TRUE(city[CityRecord::SizeTier] >= 1 && city[CityRecord::SizeTier] <= 8) << CityName(c);
        for (auto f : {CityRecord::SeptemberHigh, CityRecord::DecemberHigh})
            EXPECT_TRUE(city[f] >= -20 && city[f] <= 140) << CityName(c);
        for (auto f : {CityRecord::SeptemberVolatility, CityRecord::DecemberVolatility})
            EXPECT_TRUE(city[f] >= 0 && city[f] <= 120) << CityName(c);
        for (auto f : {CityRecord::Precipitation, CityRecord::Storms})
            EXPECT_TRUE(city[f] >= 0 && city[f] <= 150) << CityName(c);
        // A city's September high may not be below its December high.
        EXPECT_GE(city[CityRecord::SeptemberHigh], city[CityRecord::DecemberHigh]) << CityName(c);
        // Latitude must lie within the state's South to North range. Longitude must lie within its
        // East to West range, and the state test requires West to be the larger of the two.
        EXPECT_TRUE(city[CityRecord::Latitude] >= st[StateRecord::South] &&
                    city[CityRecord::Latitude] <= st[StateRecord::North])
            << CityName(c) << " lies outside its state's latitudes";
        EXPECT_TRUE(city[CityRecord::Longitude] >= st[StateRecord::East] &&
                    city[CityRecord::Longitude] <= st[StateRecord::West])
            << CityName(c) << " lies outside its state's longitudes";
        EXPECT_EQ(city[CityRecord::Region], st[StateRecord::Region]) << CityName(c);
        EXPECT_TRUE(city[CityRecord::Mark] == 0 || city[CityRecord::Mark] == 1) << CityName(c);
        EXPECT_EQ(city[CityRecord::Economy], 0) << CityName(c);
        // Mark is 1 exactly when the city's abbreviation is "----". The school test requires that
        // mark on every named school's home city.
        EXPECT_EQ(city[CityRecord::Mark] == 1,
                  d.city_names.abbrevs[static_cast<std::size_t>(c - 1)] == "----")
            << CityName(c);
        // High school k is checked against city k, so both tables must keep the same order.
        const auto& hs = d.high_schools[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(hs.latitude, city[CityRecord::Latitude]) << "high school " << c;
        EXPECT_EQ(hs.longitude, city[CityRecord::Longitude]) << "high school " << c;
    }
}

TEST_F(ShippedData, StatesHaveRegionsWeightsAndMapBoxes) {
    for (int s = 1; s <= kStates; ++s) {
        const auto& st = data_->states[static_cast<std::size_t>(s - 1)];
        const std::string where = "state " + std::to_string(s);
        EXPECT_TRUE(st[StateRecord::Region] >= 0 && st[StateRecord::Region] <= 7) << where;
        EXPECT_GT(st[StateRecord::HomeStateWeight], 0) << where;
        EXPECT_GE(st[StateRecord::UserStateShare], 0) << where;
        EXPECT_GT(st[StateRecord::North], st[StateRecord::South]) << where;
        EXPECT_GT(st[StateRecord::West], st[StateRecord::East]) << where;
        // The map box must have its top above its bottom, its left before its right, and stay
        // under the fixed limits 359 and 422.
        EXPECT_TRUE(st[StateRecord::MapTop] >= 0 && st[StateRecord::MapTop] < st[StateRecord::MapBottom] &&
                    st[StateRecord::MapBottom] < 359)
            << where;
        EXPECT_TRUE(st[StateRecord::MapLeft] >= 0 && st[StateRecord::MapLeft] < st[StateRecord::MapRight] &&
                    st[StateRecord::MapRight] < 422)
            << where;
    }
}

TEST_F(ShippedData, EveryOfferedStateHasEightFreeCities) {
    const auto& d = *data_;
    // Only states 1 to 50 are checked here, although the state table is expected to hold 51
    // entries.
    for (int s = 1; s <= 50; ++s) {
        int free = 0;
        for (const auto& c : d.cities)
            free += (c[CityRecord::State] == s && c[CityRecord::Mark] == 0) ? 1 : 0;
        EXPECT_GE(free, 8) << "state " << s << " has too few cities for the elite schools";
    }
}

TEST_F(ShippedData, SchoolsFitTheirConferencesAndCities) {
    const auto& d = *data_;
    std::array<int, kConferences> members{};
    std::set<int> home_cities;
    for (int i = 0; i < d.team_names.count(); ++i) {
        const auto& s = d.schools[static_cast<std::size_t>(i)];
        const int record = s[SchoolFileRow::Conference];
        // Named schools may use only records before kEliteConference. The elite record is filled
        // only by the elite schools.
        ASSERT_TRUE(record >= 1 && record < kEliteConference) << SchoolName(i);
        ++members[static_cast<std::size_t>(record - 1)];
        const int city = s[SchoolFileRow::HomeCity];
        ASSERT_TRUE(city >= 1 && city <= static_cast<int>(d.cities.size())) << SchoolName(i);
        EXPECT_EQ(d.cities[static_cast<std::size_t>(city - 1)][CityRecord::Mark], 1)
            << SchoolName(i) << ": its home " << CityName(city) << " must not receive an elite school";
        // The set insert fails when a second school claims a home city that is already taken.
        EXPECT_TRUE(home_cities.insert(city).second) << SchoolName(i) << " shares " << CityName(city);
        EXPECT_TRUE(s[SchoolFileRow::Prestige] >= 40 && s[SchoolFileRow::Prestige] <= 100) << SchoolName(i);
        EXPECT_TRUE(s[SchoolFileRow::Surface] == 0 || s[SchoolFileRow::Surface] == 1) << SchoolName(i);
        EXPECT_TRUE(s[SchoolFileRow::StadiumYear] >= 1850 && s[SchoolFileRow::StadiumYear] <= 2004)
            << SchoolName(i);
        EXPECT_TRUE(s[SchoolFileRow::Capacity] >= 100 && s[SchoolFileRow::Capacity] <= 1100) << SchoolName(i);
        EXPECT_TRUE(s[SchoolFileRow::AcademicLevel] >= 18 && s[SchoolFileRow::AcademicLevel] <= 83)
            << SchoolName(i);
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(s.coach_style(k) >= 32 && s.coach_style(k) <= 68) << SchoolName(i);
        const int rival = s[SchoolFileRow::Rival];
        // Rival is a 1-based school number, so i + 1 is the school's own number and may not be its
        // own rival.
        EXPECT_TRUE(rival >= 1 && rival <= d.team_names.count() && rival != i + 1)
            << SchoolName(i) << " rival " << rival;
    }
    // Elite schools have no school rows, so the elite record's member count is supplied from
    // kEliteSchools before the records are compared.
    members[kEliteConference - 1] = kEliteSchools;
    for (int r = 0; r < kConferences; ++r)
        EXPECT_EQ(d.conferences[static_cast<std::size_t>(r)][ConferenceRecord::Members],
                  members[static_cast<std::size_t>(r)])
            << "conference record " << r + 1;
    // Per conference name: the editor's fixed team counts and title games.
    for (int c = 0; c < 13; ++c) {
        int teams = 0, records = 0;
        for (int r = 0; r < kConferences; ++r) {
            const auto& rec = d.conferences[static_cast<std::size_t>(r)];
            if (rec[ConferenceRecord::NameIndex] != c) continue;
            teams += rec[ConferenceRecord::Members];
            ++records;
            // A Division1 value above zero marks a title-game record. Its presence must match
            // kTitleGame for the record's name.
            EXPECT_EQ(rec[ConferenceRecord::Division1] > 0, kTitleGame[c]) << "conference record " << r + 1;
            // A first-division record, with Division2 equal to 1, must be followed directly by its
            // second division. That next record has the same name index and Division2 equal to 2.
            if (rec[ConferenceRecord::Division1] > 0 && rec[ConferenceRecord::Division2] == 1) {
                // Stops the test before the record after the last one would be read.
                ASSERT_LT(r + 1, kConferences);
                const auto& next = d.conferences[static_cast<std::size_t>(r + 1)];
                EXPECT_EQ(next[ConferenceRecord::NameIndex], c)
                    << "the second division must follow record " << r + 1;
                EXPECT_EQ(next[ConferenceRecord::Division2], 2) << "conference record " << r + 2;
            }
            EXPECT_TRUE(rec[ConferenceRecord::Strength] >= 0 && rec[ConferenceRecord::Strength] <= 100)
                << "record " << r + 1;
        }
        EXPECT_EQ(teams, kConferenceTeams[c])
            << "conference " << c << " (" << d.conference_names.names[static_cast<std::size_t>(c)] << ")";
        // A name with a title game needs exactly two records; any other name needs one.
        EXPECT_EQ(records, kTitleGame[c] ? 2 : 1) << "conference " << c;
    }
    EXPECT_EQ(d.conferences[kEliteConference - 1][ConferenceRecord::NameIndex], 12);
    EXPECT_EQ(d.conference_names.names[12], "Tarnwick Eight");
}

TEST_F(ShippedData, FirstSeasonIsSymmetricAndFull) {
    const auto& d = *data_;
    // Takes a 0-based school and a 1-based week.
    auto entry = [&](int s, int w) -> const ScheduleEntry& {
        return d.first_season[static_cast<std::size_t>(ScheduleIndex(s, w))];
    };
    for (int s = 0; s < d.num_schools; ++s) {
        int games = 0;
        std::set<int> opponents;
        for (int w = 1; w <= kNewLeagueScheduleWeeks; ++w) {
            const auto& e = entry(s, w);
            const std::string where = SchoolName(s) + " week " + std::to_string(w);
            // An open week must hold kOpenWeek in both its opponent and its site fields.
            if (e[ScheduleEntry::Opponent] == kOpenWeek) {
                EXPECT_EQ(e[ScheduleEntry::Site], kOpenWeek) << where;
                continue;
            }
            ++games;
            // Opponents are stored 1-based, so 0 is not a valid stored opponent.
            const int o = e[ScheduleEntry::Opponent] - 1;
            ASSERT_TRUE(o >= 0 && o < d.num_schools && o != s) << where;
            EXPECT_TRUE(opponents.insert(o).second) << where << ": meets " << SchoolName(o) << " twice";
            // Every game must appear in the opponent's row for the same week. That row must name
            // this school and carry the opposite site, since sites are 0 and 1 and 1 - site flips
            // between them. Both rows must also agree on the conference flag.
            const auto& back = entry(o, w);
            EXPECT_EQ(back[ScheduleEntry::Opponent], s + 1) << where << ": " << SchoolName(o) << " disagrees";
            EXPECT_EQ(back[ScheduleEntry::Site], 1 - e[ScheduleEntry::Site])
                << where << ": both home or both away";
            EXPECT_EQ(back[ScheduleEntry::ConferenceGame], e[ScheduleEntry::ConferenceGame]) << where;
            // The conference flag is 1 exactly when both schools share a conference name index, so
            // a game between the two divisions of one conference counts as a conference game.
            EXPECT_EQ(e[ScheduleEntry::ConferenceGame] == 1, ConferenceOf(s) == ConferenceOf(o)) << where;
        }
        // A full season is eleven games; with an odd number of schools the last plays twelve.
        EXPECT_EQ(games, s == d.num_schools - 1 && d.num_schools % 2 == 1 ? 12 : 11)
            << SchoolName(s) << " has no full season";
        int homes = 0;
        for (int w = 1; w <= kNewLeagueScheduleWeeks; ++w)
            homes +=
                entry(s, w)[ScheduleEntry::Opponent] != kOpenWeek && entry(s, w)[ScheduleEntry::Site] == 1
                    ? 1
                    : 0;
        // Home games must be as near half as possible. With 11 games, 2·homes − 11 must be −1 or
        // 1, so 5 or 6 home games pass.
        EXPECT_LE(std::abs(2 * homes - games), 1) << SchoolName(s) << " plays " << homes << " home games";
        // Week 15 stays open for the title games.
        EXPECT_EQ(entry(s, 15)[ScheduleEntry::Opponent], kOpenWeek) << SchoolName(s);
        // Every week from 16 on must also be open for every school.
        for (int w = 16; w <= kWeeksPerSeason; ++w)
            EXPECT_EQ(entry(s, w)[ScheduleEntry::Opponent], kOpenWeek) << SchoolName(s);
    }
}

TEST_F(ShippedData, TemplatesHoldSymmetricConferenceSeasons) {
    const auto& d = *data_;
    for (int k = 0; k < kScheduleTemplates; ++k) {
        const auto& t = d.templates[static_cast<std::size_t>(k)];
        const std::string file = ScheduleTemplateFileName(k + 1);
        std::array<int, 13> template_games{};
        for (int s = 0; s < d.num_schools; ++s) {
            int games = 0;
            // Template weeks are 0-based here. Messages print w + kTemplateFirstWeek as the week
            // number.
            for (int w = 0; w < kTemplateWeeks; ++w) {
                const auto& e = t[static_cast<std::size_t>(s)][static_cast<std::size_t>(w)];
                const std::string where =
                    file + " " + SchoolName(s) + " week " + std::to_string(w + kTemplateFirstWeek);
                if (e.opponent == kOpenWeek) {
                    EXPECT_EQ(e.site, kOpenWeek) << where;
                    continue;
                }
                ++games;
                const int o = e.opponent - 1;
                ASSERT_TRUE(o >= 0 && o < d.num_schools && o != s) << where;
                const auto& back = t[static_cast<std::size_t>(o)][static_cast<std::size_t>(w)];
                EXPECT_EQ(back.opponent, s + 1) << where;
                EXPECT_EQ(back.site, 1 - e.site) << where;
                // Every template game must be a conference game, both by its flag and by the two
                // schools' name indices.
                EXPECT_EQ(e.conference, 1) << where;
                EXPECT_EQ(ConferenceOf(s), ConferenceOf(o)) << where << ": not a conference game";
            }
            // Each school needs at least six template games.
            EXPECT_GE(games, 6) << file << " " << SchoolName(s);
            template_games[static_cast<std::size_t>(ConferenceOf(s))] += games;
            int homes = 0;
            for (const auto& e : t[static_cast<std::size_t>(s)])
                homes += e.opponent != kOpenWeek && e.site == 1 ? 1 : 0;
            EXPECT_LE(std::abs(2 * homes - games), 1)
                << file << " " << SchoolName(s) << " plays " << homes << " of " << games << " at home";
        }
        // Each conference plays as many conference games as in the first season, in other weeks.
        std::array<int, 13> first_season{};
        // The first-season total counts each conference game once from each side, just as the
        // template sums do, so the two totals compare directly.
        for (int s = 0; s < d.num_schools; ++s)
            for (int w = 1; w <= kNewLeagueScheduleWeeks; ++w)
                first_season[static_cast<std::size_t>(ConferenceOf(s))] +=
                    d.first_season[static_cast<std::size_t>(ScheduleIndex(s, w))]
                                  [ScheduleEntry::ConferenceGame] == 1;
        for (int c = 0; c < 13; ++c)
            EXPECT_EQ(template_games[static_cast<std::size_t>(c)], first_season[static_cast<std::size_t>(c)])
                << file << " conference " << c;
    }
}

TEST_F(ShippedData, BowlsHaveTieInsHostsAndPayouts) {
    const auto& d = *data_;
    for (int b = 1; b <= static_cast<int>(d.bowls.size()); ++b) {
        const auto& bowl = d.bowls[static_cast<std::size_t>(b - 1)];
        const std::string where =
            "bowl " + std::to_string(b) + " (" + d.bowl_names.names[static_cast<std::size_t>(b - 1)] + ")";
        const int host = bowl[BowlRecord::HostCity];
        EXPECT_TRUE(host >= 1 && host <= static_cast<int>(d.cities.size())) << where << " host city " << host;
        EXPECT_GT(bowl[BowlRecord::Payout], 0) << where;
        // The first four bowls pick two places each, numbered 1 to 8. Every later bowl instead
        // needs both tie-ins set to at least 1.
        if (b <= 4) {
            EXPECT_TRUE(bowl[BowlRecord::Place1] >= 1 && bowl[BowlRecord::Place1] <= 8) << where;
            EXPECT_TRUE(bowl[BowlRecord::Place2] >= 1 && bowl[BowlRecord::Place2] <= 8) << where;
        } else {
            EXPECT_GE(bowl[BowlRecord::TieIn1], 1) << where;
            EXPECT_GE(bowl[BowlRecord::TieIn2], 1) << where;
        }
    }
    // The top bowls take eight different places.
    std::set<int> places;
    for (int b = 0; b < 4; ++b) {
        places.insert(d.bowls[static_cast<std::size_t>(b)][BowlRecord::Place1]);
        places.insert(d.bowls[static_cast<std::size_t>(b)][BowlRecord::Place2]);
    }
    // Eight values gathered into a set keep their size of 8 only when none repeats.
    EXPECT_EQ(places.size(), 8u);
}

TEST_F(ShippedData, EveryDrawableMajorHasCourses) {
    const auto& d = *data_;
    for (int n = 1; n <= static_cast<int>(d.courses.size()); ++n) {
        const auto& c = d.courses[static_cast<std::size_t>(n - 1)];
        // Courses numbered past kGeneralCourses are departments.
        const bool department = n > CourseRecord::kGeneralCourses;
        // Majors are drawn by kind 2 or 3: only departments may carry those kinds.
        EXPECT_EQ(c[CourseRecord::Kind] == 2 || c[CourseRecord::Kind] == 3, department) << "course " << n;
        EXPECT_TRUE(c[CourseRecord::AptitudeLevel] >= 1 && c[CourseRecord::AptitudeLevel] <= 5)
            << "course " << n;
        EXPECT_GE(c[CourseRecord::Weight], 0) << "course " << n;
    }
    // Each kind and aptitude-level pair listed here must have a positive total weight summed over
    // its courses.
    const std::pair<int, int> drawable[] = {{2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}};
    for (const auto& [kind, level] : drawable) {
        int weight = 0;
        for (const auto& c : d.courses)
            if (c[CourseRecord::Kind] == kind && c[CourseRecord::AptitudeLevel] == level)
                weight += c[CourseRecord::Weight];
        EXPECT_GT(weight, 0) << "no major of kind " << kind << " and level " << level;
    }
}

TEST_F(ShippedData, InjuryTypesAreUsable) {
    const auto& d = *data_;
    for (int n = 1; n <= static_cast<int>(d.injuries.size()); ++n) {
        const auto& r = d.injuries[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(r[InjuryRecord::Severity] >= 1 && r[InjuryRecord::Severity] <= 9) << "injury " << n;
        EXPECT_TRUE(r[InjuryRecord::RecoveryPercent] >= 0 && r[InjuryRecord::RecoveryPercent] <= 100)
            << "injury " << n;
        // A follow-up of 0 is allowed. Any other follow-up must be an injury number up to 68, the
        // injury count expected above, and may not point back to the injury itself.
        EXPECT_TRUE(r[InjuryRecord::FollowUp] >= 0 && r[InjuryRecord::FollowUp] <= 68 &&
                    r[InjuryRecord::FollowUp] != n)
            << "injury " << n;
    }
}

TEST_F(ShippedData, NameLibrariesHoldEveryId) {
    const auto& d = *data_;
    const fs::path dir = InstallDir();
    const NameCounts counts = ReadNameCounts(dir);
    {
        const auto first = NameLibrary::Load(dir / kFirstNamesLibrary);
        // First-name group g holds the ids bases[g] + 1 through bases[g] + count. A count below
        // 999 keeps each group inside its thousand. For example, group 2 with 300 names uses ids
        // 2001 to 2300.
        const int bases[4] = {0, 1000, 2000, 3000};
        for (int g = 0; g < 4; ++g) {
            EXPECT_GT(counts.first[g], 0) << "first-name group " << g;
            EXPECT_LT(counts.first[g], 999) << "first-name group " << g;
            for (int id = bases[g] + 1; id <= bases[g] + counts.first[g]; ++id)
                EXPECT_FALSE(first.String(id).empty()) << "first name " << id;
        }
    }
    {
        const auto last = NameLibrary::Load(dir / kLastNamesLibrary);
        EXPECT_GT(counts.last[0], 0);
        EXPECT_LT(counts.last[0], 999);
        // Second-group last names start at 1001. The limit of 8998 keeps their ids at or below
        // 9998.
        EXPECT_LE(counts.last[1], 8998);
        // Id 1001 must hold a name even outside the full loops below, as the message notes that a
        // clamped second-group draw lands there.
        EXPECT_FALSE(last.String(1001).empty()) << "a clamped second-group draw gives 1001";
        for (int id = 1; id <= counts.last[0]; ++id)
            EXPECT_FALSE(last.String(id).empty()) << "last name " << id;
        for (int id = 1001; id <= 1000 + counts.last[1]; ++id)
            EXPECT_FALSE(last.String(id).empty()) << "last name " << id;
    }
    // Checks that every id from `from` through `to` gives a non-empty string in the named library.
    const auto expect_ids = [&](const char* file, int from, int to) {
        const auto lib = NameLibrary::Load(dir / file);
        for (int id = from; id <= to; ++id) EXPECT_FALSE(lib.String(id).empty()) << file << " id " << id;
    };
    // The state library must hold two ids for each state.
    expect_ids(kStateNamesLibrary, 1, 2 * kStates);
    expect_ids(kInjuryNamesLibrary, 1, static_cast<int>(d.injuries.size()));
    expect_ids(kMajorNamesLibrary, 1, static_cast<int>(d.courses.size()));
    expect_ids(kHighSchoolNamesLibrary, 1, static_cast<int>(d.high_schools.size()));
    expect_ids(kHighSchoolTownsLibrary, 1, static_cast<int>(d.high_schools.size()));
    // High school k's town is city k.
    const auto towns = NameLibrary::Load(dir / kHighSchoolTownsLibrary);
    // High school k's town string must match city k's name exactly.
    for (int k = 1; k <= static_cast<int>(d.cities.size()); ++k)
        EXPECT_EQ(towns.String(k, 200), d.city_names.names[static_cast<std::size_t>(k - 1)])
            << "high school " << k;
}

// A league of 10,000 players drawn the game's way rarely shows one full name twice.
TEST_F(ShippedData, FullNamesRarelyRepeat) {
    const NameCounts counts = ReadNameCounts(InstallDir());
    // A fixed seed makes the draw, and so the repeat count, the same on every run.
    LcgRandom rng(12345);
    ScriptedPrompt prompt;
    Draws engine(rng);
    std::map<std::pair<int, int>, int> seen;
    int repeats = 0;
    for (int i = 0; i < 10000; ++i) {
        // The first argument cycles through 1 to 16 as i runs.
        const auto key = std::make_pair(RandomFirstNameId(engine, counts, 1 + i % 16, 2004),
                                        RandomLastNameId(engine, counts));
        // The first sighting of a pair adds nothing. Every later sighting of the same first and
        // last id pair counts, so three sightings of one pair add two repeats.
        if (seen[key]++ > 0) ++repeats;
    }
    // Fewer than 100 repeats means under one percent of the 10,000 draws.
    EXPECT_LT(repeats, 100) << "too few names: " << repeats << " repeated full names among 10,000 players";
}

}  // namespace
}  // namespace elm
