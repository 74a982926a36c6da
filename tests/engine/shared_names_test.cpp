// The small shared names the rules and screens read from one place: the positions' short names
// and the parts of a recruit's reason code.

#include <gtest/gtest.h>

#include "engine/position_names.h"
#include "engine/recruit_reasons.h"

namespace elm {
namespace {

TEST(PositionAbbreviation, EveryPositionAndNoneOutsideThem) {
    const struct {
        int position;
        const char* name;
    } cases[] = {{QB, "QB"}, {RB, "RB"}, {FB, "FB"}, {TE, "TE"}, {WR, "WR"}, {C, "C"},     {G, "G"},
                 {T, "T"},   {P, "P"},   {K, "K"},   {DE, "DE"}, {DT, "DT"}, {ILB, "ILB"}, {OLB, "OLB"},
                 {CB, "CB"}, {S, "S"},   {0, ""},    {-1, ""},   {17, ""},   {99, ""}};
    for (const auto& c : cases) EXPECT_STREQ(PositionAbbreviation(c.position), c.name) << c.position;
}

TEST(RecruitReasons, ACodeIsItsPriorityAndGrade) {
    EXPECT_EQ(ReasonPriorityOf(kFavouriteReason), kReasonStayNear);
    EXPECT_EQ(ReasonGrade(kFavouriteReason), 9);
    EXPECT_EQ(ReasonCodeOf(kReasonGoFar, 3), 43);
    EXPECT_EQ(ReasonPriorityOf(27), kReasonReputation);
    EXPECT_EQ(ReasonGrade(27), 7);
    // A school without his major is no priority at all.
    EXPECT_NE(ReasonPriorityOf(kReasonNoMajor), kReasonAcademics);
    EXPECT_NE(ReasonPriorityOf(kReasonNoMajor), kReasonReputation);
}

}  // namespace
}  // namespace elm
