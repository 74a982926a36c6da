// The weekly injury update and the grading weeks: healing, recovery help, lasting damage,
// the marks and grades of a course, tutoring, conduct and the term's averages.

#include "season/week_injuries.h"

#include <gtest/gtest.h>

#include <vector>

#include "files/game_options.h"
#include "files/record_codec.h"
#include "season/week_academics.h"
#include "shell/mail_text.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;

// Mail of `type` in the ring, as (arg1, arg2, arg3, arg4).
std::vector<std::array<int, 4>> MailsOf(const League& lg, int type) {
    // Scans every slot of the header's mail ring, so matches come back in slot order; an empty
    // vector means no mail of that type is held.
    std::vector<std::array<int, 4>> found;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] == type)
            found.push_back({m[MailEntry::Arg1], m[MailEntry::Arg2], m[MailEntry::Arg3], m[MailEntry::Arg4]});
    }
    return found;
}

// A fixture whose draws come from a script (fallback 0 unless a test says otherwise).
class InjuryTest : public ::testing::Test {
protected:
    // Clears the three injury fields of every player. Only the players a test injures then count
    // in UpdateInjuries, and no fixture injury can bring a stray recovery mail.
    InjuryTest() {
        w.engine.SetRandom(script);
        for (PlayerRecord& p : lg().players) p[PR::InjuryWeeks] = p[PR::Injury] = p[PR::InjuryLength] = 0;
    }
    League& lg() { return w.league; }
    // The first player of `school` at `position`.
    PlayerRecord& Player(int school, int position) {
        // Takes the first index PlayersOf returns, so the fixture must hold a player of that
        // school at that position.
        return lg().players[static_cast<std::size_t>(test::PlayersOf(lg(), school, position).front())];
    }
    // Puts p in the state UpdateInjuries counts down: weeks left equal to the full length, the
    // injury flag set, and the given recovery pace. The tests use pace 0, which never counts a
    // week, or 5, which does.
    void Injure(PlayerRecord& p, int weeks, int pace) {
        p[PR::InjuryWeeks] = weeks;
        p[PR::Injury] = 1;
        p[PR::InjuryLength] = weeks;
        p[PR::RecoveryPace] = pace;
    }
    // A vacant post gives the largest recovery help (48 in the first test). The tests rely on that
    // help to let a second draw take off an extra week.
    void VacateCoordinators(int school) {
        TeamStaffSlots& slots = lg().staff_slots[static_cast<std::size_t>(school)];
        slots[TeamStaffSlots::OffensiveCoord] = slots[TeamStaffSlots::DefensiveCoord] =
            TeamStaffSlots::kVacant;
    }

    test::FixtureWorld w;
    // The engine's draws in the order UpdateInjuries takes them. Each test pushes values in that
    // order, and once the pushed values run out the fallback is returned.
    ScriptedRandom script;
};

// Each side's help is (100 - drag) / 3 + 15 from its coordinator's drag. Drag 40 gives 35 and drag
// 100 gives 15; a vacant post gives 48, the same as a drag of 0 would.
TEST_F(InjuryTest, RecoveryHelpComesFromTheCoordinatorsAndIsGreatestWhenAPostIsVacant) {
    // The slots hold indexes into the coordinator tables, so the drags below land on school 1's
    // own coordinators.
    const TeamStaffSlots& slots = lg().staff_slots[1];
    lg().offensive_coords[static_cast<std::size_t>(slots[TeamStaffSlots::OffensiveCoord])]
                         [OffensiveCoordRecord::RecoveryDrag] = 40;
    lg().defensive_coords[static_cast<std::size_t>(slots[TeamStaffSlots::DefensiveCoord])]
                         [DefensiveCoordRecord::RecoveryDrag] = 100;
    const RecoveryHelp staffed = SchoolRecoveryHelp(lg(), 1);
    EXPECT_EQ(staffed.offense, 35);  // (100 - 40) / 3 + 15
    EXPECT_EQ(staffed.defense, 15);
    // With both posts vacant, both sides rise to 48, above anything a staffed post with a positive
    // drag gives.
    VacateCoordinators(1);
    const RecoveryHelp vacant = SchoolRecoveryHelp(lg(), 1);
    EXPECT_EQ(vacant.offense, 48);
    EXPECT_EQ(vacant.defense, 48);
}

