// Penalty enforcement.
//
// Provisional: no play rolls a foul yet, so nothing is enforced. The entry point is final.

#include "sim/game_engine.h"

namespace elm {

void GameEngine::ApplyPenalty(int side, int code) {
    (void)side;
    (void)code;
}

}  // namespace elm
