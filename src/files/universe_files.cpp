/*
 * Reads and writes the league's tagged data files through DataFileReader and DataFileWriter. Every
 * reader goes through ReadDataFile, which opens the file, checks its tag and turns any
 * DataFileError from the body into a FatalError carrying that file's corruption message; counts
 * read with ReadCount are bounded by the capacity of the table they fill. Every writer goes
 * through WriteDataFile, or through the same steps done twice in WriteCityFiles: an AtomicFile
 * receives the tag and body and is committed with the writer's success flag. A reader and its
 * writer share one layout, so they must change together.
 */
#include "files/universe_files.h"

#include <cstdio>

#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/missing_file_error.h"
#include "platform/fatal_error.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

// Throws the FatalError that the readers use for damage, pairing the given message with the
// reinstall caption; being noreturn lets ReadDataFile's catch block end without a return.
[[noreturn]] void Corrupted(const char* message) { throw FatalError(message, fatal::kReinstallCaption); }

// Opens a shipped (or user) file, checks its tag and runs `body` on the rest. A file that
// ends early inside `body` is reported as the file's corruption message.
template <typename Body>
auto ReadDataFile(const fs::path& path, const char* tag, const char* corrupt_message, Body body) {
    FileReadStatus status = FileReadStatus::Ok;
    auto reader = DataFileReader::Open(path, &status);
    // Something in the file's place that cannot be read is as damaged as a wrong tag.
    if (status == FileReadStatus::Unreadable) Corrupted(corrupt_message);
    // A null reader with any status other than Unreadable becomes MissingFileError for the path.
    if (!reader) throw MissingFileError(path);
    // The tag check and the body both run inside the try, so a file too short even for its tag
    // gets the same corruption message as one that ends inside its table.
    try {
        if (!reader->MatchTag(tag)) Corrupted(corrupt_message);
        return body(*reader);
    } catch (const DataFileError&) {
        Corrupted(corrupt_message);
    }
}

// A count that the table cannot hold is damage, never a reason to read past its end.
int ReadCount(DataFileReader& r, int capacity) {
    const int32_t n = r.Word();
    // Example: for the city table (capacity 600) a stored 600 is accepted, while 601 or -1 throws,
    // and ReadDataFile reports it as the file's corruption message.
    if (n < 0 || n > capacity) throw DataFileError("count out of range");
    return n;
}

std::string ReadRaw(DataFileReader& r, int n) {
    // Reads exactly n bytes whatever the text holds, so the reader always advances by the full
    // slot.
    std::string text(static_cast<std::size_t>(n), '\0');
    r.Bytes(text.data(), text.size());
    // The slot is a C string: a zero byte ends it.
    const auto end = text.find('\0');
    // Example: a 4-byte slot holding A, B and two zero bytes yields "AB"; a slot with no zero byte
    // keeps all n characters.
    if (end != std::string::npos) text.resize(end);
    return text;
}

void WriteRaw(DataFileWriter& w, const std::string& text, int n) {
    // Writes exactly n bytes: longer text is cut and shorter text is padded with spaces, so "AB"
    // in a 4-byte slot becomes "AB" plus two spaces, which ReadRaw returns with the spaces kept.
    for (int i = 0; i < n; ++i)
        w.Byte(i < static_cast<int>(text.size())
                   ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)])
                   : ' ');
}

void WriteName(DataFileWriter& w, const std::string& name, int slot) {
    // A name that fills the slot is cut to slot - 1 characters before String gets it: with a
    // 30-byte slot a 29-character name passes unchanged and a 35-character name keeps its first
    // 29.
    w.String(name.size() < static_cast<std::size_t>(slot)
                 ? name
                 : name.substr(0, static_cast<std::size_t>(slot - 1)));
}

