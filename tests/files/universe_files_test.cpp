/*
 * Round-trips the universe data files through their writers and readers, checking exact byte
 * layouts and file sizes. It also checks that a user copy is chosen over the shipped file, and
 * that each reader raises a FatalError with its own message and caption on damaged, missing or
 * mismatched files. Each test gets a fresh folder made by mkdtemp, with the run folders built
 * under it and removed again in TearDown. Every write goes through one CheckedOutput tied to a
 * scripted prompt. The expected sizes follow one pattern: a 16-byte tag, then usually a two-byte
 * count, then two-byte values per record.
 */
#include "files/universe_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/record_codec.h"
#include "platform/fatal_error.h"
#include "support/scratch_universe.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

class UniverseFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place with a unique name, so tmpl must be a
        // writable array, not a string literal.
        char tmpl[] = "/tmp/elm_universe_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        folders_ = test::EmptyRunFolders(dir_);
    }
    // Removes the whole temporary tree, so files one test writes never reach the next.
    void TearDown() override { fs::remove_all(dir_); }

    static void WriteBytes(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    static std::string ReadBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Runs `read` and returns the message and caption of the FatalError it throws.
    static std::pair<std::string, std::string> FatalOf(const std::function<void()>& read) {
        try {
            read();
        } catch (const FatalError& e) {
            return {e.message(), e.caption()};
        }
        // A readable placeholder, so a read that throws nothing fails the message comparison with
        // a clear value.
        return {"(no error)", ""};
    }

    // Builds a city whose twelve stored values encode the seed, e.g. City(2) has 203 in field 3,
    // so records can't be mixed up unnoticed.
    static CityRecord City(int seed) {
        CityRecord c;
        for (int i = 0; i < 12; ++i) c.raw(i, RecordCodec::kPass) = seed * 100 + i;
        c[CityRecord::Longitude] = 12000 + seed;  // above 32,767 never occurs; west longitudes stay positive
        return c;
    }

    fs::path dir_;
    RunFolders folders_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    // Declared after prompt_, so prompt_ is already constructed when output_ binds to it.
    CheckedOutput output_{prompt_};
};

TEST_F(UniverseFilesTest, ConferenceNamesRoundTripWithExactBytes) {
    // Full names come first and abbreviations second.
    ConferenceNames names{{"Northern Pines Conference", "Tarnwick Eight"}, {"NPC", "TWK"}};
    const fs::path p = folders_.universe / kUserConferenceNamesFile;
    ASSERT_TRUE(WriteConferenceNames(output_, p, names));
    const std::string bytes = ReadBytes(p);
    // The file opens with a 16-byte tag, then a little-endian count of 2 names.
    EXPECT_EQ(bytes.substr(0, 16), "ConfnaDataFile11");
    EXPECT_EQ(bytes.substr(16, 2), std::string("\x02\x00", 2));
    // Each full name carries a little-endian length word before its characters.
    EXPECT_EQ(bytes.substr(18, 2), std::string("\x19\x00", 2));  // 25 characters
    EXPECT_EQ(bytes.substr(20, 25), "Northern Pines Conference");
    // Abbreviations follow their name with no length word, three characters each.
    EXPECT_EQ(bytes.substr(45, 3), "NPC");
    // Tag 16, count 2, then length word plus name plus abbreviation for each: 2+25+3 for the
    // first, 2+14+3 for "Tarnwick Eight".
    EXPECT_EQ(bytes.size(), 16u + 2 + (2 + 25 + 3) + (2 + 14 + 3));
    // The second field of the source is its user-copy flag, as ChooseUniverseFile's result shows.
    EXPECT_EQ(ReadConferenceNames({p, true}), names);
}

TEST_F(UniverseFilesTest, CityFilesRoundTrip) {
    CityNames names{{"Springfield", "Lakeview"}, {"SPRI", "----"}};
    std::vector<CityRecord> cities{City(1), City(2)};
    const fs::path np = folders_.universe / kUserCityNamesFile,
                   ip = folders_.universe / kUserCityInformationFile;
    ASSERT_TRUE(WriteCityFiles(output_, np, ip, names, cities));
    EXPECT_EQ(ReadCityNames({np, true}), names);
    // The reader is told how many cities to expect, here the 2 that were written.
    const auto back = ReadCityInformation({ip, true}, 2);
    ASSERT_EQ(back.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        for (int f = 0; f < 12; ++f)
            EXPECT_EQ(back[i].raw(f, RecordCodec::kPass), cities[i].raw(f, RecordCodec::kPass))
                << i << " int " << f;
        // Economy is not among the stored values, so it reads back as 0.
        EXPECT_EQ(back[i][CityRecord::Economy], 0);
    }
    // Tag 16, count 2, then 2 cities of 12 two-byte values, 48 bytes, giving 66 in all.
    EXPECT_EQ(fs::file_size(ip), 16u + 2 + 2 * 12 * 2);
}

