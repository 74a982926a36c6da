#pragma once
// The league's universe on disk: the name files (conferences, bowls, cities, schools) and
// the city information, each shipped in the install folder and optionally replaced by a
// user copy in the universe folder that the name editors write; the fixed tables read at
// start-up (bowl information, states, courses, injury types); and the files a new league
// is built from (conferences, schools, high-school locations, first schedule) plus the six
// schedule templates of later seasons.
//
// Readers return complete tables or throw FatalError with the file's own message and the
// caption "Please Reinstall Game": a missing file is "A data file shipped with the game is
// missing", a wrong tag, a file that ends early or a count beyond the table's capacity is
// the file's "... database has been corrupted" message. Nothing is read past the end of a
// file. (Only ReadScheduleTemplate treats a missing file as "no template".)
//
// Writers go through the checked output, so a full disk shows "Disk Full" once per
// output; the data goes to a temporary file that replaces the old one only when every
// byte was written. A user copy that cannot be created throws FatalError ("Unable to
// create data files. ...", caption "Data File Creation Error").
//
// Typical start-up use (user copy preferred, per file):
//   const auto conf = ReadConferenceNames(ChooseUniverseFile(folders, UniverseFile::ConferenceNames));
//   auto bowls = ReadBowlInformation(folders.install / kBowlInformationFile);
//   const auto src = ChooseUniverseFile(folders, UniverseFile::BowlNames);
//   const auto bowl_names = ReadBowlNames(src);          // host cities only from a user copy
//   ApplyBowlHostCities(bowl_names, bowls);
//   const auto city_names = ReadCityNames(ChooseUniverseFile(folders, UniverseFile::CityNames));
//   auto cities = ReadCityInformation(ChooseUniverseFile(folders, UniverseFile::CityInformation),
//                                     city_names.count());   // keep a copy of each int 9 here
//   const auto teams = ReadTeamNames(ChooseUniverseFile(folders, UniverseFile::TeamNames));
//   states, courses, injuries: ReadStates / ReadCourses / ReadInjuries (install folder only);
//   name counts: ReadNameCounts(folders.install) (files/name_libraries.h).
// A new league: ReadNewLeagueConferences, ReadNewLeagueSchools(path, teams.count()),
// ApplyHighSchoolLocations (also when a saved game is loaded), ReadNewLeagueSchedule(path,
// teams.count() + 8). Year end: ReadScheduleTemplate(ScheduleTemplateFileName(k), schools).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/recruit_record.h"
#include "engine/schedule_record.h"
#include "engine/school_record.h"
#include "engine/staff_record.h"
#include "platform/paths.h"

