#include "season/week_simulator.h"

namespace elm {

void WeekSimulator::UpdateInjuries() {}
void WeekSimulator::UpdateAcademics() {}

}  // namespace elm
