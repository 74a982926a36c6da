/*
 * Tests the year-end pass over players: who leaves the programme with which reason code and mail,
 * how injuries heal over the summer, how players develop, who enters the halls of fame, and
 * whether the draft export picks exactly the departing players. Most tests build a two-school
 * DepartureWorld, whose draws come from a script, and run ProcessPlayerDepartures on it. Others
 * call a single step, such as AdvanceEligibility, LeavesProgramme, HealAtYearEnd, DevelopPlayer or
 * a hall-of-fame helper, on a lone record. The last test runs the larger fixture league with a
 * seeded generator instead.
 */
#include "season/player_departures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/league_engine.h"
#include "files/draft_export.h"
#include "files/record_codec.h"
#include "platform/progress.h"
#include "season/year_end.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;
using HF = HallOfFameRecord;

// School 0 is the user's, and only its players' departures and probations are mailed. kYear also
// dates the hall-of-fame entries and announcements checked below.
constexpr int kUser = 0;
constexpr int kOther = 1;
constexpr int kYear = 2010;

// A sophomore who played a full season, passed his courses and wants to stay.
PlayerRecord Sophomore(int id, int school, int position = QB) {
    PlayerRecord p{};
    p[PR::Id] = id;
    p[PR::LastName] = 100 + id;
    p[PR::FirstName] = 200 + id;
    p[PR::Position] = position;
    p[PR::School] = school;
    p[PR::Class] = 2;
    p[PR::EligibilityLeft] = 3;
    p[PR::RecoveryPace] = 5;
    p[PR::GradePointAverage] = 300;
    // Both time shares start at their position's norms, which the development tests count as a
    // full share of 100 each.
    p[PR::TrainingShare] = kFirstTimeNorm[static_cast<std::size_t>(position)];
    p[PR::FootballStudyShare] = kSecondTimeNorm[static_cast<std::size_t>(position)];
    p[PR::DevelopmentRate1] = 40;
    p.season(PS::GamesPlayed) = 10;
    p.season(PS::GamesStarted) = 5;
    for (int n = 0; n < 5; ++n) p.course_grade(n) = 30;
    // -1 marks an empty earlier-season slot. A value of 0 or more points into
    // league.player_seasons, as the split-career test uses.
    for (int n = 0; n < PR::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
    // Every developed attribute's potential is 150, below the top-player potentials (221 and up)
    // in the outlook table.
    for (int k = 1; k <= kDevelopedAttributes; ++k) p.potential(k) = 150;
    return p;
}

// A two-school league whose draws all come from a script (the lowest value of every range
// unless a test queues others).
struct DepartureWorld {
    League league;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    // The engine is built from the league and the scripted random source, so both members must be
    // declared above it to exist before it is constructed.
    CLeagueEngine engine{league, rng};
    NullProgress progress;

    DepartureWorld() {
        league.header[CLeagueHeader::NumSchools] = 2;
        league.header[CLeagueHeader::UserSchool] = kUser;
        league.header[CLeagueHeader::Year] = kYear;
        // Only the two schools and their team plans are sized here; players are added per test
        // through Add.
        league.schools.resize(2);
        league.team_plans.resize(2);
    }

    // Ids run one above the index, so each player's name fields (100 + id and 200 + id) differ and
    // identify him in mail.
    int Add(int school, int position = QB) {
        league.players.push_back(Sophomore(static_cast<int>(league.players.size()) + 1, school, position));
        return static_cast<int>(league.players.size()) - 1;
    }
    PlayerRecord& player(int i) { return league.players[static_cast<std::size_t>(i)]; }

    void Run() { ProcessPlayerDepartures(league, engine, progress); }

    // Empty mail slots have type 0 and are skipped. The rest keep slot order, which the tests rely
    // on when they compare mail[0] and mail[1].
    std::vector<MailEntry> Mail() const {
        std::vector<MailEntry> out;
        for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
            const MailEntry m = league.header.mail(slot);
            if (m[MailEntry::Type] == 0) continue;
            out.push_back(m);
        }
        return out;
    }
};