namespace elm {

class CheckedOutput;

// ---- file names ---------------------------------------------------------------------
inline constexpr const char* kConferenceNamesFile = "confer.fdt";
inline constexpr const char* kBowlNamesFile = "bnames.fdt";
inline constexpr const char* kCityNamesFile = "cities.fdt";
inline constexpr const char* kCityInformationFile = "cityda.fdt";
inline constexpr const char* kTeamNamesFile = "teams.fdt";
inline constexpr const char* kBowlInformationFile = "bdata.fdt";
inline constexpr const char* kStatesFile = "states.fdt";
inline constexpr const char* kCoursesFile = "classes.fdt";
inline constexpr const char* kInjuriesFile = "injury.fdt";
inline constexpr const char* kNewLeagueConferencesFile = "confs.fdt";
inline constexpr const char* kNewLeagueSchoolsFile = "schools.fdt";
inline constexpr const char* kHighSchoolsFile = "muchdata.fdt";
inline constexpr const char* kNewLeagueScheduleFile = "schedu.fdt";
inline constexpr int kScheduleTemplates = 6;
// "msched01.fdt" .. "msched06.fdt"; `number` is 1..6.
std::string ScheduleTemplateFileName(int number);

inline constexpr const char* kUserConferenceNamesFile = "zebrun.fcn";
inline constexpr const char* kUserBowlNamesFile = "zebrun.fbn";
inline constexpr const char* kUserCityNamesFile = "zebrun.fcy";
inline constexpr const char* kUserCityInformationFile = "zebrun.fct";
inline constexpr const char* kUserTeamNamesFile = "zebrun.fni";

// ---- tags -----------------------------------------------------------------------------
inline constexpr const char* kConferenceNamesTag = "ConfnaDataFile11";
inline constexpr const char* kBowlNamesTag = "BowlnaDataFile11";
inline constexpr const char* kCityNamesTag = "CitynaDataFile11";
inline constexpr const char* kCityInformationTag = "CitiesDataFile11";
inline constexpr const char* kTeamNamesTag = "TeamnaDataFile11";
inline constexpr const char* kBowlInformationTag = "BowlGaDataFile11";
inline constexpr const char* kStatesTag = "StatesDataFile11";
inline constexpr const char* kCoursesTag = "ClasseDataFile11";
inline constexpr const char* kInjuriesTag = "InjuryDataFile11";
inline constexpr const char* kNewLeagueConferencesTag = "ConferDataFile11";
inline constexpr const char* kNewLeagueSchoolsTag = "SchoolDataFile11";
inline constexpr const char* kHighSchoolsTag = "TovrelDataFile11";
inline constexpr const char* kScheduleTag = "ScheduDataFile11";

// ---- messages ---------------------------------------------------------------------------
namespace universe_msg {
inline constexpr const char* kConferenceNames = "The conference name database has been corrupted";
inline constexpr const char* kBowlInformation = "The bowl information database has been corrupted";
inline constexpr const char* kBowlNames = "The bowl name database has been corrupted";
inline constexpr const char* kCityNames = "The city name database has been corrupted";
inline constexpr const char* kCityInformation = "The city information database has been corrupted";
inline constexpr const char* kCityIncompatible =
    "The city information database is incompatible with other databases";
inline constexpr const char* kTeamNames = "The team name database has been corrupted";
inline constexpr const char* kStateInformation = "The state information database has been corrupted";
inline constexpr const char* kConferenceInformation =
    "The Conference Information database has been corrupted";
inline constexpr const char* kSchoolInformation = "The School Information database has been corrupted";
inline constexpr const char* kHighSchoolInformation =
    "The High School Information database has been corrupted";
inline constexpr const char* kSchedule = "The Schedule database has been corrupted";
}  // namespace universe_msg

// ---- capacities of the tables the files are read into ----------------------------------
inline constexpr int kMaxCities = 600;
inline constexpr int kMaxStates = 51;
inline constexpr int kMaxCourses = 100;
inline constexpr int kMaxInjuryTypes = 100;
inline constexpr int kMaxBowlInformationRows = 50;
inline constexpr int kMaxBowlNames = 30;
inline constexpr int kMaxConferenceNames = 13;
inline constexpr int kMaxRegularSchools = kMaxSchools - kEliteSchools;  // 117

// Slot sizes: a name keeps at most slot - 1 characters.
inline constexpr int kConferenceNameSlot = 32;
inline constexpr int kNameSlot = 30;
inline constexpr int kConferenceAbbrevLength = 3;
inline constexpr int kAbbrevLength = 4;

// ---- name tables -------------------------------------------------------------------------
struct ConferenceNames {
    std::vector<std::string> names;    // at most 31 characters each
    std::vector<std::string> abbrevs;  // 3 characters each
    int count() const { return static_cast<int>(names.size()); }
    friend bool operator==(const ConferenceNames&, const ConferenceNames&) = default;
};

struct BowlNames {
    std::vector<std::string> names;  // at most 29 characters each
    // One host city (1-based) per bowl, only when read from a user copy.
    std::optional<std::vector<int32_t>> host_cities;
    int count() const { return static_cast<int>(names.size()); }
    friend bool operator==(const BowlNames&, const BowlNames&) = default;
};

// City names and team names share one layout: a name and a 4-letter abbreviation each.
// For a city the abbreviation is the one an elite school placed there would carry
// ("----" for a city that cannot receive one).
struct NameTable {
    std::vector<std::string> names;    // at most 29 characters each
    std::vector<std::string> abbrevs;  // 4 characters each
    int count() const { return static_cast<int>(names.size()); }
    friend bool operator==(const NameTable&, const NameTable&) = default;
};
using CityNames = NameTable;
using TeamNames = NameTable;

// ---- choosing the user copy or the shipped file -------------------------------------------
enum class UniverseFile { ConferenceNames, BowlNames, CityNames, CityInformation, TeamNames };

struct UniverseSource {
    std::filesystem::path path;
    bool user_copy = false;  // true when the universe folder's copy exists and opens
};
// The universe copy when it can be opened, else the shipped file of the install folder.
UniverseSource ChooseUniverseFile(const RunFolders& folders, UniverseFile file);
const char* ShippedFileName(UniverseFile file);
const char* UserFileName(UniverseFile file);

// ---- readers of the universe and fixed tables ------------------------------------------------
ConferenceNames ReadConferenceNames(const UniverseSource& source);
// Host cities are read only when source.user_copy is set (the shipped file has none).
BowlNames ReadBowlNames(const UniverseSource& source);
NameTable ReadCityNames(const UniverseSource& source);
// Every city's ints 0-11; int 12 (the economy, drawn per game) is 0. The count must equal
// `city_name_count`, else FatalError "The city information database is incompatible ...".
std::vector<CityRecord> ReadCityInformation(const UniverseSource& source, int city_name_count);
NameTable ReadTeamNames(const UniverseSource& source);

std::vector<BowlRecord> ReadBowlInformation(const std::filesystem::path& path);
std::vector<StateRecord> ReadStates(const std::filesystem::path& path);
std::vector<CourseRecord> ReadCourses(const std::filesystem::path& path);
std::vector<InjuryRecord> ReadInjuries(const std::filesystem::path& path);

// A user copy of the bowl names carries each bowl's host city: it replaces int 4 of the
// bowl's information row (rows are added when the names outnumber them).
void ApplyBowlHostCities(const BowlNames& names, std::vector<BowlRecord>& bowls);

// ---- writers of the user copies (the name editors call these) ---------------------------------
// Each returns true when the whole file reached the disk (false after a failed write,
// which the output has reported once as "Disk Full"; the old file is then kept).
bool WriteConferenceNames(CheckedOutput& output, const std::filesystem::path& path,
                          const ConferenceNames& names);
// Writes the city names, then the city information (ints 0-11 of every record).
bool WriteCityFiles(CheckedOutput& output, const std::filesystem::path& names_path,
                    const std::filesystem::path& info_path, const CityNames& names,
                    const std::vector<CityRecord>& cities);
// The names, then (user copy) every bowl's host city from int 4 of its information row.
bool WriteBowlNames(CheckedOutput& output, const std::filesystem::path& path,
                    const std::vector<std::string>& names, const std::vector<BowlRecord>& bowls);
// Only the regular schools: the elite schools are named after their cities.
bool WriteTeamNames(CheckedOutput& output, const std::filesystem::path& path, const TeamNames& names);

// ---- writers of the shipped tables (the data packer calls these) -------------------------------
bool WriteShippedBowlNames(CheckedOutput& output, const std::filesystem::path& path,
                           const std::vector<std::string>& names);
bool WriteBowlInformation(CheckedOutput& output, const std::filesystem::path& path,
                          const std::vector<BowlRecord>& bowls);
bool WriteStates(CheckedOutput& output, const std::filesystem::path& path,
                 const std::vector<StateRecord>& states);
bool WriteCourses(CheckedOutput& output, const std::filesystem::path& path,
                  const std::vector<CourseRecord>& courses);
bool WriteInjuries(CheckedOutput& output, const std::filesystem::path& path,
                   const std::vector<InjuryRecord>& injuries);

// ---- new-league files ---------------------------------------------------------------------------
// confs.fdt: 16 conference records, ints 0-12 (int 13 is 0).
std::array<ConferenceRecord, kConferences> ReadNewLeagueConferences(const std::filesystem::path& path);
bool WriteNewLeagueConferences(CheckedOutput& output, const std::filesystem::path& path,
                               const std::array<ConferenceRecord, kConferences>& conferences);

// schools.fdt: 11 values per regular school.
struct SchoolFileRow : IntRecord<11> {
    enum class Field : int {
        Conference = 0,     // SchoolRecord int 0 (1-based conference record)
        Prestige = 1,       // int 1
        HomeCity = 2,       // int 2 (1-based)
        Surface = 3,        // int 3 (1 artificial turf)
        StadiumYear = 4,    // int 4
        Capacity = 5,       // int 5 (hundreds of seats)
        CoachStyle = 6,     // HeadCoachRecord ints 18-20 at 6-8
        AcademicLevel = 9,  // int 75
        Rival = 10,         // int 198 (1-based school)
    };
    static constexpr Field Conference = Field::Conference;
    static constexpr Field Prestige = Field::Prestige;
    static constexpr Field HomeCity = Field::HomeCity;
    static constexpr Field Surface = Field::Surface;
    static constexpr Field StadiumYear = Field::StadiumYear;
    static constexpr Field Capacity = Field::Capacity;
    static constexpr Field CoachStyle = Field::CoachStyle;
    static constexpr Field AcademicLevel = Field::AcademicLevel;
    static constexpr Field Rival = Field::Rival;
    ELM_RECORD_FIELDS(SchoolFileRow)
    // Style value k (0..2) of the school's head coach.
    int32_t& coach_style(int k) { return ranged(CoachStyle, 0, HeadCoachRecord::kStyles - 1, k); }
    int32_t coach_style(int k) const { return ranged(CoachStyle, 0, HeadCoachRecord::kStyles - 1, k); }
    // Puts the row's values into the school and its head coach.
    void ApplyTo(SchoolRecord& school, HeadCoachRecord& coach) const;
};
// Reads `regular_schools` rows (the number of team names).
std::vector<SchoolFileRow> ReadNewLeagueSchools(const std::filesystem::path& path, int regular_schools);
bool WriteNewLeagueSchools(CheckedOutput& output, const std::filesystem::path& path,
                           const std::vector<SchoolFileRow>& rows);

// muchdata.fdt: each high school's latitude and longitude (HighSchoolRecord ints 5 and 6),
// stored scrambled by the school's 0-based position. The file begins with the number of
// high schools it holds.
struct HighSchoolLocation {
    int32_t latitude = 0;   // hundredths of a degree
    int32_t longitude = 0;  // hundredths of a degree west
    friend bool operator==(const HighSchoolLocation&, const HighSchoolLocation&) = default;
};
int32_t UnscrambleLatitude(int position, int32_t stored);
int32_t UnscrambleLongitude(int position, int32_t stored);
int32_t ScrambleLatitude(int position, int32_t latitude);
int32_t ScrambleLongitude(int position, int32_t longitude);
// The locations of the first `count` high schools.
std::vector<HighSchoolLocation> ReadHighSchoolLocations(const std::filesystem::path& path, int count);
// Fills ints 5 and 6 of every record of the table.
void ApplyHighSchoolLocations(const std::filesystem::path& path, std::vector<HighSchoolRecord>& high_schools);
bool WriteHighSchoolLocations(CheckedOutput& output, const std::filesystem::path& path,
                              const std::vector<HighSchoolLocation>& locations);

// schedu.fdt: weeks 1-15 of every school (elite schools included): site, conference game,
// opponent. The result holds 20 entries per school: weeks 16-20 open (999), every other
// field 0.
inline constexpr int kNewLeagueScheduleWeeks = 15;
std::vector<ScheduleEntry> ReadNewLeagueSchedule(const std::filesystem::path& path, int num_schools);
bool WriteNewLeagueSchedule(CheckedOutput& output, const std::filesystem::path& path,
                            const std::vector<ScheduleEntry>& schedule, int num_schools);

// msched01-06.fdt: weeks 2-14 of every school.
inline constexpr int kTemplateFirstWeek = 2;
inline constexpr int kTemplateWeeks = 13;
struct TemplateWeek {
    int32_t site = kOpenWeek;        // 0 away, 1 home, 999 open
    int32_t conference = kOpenWeek;  // conference game flag (999 in an open week)
    int32_t opponent = kOpenWeek;    // school index + 1, 999 open
    friend bool operator==(const TemplateWeek&, const TemplateWeek&) = default;
};
using ScheduleTemplate = std::vector<std::array<TemplateWeek, kTemplateWeeks>>;  // per school
// nullopt when the file does not exist; FatalError "The Schedule database has been
// corrupted" on a wrong tag or a file too short for `num_schools`.
std::optional<ScheduleTemplate> ReadScheduleTemplate(const std::filesystem::path& path, int num_schools);
bool WriteScheduleTemplate(CheckedOutput& output, const std::filesystem::path& path,
                           const ScheduleTemplate& schedule);

}  // namespace elm
