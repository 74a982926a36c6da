#include "files/startup_loader.h"

#include "files/saved_game_list.h"
#include "platform/fatal_error.h"

namespace elm {

StartupResult StartupLoader::Load() const {
    StartupResult r;
    r.color_scheme = StartColorScheme();

    auto settings = ReadSettingsFile(folders_.universe / kSettingsFileName);
    r.settings = settings.settings;
    r.settings_existed = settings.existed;
    r.names.game_number = settings.existed ? r.settings.saved_game_counter : 0;
    ApplyColorScheme(r.settings.options, r.settings.custom_colors, r.color_scheme);

    const auto list = ReadSavedGameList(folders_.universe / kSavedGameListFileName);
    if (list.status == ListStatus::Corrupted) throw FatalError(kSavedGameListCorrupted, fatal::kReinstallCaption);
    r.state.saved_games_exist = list.status == ListStatus::Ok && list.count > 0;
    // Without the settings file the counter restarts at 1: keep it clear of every saved game.
    r.settings.saved_game_counter = CounterPastSavedGames(r.settings.saved_game_counter, list.entries);
    return r;
}

}  // namespace elm