// Builds an expected mail entry: type, last name, first name, a third value (a reason code, class
// or school) and position.
MailEntry Mail(int type, int a, int b, int c, int d) {
    MailEntry e;
    e[MailEntry::Type] = type;
    e[MailEntry::Arg1] = a;
    e[MailEntry::Arg2] = b;
    e[MailEntry::Arg3] = c;
    e[MailEntry::Arg4] = d;
    return e;
}

// --- Who leaves, and why -----------------------------------------------------------------

TEST(YearEndDepartures, SeniorLeavesWithReasonZeroAndNoMail) {
    DepartureWorld w;
    const int i = w.Add(kUser);
    // Class 4 with one year left matches the "out of eligibility" row of the outlook table, chance
    // 100, so he leaves whatever the draw.
    w.player(i)[PR::Class] = 4;
    w.player(i)[PR::EligibilityLeft] = 1;
    w.player(i)[PR::TransferDrawA] = 7;  // the fixed draw does not matter at a chance of 100
    w.Run();
    EXPECT_EQ(w.player(i)[PR::Status], Gone);
    EXPECT_EQ(w.player(i)[PR::Scholarship], kEligibilityUsedUp);
    // Eligibility ends at zero, and no mail is written for this ordinary departure.
    EXPECT_EQ(w.player(i)[PR::EligibilityLeft], 0);
    EXPECT_TRUE(w.Mail().empty());
}

TEST(YearEndDepartures, FreshmanWithoutAGameRedshirtsAndDevelopsAsAFullSeason) {
    DepartureWorld w;
    const int i = w.Add(kUser);
    // A freshman who plays no games takes his redshirt: eligibility stays at 4 while his class
    // still advances to 2.
    w.player(i)[PR::Class] = 1;
    w.player(i)[PR::EligibilityLeft] = 4;
    w.player(i).season(PS::GamesPlayed) = 0;
    w.player(i).season(PS::GamesStarted) = 0;
    // Played a single game: S = 1, so D = 54 and the draw starts at his level.
    const int j = w.Add(kUser);
    w.player(j).season(PS::GamesPlayed) = 1;
    w.player(j).season(PS::GamesStarted) = 0;
    w.Run();
    const PlayerRecord& p = w.player(i);
    EXPECT_EQ(p[PR::RedshirtUsed], 1);
    EXPECT_EQ(p[PR::EligibilityLeft], 4);
    EXPECT_EQ(p[PR::Class], 2);
    EXPECT_EQ(p[PR::Status], Active);
    // S = 18 with both shares at their norms: D = (50 + 81) x 100 / 100 = 131, and the draw
    // range starts 3 x 31 / 5 = 18 above his level of 40.
    EXPECT_EQ(p[PR::DevelopmentRate1], 58);
    EXPECT_EQ(w.player(j)[PR::DevelopmentRate1], 40);
}

TEST(YearEndDepartures, SatOutYearCostsEligibilityAndIsTheReasonWhenNothingElseIs) {
    DepartureWorld w;
    const int i = w.Add(kUser);
    // A player who used his redshirt earlier and plays no games loses a year, 2 to 1. That is the
    // sat-out row with chance 30, which the fixed draw of 0 beats.
    w.player(i)[PR::RedshirtUsed] = 1;
    w.player(i)[PR::EligibilityLeft] = 2;
    w.player(i).season(PS::GamesPlayed) = 0;
    w.Run();
    EXPECT_EQ(w.player(i)[PR::EligibilityLeft], 1);
    EXPECT_EQ(w.player(i)[PR::Status], Gone);  // chance 30, fixed draw 0
    EXPECT_EQ(w.player(i)[PR::Scholarship], kSatOutYear);
    const auto mail = w.Mail();
    ASSERT_EQ(mail.size(), 1u);
    // Mail type 15 carries last name, first name, the reason code and position.
    EXPECT_EQ(mail[0], Mail(15, w.player(i)[PR::LastName], w.player(i)[PR::FirstName], kSatOutYear, QB));
}

