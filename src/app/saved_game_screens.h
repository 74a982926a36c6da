#pragma once
// The saved-game screens behind the Game menu's file commands and the question on exit.

#include "app/game_file_commands.h"

namespace elm {

class CFootball;

class SavedGameScreens final : public GameFileChooser {
public:
    explicit SavedGameScreens(CMainFrame& frame) : frame_(frame) {}
    std::optional<NewGameChoices> NewGame(QWidget* parent, const NewGameChoices& offered) override;
    std::optional<std::string> Description(QWidget* parent) override;
    std::optional<std::string> PickGame(QWidget* parent, const QString& title,
                                        const std::vector<SavedGameEntry>& entries) override;
    void DeleteGames(QWidget* parent, const std::vector<SavedGameEntry>& entries,
                     const std::filesystem::path& list_path, const DeleteAction& action,
                     Prompt& prompt) override;
    ExitChoice AskExit(QWidget* parent, Prompt& prompt) override;

private:
    CMainFrame& frame_;
};

// The Save As screen's starting text for the open game: its school and today's date.
std::string OpenGameDescription(CFootball& view);

}  // namespace elm
