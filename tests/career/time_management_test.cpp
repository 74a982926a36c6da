/*
 * Tests for the time-management screen's rules: how positions fall into eight groups, how a
 * player's four weekly shares are worked out from the typed values plus any bonuses, how the
 * values are shown as field texts and read back through Validate, and how OnSetTimeAllocation
 * checks, confirms and applies a new allocation to a league. The helpers build a player who meets
 * every default threshold and return the default texts, so each test changes only the fields it is
 * about. Field 4g+k holds kind k (study hall, weight training, football study, relaxation) for
 * group g, as the range messages show.
 */
#include "career/time_management.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/league.h"

namespace elm {
namespace {

using PR = PlayerRecord;

// A player who earns no bonus under the default thresholds unless a test says otherwise.
PlayerRecord Player(int position, int school = 0) {
    PlayerRecord p;
    p[PR::Position] = position;
    p[PR::School] = school;
    // Class 2 keeps the grade check in play; class 1 skips it, as the freshman case shows.
    p[PR::Class] = 2;
    p[PR::Intelligence] = 60;
    p[PR::Aspiration] = 60;
    // Grade-point averages are kept in hundredths, so 300 is 3.00, above the default threshold of
    // 210 that the screen shows as "2.10".
    p[PR::GradePointAverage] = 300;
    return p;
}

// The four shares come back in the order study hall, weight training, football study, relaxation,
// as the checks against the player's share fields show.
std::array<int, 4> Shares(const PlayerRecord& p, const TimeManagementValues& v = kTimeManagementDefaults) {
    return TimeManagementOverview::PlayerShares(v, p);
}

// Tests start from these texts and edit one field, so a refusal can only come from that field.
TimeManagementTexts DefaultTexts() { return TimeManagementOverview(kTimeManagementDefaults).FieldTexts(); }

TEST(TimeManagement, PositionGroups) {
    // Each pair is a position and its expected group; the last two pairs check that 0 and 17 also
    // land in group 0.
    const std::vector<std::pair<int, int>> cases = {{QB, 0}, {RB, 1}, {WR, 1}, {FB, 2}, {TE, 2},  {C, 3},
                                                    {G, 3},  {T, 3},  {DE, 4}, {DT, 4}, {ILB, 5}, {OLB, 5},
                                                    {CB, 6}, {S, 6},  {P, 7},  {K, 7},  {0, 0},   {17, 0}};
    for (const auto& [position, group] : cases) EXPECT_EQ(TimeShareGroup(position), group) << position;
}

TEST(TimeManagement, DefaultSharesAndBonuses) {
    // Without a bonus the typed shares already add to 86 = 100 - 14 and stay as they are.
    EXPECT_EQ(Shares(Player(QB)), (std::array<int, 4>{25, 10, 35, 16}));
    // The kicker's group gets its own defaults, 30 + 17 + 19 + 20 = 86.
    EXPECT_EQ(Shares(Player(K)), (std::array<int, 4>{30, 17, 19, 20}));

    PlayerRecord qb = Player(QB);
    // Any nonzero partner counts here, 1201 as well as 77: relaxation goes from 16 to 26 and the
    // other three give up 10 between them, keeping the total at 86.
    qb[PR::Partner] = 1201;
    EXPECT_EQ(Shares(qb), (std::array<int, 4>{22, 8, 30, 26}));
    PlayerRecord lineman = Player(G);
    lineman[PR::Partner] = 77;
    EXPECT_EQ(Shares(lineman), (std::array<int, 4>{22, 27, 11, 26}));

    PlayerRecord struggling = Player(DT);
    // Aspiration 34, intelligence 24 and a grade of 2.09 each fall below their thresholds, so
    // three bonuses apply.
    struggling[PR::Aspiration] = 34;
    struggling[PR::Intelligence] = 24;
    struggling[PR::GradePointAverage] = 209;
    EXPECT_EQ(Shares(struggling), (std::array<int, 4>{39, 21, 12, 14}));
    // A first-year student is not judged on grades: two bonuses, not three.
    PlayerRecord freshman = struggling;
    freshman[PR::Class] = 1;
    PlayerRecord two = struggling;
    // 210 equals the threshold and passes, so this player draws the same two bonuses as the
    // freshman.
    two[PR::GradePointAverage] = 210;
    EXPECT_EQ(Shares(freshman), Shares(two));
    EXPECT_NE(Shares(freshman), Shares(struggling));

    for (const auto& p : {qb, lineman, struggling, freshman}) {
        const auto s = Shares(p);
        // Whatever bonuses apply, the four shares plus the default practice time of 14 always make
        // 100.
        EXPECT_EQ(std::accumulate(s.begin(), s.end(), 0) + 14, 100);
    }
}

TEST(TimeManagement, PracticeFieldTimeAndEmptyGroups) {
    TimeManagementValues v = kTimeManagementDefaults;
    v[PracticeFieldTime] = 100;
    // With practice taking the whole 100 there is nothing left to share out.
    EXPECT_EQ(Shares(Player(QB), v), (std::array<int, 4>{0, 0, 0, 0}));
    v[PracticeFieldTime] = 20;
    // Fields 12 to 15 are group 3's four values, so the offensive linemen type in nothing.
    for (int k = 0; k < 4; ++k) v[static_cast<std::size_t>(12 + k)] = 0;  // offensive linemen
    // An empty group puts all 80 hours left after practice into relaxation.
    EXPECT_EQ(Shares(Player(T), v), (std::array<int, 4>{0, 0, 0, 80}));
    // A bonus still gives the empty group something to divide.
    PlayerRecord attached = Player(T);
    attached[PR::Partner] = 5;
    EXPECT_EQ(Shares(attached, v), (std::array<int, 4>{0, 0, 0, 80}));
    PlayerRecord weak = Player(T);
    weak[PR::Aspiration] = 0;
    const auto s = Shares(weak, v);
    // The split for a player short on aspiration is left open; only the 100 - 20 = 80 total is
    // checked.
    EXPECT_EQ(s[0] + s[1] + s[2] + s[3], 80);
}

TEST(TimeManagement, FieldTextsShowTheGradeAsHundredths) {
    const TimeManagementTexts t = DefaultTexts();
    EXPECT_EQ(t[0], "25");
    EXPECT_EQ(t[PracticeFieldTime], "14");
    EXPECT_EQ(t[GradePointThreshold], "2.10");
    TimeManagementValues v = kTimeManagementDefaults;
    v[GradePointThreshold] = 305;
    // The threshold is printed with two decimals: 305 shows as "3.05" and 400 as "4.00".
    EXPECT_EQ(TimeManagementOverview(v).FieldTexts()[GradePointThreshold], "3.05");
    v[GradePointThreshold] = 400;
    EXPECT_EQ(TimeManagementOverview(v).FieldTexts()[GradePointThreshold], "4.00");
}

TEST(TimeManagement, GradeFieldReading) {
    struct Case {
        const char* text;
        int value;  // -1 refused
    };
    // Accepted forms have at most two decimals and a value up to 4.00; "" reads as 0, ".5" as 50
    // and "4." as 400, while signs, spaces, letters, extra dots, a third decimal and anything over
    // 4.00 are refused.
    const std::vector<Case> cases = {
        {"2.10", 210}, {"2.1", 210},  {"2.5", 250}, {"2.05", 205}, {"3", 300},    {"", 0},   {".5", 50},
        {"4.", 400},   {"4.00", 400}, {"0.00", 0},  {"4.01", -1},  {"4.1", -1},   {"5", -1}, {"2..1", -1},
        {"2a", -1},    {"2.105", -1}, {"-1", -1},   {" 2", -1},    {"2.1.0", -1},
    };
    for (const Case& c : cases) {
        TimeManagementTexts t = DefaultTexts();
        t[GradePointThreshold] = c.text;
        const TimeValidation r = TimeManagementOverview::Validate(t);
        if (c.value < 0) {
            EXPECT_FALSE(r.ok) << c.text;
            EXPECT_EQ(
                r.text,
                "The minimum grade-point average for those avoiding extra study hall must be in the form of "
                "X.XX, ranging from 0.00 to 4.00")
                << c.text;
        } else {
            // ASSERT stops the case before values are read from a refused result.
            ASSERT_TRUE(r.ok) << c.text << ": " << r.text;
            EXPECT_EQ(r.values[GradePointThreshold], c.value) << c.text;
        }
    }
}

TEST(TimeManagement, RangeMessagesNameTheField) {
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    // Each message names the field's kind and group, or the single setting for fields 32 to 36.
    const std::vector<Case> cases = {
        {23, "120", "Relaxation time for Linebackers must range from 0 to 100"},
        {9, "-1", "Weight Training time for Fullbacks and Tight Ends must range from 0 to 100"},
        {0, "101", "Study Hall time for Quarterbacks must range from 0 to 100"},
        {31, "999", "Relaxation time for Punters and Kickers must range from 0 to 100"},
        {6, "200", "Football Study time for Running Backs and Receivers must range from 0 to 100"},
        {32, "101", "Practice Field time must range from 0 to 100"},
        {33, "101", "Extra Relaxation time for those with girlfriends must range from 0 to 100"},
        {34, "101", "Extra Study Hall time for those in possible academic trouble must range from 0 to 100"},
        {35, "101",
         "The minimum aspiration rating for those avoiding extra Study Hall time must range from 0 to 100"},
        {36, "101",
         "The minimum intelligence rating for those avoiding extra Study Hall time must range from 0 to 100"},
    };
    for (const Case& c : cases) {
        TimeManagementTexts t = DefaultTexts();
        t[static_cast<std::size_t>(c.field)] = c.text;
        const TimeValidation r = TimeManagementOverview::Validate(t);
        EXPECT_FALSE(r.ok) << c.field;
        EXPECT_EQ(r.text, c.message) << c.field;
    }
    // Leading digits count and no digits read as 0, as a C conversion does.
    TimeManagementTexts t = DefaultTexts();
    t[0] = "12x";
    t[1] = "";
    t[2] = "abc";
    const TimeValidation r = TimeManagementOverview::Validate(t);
    ASSERT_TRUE(r.ok) << r.text;
    EXPECT_EQ(r.values[0], 12);
    EXPECT_EQ(r.values[1], 0);
    EXPECT_EQ(r.values[2], 0);
    // The first failing field in control order is reported: the last row only when all before pass.
    t = DefaultTexts();
    t[31] = "101";
    // "9" is over 4.00 and would be refused on its own; here it only shows that field 31 is
    // checked first.
    t[GradePointThreshold] = "9";
    EXPECT_EQ(TimeManagementOverview::Validate(t).text,
              "Relaxation time for Punters and Kickers must range from 0 to 100");
}

// Two players belong to the user's school 1 and one of them has a partner, so the applied shares
// differ between them; the other two players sit at school 0 and at kNoSchool.
League TeamLeague() {
    League lg;
    lg.header[CLeagueHeader::UserSchool] = 1;
    lg.team_plans.assign(2, {});
    lg.players = {Player(QB, 1), Player(DE, 1), Player(QB, 0), Player(QB, kNoSchool)};
    lg.players[1][PR::Partner] = 9;
    return lg;
}

TEST(TimeManagement, SetTimeAllocationValidatesConfirmsAndApplies) {
    League lg = TeamLeague();
    const League before = lg;
    TimeManagementOverview screen(kTimeManagementDefaults);
    // The scripted prompt records each question it is asked and answers from its queue.
    ScriptedPrompt prompt;

    TimeManagementTexts texts = screen.FieldTexts();
    texts[23] = "120";
    // An out-of-range relaxation value for linebackers is refused with one warning and changes
    // neither the league nor the screen.
    EXPECT_FALSE(screen.OnSetTimeAllocation(lg, texts, prompt));
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Invalid Value");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(lg.players, before.players);
    EXPECT_FALSE(screen.changed());

    texts = screen.FieldTexts();
    texts[PracticeFieldTime] = "20";
    // "2.5" is read as 250.
    texts[GradePointThreshold] = "2.5";
    // Clearing the record makes asked() count only the next call's questions.
    prompt.Clear();
    // Answering No to the confirmation leaves everything as it was.
    prompt.Queue(PromptAnswer::No);
    EXPECT_FALSE(screen.OnSetTimeAllocation(lg, texts, prompt));
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Confirm Decision");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompt.asked()[0].text,
              "Are you certain you want to make these changes? This decision will affect the time management "
              "for all of your players.");
    EXPECT_EQ(lg.players, before.players);
    EXPECT_FALSE(screen.changed());

