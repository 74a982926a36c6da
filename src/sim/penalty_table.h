#pragma once
// The fouls the game knows: their names, yards, who commits them and how they are enforced.

#include <cstdint>

namespace elm {

struct PenaltyRule {
    enum By : uint8_t { Offense, Defense, Either };
    enum Effect : uint8_t {
        FirstDown = 1,
        FirstDownVsDefense = 2,  // only when the defence commits it
        LossOfDown = 4,
        NoHalfLimit = 8,
        SpotFoul = 16,  // enforced from where the play ended
        EndZoneSafety = 32,
    };
    // How the yards grow beyond the table's figure: by the yards the foul spot lies behind the
    // line, beyond it, or (pass interference) the yards from the line to the foul spot.
    enum Kind : uint8_t { Fixed, PlusBehind, PlusBeyond, ToFoulSpot };
    int code;
    const char* long_name;
    const char* short_name;
    int yards;
    By by;
    uint8_t effects;
    Kind kind;
};

// The rule of a foul code, or nullptr for a code the game does not use.
const PenaltyRule* FindPenaltyRule(int code);
// The table's yards of a code (0 for an unknown code).
int NominalPenaltyYards(int code);
// The seconds a scrimmage play takes: none for a foul before the snap late in the second or
// fourth quarter or in overtime with under three minutes left, so the offence keeps its time.
int ScrimmagePlaySeconds(int seconds, int code, int period, int minutes);

}  // namespace elm