// Ten weekly updates with every draw at its most favourable still leave the weeks at 3. Pace 0
// alone holds the countdown.
TEST_F(InjuryTest, RecoveryPaceZeroNeverCountsDown) {
    PlayerRecord& p = Player(2, QB);
    Injure(p, 3, 0);
    script.SetFallback(RandomSource::kRandMax);  // every draw at its top
    for (int week = 0; week < 10; ++week) UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 3);
    EXPECT_EQ(p[PR::Injury], 1);
}

// With pace 0 the weeks are never counted down, yet the injury can still end: a separate weekly
// draw decides whether it ends this week.
TEST_F(InjuryTest, AnOpenEndedInjuryEndsOnlyByItsOwnDraw) {
    PlayerRecord& p = Player(2, QB);
    Injure(p, 666, 0);
    script.SetFallback(0);  // RandInt(0, 6) = 0: not this week
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 666);
    script.Push(5000);  // RandInt(0, 0 / 6 + 6) = 1: healed
    UpdateInjuries(lg(), w.engine);
    // Healing clears the flag and the length as well as the weeks, so the player looks as if never
    // injured.
    EXPECT_EQ(p[PR::InjuryWeeks], 0);
    EXPECT_EQ(p[PR::Injury], 0);
    EXPECT_EQ(p[PR::InjuryLength], 0);
}

// Two draws per injured player, in this order: the first decides whether the week counts (2 to 1),
// the second is weighed against the recovery help and can take off one more week (1 to 0).
TEST_F(InjuryTest, ATwoWeekInjuryCanHealInOneWeekWithTheCoordinatorsExtraWeek) {
    VacateCoordinators(2);
    PlayerRecord& p = Player(2, QB);
    Injure(p, 2, 5);
    script.Push({RandomSource::kRandMax, 1000});  // the week counts; RandInt(0, 48) = 1
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 0);
    EXPECT_EQ(p[PR::Injury], 0);

    // The same injury again: with the second draw at 0, only the counted week comes off, leaving
    // 1.
    Injure(p, 2, 5);
    script.Push({RandomSource::kRandMax, 0});  // no extra week
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 1);
}

// A player of no school has no coordinators. The draw of 1000 that gave the extra week above takes
// nothing here, so two weeks drop only to 1.
TEST_F(InjuryTest, AFreePlayerGetsNoCoordinatorsHelp) {
    PlayerRecord& p = lg().players[static_cast<std::size_t>(test::PlayersOf(lg(), kNoSchool, QB).front())];
    Injure(p, 2, 5);
    script.Push({RandomSource::kRandMax, 1000});  // the second draw would be the help's
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 1);
}

// Weeks above 1000 carry a mark, and the count under it is weeks - 1000. At 1001 that count is 1;
// when the counted week runs it out, the player heals to 0, not to 1000. At 1005 it only drops to
// 1004 and the mark stays.
TEST_F(InjuryTest, MarkedWeeksRunningOutUnderTheMarkHeal) {
    lg().fixed.injuries[0][InjuryRecord::Recurring] = 0;  // no lasting damage: the mark stays
    PlayerRecord& p = Player(2, QB);
    Injure(p, 1001, 5);
    script.Push({RandomSource::kRandMax, 0});
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 0);
    Injure(p, 1005, 5);
    script.Push({RandomSource::kRandMax, 0});
    UpdateInjuries(lg(), w.engine);
    EXPECT_EQ(p[PR::InjuryWeeks], 1004);
}