// The user bowl-names file also stores each bowl's host city; the shipped one stores names only.
TEST_F(UniverseFilesTest, BowlNamesCarryHostCitiesOnlyInTheUserCopy) {
    std::vector<BowlRecord> bowls(2);
    bowls[0][BowlRecord::HostCity] = 17;
    bowls[1][BowlRecord::HostCity] = 301;
    const std::vector<std::string> names{"Harbor Lights Bowl", "Pelican Bowl"};
    const fs::path user = folders_.universe / kUserBowlNamesFile, shipped = folders_.install / kBowlNamesFile;
    ASSERT_TRUE(WriteBowlNames(output_, user, names, bowls));
    ASSERT_TRUE(WriteShippedBowlNames(output_, shipped, names));

    const auto from_user = ReadBowlNames({user, true});
    EXPECT_EQ(from_user.names, names);
    ASSERT_TRUE(from_user.host_cities.has_value());
    EXPECT_EQ(*from_user.host_cities, (std::vector<int32_t>{17, 301}));

    // Read as a shipped file, the reader returns no host cities at all, not an empty list.
    const auto from_shipped = ReadBowlNames({shipped, false});
    EXPECT_EQ(from_shipped.names, names);
    EXPECT_FALSE(from_shipped.host_cities.has_value());

    // The shipped names leave the bowl information's host cities alone; a user copy replaces them.
    std::vector<BowlRecord> info(2);
    info[0][BowlRecord::HostCity] = 5;
    // Without host cities this leaves the 5 in place; with them each bowl takes its stored city.
    ApplyBowlHostCities(from_shipped, info);
    EXPECT_EQ(info[0][BowlRecord::HostCity], 5);
    ApplyBowlHostCities(from_user, info);
    EXPECT_EQ(info[0][BowlRecord::HostCity], 17);
    EXPECT_EQ(info[1][BowlRecord::HostCity], 301);
}

TEST_F(UniverseFilesTest, TeamNamesRoundTripAndKeepTheirCount) {
    TeamNames names;
    // 117 schools with distinct names and abbreviations, so a dropped or reordered entry shows.
    for (int i = 0; i < 117; ++i) {
        names.names.push_back("School " + std::to_string(i));
        names.abbrevs.push_back("S" + std::to_string(100 + i));
    }
    const fs::path p = folders_.universe / kUserTeamNamesFile;
    ASSERT_TRUE(WriteTeamNames(output_, p, names));
    const auto back = ReadTeamNames({p, true});
    EXPECT_EQ(back, names);
    EXPECT_EQ(back.count(), 117);
}

// ChooseUniverseFile returns the shipped install file until a user copy exists in the universe
// folder, then returns that copy with user_copy set.
TEST_F(UniverseFilesTest, UserCopyIsPreferredWhenItExists) {
    ConferenceNames shipped{{"Shipped"}, {"SHP"}}, user{{"Edited"}, {"EDT"}};
    ASSERT_TRUE(WriteConferenceNames(output_, folders_.install / kConferenceNamesFile, shipped));
    auto src = ChooseUniverseFile(folders_, UniverseFile::ConferenceNames);
    EXPECT_FALSE(src.user_copy);
    EXPECT_EQ(ReadConferenceNames(src), shipped);
    ASSERT_TRUE(WriteConferenceNames(output_, folders_.universe / kUserConferenceNamesFile, user));
    src = ChooseUniverseFile(folders_, UniverseFile::ConferenceNames);
    EXPECT_TRUE(src.user_copy);
    EXPECT_EQ(ReadConferenceNames(src), user);
}