template <typename Body>
bool WriteDataFile(CheckedOutput& output, const fs::path& path, const char* tag, Body body) {
    // The AtomicFile is created first, so a file that cannot be created throws before anything is
    // written.
    AtomicFile file(path);
    if (!file.is_open()) throw FatalError(fatal::kCannotCreate, fatal::kCreationCaption);
    DataFileWriter w(output, file.file());
    w.Tag(tag);
    body(w);
    w.Flush();
    // Commit is told whether every write through `w` succeeded, and its result is what the writer
    // returns.
    return file.Commit(w.ok());
}

template <typename Record>
std::vector<Record> ReadCountedTable(const fs::path& path, const char* tag, const char* message,
                                     int capacity) {
    // Layout: the tag, a count word checked against `capacity`, then that many records read by
    // ReadTable.
    return ReadDataFile(path, tag, message, [&](DataFileReader& r) {
        const int n = ReadCount(r, capacity);
        return ReadTable<Record>(r, n);
    });
}

template <typename Record>
bool WriteCountedTable(CheckedOutput& output, const fs::path& path, const char* tag,
                       const std::vector<Record>& table) {
    return WriteDataFile(output, path, tag, [&](DataFileWriter& w) {
        // The count is the table's size, followed by one WriteRecord per row, which is the layout
        // ReadCountedTable expects.
        w.Word(static_cast<int32_t>(table.size()));
        for (const auto& rec : table) WriteRecord(w, rec);
    });
}

NameTable ReadNameTable(const fs::path& path, const char* tag, const char* message, int capacity) {
    // Each entry is a name in a kNameSlot string followed by a kAbbrevLength raw slot; the two
    // vectors grow together, one element per entry.
    return ReadDataFile(path, tag, message, [&](DataFileReader& r) {
        NameTable t;
        const int n = ReadCount(r, capacity);
        for (int i = 0; i < n; ++i) {
            t.names.push_back(r.String(kNameSlot));
            t.abbrevs.push_back(ReadRaw(r, kAbbrevLength));
        }
        return t;
    });
}

void WriteNameTableBody(DataFileWriter& w, const NameTable& t) {
    // The count comes from the names; a name without a matching abbreviation gets an all-space
    // slot, so the abbreviation vector may be shorter than the name vector.
    w.Word(t.count());
    for (int i = 0; i < t.count(); ++i) {
        WriteName(w, t.names[static_cast<std::size_t>(i)], kNameSlot);
        WriteRaw(w, i < static_cast<int>(t.abbrevs.size()) ? t.abbrevs[static_cast<std::size_t>(i)] : "",
                 kAbbrevLength);
    }
}

bool WriteNameTable(CheckedOutput& output, const fs::path& path, const char* tag, const NameTable& t) {
    return WriteDataFile(output, path, tag, [&](DataFileWriter& w) { WriteNameTableBody(w, t); });
}

// A city's stored ints: all but the economy, which is drawn for each game.
constexpr StoredLayout<CityRecord::kSize> kCityFileLayout =
    StoredLayout<CityRecord::kSize>{}.With(StoredAs::Absent, CityRecord::Economy);

struct UniverseFileNames {
    const char* shipped;
    const char* user;
};
// Indexed by static_cast<int>(UniverseFile), so the rows must stay in the enum's order:
// ConferenceNames, BowlNames, CityNames, CityInformation, TeamNames.
constexpr UniverseFileNames kUniverseFiles[] = {
    {kConferenceNamesFile, kUserConferenceNamesFile},
    {kBowlNamesFile, kUserBowlNamesFile},
    {kCityNamesFile, kUserCityNamesFile},
    {kCityInformationFile, kUserCityInformationFile},
    {kTeamNamesFile, kUserTeamNamesFile},
};

}  // namespace

std::string ScheduleTemplateFileName(int number) {
    char name[16];
    // Example: 3 gives "msched03.fdt"; the 16-byte buffer holds the 12 characters and terminator
    // that any two-digit number produces.
    std::snprintf(name, sizeof name, "msched%02d.fdt", number);
    return name;
}

