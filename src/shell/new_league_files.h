#pragma once
// The shipped side of a new game: the new-league files read into what the builder takes,
// people's names drawn from the name libraries' group sizes; the schools' names
// (files/school_names.h) come with it.

#include <filesystem>
#include <string>

#include "files/name_library.h"
#include "files/school_names.h"
#include "files/startup_loader.h"
#include "files/universe_files.h"
#include "shell/new_league_build.h"

namespace elm {

// confs.fdt, schools.fdt (one row per regular school), muchdata.fdt (one location per high
// school the states call for) and schedu.fdt from the install folder. A missing or damaged
// file is fatal, with that file's message.
NewLeagueFiles ReadNewLeagueFiles(const std::filesystem::path& install, const FixedTables& fixed,
                                  int regular_schools);

// The number of high schools a new league has: every state's cities of its three bands.
int NewLeagueHighSchools(const FixedTables& fixed);

// Name ids drawn from the sizes of the name libraries' groups.
class LibraryNameSource final : public NameSource {
public:
    explicit LibraryNameSource(const NameCounts& counts) : counts_(counts) {}
    int LastNameId(CLeagueEngine& engine) override { return RandomLastNameId(engine, counts_); }
    int FirstNameId(CLeagueEngine& engine, int kind, int year) override {
        return RandomFirstNameId(engine, counts_, kind, year);
    }
    int NameIdInGroup(CLeagueEngine& engine, int flag) override {
        return RandomNameIdInGroup(engine, counts_, flag);
    }

private:
    NameCounts counts_;
};

// Game / New Game: reads the new-league files from the install folder and builds the league
// into the engine's with what the start-up read (fixed tables, team names for the number of
// regular schools, name counts). Missing or damaged shipped files are fatal.
void BuildNewLeague(const NewGameChoices& choices, const StartupResult& startup,
                    const std::filesystem::path& install, CLeagueEngine& engine, Progress& progress);

}  // namespace elm
