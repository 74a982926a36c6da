#pragma once
// Game / Save Game, Save As, Load Game and Delete Game in the main window. The operations are the
// core's; until the saved-game screens exist, the player names and picks games in Qt's standard
// input dialogs, behind GameFileChooser so tests can answer for the player.

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/saved_game_commands.h"

class QWidget;

namespace elm {

class CMainFrame;

class GameFileChooser {
public:
    virtual ~GameFileChooser() = default;
    // The description of a game about to be saved under a new number; nullopt when cancelled.
    virtual std::optional<std::string> Description(QWidget* parent) = 0;
    // The key of the chosen saved game; nullopt when cancelled.
    virtual std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                                const std::vector<SavedGameEntry>& entries) = 0;
};

class InputDialogChooser final : public GameFileChooser {
public:
    std::optional<std::string> Description(QWidget* parent) override;
    std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                        const std::vector<SavedGameEntry>& entries) override;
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

private:
    CMainFrame& frame_;
    SavedGameCommands commands_;
    std::unique_ptr<GameFileChooser> chooser_;
};

}  // namespace elm