const char* ShippedFileName(UniverseFile file) { return kUniverseFiles[static_cast<int>(file)].shipped; }
const char* UserFileName(UniverseFile file) { return kUniverseFiles[static_cast<int>(file)].user; }

UniverseSource ChooseUniverseFile(const RunFolders& folders, UniverseFile file) {
    const fs::path user = folders.universe / UserFileName(file);
    // The user copy is chosen only when fopen can open it for reading; one that exists but cannot
    // be opened falls back to the shipped file with user_copy false.
    if (std::FILE* f = std::fopen(user.c_str(), "rb")) {
        std::fclose(f);
        return {user, true};
    }
    return {folders.install / ShippedFileName(file), false};
}

// ---- universe names ------------------------------------------------------------------------

ConferenceNames ReadConferenceNames(const UniverseSource& source) {
    return ReadDataFile(source.path, kConferenceNamesTag, universe_msg::kConferenceNames,
                        [](DataFileReader& r) {
                            ConferenceNames t;
                            // Same entry layout as ReadNameTable but with the conference sizes: a
                            // kConferenceNameSlot name and a kConferenceAbbrevLength abbreviation,
                            // with at most kMaxConferenceNames entries.
                            const int n = ReadCount(r, kMaxConferenceNames);
                            for (int i = 0; i < n; ++i) {
                                t.names.push_back(r.String(kConferenceNameSlot));
                                t.abbrevs.push_back(ReadRaw(r, kConferenceAbbrevLength));
                            }
                            return t;
                        });
}

BowlNames ReadBowlNames(const UniverseSource& source) {
    return ReadDataFile(source.path, kBowlNamesTag, universe_msg::kBowlNames, [&](DataFileReader& r) {
        BowlNames t;
        const int n = ReadCount(r, kMaxBowlNames);
        for (int i = 0; i < n; ++i) t.names.push_back(r.String(kNameSlot));
        // The host-city words, one per name, follow all the names and are read only for a user
        // copy; for a shipped file host_cities stays nullopt.
        if (source.user_copy) {
            std::vector<int32_t> hosts;
            for (int i = 0; i < n; ++i) hosts.push_back(r.Word());
            t.host_cities = std::move(hosts);
        }
        return t;
    });
}

NameTable ReadCityNames(const UniverseSource& source) {
    return ReadNameTable(source.path, kCityNamesTag, universe_msg::kCityNames, kMaxCities);
}

std::vector<CityRecord> ReadCityInformation(const UniverseSource& source, int city_name_count) {
    return ReadDataFile(
        source.path, kCityInformationTag, universe_msg::kCityInformation, [&](DataFileReader& r) {
            const int n = ReadCount(r, kMaxCities);
            // The city names must be read first, since their count is checked here; a mismatch
            // uses the incompatibility message rather than the corruption one.
            if (n != city_name_count) Corrupted(universe_msg::kCityIncompatible);
            // Checks the remaining bytes before allocating, so a short file fails with
            // DataFileError, reported as corruption, instead of being read partway.
            if (static_cast<std::size_t>(n) * kCityFileLayout.Bytes() > r.size() - r.position())
                throw DataFileError("file ends inside the city table");
            std::vector<CityRecord> cities(static_cast<std::size_t>(n));
            for (auto& c : cities) ReadRecord(r, c, kCityFileLayout);
            return cities;
        });
}

NameTable ReadTeamNames(const UniverseSource& source) {
    return ReadNameTable(source.path, kTeamNamesTag, universe_msg::kTeamNames, kMaxRegularSchools);
}

std::vector<BowlRecord> ReadBowlInformation(const fs::path& path) {
    return ReadCountedTable<BowlRecord>(path, kBowlInformationTag, universe_msg::kBowlInformation,
                                        kMaxBowlInformationRows);
}

std::vector<StateRecord> ReadStates(const fs::path& path) {
    return ReadCountedTable<StateRecord>(path, kStatesTag, universe_msg::kStateInformation, kMaxStates);
}