TEST(YearEndDepartures, ChanceAndReasonByCondition) {
    struct Case {
        const char* what;
        int years_before, games, redshirt, injury, status, gpa, potential, started, awards, school;
        int chance, reason;
    };
    // Each row gives eligibility before the advance (years_before) and the season's figures, and
    // AdvanceEligibility returns the chance of leaving and the reason without drawing. The rows
    // also show precedence. With one year left the chance is 100 with kEligibilityUsedUp, even for
    // a suspended, injured, failing player. 666 injury weeks is not a long injury. Probation
    // counts only below four years left. A sat-out player with four years left and potential 20 or
    // more keeps the kSatOutYear reason at chance 0.
    const Case cases[] = {
        {"content, playing", 3, 10, 0, 0, Active, 300, 150, 5, 0, kUser, 0, kEligibilityUsedUp},
        {"out of eligibility", 1, 10, 0, 20, Suspended, 50, 250, 9, 9, kUser, 100, kEligibilityUsedUp},
        {"long injury", 3, 10, 0, 13, Active, 300, 150, 5, 0, kUser, 40, kLongInjury},
        {"long-term injury is not long", 3, 10, 0, 666, Active, 300, 150, 5, 0, kUser, 0, kEligibilityUsedUp},
        {"injured and suspended", 3, 10, 0, 20, Suspended, 300, 150, 5, 0, kUser, 80, kSuspension},
        {"probation", 3, 10, 0, 0, AcademicProbation, 300, 150, 5, 0, kUser, 30, kAcademics},
        {"probation with four years left", 5, 10, 0, 0, AcademicProbation, 300, 150, 5, 0, kUser, 0,
         kEligibilityUsedUp},
        {"unhappy", 3, 10, 0, 0, Active, 100, 150, 5, 0, kUser, 28, kUnhappy},
        {"very unhappy", 3, 10, 0, 0, Active, 0, 150, 5, 0, kUser, 40, kUnhappy},
        {"sat out, one year left", 2, 0, 1, 0, Active, 300, 150, 5, 0, kUser, 30, kSatOutYear},
        {"sat out, two years left", 3, 0, 1, 0, Active, 300, 150, 5, 0, kUser, 15, kSatOutYear},
        {"sat out, three years left", 4, 0, 1, 0, Active, 300, 150, 5, 0, kUser, 14, kSatOutYear},
        {"sat out, four years left, no talent", 5, 0, 1, 0, Active, 300, 19, 5, 0, kUser, 20, kSatOutYear},
        {"sat out, four years left, talent", 5, 0, 1, 0, Active, 300, 20, 5, 0, kUser, 0, kSatOutYear},
        {"top player, one year left", 2, 10, 0, 0, Active, 300, 221, 6, 6, kUser, 10, kEarlyToProfessionals},
        {"top player, two years left", 3, 10, 0, 0, Active, 300, 226, 7, 5, kUser, 5, kEarlyToProfessionals},
        {"top player, three years left", 4, 10, 0, 0, Active, 300, 231, 9, 4, kUser, 1,
         kEarlyToProfessionals},
        {"not quite a top player", 4, 10, 0, 0, Active, 300, 230, 9, 4, kUser, 0, kEligibilityUsedUp},
        {"no school", 3, 0, 1, 0, Active, 300, 150, 0, 0, kNoSchool, 100, kSatOutYear},
    };
    // The top-player rows step up with the years left: 221, 226 and 231 qualify at one, two and
    // three years, while 230 at three years does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord p = Sophomore(1, c.school);
        p[PR::EligibilityLeft] = c.years_before;
        p.season(PS::GamesPlayed) = c.games;
        p.season(PS::GamesStarted) = c.started;
        p[PR::RedshirtUsed] = c.redshirt;
        p[PR::InjuryWeeks] = c.injury;
        p[PR::Status] = c.status;
        p[PR::GradePointAverage] = c.gpa;
        p[PR::PotentialOverall] = c.potential;
        p[PR::AwardCount] = c.awards;
        // AdvanceEligibility works on this copy alone; no league or draw is involved.
        const DepartureOutlook o = AdvanceEligibility(p);
        EXPECT_EQ(o.chance, c.chance);
        EXPECT_EQ(o.reason, c.reason);
    }
}

