#include "platform/clock.h"

namespace elm {
std::string Clock::CtimeText() const { return elm::CtimeText(Now()); }

std::string CtimeText(std::time_t t) {
    std::tm parts{};
    localtime_r(&t, &parts);
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%a %b %e %H:%M:%S %Y", &parts);
    // ctime() pads the day with a blank, as %e does.
    return std::string(buffer, n);
}

}  // namespace elm
