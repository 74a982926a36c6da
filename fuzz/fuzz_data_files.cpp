// The data-file container and every reader of a shipped table or universe file. The first
// byte picks the reader, the rest is the file. A damaged file may only ever end in the game's
// fatal data error (FatalError), never in a crash, a hang or an out-of-memory.

#include <cstdint>
#include <vector>

#include "files/data_file.h"
#include "files/name_library.h"
#include "files/universe_files.h"
#include "fuzz_support.h"
#include "platform/fatal_error.h"

namespace {

using elm::DataFileReader;
using elm::UniverseSource;

// The container's own reads, driven by the file's bytes.
void WalkContainer(const uint8_t* data, std::size_t size) {
    // An empty input has no slot byte, so nothing is read.
    if (size == 0) return;
    // The reader gets a copy of every byte after the first, and that first byte becomes the slot
    // passed to each String read. Called from case 0, this is the second byte of the whole fuzz
    // input.
    DataFileReader r(std::vector<uint8_t>(data + 1, data + size));
    const int slot = data[0];
    try {
        r.ReadTag();
        while (!r.AtEnd()) {
            // Each step reads one byte and takes it modulo 6 to choose the next read. The walk
            // ends at AtEnd, or at a DataFileError, which is caught below.
            switch (r.Byte() % 6) {
                case 0:
                    r.Word();
                    break;
                case 1:
                    r.Long();
                    break;
                case 2:
                    r.SettingsCounter();
                    break;
                case 3:
                    r.String(slot);
                    break;
                case 4:
                    // The skip length is itself the next byte, so it lies between 0 and 255.
                    r.Skip(static_cast<std::size_t>(r.Byte()));
                    break;
                default: {
                    char buffer[64];
                    // The length is a byte taken modulo 64, so at most 63 bytes go into the
                    // 64-byte buffer.
                    r.Bytes(buffer, static_cast<std::size_t>(r.Byte() % sizeof buffer));
                }
            }
        }
    } catch (const elm::DataFileError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace elm;
    // An empty input has no pick byte and is ignored.
    if (size == 0) return 0;
    const int pick = data[0];
    // Every reader except the container walk reads this one scratch file, which holds every byte
    // after the pick.
    const auto path = fuzz::WriteScratch("file.fdt", data + 1, size - 1);
    // The two sources name the same file and differ only in their bool flag; cases 2 and 3 run
    // ReadBowlNames with each.
    const UniverseSource shipped{path, false};
    const UniverseSource user{path, true};
    try {
        // pick % 18 chooses the reader, and pick / 18, from 0 to 14 for a byte, scales the size
        // argument. For example, pick 32 gives case 14, so ReadNewLeagueSchedule runs with 1 * 9 =
        // 9.
        switch (pick % 18) {
            case 0:
                WalkContainer(data + 1, size - 1);
                break;
            case 1:
                ReadConferenceNames(shipped);
                break;
            case 2:
                ReadBowlNames(shipped);
                break;
            case 3:
                ReadBowlNames(user);
                break;
            case 4:
                ReadCityNames(user);
                break;
            case 5:
                ReadCityInformation(user, pick / 18);
                break;
            case 6:
                ReadTeamNames(user);
                break;
            case 7:
                ReadBowlInformation(path);
                break;
            case 8:
                ReadStates(path);
                break;
            case 9:
                ReadCourses(path);
                break;
            case 10:
                ReadInjuries(path);
                break;
            case 11:
                ReadNewLeagueConferences(path);
                break;
            case 12:
                ReadNewLeagueSchools(path, pick / 18 * 9);
                break;
            case 13:
                ReadHighSchoolLocations(path, pick / 18 * 17);
                break;
            case 14:
                ReadNewLeagueSchedule(path, pick / 18 * 9);
                break;
            case 15:
                ReadScheduleTemplate(path, pick / 18 * 9);
                break;
            case 16:
                NameLibrary::Load(path).String(pick / 18, 64);
                break;
            default: {
                // The table is sized pick / 18 * 5. For example, pick 71 gives case 17 (71 % 18)
                // and 3 * 5 = 15 records.
                std::vector<HighSchoolRecord> high_schools(static_cast<std::size_t>(pick / 18 * 5));
                ApplyHighSchoolLocations(path, high_schools);
            }
        }
    } catch (const FatalError&) {
        // The game's answer to a damaged data file.
    }
    // Any exception other than FatalError that escapes ends in std::terminate, which the fuzzer
    // reports as a crash.
    return 0;
}
