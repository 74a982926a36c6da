// Writes the fuzz targets' seed corpora with the game's own writers: one small, sound file for
// every reader (prefixed with the byte that picks it). Run once after a format changes:
//   build-fuzz/make_seeds fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/name_library.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/universe_files.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;
using namespace elm;

namespace {

// Reads the whole file at path into memory. It is used to read back what a writer has just written
// to the scratch folder.
std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes one corpus entry: the pick byte, then the file. A negative pick writes no prefix, because
// the saved-game target reads its whole input as the file. The folder is created as needed.
void Seed(const fs::path& folder, const std::string& name, int pick, const std::vector<uint8_t>& file) {
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    if (pick >= 0) out.put(static_cast<char>(pick));
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

// Sets every field to (r * 7 + i) % 50; for example, row 2, field 3 gives 17.
template <typename Record>
std::vector<Record> Rows(int count) {
    std::vector<Record> rows(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r)
        for (int i = 0; i < Record::kSize; ++i)
            rows[static_cast<std::size_t>(r)].raw(i, RecordCodec::kPass) = (r * 7 + i) % 50;
    return rows;
}

// The pick byte for reader case `c` of the data-file target with parameter `k` (pick / 18).
int Pick(int c, int k = 0) { return c + 18 * k; }

// Each writer overwrites the same scratch file, seed.fdt, so each seed call must come right after
// its writer, before the next writer replaces the file.
void DataFileSeeds(const fs::path& out, CheckedOutput& output) {
    const fs::path f = fuzz::ScratchFolder() / "seed.fdt";
    const auto seed = [&](const char* name, int pick) { Seed(out, name, pick, Bytes(f)); };
    const NameTable names{{"Arden", "Belmoor", "Corwick"}, {"ARD", "BEL", "COR"}};

    WriteConferenceNames(output, f, ConferenceNames{{"Northern", "Southern"}, {"NOR", "SOU"}});
    seed("conference_names", Pick(1));
    WriteShippedBowlNames(output, f, {"Harvest Bowl", "Lantern Bowl"});
    seed("bowl_names", Pick(2));
    WriteBowlNames(output, f, {"Harvest Bowl", "Lantern Bowl"}, Rows<BowlRecord>(2));
    seed("bowl_names_user", Pick(3));
    const fs::path info = fuzz::ScratchFolder() / "info.fdt";
    // This writer fills two files, names into f and information into info; each is seeded on its
    // own.
    WriteCityFiles(output, f, info, names, Rows<CityRecord>(3));
    seed("city_names", Pick(4));
    // Pick(5, 3) = 59, so the target reads city information with parameter 3, matching the three
    // city rows written.
    Seed(out, "city_information", Pick(5, 3), Bytes(info));
    WriteTeamNames(output, f, names);
    seed("team_names", Pick(6));
    WriteBowlInformation(output, f, Rows<BowlRecord>(2));
    seed("bowl_information", Pick(7));
    WriteStates(output, f, Rows<StateRecord>(3));
    seed("states", Pick(8));
    WriteCourses(output, f, Rows<CourseRecord>(3));
    seed("courses", Pick(9));
    WriteInjuries(output, f, Rows<InjuryRecord>(3));
    seed("injuries", Pick(10));
    std::array<ConferenceRecord, kConferences> conferences{};
    WriteNewLeagueConferences(output, f, conferences);
    seed("new_league_conferences", Pick(11));
    WriteNewLeagueSchools(output, f, std::vector<SchoolFileRow>(9));
    // Pick(12, 1) = 30, so the target reads with 1 * 9 = 9 schools, matching the nine rows
    // written.
    seed("new_league_schools", Pick(12, 1));
    WriteHighSchoolLocations(output, f, std::vector<HighSchoolLocation>(17, {3000, 9000}));
    // Pick(13, 1) = 31, so the target reads with 1 * 17 = 17, matching the seventeen locations
    // written.
    seed("high_school_locations", Pick(13, 1));
    // The same locations file is reused for case 17: Pick(17, 3) = 71 gives a table of 3 * 5 = 15
    // high-school records.
    Seed(out, "high_school_apply", Pick(17, 3), Bytes(f));
    // Nine schools' worth of entries match Pick(14, 1), which reads with 1 * 9 = 9.
    WriteNewLeagueSchedule(output, f, Rows<ScheduleEntry>(9 * kWeeksPerSeason), 9);
    seed("new_league_schedule", Pick(14, 1));
    WriteScheduleTemplate(output, f, ScheduleTemplate(9));
    seed("schedule_template", Pick(15, 1));
    WriteNameLibrary(output, f, {{1, "Alder"}, {2, "Quince"}, {7, "Marrow"}});
    // Pick(16, 1) = 34 makes the target call String with 1, and an entry numbered 1 is among those
    // written.
    seed("name_library", Pick(16, 1));
    // A hand-made byte sequence under pick 0, so the target's case 0 hands it to the container
    // walk.
    Seed(out, "container", 0,
         {'A', 'n', 'y', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '1', '1', 0, 0, 0, 1, 2, 3, 4});
}

void TextIndexSeeds(const fs::path& out) {
    std::vector<uint8_t> index;
    for (const char c : std::string(kGameLogIndexTag)) index.push_back(static_cast<uint8_t>(c));
    // Four count bytes follow the tag; here they account for the two entries below.
    index.insert(index.end(), {2, 0, 0, 0});
    for (const char* entry : {"00000001Week 1: Arden at Belmoor", "00000002Week 2: Corwick at Arden"}) {
        std::string e(entry);
        // Each entry is padded with zero bytes to exactly 44 bytes.
        e.resize(44, '\0');
        index.insert(index.end(), e.begin(), e.end());
    }
    Seed(out, "log_index_count", 0, index);
    // Overwriting the first 16 bytes with the box-score tag lets the same entries serve both the
    // box-score seed and the load seed.
    std::copy_n(kBoxScoreIndexTag, 16, index.begin());
    Seed(out, "box_index_entries", 1, index);
    Seed(out, "log_index_load", 2, index);
    // The text mixes CR LF, CR CR LF and a bare CR, so the text readers meet each kind of line
    // ending.
    const std::string text = "Box Score: Arden at Belmoor\r\n\r\nWeek 2, 2004\r\r\nFinal\r";
    Seed(out, "game_text", 3, std::vector<uint8_t>(text.begin(), text.end()));
    Seed(out, "game_text_lines", 4, std::vector<uint8_t>(text.begin(), text.end()));
}

void SettingsAndListSeeds(const fs::path& out, CheckedOutput& output) {
    const fs::path settings = fuzz::ScratchFolder() / kSettingsFileName;
    Settings s;
    s.saved_game_counter = 70000;
    s.gm_records[0].coach_name = "Alder Quince";
    s.gm_records[0].school_name = "Arden";
    WriteSettingsFile(s, settings, output);
    Seed(out, "settings", 0, Bytes(settings));
    const fs::path list = fuzz::ScratchFolder() / kSavedGameListFileName;
    // Two entries are added, so every list seed holds more than one.
    AddSavedGameEntry(list, "00000001", "Arden on Tue Sep 14, 2004", output);
    AddSavedGameEntry(list, "00000002", "Belmoor on Wed Sep 15, 2004", output);
    Seed(out, "list_read", 1, Bytes(list));
    Seed(out, "list_add", 2, Bytes(list));
    // Pick 7 gives 7 % 4 = 3, the delete case, and 7 / 4 = 1 selects the second entry, key
    // 00000002, for deletion.
    Seed(out, "list_delete", 3 + 4, Bytes(list));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds CORPUS_FOLDER\n");
        // A wrong argument count writes nothing and exits with status 2.
        return 2;
    }
    const fs::path corpus = argv[1];
    fuzz::QuietEngine quiet;
    DataFileSeeds(corpus / "data_files", quiet.output);
    // No pick byte (-1), since the saved-game target reads its whole input as the file.
    Seed(corpus / "saved_game", "small_league.fga", -1, fuzz::SavedGameBytes(fuzz::SmallLeague()));
    TextIndexSeeds(corpus / "game_text_index");
    SettingsAndListSeeds(corpus / "settings_and_list", quiet.output);
    return 0;
}