std::vector<CourseRecord> ReadCourses(const fs::path& path) {
    return ReadCountedTable<CourseRecord>(path, kCoursesTag, universe_msg::kStateInformation, kMaxCourses);
}

std::vector<InjuryRecord> ReadInjuries(const fs::path& path) {
    return ReadCountedTable<InjuryRecord>(path, kInjuriesTag, universe_msg::kStateInformation,
                                          kMaxInjuryTypes);
}

void ApplyBowlHostCities(const BowlNames& names, std::vector<BowlRecord>& bowls) {
    // Nothing changes for a shipped bowl-name file, which carries no host cities.
    if (!names.host_cities) return;
    const auto& hosts = *names.host_cities;
    // Added rows are default-constructed; rows beyond the host list keep their own HostCity.
    // Example: 3 hosts and 2 rows add one row, then rows 0 to 2 take the hosts.
    if (bowls.size() < hosts.size()) bowls.resize(hosts.size());
    for (std::size_t i = 0; i < hosts.size(); ++i) bowls[i][BowlRecord::HostCity] = hosts[i];
}

// ---- writers ---------------------------------------------------------------------------------

bool WriteConferenceNames(CheckedOutput& output, const fs::path& path, const ConferenceNames& names) {
    return WriteDataFile(output, path, kConferenceNamesTag, [&](DataFileWriter& w) {
        w.Word(names.count());
        for (int i = 0; i < names.count(); ++i) {
            // Names and abbreviations use the conference slot sizes, matching ReadConferenceNames;
            // a missing abbreviation is written as three spaces.
            WriteName(w, names.names[static_cast<std::size_t>(i)], kConferenceNameSlot);
            WriteRaw(
                w,
                i < static_cast<int>(names.abbrevs.size()) ? names.abbrevs[static_cast<std::size_t>(i)] : "",
                kConferenceAbbrevLength);
        }
    });
}

bool WriteCityFiles(CheckedOutput& output, const fs::path& names_path, const fs::path& info_path,
                    const CityNames& names, const std::vector<CityRecord>& cities) {
    // The two files must agree on the number of cities, so neither replaces its old copy
    // unless both were written completely.
    AtomicFile names_file(names_path);
    AtomicFile info_file(info_path);
    // Both files are opened before either is written, so failing to create either one throws
    // before any data is produced.
    if (!names_file.is_open() || !info_file.is_open())
        throw FatalError(fatal::kCannotCreate, fatal::kCreationCaption);
    DataFileWriter nw(output, names_file.file());
    nw.Tag(kCityNamesTag);
    WriteNameTableBody(nw, names);
    nw.Flush();
    DataFileWriter iw(output, info_file.file());
    iw.Tag(kCityInformationTag);
    iw.Word(static_cast<int32_t>(cities.size()));
    for (const auto& c : cities) WriteRecord(iw, c, kCityFileLayout);
    iw.Flush();
    // A failed write in either file returns false with neither file committed.
    if (!nw.ok() || !iw.ok()) return false;
    return names_file.Commit(true) && info_file.Commit(true);
}

bool WriteBowlNames(CheckedOutput& output, const fs::path& path, const std::vector<std::string>& names,
                    const std::vector<BowlRecord>& bowls) {
    return WriteDataFile(output, path, kBowlNamesTag, [&](DataFileWriter& w) {
        // Layout of a user copy: count, all names, then one host-city word per name taken from
        // that bowl's row, or 0 when bowls has fewer rows than names.
        w.Word(static_cast<int32_t>(names.size()));
        for (const auto& n : names) WriteName(w, n, kNameSlot);
        for (std::size_t i = 0; i < names.size(); ++i)
            w.Word(i < bowls.size() ? bowls[i][BowlRecord::HostCity] : 0);
    });
}

bool WriteTeamNames(CheckedOutput& output, const fs::path& path, const TeamNames& names) {
    return WriteNameTable(output, path, kTeamNamesTag, names);
}