    prompt.Queue(PromptAnswer::Yes);
    // Answering Yes stores the values on the screen, sets the user team's practice share, and
    // rewrites each user player's shares from PlayerShares with the new values.
    EXPECT_TRUE(screen.OnSetTimeAllocation(lg, texts, prompt));
    EXPECT_TRUE(screen.changed());
    EXPECT_EQ(screen.values()[PracticeFieldTime], 20);
    EXPECT_EQ(screen.values()[GradePointThreshold], 250);
    EXPECT_EQ(lg.team_plans[1][TeamPlanRecord::PracticeShare], 20);
    // Team 0 belongs to another school and keeps its plan.
    EXPECT_EQ(lg.team_plans[0][TeamPlanRecord::PracticeShare], 0);
    for (int i : {0, 1}) {
        const PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
        const auto expected = TimeManagementOverview::PlayerShares(screen.values(), p);
        EXPECT_EQ(p[PR::StudyShare], expected[0]);
        EXPECT_EQ(p[PR::TrainingShare], expected[1]);
        EXPECT_EQ(p[PR::FootballStudyShare], expected[2]);
        EXPECT_EQ(p[PR::RelaxationShare], expected[3]);
        EXPECT_EQ(expected[0] + expected[1] + expected[2] + expected[3], 80);
    }
    // Players of other schools and free players keep their week.
    EXPECT_EQ(lg.players[2], before.players[2]);
    EXPECT_EQ(lg.players[3], before.players[3]);
}

}  // namespace
}  // namespace elm
