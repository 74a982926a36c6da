#pragma once
// The draft file: at the end of a season the players leaving college can be handed to the
// Brackwater Football professional game as a .faf file, in one of the five versions of its
// format. The grades screen asks for a version and a file name (the pending request); the
// year-end processing writes the file after the departing players have been marked.
//
// The file holds the departing players with the highest potential overall ratings (945 of
// them, or all there are when fewer leave), their ratings converted to the professional
// game's 375-625 scale and their schools to its college codes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/name_libraries.h"

namespace elm {

inline constexpr int kDraftPlayers = 945;
inline constexpr int kDraftVersions = 5;
inline constexpr int kDraftCollegeNone = 999;

// The pending draft request the view keeps from the grades screen to year-end processing.
struct DraftRequest {
    int version = 0;  // 0 none, 1..5
    std::filesystem::path path;
    bool requested() const { return version >= 1 && version <= kDraftVersions && !path.empty(); }
};

// --- The version dialog ----------------------------------------------------------------

inline constexpr const char* kExportDraftCaption = "Export Draft File";
inline constexpr const char* kExportDraftIntro =
    "This command will create a draft file for use with a Brackwater Football professional football "
    "product. To use, remember the name and location of this draft file, then import it into the "
    "other game using the Import Draft function when it's available.";
inline constexpr const char* kExportDraftAgingNote =
    "Please note that Brackwater Football's aging algorithm takes into account the age of a player, "
    "so only import an end of 2003 draft, for example, into the 2004 season of Brackwater Football.";
inline constexpr const char* kDraftFileFilter = "Brackwater Football Draft Files (*.faf)";
inline constexpr const char* kDraftFileSuffix = "faf";

// Caption of the button that picks version `version` (1..5, top to bottom).
std::string DraftVersionButtonCaption(int version);

// "bkw" + the version digit + the year + ".faf": version 5 in 2004 proposes bkw52004.faf.
std::string DraftDefaultFileName(int version, int year);

// The request made by pressing version `version` and then closing the file dialog with
// `chosen` (nullopt when it was cancelled). A cancelled file choice asks for no export.
DraftRequest ChooseDraftFile(int version, const std::optional<std::filesystem::path>& chosen);

// --- The writer --------------------------------------------------------------------------

// Version 5 writes the names themselves; each lookup answers nullopt for an id it lacks.
struct DraftNameLookup {
    using Lookup = std::function<std::optional<std::string>(int)>;
    Lookup last_name;
    Lookup first_name;
};
// The people's names from the name libraries, an empty text answering nullopt. A library that
// cannot be loaded answers nullopt for every id: the file then carries the name ids, and the
// export reports nothing more.
DraftNameLookup DraftNames(const NameLibraries& libraries);

inline constexpr const char* kDraftCreateFailedMessage =
    "Unable to save draft file. "
    "Can't write to chosen directory. "
    "Game will proceed without creating draft file.";
inline constexpr const char* kDraftCreateFailedCaption = "Draft File Creation Error";

struct DraftExportResult {
    enum class Outcome {
        Written,
        NotRequested,  // no version or no file chosen: nothing was touched
        CannotCreate,  // the file could not be created or put in place
        WriteFailed,   // a write failed; the output has already reported the full disk
    };
    Outcome outcome = Outcome::NotRequested;
    int players = 0;      // entries written
    std::string message;  // to show when not empty (with the caption and an error icon)
    std::string caption;
    bool ok() const { return outcome == Outcome::Written; }
};

// Indexes of the players the file holds, in file order: those leaving (status 99) with a
// potential overall rating above 0, highest first, ties in table order, at most 945.
std::vector<int> SelectDraftPlayers(const League& league);

// How a rating converts: 0 a fifth of the scaled value, 2 the scaled value itself, 1 and 3
// through the banded curve, 1 with a random adjustment. `n` is the PlayerRecord field.
int DraftValueKind(int position, int n);

// PlayerRecord field `n` of player `player` on the professional scale.
int ConvertDraftRating(const League& league, CLeagueEngine& engine, int player, int n);

// College code of school number `n` (school index + 1) in file version `version`; a school
// the professional game does not know gets a random code.
int DraftCollegeId(Draws& draws, int n, int version);

// Writes the draft file of `request`. The file appears whole or not at all; the players keep
// their status. Draws from `engine` and reports a full disk through `output`.
DraftExportResult ExportDraftFile(const League& league, CLeagueEngine& engine, CheckedOutput& output,
                                  const DraftRequest& request, const DraftNameLookup& names);

}  // namespace elm
