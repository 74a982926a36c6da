/*
 * Holds a single planted-failure seam that is read once from ELMSWORTH_TEST_FAULT on first use and
 * can be replaced by ArmTestFault. TestFaultFires counts down the passes at the matching place,
 * and CheckTestFault turns a firing into an exception.
 */
#include "platform/test_fault.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace elm {
namespace {

struct Seam {
    std::string place;
    int count = 0;  // passes still to go; 0 once it has fired or when unarmed
};

Seam FromEnvironment() {
    Seam seam;
    const char* value = std::getenv("ELMSWORTH_TEST_FAULT");
    if (value == nullptr || *value == '\0') return seam;
    const std::string_view text(value);
    const auto at = text.find('@');
    seam.place = std::string(text.substr(0, at));
    seam.count = 1;
    if (at != std::string_view::npos) {
        const int n = std::atoi(std::string(text.substr(at + 1)).c_str());
        // A missing, zero, negative or non-numeric count (atoi gives 0) falls back to the first
        // pass, so "x@abc" fires on pass 1.
        seam.count = n > 0 ? n : 1;
    }
    return seam;
}

Seam& TheSeam() {
    static Seam seam = FromEnvironment();
    return seam;
}

}  // namespace

void ArmTestFault(std::string_view place, int count) {
    Seam& seam = TheSeam();
    seam.place = std::string(place);
    seam.count = place.empty() ? 0 : (count > 0 ? count : 1);
}

bool TestFaultFires(std::string_view place) {
    Seam& seam = TheSeam();
    if (seam.count == 0 || seam.place != place) return false;
    // Only the awaited pass returns true. After it, count stays 0 and the seam stays quiet until
    // it is armed again.
    return --seam.count == 0;
}

void CheckTestFault(std::string_view place) {
    if (TestFaultFires(place)) throw std::out_of_range("planted fault in " + std::string(place));
}

}  // namespace elm
