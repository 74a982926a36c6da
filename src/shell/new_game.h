#pragma once
// Game / New Game around the Begin New Game screen: what the screen is offered, and everything
// after the player accepts it. The window and elmsworth-cli both go through these two, so the
// same seed and the same choices make the same game whichever of them starts it.

#include <string>

#include "engine/league.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "shell/new_league_build.h"

namespace elm {

class CLeagueEngine;
class Draws;

// The screen opens on the settings' option words and a random place among the elite eight,
// drawn on every opening whichever kind of school the player goes on to choose.
NewGameChoices OfferNewGame(const Settings& settings, Draws& draws);

// After the screen (and, with a game open, the player's Yes): stores option words 6 to 15 in the
// settings, builds the league into the engine's own (the new game's session's), files
// the game, still unnamed, under the counter's number for its first Save As and moves the
// counter on. Writing the settings is the caller's: the window writes them at once, the command
// line only through its save, so a failed save leaves the counter on disk where it was. A missing
// or damaged shipped file is fatal, before anything is written.
void StartNewGame(const NewGameChoices& choices, StartupResult& startup, const RunFolders& folders,
                  CLeagueEngine& engine, Progress& progress);

// What Save As offers for the open game: the user's school and today's date.
std::string OpenGameDescription(const League& league, const UniverseNames& names, const Clock& clock);

}  // namespace elm