// The names file holds 2 cities but the information file holds 3. Reading the information with the
// names' count of 2 is refused, not truncated.
TEST_F(UniverseFilesTest, CityInformationWithOneCityMoreIsIncompatible) {
    CityNames names{{"A", "B"}, {"AAAA", "BBBB"}};
    std::vector<CityRecord> cities{City(1), City(2), City(3)};
    const fs::path np = folders_.universe / kUserCityNamesFile,
                   ip = folders_.universe / kUserCityInformationFile;
    ASSERT_TRUE(WriteCityFiles(output_, np, ip, names, cities));
    const auto city_names = ReadCityNames({np, true});
    const auto [message, caption] = FatalOf([&] { ReadCityInformation({ip, true}, city_names.count()); });
    EXPECT_EQ(message, "The city information database is incompatible with other databases");
    EXPECT_EQ(caption, "Please Reinstall Game");
}

// Missing files, wrong tags, short files and counts beyond a table's capacity.
TEST_F(UniverseFilesTest, DamagedFilesAreRefusedWithTheirMessages) {
    // Every case reuses this one path in the install folder; each is rewritten before its read.
    const fs::path p = folders_.install / "file.fdt";
    struct Case {
        const char* what;
        std::string bytes;
        std::function<void()> read;
        const char* message;
    };
    // Two bytes, low then high, so word(-1) gives 0xFF 0xFF and word(601) gives 0x59 0x02.
    const auto word = [](int v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    };
    // Each case pairs the bytes written, the reader that must refuse them, and its expected
    // message.
    const std::vector<Case> cases = {
        {"wrong tag", "ConfnaDataFile12" + word(0),
         [&] {
             ReadConferenceNames({p, false});
         },
         "The conference name database has been corrupted"},
        {"tag differs in case", "citynaDataFile11" + word(0),
         [&] {
             ReadCityNames({p, false});
         },
         "The city name database has been corrupted"},
        {"short file", "TeamnaDataFile11" + word(2) + word(3) + "abc",
         [&] {
             ReadTeamNames({p, false});
         },
         "The team name database has been corrupted"},
        {"too many cities", "CitynaDataFile11" + word(601),
         [&] {
             ReadCityNames({p, false});
         },
         "The city name database has been corrupted"},
        {"negative count", "BowlGaDataFile11" + word(-1), [&] { ReadBowlInformation(p); },
         "The bowl information database has been corrupted"},
        {"states cut short", "StatesDataFile11" + word(51) + word(1), [&] { ReadStates(p); },
         "The state information database has been corrupted"},
        {"courses", "ClassxDataFile11", [&] { ReadCourses(p); },
         "The state information database has been corrupted"},
        {"injuries", "InjuryDataFile11" + word(101), [&] { ReadInjuries(p); },
         "The state information database has been corrupted"},
        {"bowl names", "BowlnaDataFile11" + word(31),
         [&] {
             ReadBowlNames({p, false});
         },
         "The bowl name database has been corrupted"},
        {"city information", "CitiesDataFile11" + word(1) + word(0),
         [&] {
             ReadCityInformation({p, false}, 1);
         },
         "The city information database has been corrupted"},
        {"new-league conferences", "ConferDataFile11" + word(16) + word(1),
         [&] { ReadNewLeagueConferences(p); }, "The Conference Information database has been corrupted"},
        {"new-league schools", "SchoolDataFile11" + word(117), [&] { ReadNewLeagueSchools(p, 117); },
         "The School Information database has been corrupted"},
        {"high schools", "TovrelDataFile11" + word(2) + word(1) + word(2),
         [&] { ReadHighSchoolLocations(p, 2); }, "The High School Information database has been corrupted"},
        {"first schedule", "ScheduDataFile11" + word(1), [&] { ReadNewLeagueSchedule(p, 125); },
         "The Schedule database has been corrupted"},
        {"template", "ScheduDataFile1x", [&] { ReadScheduleTemplate(p, 125); },
         "The Schedule database has been corrupted"},
    };
    for (const auto& c : cases) {
        WriteBytes(p, c.bytes);
        const auto [message, caption] = FatalOf(c.read);
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(caption, "Please Reinstall Game") << c.what;
    }
    // With the file gone, the same readers must report a missing shipped file instead of
    // corruption.
    fs::remove(p);
    for (const auto& c : cases) {
        // The schedule template is the one file that may be absent; its reader returns no value.
        if (std::string(c.what) == "template") continue;
        EXPECT_EQ(FatalOf(c.read).first, "A data file shipped with the game is missing") << c.what;
    }
    EXPECT_FALSE(ReadScheduleTemplate(p, 125).has_value()) << "a missing template is no error";
}

