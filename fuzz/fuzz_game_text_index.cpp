// The game-log and box-score index readers and the game text reader: a damaged file gives
// "nothing" or the chooser's message, never a crash.

#include <cstdint>

#include "files/index_file.h"
#include "files/saved_game.h"
#include "fuzz_support.h"
#include "sim/game_text_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace elm;
    if (size == 0) return 0;
    const auto path = fuzz::WriteScratch("00000001.flo", data + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            ReadIndexCount(path, kGameLogIndexTag);
            break;
        case 1:
            ReadIndexEntries(path, kBoxScoreIndexTag);
            break;
        case 2:
            LoadGameTextIndex(GameTextKind::GameLog, path);
            break;
        case 3:
            ReadGameText(path);
            break;
        default:
            ReadGameTextLines(path);
            break;
    }
    return 0;
}
