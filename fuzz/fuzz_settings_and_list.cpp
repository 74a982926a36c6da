// The settings file (zebrun.fgr) and the saved-game list (zebrun.fff): reading either, and
// adding to and deleting from a damaged list. A settings file or a list cut short is read as far
// as it is whole; a damaged settings file is the game's fatal error; a damaged list is refused
// and never made worse.

#include <cstdint>
#include <cstdlib>

#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "fuzz_support.h"
#include "platform/fatal_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace elm;
    if (size == 0) return 0;
    const int pick = data[0];
    switch (pick % 4) {
        case 0: {
            const auto path = fuzz::WriteScratch(kSettingsFileName, data + 1, size - 1);
            try {
                ReadSettingsFile(path);
            } catch (const FatalError&) {
            }
            break;
        }
        case 1:
            ReadSavedGameList(fuzz::WriteScratch(kSavedGameListFileName, data + 1, size - 1));
            break;
        case 2: {
            const auto path = fuzz::WriteScratch(kSavedGameListFileName, data + 1, size - 1);
            const auto before = ReadSavedGameList(path);
            static fuzz::QuietEngine quiet;
            const auto added = AddSavedGameEntry(path, "00000042", "Fuzzed game", quiet.output);
            const auto after = ReadSavedGameList(path);
            // A damaged list is refused; an entry added to a sound one (or a new one) is there after
            // every entry that was listed before.
            if (added.ok && before.status == ListStatus::Corrupted) std::abort();
            if (added.ok && before.status != ListStatus::Corrupted &&
                (after.status != ListStatus::Ok || after.entries.size() != before.entries.size() + 1))
                std::abort();
            break;
        }
        default: {
            const auto path = fuzz::WriteScratch(kSavedGameListFileName, data + 1, size - 1);
            const auto before = ReadSavedGameList(path);
            static fuzz::QuietEngine quiet;
            const auto removed = DeleteSavedGameEntry(path, pick / 4, quiet.output);
            const auto after = ReadSavedGameList(path);
            if (removed.ok && (before.status != ListStatus::Ok || after.status != ListStatus::Ok ||
                               after.entries.size() + 1 != before.entries.size()))
                std::abort();
            break;
        }
    }
    return 0;
}