TEST(YearEndDepartures, DecisionDependsOnlyOnTheTwoFixedValuesAndTheChance) {
    struct Case {
        int v109, v110, chance;
        bool leaves;
    };
    // (13 x int 109 + 9 x int 110) mod 100 against the chance.
    const Case cases[] = {
        {1, 1, 22, false},     {1, 1, 23, true},     {7, 3, 18, false}, {7, 3, 19, true},
        {199, 199, 78, false}, {199, 199, 79, true}, {0, 0, 0, false},  {0, 0, 1, true},
    };
    // As a worked case, 7 and 3 give 91 + 27 = 118, and 118 mod 100 = 18, so the player leaves
    // only when the chance is above 18. Each call is made twice to show that the answer rests only
    // on the record's two fields.
    for (const Case& c : cases) {
        PlayerRecord p{};
        p[PR::TransferDrawA] = c.v109;
        p[PR::TransferDrawB] = c.v110;
        EXPECT_EQ(LeavesProgramme(p, c.chance), c.leaves) << c.v109 << " " << c.v110 << " " << c.chance;
        EXPECT_EQ(LeavesProgramme(p, c.chance), c.leaves) << "the same answer twice";
    }
}

TEST(YearEndDepartures, TopPlayerLeavingEarlyMailsHisClass) {
    DepartureWorld w;
    const int i = w.Add(kUser);
    // Class 3 with two years left, 6 starts and 6 awards fits the "top player, one year left" row,
    // chance 10, which the fixed draw of 0 beats.
    w.player(i)[PR::Class] = 3;
    w.player(i)[PR::EligibilityLeft] = 2;
    w.player(i)[PR::PotentialOverall] = 250;
    w.player(i).season(PS::GamesStarted) = 6;
    w.player(i)[PR::AwardCount] = 6;
    w.Run();
    EXPECT_EQ(w.player(i)[PR::Status], Gone);
    EXPECT_EQ(w.player(i)[PR::Scholarship], kEarlyToProfessionals);
    const auto mail = w.Mail();
    ASSERT_EQ(mail.size(), 1u);
    // Mail type 14 carries his advanced class, 4, in the third slot.
    EXPECT_EQ(mail[0], Mail(14, w.player(i)[PR::LastName], w.player(i)[PR::FirstName], 4, QB));
}

TEST(YearEndDepartures, StayingPlayerWithAFailedCourseGoesOnProbation) {
    DepartureWorld w;
    const int mine = w.Add(kUser);
    const int theirs = w.Add(kOther);
    const int fine = w.Add(kUser);
    // Redshirted is set to show that staying resets last season's status: this player ends on
    // probation, and "fine" ends Active.
    w.player(mine)[PR::Status] = Redshirted;  // a stay clears last season's status
    w.player(mine).course_grade(2) = 0;
    // The other school's player also goes on probation, but his news is not mailed.
    w.player(theirs).course_grade(4) = 0;
    w.player(fine)[PR::Status] = Redshirted;
    w.player(fine)[PR::InjuryWeeks] = 0;
    w.Run();
    EXPECT_EQ(w.player(mine)[PR::Status], AcademicProbation);
    EXPECT_EQ(w.player(theirs)[PR::Status], AcademicProbation);
    EXPECT_EQ(w.player(fine)[PR::Status], Active);
    const auto mail = w.Mail();
    ASSERT_EQ(mail.size(), 1u);  // only the user's player is reported
    // Mail type 17 carries 0 in the third slot.
    EXPECT_EQ(mail[0], Mail(17, w.player(mine)[PR::LastName], w.player(mine)[PR::FirstName], 0, QB));
}

// --- Injuries ----------------------------------------------------------------------------

