// Player transfers at the start of staff hiring.

#include <gtest/gtest.h>

#include <optional>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using test::CareerWorld;
using P = PlayerRecord;

constexpr int kYear = 2008;
constexpr int kMajor = 20;  // a course every fixture school is given a department value for here

struct Seeds {
    int s109, s110;
};

// Seeds whose yearly draw falls in [low, high) and whose look `second` asks school `target`.
std::optional<Seeds> SeedsFor(bool second, int low, int high, int target, int schools) {
    for (int a = 0; a < 200; ++a)
        for (int b = 0; b < 200; ++b) {
            const int draw = (17 * b + 13 * a + 11 * kYear) % 200;
            const int t =
                second ? (23 * a + 17 * b + 12 * kYear) % schools : (17 * a + 11 * b + 23 * kYear) % schools;
            if (draw >= low && draw < high && t == target) return Seeds{a, b};
        }
    return std::nullopt;
}

// Eight schools, the user at school 0, every department of the major at 50 and nobody
// discontented but the player a test makes so.
struct TransferWorld {
    TransferWorld() {
        w.league.header[CLeagueHeader::Year] = kYear;
        w.SetUser(0);
        for (auto& p : w.league.players) p[P::PlayingTimeDiscontent] = 0;
        for (int s = 0; s < 8; ++s) w.School(s).department_value(kMajor + 16) = 50;
    }
    // A discontented junior of `from` (wish 9: the first look needs a draw below 45, the
    // second below 60) with seeds that send him to `to`.
    PlayerRecord& Discontented(int from, int to, bool second_look) {
        const int index = test::PlayersOf(w.league, from, QB).front();
        PlayerRecord& p = w.league.players[static_cast<std::size_t>(index)];
        const auto seeds = second_look ? SeedsFor(true, 45, 60, to, 8) : SeedsFor(false, 0, 45, to, 8);
        EXPECT_TRUE(seeds.has_value());
        p[P::TransferDrawA] = seeds->s109;
        p[P::TransferDrawB] = seeds->s110;
        p[P::PlayingTimeDiscontent] = 9;
        p[P::EligibilityLeft] = 2;
        p[P::Scholarship] = 0;
        p[P::Major] = kMajor;
        p[P::Status] = Redshirted;
        w.School(to).department_value(kMajor + 16) = second_look ? 65 : 60;
        return p;
    }

    CareerWorld w;
};

class TransfersTest : public ::testing::Test, public TransferWorld {};

TEST_F(TransfersTest, AMoveToAComputerSchool) {
    struct Case {
        int from, to;
        bool out_mail;
    };
    for (const Case c : {Case{2, 5, false}, Case{0, 5, true}}) {
        TransferWorld t;
        PlayerRecord& p = t.Discontented(c.from, c.to, false);
        ProcessPlayerTransfers(t.w.league, t.w.engine);
        EXPECT_EQ(p[P::School], c.to);
        EXPECT_EQ(p[P::PlayingTimeDiscontent], 0);
        EXPECT_EQ(p[P::Status], Active);
        EXPECT_EQ(t.w.Mail(kMailWillingToTransfer).size(), 0u);
        const auto out = t.w.Mail(kMailTransfersOut);
        ASSERT_EQ(out.size(), c.out_mail ? 1u : 0u);
        if (c.out_mail) {
            EXPECT_EQ(out[0], (std::array<int, 4>{p[P::LastName], p[P::FirstName], c.to, QB}));
        }
    }
}

TEST_F(TransfersTest, APlayerWhoWouldComeToTheUsersSchoolOnlyWritesToHim) {
    PlayerRecord& p = Discontented(4, 0, false);
    ProcessPlayerTransfers(w.league, w.engine);
    EXPECT_EQ(p[P::School], 4);
    EXPECT_EQ(p[P::PlayingTimeDiscontent], 9);
    // The second look, which needs a department 15 better, does not ask again.
    const auto mail = w.Mail(kMailWillingToTransfer);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0], (std::array<int, 4>{p[P::LastName], p[P::FirstName], 4, QB}));
}

TEST_F(TransfersTest, NoMoveWithoutAStrongerMajorOrWithTheLastYearLeft) {
    {
        PlayerRecord& p = Discontented(2, 5, false);
        w.School(5).department_value(kMajor + 16) = 59;  // only 9 better
        ProcessPlayerTransfers(w.league, w.engine);
        EXPECT_EQ(p[P::School], 2);
    }
    {
        PlayerRecord& p = Discontented(2, 5, false);
        p[P::EligibilityLeft] = 1;
        ProcessPlayerTransfers(w.league, w.engine);
        EXPECT_EQ(p[P::School], 2);
    }
}

TEST_F(TransfersTest, TheSecondLookNeedsTheNewCoachAndMayCostHimViolationPoints) {
    struct Case {
        int trait;
        std::vector<int> draws;  // RandInt(0, 499), then RandInt(0, 2)
        int school_after;
        int violation_points_added;
    };
    // Trait 50 gives v = 50: the look goes on below 5 of 500; trait 0 gives v = -50: never.
    const Case cases[] = {
        {50, {test::RawFor(0, 499, 4), test::RawFor(0, 2, 1)}, 5, 0},
        {50, {test::RawFor(0, 499, 4), test::RawFor(0, 2, 2)}, 2, 3},
        {50, {test::RawFor(0, 499, 5)}, 2, 0},
        {0, {test::RawFor(0, 499, 0)}, 2, 0},
        {80, {test::RawFor(0, 499, 1), test::RawFor(0, 2, 1)}, 5, 0},
    };
    for (const Case& c : cases) {
        TransferWorld t;
        PlayerRecord& p = t.Discontented(2, 5, true);
        p[P::ConductRisk] = 70;
        t.w.Coach(t.w.HeadCoachOf(5))[HeadCoachRecord::RecruitingScruples] = c.trait;
        for (const int d : c.draws) t.w.script.Push(d);
        const int before = t.w.School(5)[SchoolRecord::ImproperInducements];
        ProcessPlayerTransfers(t.w.league, t.w.engine);
        EXPECT_EQ(p[P::School], c.school_after) << "trait " << c.trait;
        EXPECT_EQ(t.w.School(5)[SchoolRecord::ImproperInducements] - before, c.violation_points_added);
    }
}

}  // namespace
}  // namespace elm
