/*
 * Builds a three-school league holding recruit 0 and, after him, rivals at his position, then
 * checks which competition kind PlaceCompetition reports for him and school 1. In the cases below
 * a rival counts at position ranks 60 and 160 but not at 59 or 161, and not when it lacks the
 * school's offer or commitment. Among counting rivals the later one in the list decides the kind.
 * A freshman counts at 201 and 299 but not at 200 or 300, and a counting rival outranks a
 * freshman.
 */
#include "engine/recruit_competition.h"

#include <gtest/gtest.h>

#include <vector>

namespace elm {
namespace {

namespace RS = RecruitStanding;

// Recruit 0 (national rank 1000, so q = 100 and the freshman band is 200 to 300; position rank 150) and the
// rivals of his position after him, each given as (position rank, commitment, standing with school 1).
struct Rival {
    int position_rank;
    int commitment;
    int standing;
};

// Recruit 0 comes first and the rivals follow in the given order, each with its standing set for
// school 1 alone.
League WithRivals(const std::vector<Rival>& rivals) {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 3;
    RecruitRecord me;
    me[RecruitRecord::NationalRank] = 1000;
    me[RecruitRecord::PositionRank] = 150;
    lg.recruits.push_back(me);
    for (const Rival& r : rivals) {
        RecruitRecord other;
        other[RecruitRecord::PositionRank] = r.position_rank;
        other[RecruitRecord::Commitment] = r.commitment;
        other.standing(1) = r.standing;
        lg.recruits.push_back(other);
    }
    return lg;
}

TEST(PlaceCompetition, RivalsAndFreshmen) {
    const Rival offered{100, 0, RS::kOffered + 250};
    const Rival committed{155, 2, RS::kCommitted};
    struct Case {
        const char* what;
        std::vector<Rival> rivals;
        std::vector<int> freshmen;
        int expected;
    };
    const Case cases[] = {
        {"nobody", {}, {}, kNoCompetition},
        {"an open rival with the school's offer", {offered}, {}, kOfferedRival},
        {"a rival committed to the school", {committed}, {}, kCommittedRival},
        {"the committed rival comes later and decides", {offered, committed}, {}, kCommittedRival},
        {"the offered rival comes later and decides", {committed, offered}, {}, kOfferedRival},
        {"an open rival without the offer", {{150, 0, RS::kVisitAsked + 80}}, {}, kNoCompetition},
        {"rivals just outside the window",
         {{59, 0, RS::kOffered}, {161, 2, RS::kCommitted}},
         {},
         kNoCompetition},
        {"rivals on the window's edges",
         {{60, 0, RS::kOffered}, {160, 2, RS::kCommitted}},
         {},
         kCommittedRival},
        {"a freshman strictly inside the band", {}, {201}, kFreshmanRival},
        {"a freshman at the top of the band", {}, {299}, kFreshmanRival},
        {"freshmen on the band's edges", {}, {200, 300}, kNoCompetition},
        {"a rival counts before a freshman", {offered}, {250}, kOfferedRival},
    };
    // same_position lists every recruit, recruit 0 included, in index order; that order is what
    // makes the later rival decide.
    for (const Case& c : cases) {
        const League lg = WithRivals(c.rivals);
        std::vector<int> same_position;
        for (int i = 0; i < static_cast<int>(lg.recruits.size()); ++i) same_position.push_back(i);
        EXPECT_EQ(PlaceCompetition(lg, 0, 1, same_position, c.freshmen), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace elm
