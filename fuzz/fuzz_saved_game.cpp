// The saved-game reader (.fga) over any bytes. Beyond never crashing, a game it accepts must
// survive saving: what is written for it reads back, and writing that again gives the same
// bytes (the first write may normalise a value no field can hold, but never loses a table).

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/data_file.h"
#include "files/saved_game.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace elm;
    static const FixedTables fixed = fuzz::SmallFixedTables();
    NullProgress progress;
    // Made once: a league carries megabytes of record book that the .fga never touches. A load
    // sets every table it reads, so what a run leaves behind never reaches the next one's checks.
    static League league;
    static League again;
    league.fixed = fixed;
    DataFileReader reader(std::vector<uint8_t>(data, data + size));
    if (ReadSavedGameData(reader, league, progress) != nullptr) return 0;

    const auto written = fuzz::SavedGameBytes(league);
    again.fixed = fixed;
    DataFileReader second(written);
    if (ReadSavedGameData(second, again, progress) != nullptr) std::abort();  // our own file refused
    if (fuzz::SavedGameBytes(again) != written) std::abort();                 // the save lost something
    return 0;
}
