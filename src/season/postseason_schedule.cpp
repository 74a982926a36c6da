#include "season/week_simulator.h"

namespace elm {

void WeekSimulator::SchedulePostseason() {}

}  // namespace elm