// When the injury table's first entry is recurring, a draw of 0 takes the mark off (1001 to 1).
// The same update then counts a week, so the player ends at 0.
TEST_F(InjuryTest, LastingDamageTakesTheMarkOffAndTheWeeksGoOnCountingTheSameWeek) {
    lg().fixed.injuries[0][InjuryRecord::Recurring] = 1;
    PlayerRecord& p = Player(2, QB);
    Injure(p, 1001, 5);  // a long absence: status 3, below the 4 that would spare him
    // Potentials are numbered from 1 to kDevelopedAttributes, while the pushes below loop from 0:
    // one damage draw per attribute either way.
    for (int k = 1; k <= kDevelopedAttributes; ++k) p.potential(k) = 50;
    script.Push(0);                                        // RandInt(0, 6) = 0: damage
    for (int k = 0; k < kDevelopedAttributes; ++k)         // RandInt(0, 80) per attribute
        script.Push(k == 0 ? RandomSource::kRandMax : 0);  // 80 off the first, none off the rest
    script.Push({RandomSource::kRandMax, 0});              // the week counts, no extra week
    UpdateInjuries(lg(), w.engine);
    // 50 - 80 is clamped at 0; the other attributes drew 0 and keep their 50.
    EXPECT_EQ(p.potential(1), 0);  // never below 0
    EXPECT_EQ(p.potential(2), 50);
    EXPECT_EQ(p[PR::InjuryWeeks], 0);  // 1001 - 1000 - 1
}

// Both players heal in the same update, but only the user's school gets a recovery mail. The
// user's posts are vacated so his player heals however the help draw falls.
TEST_F(InjuryTest, RecoveryMailOnlyForTheUsersPlayersInjuredAtTheStart) {
    const int user = lg().header[CLeagueHeader::UserSchool];
    VacateCoordinators(user);
    PlayerRecord& injured = Player(user, QB);
    PlayerRecord& other_school = Player(user + 1, QB);
    Injure(injured, 1, 5);
    Injure(other_school, 1, 5);
    // Every draw at its top, so each one-week injury counts its week and ends in this single
    // update.
    script.SetFallback(RandomSource::kRandMax);
    UpdateInjuries(lg(), w.engine);
    const auto mails = MailsOf(lg(), kMailRecovered);
    ASSERT_EQ(mails.size(), 1u);
    // The mail carries last name, first name, a 1 and the position, in that order.
    EXPECT_EQ(mails[0], (std::array<int, 4>{injured[PR::LastName], injured[PR::FirstName], 1, QB}));
    // Nobody injured, nobody back: the healthy never bring the mail.
    UpdateInjuries(lg(), w.engine);
    // The count staying at 1 also shows the ring keeps the earlier mail across updates.
    EXPECT_EQ(MailsOf(lg(), kMailRecovered).size(), 1u);
}

// --- academics ---------------------------------------------------------------------------

TEST(GradeForMark, MarksFiftyFiveAndUpFollowTheGradeLadder) {
    // These marks give the same grade whatever the engine draws; the grade rises by 3 or 4 for
    // every 3 or 4 marks, from 7 at 55 up to 40 at 89 and above, with no higher step even at 140.
    test::FixtureWorld w;
    const std::pair<int, int> cases[] = {{55, 7},  {58, 7},  {59, 10}, {62, 10}, {63, 13}, {65, 13},
                                         {66, 17}, {68, 17}, {69, 20}, {72, 20}, {73, 23}, {75, 23},
                                         {76, 27}, {78, 27}, {79, 30}, {82, 30}, {83, 33}, {85, 33},
                                         {86, 37}, {88, 37}, {89, 40}, {140, 40}};
    // Streaming the mark names the failing case when an expectation misses.
    for (const auto& [mark, grade] : cases) EXPECT_EQ(GradeForMark(mark, 50, w.engine), grade) << mark;
}

