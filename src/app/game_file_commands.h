#pragma once
// Game / New Game, Save Game, Save As, Load Game and Delete Game in the main window. The
// operations are the core's; until their screens exist, the player makes his choices in Qt's
// standard input dialogs, behind GameFileChooser so tests can answer for the player.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/new_league_build.h"
#include "files/saved_game_commands.h"

class QWidget;

namespace elm {

class CMainFrame;

class GameFileChooser {
public:
    virtual ~GameFileChooser() = default;
    // The coach's name and the league's choices for a new game, starting from `offered`;
    // nullopt when cancelled.
    virtual std::optional<NewGameChoices> NewGame(QWidget* parent, const NewGameChoices& offered) = 0;
    // The description of a game about to be saved under a new number; nullopt when cancelled.
    virtual std::optional<std::string> Description(QWidget* parent) = 0;
    // The key of the chosen saved game; nullopt when cancelled.
    virtual std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                                const std::vector<SavedGameEntry>& entries) = 0;
};

class InputDialogChooser final : public GameFileChooser {
public:
    std::optional<NewGameChoices> NewGame(QWidget* parent, const NewGameChoices& offered) override;
    std::optional<std::string> Description(QWidget* parent) override;
    std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                        const std::vector<SavedGameEntry>& entries) override;
};

class GameFileCommands {
public:
    explicit GameFileCommands(CMainFrame& frame);
    ~GameFileCommands();

    void SetChooser(std::unique_ptr<GameFileChooser> chooser) { chooser_ = std::move(chooser); }

    // Builds a new league from the player's choices; the game is open and not yet saved.
    void NewGame();
    // True when the game was written (a game that needs a name goes through Save As).
    bool Save();
    bool SaveAs();
    void Load();
    void Delete();

private:
    CMainFrame& frame_;
    SavedGameCommands commands_;
    std::unique_ptr<GameFileChooser> chooser_;
};

}  // namespace elm
