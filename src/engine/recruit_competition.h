#pragma once
// The competition for playing time a recruit weighs when he chooses among his schools.

#include <vector>

#include "engine/league.h"

namespace elm {

// No competition at the school.
inline constexpr int kNoCompetition = 0;
// A recruit of his position, within 90 places better to 10 worse in the position ranking, has
// committed to the school.
inline constexpr int kCommittedRival = 1;
// An open recruit of his position within that window holds the school's offer.
inline constexpr int kOfferedRival = 2;
// Otherwise: a freshman of the school, of any position, whose potential lies strictly between
// q + 100 and q + 200, q = (4000 - his national rank) / 30.
inline constexpr int kFreshmanRival = 3;

// The competition recruit `recruit` meets at `school`. `same_position` lists the recruits of his
// position in table order (he may be among them); `freshman_potentials` the potential overall
// ratings of the school's freshmen. Between an offered and a committed rival, the one later in
// the table decides.
int PlaceCompetition(const League& league, int recruit, int school, const std::vector<int>& same_position,
                     const std::vector<int>& freshman_potentials);

}  // namespace elm
