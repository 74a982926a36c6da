#pragma once
// Game / New Game, Save Game, Save As, Load Game and Delete Game in the main window, and the
// question on exit. The operations are the core's; the player makes his choices in the game's
// screens, behind GameFileChooser so tests can answer for the player.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/saved_game_commands.h"
#include "shell/new_league_build.h"
#include "shell/saved_game_screens.h"

class QWidget;

namespace elm {

class CMainFrame;

class Prompt;

class GameFileChooser {
public:
    using DeleteAction = std::function<DeleteResult(const std::string& key, bool with_logs)>;

    virtual ~GameFileChooser() = default;
    // The coach's name and the league's choices for a new game, starting from `offered`;
    // nullopt when cancelled.
    virtual std::optional<NewGameChoices> NewGame(QWidget* parent, const NewGameChoices& offered) = 0;
    // The description of a game about to be saved under a new number; nullopt when cancelled.
    virtual std::optional<std::string> Description(QWidget* parent) = 0;
    // The key of the chosen saved game; nullopt when cancelled.
    virtual std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                                const std::vector<SavedGameEntry>& entries) = 0;
    // The Delete screen: picks games and deletes them through `action` after confirming. Unless
    // overridden, one game is picked, confirmed through the prompt and deleted without its logs.
    virtual void DeleteGames(QWidget* parent, const std::vector<SavedGameEntry>& entries,
                             const std::filesystem::path& list_path, const DeleteAction& action,
                             Prompt& prompt);
    // The Exit screen. Unless overridden, asks through the prompt: Yes saves, No exits, Cancel
    // returns to the game.
    virtual ExitChoice AskExit(QWidget* parent, Prompt& prompt);
};

class GameFileCommands {
public:
    explicit GameFileCommands(CMainFrame& frame);
    ~GameFileCommands();

    void SetChooser(std::unique_ptr<GameFileChooser> chooser) { chooser_ = std::move(chooser); }

    // Builds a new league from the player's choices; the game is open and not yet saved.
    void NewGame();
    // True when the game was written (a game that needs a name goes through Save As).
    // `told`: a refusal of the settings the player was told of just before, which the save's own
    // write of them does not tell again (the autosave after the year end's write).
    bool Save(SettingsStored told = SettingsStored::Written);
    bool SaveAs();
    void Load();
    void Delete();
    // Lets go of the open game, so that another program may load, save or delete it; the window
    // holds it again once it loads it.
    void ReleaseGame() { commands_.ReleaseGame(); }
    // The question on closing the window with a game open; true when the program may close. A
    // save that was cancelled or failed keeps it running; a failed one says so (kExitNotSavedText).
    // Settings a write refused are written before it closes, game or no game; refused again, the
    // player chooses whether to exit without them (kExitSettingsNotWrittenText), and is asked that
    // alone when the refusal was the save's.
    bool ConfirmExit();
    // The program is ended from outside (a logout, a kill), where nobody may be there to answer:
    // settings a write refused are written once more without a box, and a full disk or a refusal
    // goes to standard error.
    void WriteKeptSettingsUnasked();

private:
    // Writes the settings a write refused, unless `tried` is the outcome of the save's write just
    // before; false when they were refused and the player chose to stay.
    bool ExitWithSettings(std::optional<SettingsStored> tried);
    // How a save the player asked for ended: a Save As whose description he cancelled is no failure.
    enum class SaveEnd { Saved, Failed, Cancelled };
    SaveEnd SaveOpenGame(SettingsStored told = SettingsStored::Written);
    SaveEnd SaveOpenGameAs(SettingsStored told = SettingsStored::Written);
    // Save and Exit's save (`saved` when it saved): the outcome of its settings write, if it made
    // one, which the Exit question asks about rather than the save telling it.
    std::optional<SettingsStored> SaveBeforeExit(bool& saved);

    CMainFrame& frame_;
    SavedGameCommands commands_;
    std::unique_ptr<GameFileChooser> chooser_;
};

}  // namespace elm