// The target folder does not exist, so the write fails and raises the creation error, not a false
// return.
TEST_F(UniverseFilesTest, UserCopyThatCannotBeCreatedIsFatal) {
    const auto [message, caption] =
        FatalOf([&] { WriteTeamNames(output_, dir_ / "no-such-folder" / kUserTeamNamesFile, TeamNames{}); });
    EXPECT_EQ(message, "Unable to create data files. Please restart system and/or reinstall game.");
    EXPECT_EQ(caption, "Data File Creation Error");
}

// The names file is written first with one city so its bytes can be compared after the failed
// second write.
TEST_F(UniverseFilesTest, CityFilesAreReplacedTogetherOrNotAtAll) {
    const fs::path np = folders_.universe / kUserCityNamesFile;
    CityNames old_names{{"Old Town"}, {"OLDT"}};
    ASSERT_TRUE(
        WriteCityFiles(output_, np, folders_.universe / kUserCityInformationFile, old_names, {City(1)}));
    const std::string before = ReadBytes(np);
    // The information file cannot be created: the names file keeps its old contents, so
    // the two never disagree about the number of cities.
    const auto [message, caption] = FatalOf([&] {
        WriteCityFiles(output_, np, dir_ / "missing" / kUserCityInformationFile,
                       CityNames{{"A", "B"}, {"AAAA", "BBBB"}}, {City(1), City(2)});
    });
    EXPECT_EQ(caption, "Data File Creation Error");
    // The failed pair write left the old names byte for byte.
    EXPECT_EQ(ReadBytes(np), before);
}

TEST_F(UniverseFilesTest, HighSchoolLocationsAreStoredScrambled) {
    // Position 0: stored = 11 - 0 - lat + 29999; the reader's formula gives the value back.
    EXPECT_EQ(ScrambleLatitude(0, 4000), 26010);
    // The reader's formula undoes the scramble, e.g. 26010 at position 0 gives back 4000.
    EXPECT_EQ(UnscrambleLatitude(0, 26010), 4000);
    EXPECT_EQ(ScrambleLongitude(0, 9000), 18512);
    // Round trips at several positions and values check that position and value both enter each
    // formula and cancel out.
    for (int i : {0, 22, 23, 28, 29, 599})
        for (int v : {1900, 4000, 7140, 17999}) {
            EXPECT_EQ(UnscrambleLatitude(i, ScrambleLatitude(i, v)), v);
            EXPECT_EQ(UnscrambleLongitude(i, ScrambleLongitude(i, v)), v);
        }
    const std::vector<HighSchoolLocation> locs{{3001, 8802}, {4512, 12233}, {2577, 8019}};
    const fs::path p = folders_.install / kHighSchoolsFile;
    ASSERT_TRUE(WriteHighSchoolLocations(output_, p, locs));
    // The reader is asked for exactly the 3 locations written.
    EXPECT_EQ(ReadHighSchoolLocations(p, 3), locs);
    std::vector<HighSchoolRecord> table(2);
    // The file holds 3 locations but the table has only 2 rows; row 1 takes the second location,
    // 4512 and 12233.
    ApplyHighSchoolLocations(p, table);
    EXPECT_EQ(table[1][HighSchoolRecord::Latitude], 4512);
    EXPECT_EQ(table[1][HighSchoolRecord::Longitude], 12233);
}

