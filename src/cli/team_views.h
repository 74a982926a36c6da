#pragma once
// What the command line's player and roster views share: the names the screens show and the
// parsing of their numbers.

#include <string>

#include "cli/cli_game.h"
#include "team/player_names.h"

namespace elm::cli {

// The seven name libraries, every school's name (elite schools after their cities) and the
// conference abbreviations. A library that cannot be loaded is the game's fatal error.
PlayerNameBook LoadTeamNames(CliGame& game, const League& league);

// A whole number in [lo, hi]; false for anything else.
bool ParseNumber(const std::string& text, long lo, long hi, int& out);

// The table index of the player with id `text`; prints why and gives -1 when there is none.
int FindPlayerArg(const League& league, const std::string& text);

// Prints "CAPTION: text" for every message and question the rules asked.
class PrintingPrompt final : public Prompt {
public:
    explicit PrintingPrompt(bool yes) : yes_(yes) {}
    PromptAnswer Ask(const PromptRequest& request) override;

private:
    bool yes_;
};

}  // namespace elm::cli
