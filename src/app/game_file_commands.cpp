#include "app/game_file_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/saved_game_screens.h"
#include "app/status_progress.h"
#include "career/career_rules.h"
#include "files/checked_output.h"
#include "files/program_settings.h"
#include "files/saved_game_list.h"
#include "platform/prompt.h"
#include "shell/command_rules.h"
#include "shell/new_game.h"
#include "shell/new_league_files.h"

namespace elm {

void GameFileChooser::DeleteGames(QWidget* parent, const std::vector<SavedGameEntry>& entries,
                                  const std::filesystem::path&, const DeleteAction& action, Prompt& prompt) {
    const auto key = PickGame(parent, QStringLiteral("Delete Game"), entries);
    if (!key) return;
    if (!prompt.YesNo(DeleteConfirmation(false), kDeleteConfirmCaption, PromptIcon::Exclamation)) return;
    action(*key, false);
}

ExitChoice GameFileChooser::AskExit(QWidget*, Prompt& prompt) {
    const PromptAnswer answer = prompt.Ask(
        {"Save game before exiting?", "Exit Elmsworth", PromptButtons::YesNoCancel, PromptIcon::Question});
    if (answer == PromptAnswer::Yes) return ExitChoice::SaveAndExit;
    if (answer == PromptAnswer::No) return ExitChoice::ExitWithoutSaving;
    return ExitChoice::ReturnToGame;
}

GameFileCommands::GameFileCommands(CMainFrame& frame)
    : frame_(frame),
      commands_(frame.view()->folders(), frame.view()->program_settings(), frame.view()->view_state(),
                frame.view()->names(), frame.view()->fixed(), frame.view()->output(), frame.prompt(),
                frame.progress()),
      chooser_(std::make_unique<SavedGameScreens>(frame)) {
    StartupResult& startup = frame.view()->startup();
    commands_.SetNameTables(&startup.universe.schools, &startup.universe.cities, &startup.game_schools);
}

GameFileCommands::~GameFileCommands() = default;

void GameFileCommands::NewGame() {
    CFootball& view = *frame_.view();
    StartupResult& startup = view.startup();
    const auto choices = chooser_->NewGame(&frame_, OfferNewGame(view.settings(), view.draws()));
    if (!choices) return;
    if (view.game_open() && !frame_.prompt().YesNo(kNewGameConfirmText, kNewGameConfirmCaption)) return;

    // The old game is given up, and another program may open it; the new one is open and unnamed
    // while it is built, in a session of its own.
    commands_.ReleaseGame();
    GameSession& session = view.OpenGame(std::make_unique<League>());
    StartNewGame(*choices, startup, view.folders(), session.engine(), frame_.progress());
    // The window keeps the moved counter at once; the command line leaves that to its save.
    view.program_settings().Write(view.output(), frame_.prompt());
    view.StateChanged();
}

bool GameFileCommands::Save(SettingsStored told) { return SaveOpenGame(told) == SaveEnd::Saved; }

bool GameFileCommands::SaveAs() { return SaveOpenGameAs() == SaveEnd::Saved; }

GameFileCommands::SaveEnd GameFileCommands::SaveOpenGame(SettingsStored told) {
    CFootball& view = *frame_.view();
    const SaveResult result = commands_.SaveGame(view.league(), told);
    if (result == SaveResult::NeedsName) return SaveOpenGameAs(told);
    if (result == SaveResult::Saved) {
        // A job change renames the listing of a game whose description names its school.
        const ListChange changed =
            commands_.FollowSchoolInList(*view.league(), view.names().current_base.filename().string(),
                                         view.universe().schools, view.universe().cities);
        if (!changed.ok && !changed.message.empty())
            frame_.prompt().Message(changed.message, changed.caption);
    }
    view.StateChanged();
    return result == SaveResult::Saved ? SaveEnd::Saved : SaveEnd::Failed;
}

GameFileCommands::SaveEnd GameFileCommands::SaveOpenGameAs(SettingsStored told) {
    CFootball& view = *frame_.view();
    if (view.league() == nullptr) return SaveEnd::Failed;
    const auto description = chooser_->Description(&frame_);
    if (!description) return SaveEnd::Cancelled;
    const bool saved = commands_.SaveGameAs(*view.league(), *description, told) == SaveResult::Saved;
    view.StateChanged();
    return saved ? SaveEnd::Saved : SaveEnd::Failed;
}

void GameFileCommands::Load() {
    CFootball& view = *frame_.view();
    const auto entries = commands_.ListForLoad();
    if (!entries) return;
    const auto key = chooser_->PickGame(&frame_, QStringLiteral("Load Game"), *entries);
    if (!key) return;
    // A loaded game replaces the open one whole: a new session, with an engine of its own.
    std::unique_ptr<League> loaded;
    if (commands_.LoadGame(*key, loaded) == LoadResult::Loaded && loaded != nullptr) {
        RecomputeCoachPerformanceAfterLoad(*loaded);
        view.OpenGame(std::move(loaded));
        return;
    }
    view.StateChanged();
}

void GameFileCommands::Delete() {
    CFootball& view = *frame_.view();
    const auto entries = commands_.ListForLoad();
    if (!entries) return;
    chooser_->DeleteGames(
        &frame_, *entries, commands_.list_path(),
        [this](const std::string& key, bool with_logs) { return commands_.DeleteGame(key, with_logs); },
        frame_.prompt());
    view.StateChanged();
}

bool GameFileCommands::ConfirmExit() {
    // The outcome of the settings write the save made on the way out, if it made one.
    std::optional<SettingsStored> tried;
    if (frame_.view()->game_open()) {
        const ExitChoice choice = chooser_->AskExit(&frame_, frame_.prompt());
        bool saved = false;
        if (choice == ExitChoice::SaveAndExit) tried = SaveBeforeExit(saved);
        if (!ExitAllowed(choice, saved)) return false;
    }
    return ExitWithSettings(tried);
}

std::optional<SettingsStored> GameFileCommands::SaveBeforeExit(bool& saved) {
    // The save writes the settings first, as every save does. A refusal is not told by the save:
    // the Exit question that follows asks about it, once. When the program stays, it is told.
    ProgramSettings& settings = frame_.view()->program_settings();
    std::optional<SettingsStored> tried;
    SaveEnd end = SaveEnd::Failed;
    {
        const ProgramSettings::RefusalsHeldBack held_back(settings);
        end = SaveOpenGame();
        tried = held_back.outcome();
    }
    saved = end == SaveEnd::Saved;
    if (!saved && tried) settings.Tell(*tried, frame_.prompt());
    // A save that failed has said why; the player is told too that the game is still open, so
    // that he neither takes the program for closed nor the game for saved. One he cancelled (the
    // Save As description) simply returns to the game.
    if (end == SaveEnd::Failed) frame_.prompt().Message(kExitNotSavedText, kExitProgramCaption);
    return tried;
}

void GameFileCommands::WriteKeptSettingsUnasked() {
    CFootball& view = *frame_.view();
    ProgramSettings& settings = view.program_settings();
    StderrPrompt unattended;
    CheckedOutput output(unattended);
    const SettingsStored outcome = settings.StoreKept(output);
    if (outcome == SettingsStored::Written) return;
    unattended.Message(SettingsNotStoredText(outcome, settings.path()) + " " + kQuitSettingsLostText,
                       kSettingsNotWrittenCaption, PromptIcon::Error);
}

bool GameFileCommands::ExitWithSettings(std::optional<SettingsStored> tried) {
    // The settings belong to the universe, not to the game: they are written whether or not the
    // game is saved, and one refused again is lost only when the player says so. A write the
    // save made just before is not made again: its refusal is the one asked about.
    ProgramSettings& settings = frame_.view()->program_settings();
    const SettingsStored outcome = tried ? *tried : settings.StoreKept(frame_.view()->output());
    if (outcome == SettingsStored::Written) return true;
    return frame_.prompt().YesNo(
        SettingsNotStoredText(outcome, settings.path()) + " " + kExitSettingsNotWrittenText,
        kExitProgramCaption, PromptIcon::Exclamation);
}

}  // namespace elm