bool WriteShippedBowlNames(CheckedOutput& output, const fs::path& path,
                           const std::vector<std::string>& names) {
    return WriteDataFile(output, path, kBowlNamesTag, [&](DataFileWriter& w) {
        // No host-city words follow the names, which is the layout ReadBowlNames expects when
        // user_copy is false.
        w.Word(static_cast<int32_t>(names.size()));
        for (const auto& n : names) WriteName(w, n, kNameSlot);
    });
}

bool WriteBowlInformation(CheckedOutput& output, const fs::path& path, const std::vector<BowlRecord>& bowls) {
    return WriteCountedTable(output, path, kBowlInformationTag, bowls);
}
bool WriteStates(CheckedOutput& output, const fs::path& path, const std::vector<StateRecord>& states) {
    return WriteCountedTable(output, path, kStatesTag, states);
}
bool WriteCourses(CheckedOutput& output, const fs::path& path, const std::vector<CourseRecord>& courses) {
    return WriteCountedTable(output, path, kCoursesTag, courses);
}
bool WriteInjuries(CheckedOutput& output, const fs::path& path, const std::vector<InjuryRecord>& injuries) {
    return WriteCountedTable(output, path, kInjuriesTag, injuries);
}

// ---- new-league files -------------------------------------------------------------------------

namespace {
// A conference's stored ints: all but its strength at the league's creation.
constexpr StoredLayout<ConferenceRecord::kSize> kConferenceFileLayout =
    StoredLayout<ConferenceRecord::kSize>{}.With(StoredAs::Absent, ConferenceRecord::StrengthAtCreation);
}  // namespace

std::array<ConferenceRecord, kConferences> ReadNewLeagueConferences(const fs::path& path) {
    return ReadDataFile(path, kNewLeagueConferencesTag, universe_msg::kConferenceInformation,
                        [](DataFileReader& r) {
                            r.Word();  // the number of records; always 16
                            std::array<ConferenceRecord, kConferences> conf{};
                            // Exactly kConferences records are read whatever count is stored, each
                            // with the conference layout that leaves StrengthAtCreation out.
                            for (auto& c : conf) ReadRecord(r, c, kConferenceFileLayout);
                            return conf;
                        });
}

bool WriteNewLeagueConferences(CheckedOutput& output, const fs::path& path,
                               const std::array<ConferenceRecord, kConferences>& conferences) {
    return WriteDataFile(output, path, kNewLeagueConferencesTag, [&](DataFileWriter& w) {
        w.Word(kConferences);
        for (const auto& c : conferences) WriteRecord(w, c, kConferenceFileLayout);
    });
}

void SchoolFileRow::ApplyTo(SchoolRecord& school, HeadCoachRecord& coach) const {
    // Copies the row's fields into the matching school ints and each coach style into the coach;
    // fields the row lacks stay as they were in both records.
    school[SchoolRecord::Conference] = (*this)[Conference];
    school[SchoolRecord::Prestige] = (*this)[Prestige];
    school[SchoolRecord::HomeCity] = (*this)[HomeCity];
    school[SchoolRecord::Surface] = (*this)[Surface];
    school[SchoolRecord::StadiumOpened] = (*this)[StadiumYear];
    school[SchoolRecord::Capacity] = (*this)[Capacity];
    for (int k = 0; k < HeadCoachRecord::kStyles; ++k) coach.style(k) = coach_style(k);
    school[SchoolRecord::AcademicLevel] = (*this)[AcademicLevel];
    school[SchoolRecord::Rival] = (*this)[Rival];
}

std::vector<SchoolFileRow> ReadNewLeagueSchools(const fs::path& path, int regular_schools) {
    return ReadDataFile(path, kNewLeagueSchoolsTag, universe_msg::kSchoolInformation, [&](DataFileReader& r) {
        // The caller's row count is checked against the table's capacity before anything is read;
        // the stored count on the next line is skipped, so the caller's number decides how many
        // rows are returned.
        if (regular_schools < 0 || regular_schools > kMaxRegularSchools)
            Corrupted(universe_msg::kSchoolInformation);
        r.Word();  // the number of schools the file was written for
        // The remaining size is checked before allocating, so a file too short for that many rows
        // fails as corruption without a partial read.
        if (static_cast<std::size_t>(regular_schools) * SchoolFileRow::kSize * 2 > r.size() - r.position())
            throw DataFileError("file ends inside the school table");
        std::vector<SchoolFileRow> rows(static_cast<std::size_t>(regular_schools));
        for (auto& row : rows) ReadRecord(r, row);
        return rows;
    });
}