TEST(YearEndDepartures, InjuriesHealOverTheSummer) {
    struct Case {
        const char* what;
        int weeks, rand, after;
    };
    // Recovery 5: the long-term bar is 25 + 1 = 26 of RandInt(0, 35); others lose RandInt(25, 26).
    const Case cases[] = {
        {"long-term, lucky draw", 666, 0, 0},
        {"long-term, last draw below the bar", 666, 23665, 0},
        {"long-term, draw at the bar stays whole", 666, 23666, 666},
        {"long-term, worst draw stays whole", 666, 32767, 666},
        {"ordinary", 30, 0, 5},
        {"ordinary, longest rest", 30, 32767, 4},
        {"marked injury loses its mark first", 1030, 0, 5},
        {"short injury heals", 20, 0, 0},
    };
    DepartureWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case queues one raw draw for HealAtYearEnd. 666 weeks heals fully or not at all. 30
        // weeks loses 25 at the lowest draw (to 5) and 26 at the highest (to 4). 1030 ends at 5
        // like 30, and 20 weeks heals completely.
        w.rng.Push(c.rand);
        PlayerRecord p = Sophomore(1, kUser);
        p[PR::InjuryWeeks] = c.weeks;
        p[PR::Injury] = 4;
        p[PR::InjuryLength] = 9;
        HealAtYearEnd(p, w.engine);
        EXPECT_EQ(p[PR::InjuryWeeks], c.after);
        // When the weeks reach 0, the injury type and length are cleared as well; otherwise both
        // are kept.
        EXPECT_EQ(p[PR::Injury], c.after == 0 ? 0 : 4);
        EXPECT_EQ(p[PR::InjuryLength], c.after == 0 ? 0 : 9);
    }
}

// --- Development -------------------------------------------------------------------------

