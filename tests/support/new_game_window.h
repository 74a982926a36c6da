#pragma once
// A main window over a new game, as after New Game with a coach's name: the window builds a
// whole league from the shipped files. Qt only: for the GUI tests.
//
//   TEST_F(NewGameWindow, ...) { const int user = league().header[CLeagueHeader::UserSchool]; }

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "shell/command_table.h"
#include "support/main_window_shell.h"

namespace elm::test {

// Answers New Game with a coach, Save As with a description and Load Game with the first game.
class NewGameChooser final : public GameFileChooser {
public:
    std::optional<NewGameChoices> NewGame(QWidget*, const NewGameChoices& offered) override {
        NewGameChoices c = offered;
        c.first_name = "Dale";
        c.last_name = "Hemming";
        return c;
    }
    std::optional<std::string> Description(QWidget*) override { return std::string("Test game"); }
    std::optional<std::string> PickGame(QWidget*, const QString&,
                                        const std::vector<SavedGameEntry>& entries) override {
        if (entries.empty()) return std::nullopt;
        return entries[0].key;
    }
};

struct NewGameWindow : ::testing::Test {
    NewGameWindow() {
        shell.frame->game_files().SetChooser(std::make_unique<NewGameChooser>());
        shell.frame->show();
        shell.frame->Action(cmd::kNewGame)->trigger();
    }
    League& league() { return *shell.frame->view()->league(); }
    Shell shell;
};

}  // namespace elm::test
