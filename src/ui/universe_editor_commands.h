#pragma once
// The four name-editing commands of the Game menu, ready for the view's command handlers:
// each opens its editor over the view's tables, and after OK copies the stored records back
// and rewrites the universe copy of the file. The shipped files are never written.
//
// A missing state-names library throws FatalError ("Unable to Load Library"), which the
// frame's command runner shows before the program ends.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/school_record.h"
#include "files/game_options.h"
#include "files/name_libraries.h"
#include "files/universe_files.h"
#include "platform/paths.h"

class QWidget;

namespace elm {

class CheckedOutput;
class Prompt;

// Everything a name editor needs from the view.
struct EditorContext {
    QWidget* parent = nullptr;
    CheckedOutput& output;  // writes the file; a full disk is reported once through it
    const RunFolders& folders;
    const NameLibraries& name_libraries;  // the city and bowl lists show the states' short names
    const CColorScheme* scheme = nullptr;
    // The open game's own copy of the fixed tables, when a game is open: the city and bowl
    // editors bring the stored cities' weather and locations and the bowls' hosts into it.
    FixedTables* open_game = nullptr;
};

// Each returns true when the person pressed OK (the tables and the file are then updated).
bool OnEditConferenceNames(const EditorContext& context, ConferenceNames& names);
bool OnEditCityInformation(const EditorContext& context, Prompt& prompt, CityNames& names,
                           std::vector<CityRecord>& cities, const std::vector<StateRecord>& states);
// `bowls` are the bowl information rows, each naming its host city (BowlRecord::HostCity).
bool OnEditBowlInformation(const EditorContext& context, std::vector<std::string>& bowl_names,
                           std::vector<BowlRecord>& bowls, const CityNames& city_names,
                           const std::vector<CityRecord>& cities);
bool OnEditCollegeNames(const EditorContext& context, TeamNames& names);

}  // namespace elm