// Below 55 a mark fails (grade 0) unless a draw from 0 to 500 falls under a bound set by the
// second value. The bound is 349 at 233 and below zero at 234, so only small values rescue; a
// rescue gives 7, the lowest passing grade.
TEST(GradeForMark, AFailingMarkIsRescuedOnlyWhileTheSecondAcademicValueAllows) {
    test::FixtureWorld w;
    ScriptedRandom script;
    script.SetFallback(0);  // RandInt(0, 500) = 0, the likeliest rescue
    w.engine.SetRandom(script);
    EXPECT_EQ(GradeForMark(54, 233, w.engine), 7);  // 0 < 350 - 349
    EXPECT_EQ(GradeForMark(54, 234, w.engine), 0);  // 0 < 350 - 351 never
    // Mark 10 with value 400 fails even on the likeliest draw.
    EXPECT_EQ(GradeForMark(10, 400, w.engine), 0);
    script.SetFallback(RandomSource::kRandMax);  // RandInt(0, 500) = 500
    // With value 0 the bound is 350, and a draw of 500 misses it.
    EXPECT_EQ(GradeForMark(54, 0, w.engine), 0);
}

// Tutoring of 5 lifts the low bound by 9 and the high bound by 5; tutoring 0 changes nothing. With
// {84, 80} and tutoring 1, the high bound becomes 81 and the raised low bound is pulled down to
// meet it.
TEST(MarkRange, TutoringRaisesTheBoundsAndALowerBoundAboveTheUpperMeetsIt) {
    const MarkRange five = WithTutoring({60, 80}, 5);
    EXPECT_EQ(five.lo, 69);
    EXPECT_EQ(five.hi, 85);
    const MarkRange none = WithTutoring({60, 80}, 0);
    EXPECT_EQ(none.lo, 60);
    EXPECT_EQ(none.hi, 80);
    const MarkRange crossed = WithTutoring({84, 80}, 1);
    EXPECT_EQ(crossed.lo, 81);
    EXPECT_EQ(crossed.hi, 81);
}

class AcademicsTest : public ::testing::Test {
protected:
    // Every course starts at aptitude group 2, so each test changes only the courses it studies.
    AcademicsTest() {
        w.engine.SetRandom(script);
        for (CourseRecord& c : lg().fixed.courses) c[CourseRecord::AptitudeLevel] = 2;
    }
    League& lg() { return w.league; }
    // Fixes the fields the mark range is built from, so the expected bounds can be worked by hand.
    // Each of the five assigned-course slots is a pair of raw fields, course then grade, and every
    // slot is set to course 3.
    PlayerRecord& Student(int school) {
        PlayerRecord& p = lg().players[static_cast<std::size_t>(test::PlayersOf(lg(), school, QB).front())];
        p[PR::TransferDrawB] = 0;
        p[PR::Intelligence] = p[PR::Aspiration] = 50;
        p[PR::StudyShare] = 25;
        p[PR::Attitude] = 50;
        for (int k = 0; k < 5; ++k) p.raw(FieldNumber(PR::AssignedCourses) + 2 * k, RecordCodec::kPass) = 3;
        return p;
    }
    // Reads the second field of slot k, the grade that follows the course number.
    int Grade(const PlayerRecord& p, int k) {
        return p.raw(FieldNumber(PR::AssignedCourses) + 2 * k + 1, RecordCodec::kPass);
    }
    test::FixtureWorld w;
    ScriptedRandom script;
};

// A fresh term is period 0. The fifth slot's range sits 4 above the first's at the bottom and 3
// above at the top.
TEST_F(AcademicsTest, TheFifthCourseOfAFreshTermHasTheWiderRange) {
    PlayerRecord& p = Student(1);
    lg().schools[1][SchoolRecord::AcademicLevel] = 50;
    // v = 0 + 2 + 60, top = v + 24; maturity 90 + 1.32 x 9 = 101.
    const MarkRange first = CourseMarkRange(lg(), p, 0, 0);
    EXPECT_EQ(first.lo, 62);
    EXPECT_EQ(first.hi, 88);
    const MarkRange fifth = CourseMarkRange(lg(), p, 4, 0);
    EXPECT_EQ(fifth.lo, 66);
    EXPECT_EQ(fifth.hi, 91);
    // An easy course: top + 5 and v + 6.
    lg().fixed.courses[2][CourseRecord::AptitudeLevel] = 1;
    // Easy case worked through: 68 x 101 / 100 = 68 and 91 x 103 / 100 = 93, rounded down.
    const MarkRange easy = CourseMarkRange(lg(), p, 0, 0);
    EXPECT_EQ(easy.lo, 68);
    EXPECT_EQ(easy.hi, 93);
}

