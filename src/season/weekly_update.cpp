#include "season/week_simulator.h"

namespace elm {

void WeekSimulator::WeeklyUpdate() {}

}  // namespace elm
