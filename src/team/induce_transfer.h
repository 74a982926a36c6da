#pragma once
// Induce Transfer on the Roster screen: during staff hiring the user asks another school's
// player to move to his school. The answer is a fixed function of the year, the player and the
// two schools, so asking again in the same year gives the same answer.

#include <string>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/prompt.h"

namespace elm {

struct TransferDecision {
    enum class Kind {
        None,       // nothing to ask (no player, or one of the user's own)
        Declined,   // a "Transfer Declined" message; nothing changes
        Contacted,  // the player contacted the user's school: "Accept Player"
        Request,    // the Syndicate warning: "Request Player Transfer"
    };
    Kind kind = Kind::None;
    std::string text;
    std::string caption;
    bool accepts = false;      // for a request: whether the player agrees
    int violation_points = 0;  // for a request he refuses: added to the user's school
};

struct TransferOutcome {
    bool transferred = false;
    int violation_points = 0;  // added to the user's school
};

class InduceTransfer {
public:
    // The steps up to the question, read from the tables alone. `scholarships_left` is the
    // user's school's count as CountScholarships leaves it.
    static TransferDecision Evaluate(const League& league, int player, int scholarships_left);

    // The button: counts the user's scholarships, asks through `prompt` and, when the player
    // comes, moves him to the user's school.
    static TransferOutcome OnInduceTransfer(League& league, CLeagueEngine& engine, int player,
                                            Prompt& prompt);
};

}  // namespace elm