// A hard course (group 3) takes 6 off the bottom and 5 off the top of a fresh term's range for
// a student whose major is of a lower group; a student of a hard major draws as in any course.
TEST_F(AcademicsTest, AHardCourseIsHarderOutsideAHardMajor) {
    // Course numbers count from 1 here: course 3 is courses[2], and major 4 reads its group from
    // courses[3].
    PlayerRecord& p = Student(1);
    lg().schools[1][SchoolRecord::AcademicLevel] = 50;
    lg().fixed.courses[2][CourseRecord::AptitudeLevel] = 3;  // course 3, every slot's
    struct Case {
        int major_group;
        int lo, hi;
    };
    // v = 62 and top = 86 as above, maturity 101: 62 x 101 / 100 and 103 x 86 / 100, or with
    // v 56 and top 81.
    for (const Case c : {Case{2, 56, 83}, Case{3, 62, 88}}) {
        lg().fixed.courses[3][CourseRecord::AptitudeLevel] = c.major_group;
        p[PR::Major] = 4;
        const MarkRange r = CourseMarkRange(lg(), p, 0, 0);
        EXPECT_EQ(r.lo, c.lo) << "major of group " << c.major_group;
        EXPECT_EQ(r.hi, c.hi) << "major of group " << c.major_group;
    }
}

// From period 2 the range is built around the slot's current grade of 30 rather than from v; the
// expected bounds are spelled out as sums.
TEST_F(AcademicsTest, LaterPeriodsDrawAroundTheCurrentGrade) {
    PlayerRecord& p = Student(1);
    lg().schools[1][SchoolRecord::AcademicLevel] = 83;  // both level steps
    p.raw(FieldNumber(PR::AssignedCourses) + 1, RecordCodec::kPass) = 30;
    const MarkRange r = CourseMarkRange(lg(), p, 0, 2);
    EXPECT_EQ(r.lo, 30 + 47 + 2 - 1);
    EXPECT_EQ(r.hi, 30 + 55);
}

// Only weeks 5, 9, 13, 17 and 21 grade, as periods 0 to 4. IsGradingWeek agrees with GradingPeriod
// being 0 or more.
TEST_F(AcademicsTest, GradingRunsOnlyInTheGradingWeeks) {
    const std::pair<int, int> weeks[] = {{4, -1}, {5, 0},  {8, -1},  {9, 1},
                                         {13, 2}, {17, 3}, {20, -1}, {21, 4}};
    for (const auto& [week, period] : weeks) {
        EXPECT_EQ(GradingPeriod(week), period) << week;
        EXPECT_EQ(IsGradingWeek(week), period >= 0) << week;
    }
    PlayerRecord& p = Student(1);
    // A grade of 99 marks the slot: it survives week 6 untouched and is redrawn in week 5.
    p.raw(FieldNumber(PR::AssignedCourses) + 1, RecordCodec::kPass) = 99;
    lg().header[CLeagueHeader::Week] = 6;
    UpdateAcademics(lg(), w.engine, false);
    EXPECT_EQ(Grade(p, 0), 99);
    lg().header[CLeagueHeader::Week] = 5;
    UpdateAcademics(lg(), w.engine, false);
    EXPECT_NE(Grade(p, 0), 99);
}