bool WriteNewLeagueSchools(CheckedOutput& output, const fs::path& path,
                           const std::vector<SchoolFileRow>& rows) {
    return WriteDataFile(output, path, kNewLeagueSchoolsTag, [&](DataFileWriter& w) {
        w.Word(static_cast<int32_t>(rows.size()));
        for (const auto& row : rows) WriteRecord(w, row);
    });
}

// The two location values sit in the file scrambled by the school's position, so that the
// table does not read as a plain list of coordinates.
int32_t UnscrambleLatitude(int i, int32_t stored) { return ((i + 1) % 23) * 11 - i - stored + 29999; }
int32_t UnscrambleLongitude(int i, int32_t stored) { return ((i + 1) % 29) * 13 - i - stored + 27499; }
// Each scramble uses the same formula as its unscramble, and that formula undoes itself: at
// position 0 a latitude x becomes 30010 - x, and 30010 - (30010 - x) gives x back.
int32_t ScrambleLatitude(int i, int32_t latitude) { return ((i + 1) % 23) * 11 - i - latitude + 29999; }
int32_t ScrambleLongitude(int i, int32_t longitude) { return ((i + 1) % 29) * 13 - i - longitude + 27499; }

std::vector<HighSchoolLocation> ReadHighSchoolLocations(const fs::path& path, int count) {
    return ReadDataFile(path, kHighSchoolsTag, universe_msg::kHighSchoolInformation, [&](DataFileReader& r) {
        r.Word();  // the number of high schools in the file
        // The stored count is skipped and `count` comes from the caller; the remaining bytes are
        // checked before allocating, and a negative count is treated as damage.
        if (count < 0 || static_cast<std::size_t>(count) * 4 > r.size() - r.position())
            throw DataFileError("file ends inside the high-school table");
        std::vector<HighSchoolLocation> out(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            auto& loc = out[static_cast<std::size_t>(i)];
            loc.latitude = UnscrambleLatitude(i, r.Word());
            loc.longitude = UnscrambleLongitude(i, r.Word());
        }
        return out;
    });
}

void ApplyHighSchoolLocations(const fs::path& path, std::vector<HighSchoolRecord>& high_schools) {
    // The read is sized to the table, so `locations` has one entry per high school and the loop
    // stays in range; a short file throws before any record changes.
    const auto locations = ReadHighSchoolLocations(path, static_cast<int>(high_schools.size()));
    for (std::size_t i = 0; i < high_schools.size(); ++i) {
        high_schools[i][HighSchoolRecord::Latitude] = locations[i].latitude;
        high_schools[i][HighSchoolRecord::Longitude] = locations[i].longitude;
    }
}

bool WriteHighSchoolLocations(CheckedOutput& output, const fs::path& path,
                              const std::vector<HighSchoolLocation>& locations) {
    return WriteDataFile(output, path, kHighSchoolsTag, [&](DataFileWriter& w) {
        w.Word(static_cast<int32_t>(locations.size()));
        for (std::size_t i = 0; i < locations.size(); ++i) {
            const int pos = static_cast<int>(i);
            // Positions are 0-based, the same ones ReadHighSchoolLocations passes when
            // unscrambling.
            w.Word(ScrambleLatitude(pos, locations[i].latitude));
            w.Word(ScrambleLongitude(pos, locations[i].longitude));
        }
    });
}

