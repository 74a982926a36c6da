#include "engine/league.h"
#include "season/year_end.h"

namespace elm {

void LoadScheduleTemplate(League&, const std::filesystem::path&) {}

}  // namespace elm