TEST(YearEndDepartures, TimeShareCountsAtLeastItsFloor) {
    struct Case {
        int share, norm, counts;
    };
    // The rows read the share as a percentage of the norm. Below 20 percent it counts 20, from 20
    // to 50 percent it counts 50, and above that it counts the percentage itself, capped at 150.
    // For example, 3 of 10 is 30 percent and counts 50.
    const Case cases[] = {
        {3, 10, 50},   {1, 10, 20},   {10, 10, 100}, {15, 10, 150}, {40, 10, 150}, {19, 100, 20},
        {20, 100, 50}, {49, 100, 50}, {50, 100, 50}, {51, 100, 51}, {0, 35, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeShareFactor(c.share, c.norm), c.counts) << c.share << "/" << c.norm;
}

TEST(YearEndDepartures, DevelopmentSetsWeightLevelsAttributesAndRatings) {
    DepartureWorld w;
    w.rng.SetFallback(32767);  // every draw at the top of its range
    PlayerRecord& p = w.player(w.Add(kUser));
    p[PR::Weight] = 200;
    p[PR::DevelopmentRate1] = 0;
    // Attribute 11 is preset to show that it is left as it is, while each listed attribute reaches
    // 100 at the top draw.
    p.development(11) = 37;
    DevelopPlayer(p, w.engine, false);
    // Weight: norm 207 / 20 = 10 at a full training share, nothing held back at level 0.
    EXPECT_EQ(p[PR::Weight], 210);
    // S = 15, D = (50 + 68) x 100 / 100 = 118: range 0 + 10 .. 0 + 35.
    EXPECT_EQ(p[PR::DevelopmentRate1], 35);
    EXPECT_EQ(p[PR::DevelopmentRate2], 35);
    for (int k : {6, 7, 10, 14, 16, 20, 21, 22, 25, 28, 30, 39}) EXPECT_EQ(p.development(k), 100) << k;
    EXPECT_EQ(p.development(11), 37);
    EXPECT_EQ(p.development(1), 55);  // the new level + 20
    // Both overall ratings are recomputed after development: potential with argument 1 and current
    // with 0.
    EXPECT_EQ(p[PR::PotentialOverall], CLeagueEngine::OverallRatingOf(p, 1));
    EXPECT_EQ(p[PR::CurrentOverall], CLeagueEngine::OverallRatingOf(p, 0));

    // A fully grown player (level 50 and current overall 200 or more) gains no weight.
    PlayerRecord& q = w.player(w.Add(kUser));
    q[PR::Weight] = 200;
    q[PR::DevelopmentRate1] = 50;
    q[PR::CurrentOverall] = 200;
    DevelopPlayer(q, w.engine, false);
    EXPECT_EQ(q[PR::Weight], 200);
}

TEST(YearEndDepartures, KickersDevelopByGamesPlayedTwice) {
    DepartureWorld w;
    PlayerRecord& k = w.player(w.Add(kUser, K));
    k.season(PS::GamesPlayed) = 10;
    // With ten games and no starts a kicker still reaches S = 20, because his games played count
    // twice. That raises his level from 40 to 64 at the lowest draw.
    k.season(PS::GamesStarted) = 0;
    k[PR::TrainingShare] = kFirstTimeNorm[K];
    k[PR::FootballStudyShare] = kSecondTimeNorm[K];
    DevelopPlayer(k, w.engine, false);
    // S = 20: D = (50 + 90) = 140, low = 40 + 24.
    EXPECT_EQ(k[PR::DevelopmentRate1], 64);
}

// --- Halls of fame -----------------------------------------------------------------------

TEST(YearEndHallOfFame, QuarterbackScoreAndVote) {
    PlayerRecord p{};
    p[PR::Position] = QB;
    p[PR::Popularity] = 80;
    p[PR::GradePointAverage] = 300;
    p[PR::HallOfFameScore] = 1100;
    EXPECT_EQ(HallOfFameScore(p, 2010), 1204);  // 80 x 11 / 20 + 60 + 1100
    EXPECT_EQ(HallOfFameScore(p, 2007), 963);   // four fifths before 2008
    // 1204 clears the entry test but is not above the bar, so he enters his school's hall only.
    // 1081 and 1082 mark the edge of the entry test.
    EXPECT_TRUE(EntersHallOfFame(1204, kHallOfFameBar[QB]));
    EXPECT_FALSE(1204 > kHallOfFameBar[QB]) << "his school's hall only";
    EXPECT_FALSE(EntersHallOfFame(1081, kHallOfFameBar[QB]));
    EXPECT_TRUE(EntersHallOfFame(1082, kHallOfFameBar[QB]));
    // The vote grows with the score and is capped at 100, as 5000 shows.
    EXPECT_EQ(HallOfFameVote(1500, kHallOfFameBar[QB]), 83);
    EXPECT_EQ(HallOfFameVote(1230, kHallOfFameBar[QB]), 75);
    EXPECT_EQ(HallOfFameVote(5000, kHallOfFameBar[QB]), 100);
}

// A departing quarterback with the given hall-of-fame input.
int AddLeavingQuarterback(DepartureWorld& w, int school, int input) {
    const int i = w.Add(school);
    PlayerRecord& p = w.player(i);
    // Class 4 with one year left makes the departure certain, so each such player reaches the
    // hall-of-fame check.
    p[PR::Class] = 4;
    p[PR::EligibilityLeft] = 1;
    p[PR::Popularity] = 80;
    p[PR::HallOfFameScore] = input;
    p[PR::HighSchool] = 17;
    p[PR::Major] = 23;
    p[PR::Junior] = 1;
    // A nonzero uniform lets the test see it cleared on departure.
    p[PR::Uniform] = 12;
    p.season(PS::PassYards) = 2500;
    return i;
}

TEST(YearEndHallOfFame, SchoolZeroInducteeGetsHisEntryAndTheTableGrowsByTheEntriesWritten) {
    DepartureWorld w;
    // Two existing entries make the new ones land at indexes 2 and 3, in player order. The player
    // short of the bar adds none, so the table grows to 4.
    w.league.hall_of_fame.resize(2);
    const int school_only = AddLeavingQuarterback(w, 0, 1100);  // scores 1204
    const int national = AddLeavingQuarterback(w, 1, 1396);     // scores 1500
    const int short_of_it = AddLeavingQuarterback(w, 1, 900);
    w.Run();
    ASSERT_EQ(w.league.hall_of_fame.size(), 4u);

    const HallOfFameRecord& a = w.league.hall_of_fame[2];
    EXPECT_EQ(a[HF::LastName], w.player(school_only)[PR::LastName]);
    EXPECT_EQ(a[HF::FirstName], w.player(school_only)[PR::FirstName]);
    EXPECT_EQ(a[HF::Position], QB);
    // The entry is dated six years after the current year.
    EXPECT_EQ(a[HF::Year], kYear + 6);
    // A school-only entry gets vote 0 and National 0. The national one below gets vote 83 from its
    // score of 1500.
    EXPECT_EQ(a[HF::Vote], 0);
    EXPECT_EQ(a[HF::School], 0);
    EXPECT_EQ(a[HF::Namesake], 0);
    EXPECT_EQ(a[HF::HighSchool], 17);
    EXPECT_EQ(a[HF::Major], 23);
    EXPECT_EQ(a[HF::National], 0);
    EXPECT_EQ(a.figure(0), 10);    // games played
    EXPECT_EQ(a.figure(3), 2500);  // passing yards
    EXPECT_EQ(a[HF::Junior], 1);

    const HallOfFameRecord& b = w.league.hall_of_fame[3];
    EXPECT_EQ(b[HF::LastName], w.player(national)[PR::LastName]);
    EXPECT_EQ(b[HF::Vote], 83);
    EXPECT_EQ(b[HF::School], 1);
    EXPECT_EQ(b[HF::National], 1);

    // The player's own hall-of-fame field is overwritten: 0 when he enters only his school's hall
    // or none, and a nonzero value for the national inductee.
    EXPECT_EQ(w.player(school_only)[PR::HallOfFameScore], 0);
    EXPECT_EQ(w.player(national)[PR::HallOfFameScore], 83001);
    EXPECT_EQ(w.player(short_of_it)[PR::HallOfFameScore], 0);
    // Every departing player's uniform is reset to 0, whether he was inducted or not.
    for (int i : {school_only, national, short_of_it}) EXPECT_EQ(w.player(i)[PR::Uniform], 0);
}

TEST(YearEndHallOfFame, ACareerSplitBetweenSchoolsEntersNoHall) {
    DepartureWorld w;
    const int i = AddLeavingQuarterback(w, 0, 3000);
    PlayerSeasonRecord earlier{};
    // The earlier season belongs to school 1 while the player leaves school 0. Linking it through
    // slot 3 gives a career split between two schools, which blocks entry even at an input of 3000
    // and clears his score.
    earlier[PS::School] = 1;
    w.league.player_seasons.push_back(earlier);
    w.player(i).earlier_season(3) = 0;
    w.Run();
    EXPECT_TRUE(w.league.hall_of_fame.empty());
    EXPECT_EQ(w.player(i)[PR::HallOfFameScore], 0);
}

TEST(YearEndHallOfFame, CareerFiguresFollowThePosition) {
    PlayerSeasonRecord career{};
    // Every raw field holds its own field number, so each expected figure names the field that the
    // position copies. Positions with fewer figures, such as the guard, fill the rest with 0.
    for (int i = FieldNumber(PS::GamesPlayed); i < PS::kSize; ++i) career.raw(i, RecordCodec::kPass) = i;
    struct Case {
        int position;
        std::array<int32_t, 8> figures;
    };
    const Case cases[] = {
        {QB,
         {FieldNumber(PS::GamesPlayed), FieldNumber(PS::PassAttempts), FieldNumber(PS::PassCompletions),
          FieldNumber(PS::PassYards), FieldNumber(PS::PassTouchdowns), FieldNumber(PS::PassInterceptions),
          FieldNumber(PS::RushYards), FieldNumber(PS::RushTouchdowns)}},
        {G,
         {FieldNumber(PS::GamesPlayed), FieldNumber(PS::GamesStarted), FieldNumber(PS::KeyRunBlocks),
          FieldNumber(PS::BlockingChances), FieldNumber(PS::SacksAllowed), 0, 0, 0}},
        {K,
         {FieldNumber(PS::GamesPlayed), FieldNumber(PS::FieldGoals), FieldNumber(PS::FieldGoalAttempts),
          FieldNumber(PS::LongestFieldGoal), FieldNumber(PS::ExtraPoints),
          FieldNumber(PS::ExtraPointAttempts), FieldNumber(PS::Punts), FieldNumber(PS::PuntYards)}},
        {DE,
         {FieldNumber(PS::GamesPlayed), FieldNumber(PS::Tackles), FieldNumber(PS::Assists),
          FieldNumber(PS::TacklesForLoss), FieldNumber(PS::SacksTenths), FieldNumber(PS::Interceptions),
          FieldNumber(PS::InterceptionReturnTouchdowns), FieldNumber(PS::FumbleReturnTouchdowns)}},
    };
    for (const Case& c : cases) EXPECT_EQ(HallOfFameFigures(c.position, career), c.figures) << c.position;
}

TEST(YearEndHallOfFame, EntriesAreAnnouncedAtTheYearEndBeforeTheyTakeEffect) {
    DepartureWorld w;
    auto entry = [&](int year, int school, int national, int last) {
        HallOfFameRecord e{};
        e[HF::LastName] = last;
        e[HF::FirstName] = last + 1;
        e[HF::Position] = WR;
        e[HF::Year] = year;
        e[HF::School] = school;
        e[HF::National] = national;
        w.league.hall_of_fame.push_back(e);
    };
    entry(kYear + 1, kOther, 1, 10);  // national: announced whatever the school
    entry(kYear + 1, kUser, 0, 20);   // the user's school's own hall
    entry(kYear + 1, kOther, 0, 30);  // another school's own hall: not news here
    entry(kYear + 2, kUser, 1, 40);   // a year too early
    entry(kYear, kUser, 1, 50);       // already announced last year
    // Only entries dated the coming year are announced: national ones with mail type 12 whatever
    // the school, and the user's school's own hall with type 11. The mail carries last name, first
    // name, school and position, in table order.
    AnnounceHallOfFameEntries(w.league, w.engine);
    const auto mail = w.Mail();
    ASSERT_EQ(mail.size(), 2u);
    EXPECT_EQ(mail[0], Mail(12, 10, 11, kOther, WR));
    EXPECT_EQ(mail[1], Mail(11, 20, 21, kUser, WR));
}

// --- With the draft export ----------------------------------------------------------------

TEST(YearEndDepartures, DraftExportFindsExactlyThePlayersWhoLeave) {
    test::FixtureWorld w;
    // A seeded generator fills games, grades and averages, so the players spread over many
    // departure cases while each run gives the same outcome.
    LcgRandom season(5);
    for (PlayerRecord& p : w.league.players) {
        p.season(PS::GamesPlayed) = static_cast<int>(season.Rand() % 13);
        p.season(PS::GamesStarted) = p.season(PS::GamesPlayed) / 2;
        for (int n = 0; n < 5; ++n) p.course_grade(n) = 10 + season.Rand() % 30;
        p[PR::GradePointAverage] = 100 + static_cast<int>(season.Rand() % 300);
    }
    NullProgress progress;
    ProcessPlayerDepartures(w.league, w.engine, progress);
    std::vector<int> leaving;
    for (std::size_t i = 0; i < w.league.players.size(); ++i)
        if (w.league.players[i][PR::Status] == Gone) leaving.push_back(static_cast<int>(i));
    // The count must be above zero and below kDraftPlayers, so the export's size limit cannot hide
    // a mismatch.
    ASSERT_FALSE(leaving.empty());
    ASSERT_LT(leaving.size(), static_cast<std::size_t>(kDraftPlayers));
    std::vector<int> chosen = SelectDraftPlayers(w.league);
    // The chosen list is sorted because only the set of players must match the Gone ones, not the
    // export's order.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, leaving);
}

}  // namespace
}  // namespace elm