std::vector<ScheduleEntry> ReadNewLeagueSchedule(const fs::path& path, int num_schools) {
    return ReadDataFile(path, kScheduleTag, universe_msg::kSchedule, [&](DataFileReader& r) {
        if (num_schools < 0 || num_schools > kMaxSchools) Corrupted(universe_msg::kSchedule);
        // One entry per school and season week, placed by ScheduleIndex; there is no count word,
        // so the caller's school count decides how much is read and a short file ends in
        // DataFileError.
        std::vector<ScheduleEntry> schedule(static_cast<std::size_t>(num_schools) * kWeeksPerSeason);
        for (int s = 0; s < num_schools; ++s) {
            for (int week = 1; week <= kWeeksPerSeason; ++week) {
                auto& e = schedule[static_cast<std::size_t>(ScheduleIndex(s, week))];
                // Only weeks up to kNewLeagueScheduleWeeks are stored, three words each in site,
                // conference, opponent order; later weeks are set open.
                if (week <= kNewLeagueScheduleWeeks) {
                    e[ScheduleEntry::Site] = r.Word();
                    e[ScheduleEntry::ConferenceGame] = r.Word();
                    e[ScheduleEntry::Opponent] = r.Word();
                } else {
                    e[ScheduleEntry::Site] = kOpenWeek;
                    e[ScheduleEntry::ConferenceGame] = kOpenWeek;
                    e[ScheduleEntry::Opponent] = kOpenWeek;
                }
            }
        }
        return schedule;
    });
}

bool WriteNewLeagueSchedule(CheckedOutput& output, const fs::path& path,
                            const std::vector<ScheduleEntry>& schedule, int num_schools) {
    return WriteDataFile(output, path, kScheduleTag, [&](DataFileWriter& w) {
        for (int s = 0; s < num_schools; ++s) {
            // Writes only the stored weeks in the reader's order with no count, so entries after
            // week kNewLeagueScheduleWeeks are dropped and read back as open; `schedule` must hold
            // every index ScheduleIndex gives for num_schools.
            for (int week = 1; week <= kNewLeagueScheduleWeeks; ++week) {
                const auto& e = schedule[static_cast<std::size_t>(ScheduleIndex(s, week))];
                w.Word(e[ScheduleEntry::Site]);
                w.Word(e[ScheduleEntry::ConferenceGame]);
                w.Word(e[ScheduleEntry::Opponent]);
            }
        }
    });
}

std::optional<ScheduleTemplate> ReadScheduleTemplate(const fs::path& path, int num_schools) {
    FileReadStatus status = FileReadStatus::Ok;
    // Probes the file first: only a reader that fails with status Missing gives nullopt, while an
    // unreadable file goes on to ReadDataFile, which reports it as corruption. The probing reader
    // is discarded.
    if (!DataFileReader::Open(path, &status) && status == FileReadStatus::Missing) return std::nullopt;
    return ReadDataFile(path, kScheduleTag, universe_msg::kSchedule, [&](DataFileReader& r) {
        if (num_schools < 0 || num_schools > kMaxSchools) Corrupted(universe_msg::kSchedule);
        // num_schools rows of kTemplateWeeks weeks each, read three words per week with no count
        // word, so the caller's school count decides how much is read.
        ScheduleTemplate t(static_cast<std::size_t>(num_schools));
        for (auto& school : t) {
            for (auto& week : school) {
                week.site = r.Word();
                week.conference = r.Word();
                week.opponent = r.Word();
            }
        }
        return std::optional<ScheduleTemplate>(std::move(t));
    });
}

bool WriteScheduleTemplate(CheckedOutput& output, const fs::path& path, const ScheduleTemplate& schedule) {
    return WriteDataFile(output, path, kScheduleTag, [&](DataFileWriter& w) {
        // No count is written, so the template can be read back only with its row count supplied
        // by the caller.
        for (const auto& school : schedule) {
            for (const auto& week : school) {
                w.Word(week.site);
                w.Word(week.conference);
                w.Word(week.opponent);
            }
        }
    });
}

}  // namespace elm