TEST_F(UniverseFilesTest, NewLeagueFilesRoundTrip) {
    std::array<ConferenceRecord, kConferences> conf{};
    for (int r = 0; r < kConferences; ++r)
        for (int i = 0; i < 13; ++i)
            conf[static_cast<std::size_t>(r)].raw(i, RecordCodec::kPass) = r * 20 + i;
    const fs::path cp = folders_.install / kNewLeagueConferencesFile;
    ASSERT_TRUE(WriteNewLeagueConferences(output_, cp, conf));
    EXPECT_EQ(ReadNewLeagueConferences(cp), conf);
    // Tag 16, count 2, then 16 conferences of 13 two-byte values.
    EXPECT_EQ(fs::file_size(cp), 16u + 2 + 16 * 13 * 2);

    std::vector<SchoolFileRow> rows(3);
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < SchoolFileRow::kSize; ++i)
            rows[static_cast<std::size_t>(s)].raw(i, RecordCodec::kPass) = s * 50 + i + 1;
    const fs::path sp = folders_.install / kNewLeagueSchoolsFile;
    ASSERT_TRUE(WriteNewLeagueSchools(output_, sp, rows));
    EXPECT_EQ(ReadNewLeagueSchools(sp, 3), rows);
    SchoolRecord school;
    HeadCoachRecord coach;
    // Row 1 feeds both the school and its head coach: Conference takes field 0 (51), Capacity
    // field 5 (56), coach style 2 field 8 (59), AcademicLevel field 9 (60) and Rival field 10
    // (61).
    rows[1].ApplyTo(school, coach);
    EXPECT_EQ(school[SchoolRecord::Conference], 51);
    EXPECT_EQ(school[SchoolRecord::Capacity], 56);
    EXPECT_EQ(coach.style(2), 59);
    EXPECT_EQ(school[SchoolRecord::AcademicLevel], 60);
    EXPECT_EQ(school[SchoolRecord::Rival], 61);
}

TEST_F(UniverseFilesTest, FirstScheduleOpensWeeksSixteenToTwenty) {
    const int n = 2;
    // Team 0 plays team 1 in weeks 1 to 15, with sites swapped between them.
    std::vector<ScheduleEntry> schedule(static_cast<std::size_t>(n) * kWeeksPerSeason);
    for (int w = 1; w <= 15; ++w) {
        auto& a = schedule[static_cast<std::size_t>(ScheduleIndex(0, w))];
        auto& b = schedule[static_cast<std::size_t>(ScheduleIndex(1, w))];
        a[ScheduleEntry::Site] = w % 2;
        b[ScheduleEntry::Site] = 1 - w % 2;
        a[ScheduleEntry::ConferenceGame] = b[ScheduleEntry::ConferenceGame] = 1;
        a[ScheduleEntry::Opponent] = 2;
        b[ScheduleEntry::Opponent] = 1;
        a[ScheduleEntry::PointsFor] = 99;  // never stored
    }
    const fs::path p = folders_.install / kNewLeagueScheduleFile;
    ASSERT_TRUE(WriteNewLeagueSchedule(output_, p, schedule, n));
    // No count word: tag 16, then 2 teams by 15 weeks by 3 stored values of two bytes each.
    EXPECT_EQ(fs::file_size(p), 16u + 2 * 15 * 3 * 2);
    const auto back = ReadNewLeagueSchedule(p, n);
    const auto& w3 = back[static_cast<std::size_t>(ScheduleIndex(0, 3))];
    EXPECT_EQ(w3[ScheduleEntry::Site], 1);
    EXPECT_EQ(w3[ScheduleEntry::Opponent], 2);
    // Only site, conference flag and opponent are stored, so the 99 points come back as 0.
    EXPECT_EQ(w3[ScheduleEntry::PointsFor], 0);
    // Weeks 16 to 20 are not in the file; the reader marks all three values of each as an open
    // week.
    for (int w = 16; w <= 20; ++w) {
        const auto& e = back[static_cast<std::size_t>(ScheduleIndex(1, w))];
        EXPECT_EQ(e[ScheduleEntry::Site], kOpenWeek);
        EXPECT_EQ(e[ScheduleEntry::ConferenceGame], kOpenWeek);
        EXPECT_EQ(e[ScheduleEntry::Opponent], kOpenWeek);
    }
}

TEST_F(UniverseFilesTest, TemplateHoldsSeventyEightBytesPerSchool) {
    ScheduleTemplate t(3);
    t[0][0] = {1, 1, 2};
    t[1][0] = {0, 1, 1};
    const fs::path p = folders_.install / ScheduleTemplateFileName(4);
    // The school count is formatted as two digits in the name, so 4 gives 04.
    EXPECT_EQ(p.filename(), "msched04.fdt");
    ASSERT_TRUE(WriteScheduleTemplate(output_, p, t));
    // No count word: tag 16, then 78 bytes for each of the 3 schools.
    EXPECT_EQ(fs::file_size(p), 16u + 78 * 3);
    const auto back = ReadScheduleTemplate(p, 3);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
    // A league of more schools than the file holds is refused, never read past the end.
    EXPECT_EQ(FatalOf([&] { ReadScheduleTemplate(p, 4); }).first, "The Schedule database has been corrupted");
}

}  // namespace
}  // namespace elm
