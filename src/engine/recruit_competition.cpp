/*
 * Works out what competition for playing time a recruit would meet at one school. It first scans
 * the rivals of his position near him in the position ranking and reads their standing with that
 * school. Only when none of them counts does it look at the potentials of the school's freshmen,
 * which can be of any position.
 */
#include "engine/recruit_competition.h"

#include <cstddef>

namespace elm {

int PlaceCompetition(const League& lg, int recruit, int school, const std::vector<int>& same_position,
                     const std::vector<int>& freshman_potentials) {
    namespace RS = RecruitStanding;
    const RecruitRecord& r = lg.recruit(recruit);
    // The school is checked once here; each rival's standing is then read from his run.
    if (school < 0 || school >= RecruitRecord::kMaxSchools)
        FieldRangeFault(school, 0, RecruitRecord::kMaxSchools - 1);
    const auto at = static_cast<std::size_t>(school);
    const int mine = r[RecruitRecord::PositionRank];
    int competition = kNoCompetition;
    for (const int o : same_position) {
        if (o == recruit) continue;
        const RecruitRecord& other = lg.recruit(o);
        const int theirs = other[RecruitRecord::PositionRank];
        // The window runs from mine - 90 to mine + 10, both ends included: with mine = 200, ranks
        // 110 to 210 count.
        if (theirs < mine - 90 || theirs > mine + 10) continue;
        const int st = other.standings(RecruitRecord::kMaxSchools)[at];
        if (other[RecruitRecord::Commitment] == 0 && RS::Offered(st))
            competition = kOfferedRival;
        else if (other[RecruitRecord::Commitment] > 0 && st == RS::kCommitted)
            competition = kCommittedRival;
    }
    if (competition != kNoCompetition) return competition;
    // With national rank 100, q = 3900 / 30 = 130, so a freshman potential from 231 to 329 counts.
    const int q = (4000 - r[RecruitRecord::NationalRank]) / 30;
    for (const int potential : freshman_potentials)
        if (potential > q + 100 && potential < q + 200) return kFreshmanRival;
    return kNoCompetition;
}

}  // namespace elm
