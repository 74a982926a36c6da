/*
 * Builds the status bar's second-pane text from the view state and the open game's header: a
 * prompt to begin when nothing is open, otherwise the year, a stage suffix and the unread mail
 * count.
 */
#include "files/status_text.h"

#include "engine/league_header.h"

namespace elm {
namespace {

std::string StageText(const CLeagueHeader& header) {
    // A stage outside the listed cases adds nothing, so the text ends after the year.
    switch (header[CLeagueHeader::Stage]) {
        case SeasonBegins:
            return ", Season Begins";
        case RegularSeason:
            return ", Week: " + std::to_string(header[CLeagueHeader::Week]);
        case EndSeason:
            return ", End Season";
        case CoachHiring:
            return ", Coach Hiring";
        case StaffHiring:
            return ", Staff Hiring";
        case Scheduling:
            return ", Scheduling: " + std::to_string(header[CLeagueHeader::SchedulingStage]);
        default:
            return {};
    }
}

}  // namespace

std::string StatusText(const ViewState& state, const CLeagueHeader* header) {
    // With saved games present this gives "Select New Game or Load Game to Begin".
    if (!state.game_open || !header) {
        std::string text = "Select New Game ";
        if (state.saved_games_exist) text += "or Load Game ";
        return text + "to Begin";
    }
    std::string text = "Year: " + std::to_string((*header)[CLeagueHeader::Year]) + StageText(*header);
    if ((*header)[CLeagueHeader::MailCount] > 0)
        text += ", Email: " + std::to_string((*header)[CLeagueHeader::MailCount]);
    return text;
}

}  // namespace elm
