#pragma once
// Game / Save Game, Save As, Load Game and Delete Game in the main window, and the question on
// exit. The operations are the core's; the player names, picks and deletes games in the
// saved-game screens, behind GameFileChooser so tests can answer for the player.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/saved_game_commands.h"
#include "shell/saved_game_screens.h"

class QWidget;

namespace elm {

class CMainFrame;

class Prompt;

class GameFileChooser {
public:
    using DeleteAction = std::function<DeleteResult(const std::string& key, bool with_logs)>;

    virtual ~GameFileChooser() = default;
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

    // True when the game was written (a game that needs a name goes through Save As).
    bool Save();
    bool SaveAs();
    void Load();
    void Delete();
    // The question on closing the window with a game open; true when the program may close. A
    // save that was cancelled or failed keeps it running.
    bool ConfirmExit();

private:
    CMainFrame& frame_;
    SavedGameCommands commands_;
    std::unique_ptr<GameFileChooser> chooser_;
};

}  // namespace elm