// Four passes with every draw at 0. Risk 50 suspends nobody; week 21 suspends nobody even at risk
// 99; the Suspensions option at 1 suspends nobody. Only risk 51 in week 9 with the option at 0
// acts.
TEST_F(AcademicsTest, ConductNeverForRiskFiftyOrBelowNorAtTheTermsEnd) {
    script.SetFallback(0);  // RandInt(0, 2000) = 0 always beats the odds above 50
    lg().header.option(GameOptions::Suspensions) = 0;
    for (PlayerRecord& p : lg().players) p[PR::ConductRisk] = 50;
    lg().header[CLeagueHeader::Week] = 9;
    UpdateAcademics(lg(), w.engine, false);
    for (const PlayerRecord& p : lg().players) EXPECT_NE(p[PR::Status], Suspended);
    EXPECT_TRUE(MailsOf(lg(), kMailTeamViolation).empty());

    for (PlayerRecord& p : lg().players) p[PR::ConductRisk] = 99;
    lg().header[CLeagueHeader::Week] = 21;
    UpdateAcademics(lg(), w.engine, false);
    for (const PlayerRecord& p : lg().players) EXPECT_NE(p[PR::Status], Suspended);
    EXPECT_TRUE(MailsOf(lg(), kMailTeamViolation).empty());

    lg().header.option(GameOptions::Suspensions) = 1;  // suspensions removed
    lg().header[CLeagueHeader::Week] = 9;
    UpdateAcademics(lg(), w.engine, false);
    for (const PlayerRecord& p : lg().players) EXPECT_NE(p[PR::Status], Suspended);

    lg().header.option(GameOptions::Suspensions) = 0;
    for (PlayerRecord& p : lg().players) p[PR::ConductRisk] = 51;  // (153 - 120) / 20 = 1 > 0
    UpdateAcademics(lg(), w.engine, false);
    // At risk 51, free players are never suspended, other schools' players are suspended outright,
    // and each of the user's players keeps his status and brings one team-violation mail instead.
    const int user = lg().header[CLeagueHeader::UserSchool];
    int users = 0;
    for (const PlayerRecord& p : lg().players) {
        if (p[PR::School] == kNoSchool) {
            EXPECT_NE(p[PR::Status], Suspended);
        } else if (p[PR::School] == user) {
            ++users;
            EXPECT_NE(p[PR::Status], Suspended);
        } else {
            EXPECT_EQ(p[PR::Status], Suspended);
        }
    }
    EXPECT_EQ(static_cast<int>(MailsOf(lg(), kMailTeamViolation).size()), users);
}

// Every grade is 30 and every mark drawn at its top, so only conduct risk sets need. One player of
// school 3 at risk 80 is the only one in need.
TEST_F(AcademicsTest, TutoringGoesToTheNeediestWithinTheTermsShareOfTheBudget) {
    script.SetFallback(RandomSource::kRandMax);  // every mark at its top: nobody fails
    lg().header.option(GameOptions::Suspensions) = 1;
    for (PlayerRecord& p : lg().players) {
        p[PR::Tutoring] = 0;
        p[PR::ConductRisk] = 10;
        for (int k = 0; k < 5; ++k)
            p.raw(FieldNumber(PR::AssignedCourses) + 2 * k + 1, RecordCodec::kPass) = 30;
    }
    const std::vector<int> squad = test::PlayersOf(lg(), 3, QB);
    lg().players[static_cast<std::size_t>(squad[1])][PR::ConductRisk] = 80;  // need 1
    lg().schools[3][SchoolRecord::TutoringBudget] = 8;
    lg().header[CLeagueHeader::Week] = 9;  // period 1: 8 / 3 = 2 slots this time
    UpdateAcademics(lg(), w.engine, false);
    // Two slots given, 8 - 2 = 6 left of the budget.
    EXPECT_EQ(lg().schools[3][SchoolRecord::TutoringBudget], 6);
    int given = 0;
    for (std::size_t i = 0; i < lg().players.size(); ++i)
        if (lg().players[i][PR::School] == 3) given += lg().players[i][PR::Tutoring];
    // Tutoring summed over school 3 equals the slots spent, one unit per slot.
    EXPECT_EQ(given, 2);
    // The needy player is served in the first two passes.
    EXPECT_EQ(lg().players[static_cast<std::size_t>(squad[1])][PR::Tutoring], 2);
    // The user's school tutors only when his assistants decide.
    const int user = lg().header[CLeagueHeader::UserSchool];
    // The user's school tutors only when the last argument is true. Then week 9 spends 30 / 3 = 10
    // slots, leaving 20.
    lg().schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget] = 30;
    UpdateAcademics(lg(), w.engine, false);
    EXPECT_EQ(lg().schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget], 30);
    UpdateAcademics(lg(), w.engine, true);
    EXPECT_EQ(lg().schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget], 20);
}

