#include "season/week_simulator.h"

namespace elm {

void WeekSimulator::RunSeasonAwards() {}

}  // namespace elm
