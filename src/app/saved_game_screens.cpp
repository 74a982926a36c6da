/*
 * Answers the game-file commands with modal dialogs drawn in the view's color scheme. Each method
 * builds its dialog, runs exec, and reports a cancelled dialog as std::nullopt rather than as an
 * empty answer. DeleteGames and AskExit instead leave the result to what the dialog itself did or
 * chose.
 */
#include "app/saved_game_screens.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "platform/clock.h"
#include "shell/new_game.h"
#include "shell/new_game_start.h"
#include "shell/new_league_files.h"
#include "ui/begin_new_game_dlg.h"
#include "ui/saved_game_dlgs.h"

namespace elm {

std::string OpenGameDescription(CFootball& view) {
    const League* league = view.league();
    // With no game open there is nothing to describe, so the Save As text starts empty.
    if (league == nullptr) return {};
    return OpenGameDescription(*league, view.universe(), view.clock());
}

std::optional<NewGameChoices> SavedGameScreens::NewGame(QWidget* parent, const NewGameChoices& offered) {
    CFootball& view = *frame_.view();
    // The offer read from the view's startup data supplies the regular schools, cities and state
    // names; its cities are moved into the model, so the offer's city list is not used after this.
    NewGameOffer offer = ReadNewGameOffer(view.startup());
    BeginNewGameModel model(offered.options, offer.regular_schools, std::move(offer.cities),
                            offered.elite_slot);
    CBeginNewGameDlg dialog(std::move(model), offer.state_names, view.color_scheme(), parent);
    dialog.exec();
    if (!dialog.accepted()) return std::nullopt;
    // Only an accepted dialog yields choices, built from the offered options.
    return dialog.Choices(offered.options);
}

std::optional<std::string> SavedGameScreens::Description(QWidget* parent) {
    CSaveGameDlg dialog(OpenGameDescription(*frame_.view()), frame_.view()->color_scheme(), parent);
    dialog.exec();
    if (!dialog.accepted()) return std::nullopt;
    return dialog.description();
}

std::optional<std::string> SavedGameScreens::PickGame(QWidget* parent, const QString&,
                                                      const std::vector<SavedGameEntry>& entries) {
    // The title parameter is not used; the dialog lists the entries as given.
    CLoadGameDlg dialog(entries, frame_.view()->color_scheme(), parent);
    dialog.exec();
    if (!dialog.chosen()) return std::nullopt;
    return dialog.key();
}

void SavedGameScreens::DeleteGames(QWidget* parent, const std::vector<SavedGameEntry>& entries,
                                   const std::filesystem::path& list_path, const DeleteAction& action,
                                   Prompt& prompt) {
    CDeleteGameDlg dialog(entries, list_path, action, prompt, frame_.view()->color_scheme(), parent);
    dialog.exec();
}

ExitChoice SavedGameScreens::AskExit(QWidget* parent, Prompt&) {
    CExitProgramDlg dialog(frame_.view()->color_scheme(), parent);
    dialog.exec();
    return dialog.choice();
}

}  // namespace elm