// The three cases fit (5n x old + 10 x sum) / (5n + 5) with n earlier seasons: (0 + 1500) / 5 =
// 300 and (20 x 400 + 0) / 25 = 320.
TEST_F(AcademicsTest, TheTermsEndWeighsTheNewTermAgainstEarlierSeasons) {
    EXPECT_EQ(TermGradeAverage(250, 2, 150), 266);  // (10 x 250 + 1500) / 15
    EXPECT_EQ(TermGradeAverage(250, 0, 150), 300);
    EXPECT_EQ(TermGradeAverage(400, 4, 0), 320);

    PlayerRecord& p = Student(1);
    // Only the first two earlier seasons hold a value; entries of -1 are not counted, so the
    // average below uses n = 2.
    for (int n = 0; n < PR::kEarlierSeasons; ++n) p.earlier_season(n) = n < 2 ? n : -1;
    p[PR::GradePointAverage] = 250;
    SchoolRecord& school = lg().schools[1];
    school[SchoolRecord::GradeCount] = 150;
    lg().header[CLeagueHeader::Week] = 21;
    UpdateAcademics(lg(), w.engine, false);
    int sum = 0;
    for (int k = 0; k < 5; ++k) sum += Grade(p, k);
    EXPECT_EQ(p[PR::GradePointAverage], TermGradeAverage(250, 2, sum));
    EXPECT_EQ(school[SchoolRecord::GradeCount], 150);  // the count stops at 150
}

// All draws at 0 with no tutoring and no study share keep every user player's marks failing. Week
// 5, the first grading week, then brings one academic notice per user player.
TEST_F(AcademicsTest, FailingGradesWarnTheUserBeforeTheTermsEnd) {
    script.SetFallback(0);  // every mark at the bottom of its range, never rescued
    const int user = lg().header[CLeagueHeader::UserSchool];
    for (PlayerRecord& p : lg().players) {
        p[PR::StudyShare] = 0;  // maturity 74: the lowest marks stay below 55
        p[PR::Attitude] = p[PR::Intelligence] = p[PR::Aspiration] = 50;
        p[PR::Tutoring] = 0;
    }
    lg().schools[static_cast<std::size_t>(user)][SchoolRecord::GradingLevel] = 300;
    lg().header[CLeagueHeader::Week] = 5;
    UpdateAcademics(lg(), w.engine, false);
    const auto mails = MailsOf(lg(), kMailAcademicNotice);
    int users = 0;
    for (const PlayerRecord& p : lg().players) users += p[PR::School] == user ? 1 : 0;
    EXPECT_EQ(static_cast<int>(mails.size()), users);
}

// The first coordinator of each table (index 0) is a coordinator like any other.
TEST_F(InjuryTest, CoordinatorsAtIndexZeroGiveTheirRecoveryHelp) {
    TeamStaffSlots& slots = lg().staff_slots[1];
    slots[TeamStaffSlots::OffensiveCoord] = 0;
    slots[TeamStaffSlots::DefensiveCoord] = 0;
    lg().offensive_coords[0][OffensiveCoordRecord::RecoveryDrag] = 40;
    lg().defensive_coords[0][DefensiveCoordRecord::RecoveryDrag] = 100;
    const RecoveryHelp help = SchoolRecoveryHelp(lg(), 1);
    EXPECT_EQ(help.offense, 35);  // (100 - 40) / 3 + 15
    EXPECT_EQ(help.defense, 15);  // (100 - 100) / 3 + 15
}

}  // namespace
}  // namespace elm
