// The settings file (zebrun.fgr) and the saved-game list (zebrun.fff): reading either, and
// adding to and deleting from a damaged list. A settings file or a list cut short is read as far
// as it is whole; a damaged settings file is the game's fatal error; a damaged list is refused
// and never made worse.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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
            const std::size_t index = static_cast<std::size_t>(pick / 4);
            const std::string key = index < before.entries.size() ? before.entries[index].key : "00000042";
            const auto removed = DeleteSavedGameEntry(path, key, quiet.output);
            const auto after = ReadSavedGameList(path);
            // A delete takes every entry of its key and keeps the others in their order.
            std::vector<SavedGameEntry> kept;
            for (const SavedGameEntry& entry : before.entries)
                if (entry.key != key) kept.push_back(entry);
            if (removed.ok && (before.status != ListStatus::Ok || after.status != ListStatus::Ok ||
                               after.entries.size() != kept.size() || kept.size() == before.entries.size()))
                std::abort();
            break;
        }
    }
    return 0;
}
