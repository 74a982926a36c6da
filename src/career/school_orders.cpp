/*
 * Produces school orders as sorted lists of school indices: by prestige, by academic level, and by
 * prestige then academic level. All three go through one stable sort, so the index breaks any
 * remaining tie. PlacesIn inverts such a list so a caller can look up a school's rank directly.
 */
#include "career/school_orders.h"

#include <algorithm>
#include <numeric>

#include "engine/league.h"

namespace elm {

namespace {

const SchoolRecord& SchoolAt(const League& lg, int s) { return lg.school(s); }

// A stable sort on the index list keeps the lower index first wherever the key ties.
template <typename Before>
std::vector<int> SortedSchools(const League& lg, Before before) {
    // A negative school count gives an empty list instead of a huge allocation.
    std::vector<int> order(static_cast<std::size_t>(std::max(0, lg.num_schools())));
    // Starts from 0..n-1, so after the stable sort equal keys keep ascending index order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

}  // namespace

std::vector<int> PrestigeOrder(const League& lg) {
    return SortedSchools(lg, [&](int a, int b) {
        return SchoolAt(lg, a)[SchoolRecord::Prestige] > SchoolAt(lg, b)[SchoolRecord::Prestige];
    });
}

std::vector<int> AcademicOrder(const League& lg) {
    return SortedSchools(lg, [&](int a, int b) {
        return SchoolAt(lg, a)[SchoolRecord::AcademicLevel] > SchoolAt(lg, b)[SchoolRecord::AcademicLevel];
    });
}

std::vector<int> StaffHiringOrder(const League& lg) {
    return SortedSchools(lg, [&](int a, int b) {
        const SchoolRecord& x = SchoolAt(lg, a);
        const SchoolRecord& y = SchoolAt(lg, b);
        if (x[SchoolRecord::Prestige] != y[SchoolRecord::Prestige])
            return x[SchoolRecord::Prestige] > y[SchoolRecord::Prestige];
        // When both prestige and academic level are equal this returns false both ways, so the
        // stable sort keeps the lower index first.
        return x[SchoolRecord::AcademicLevel] > y[SchoolRecord::AcademicLevel];
    });
}

std::vector<int> PlacesIn(const std::vector<int>& order) {
    std::vector<int> places(order.size(), 0);
    for (std::size_t k = 0; k < order.size(); ++k)
        places[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    return places;
}

}  // namespace elm
