#pragma once
// The rules object of the game. It is made with one League, which it reads and changes for its
// whole life, and draws (as the Draws it is) from a generator it is given; neither is its own.
// What it does own is what its rules work out from that league and keep for the next rule to
// read: the conference standings, the power table, the schools' rankings and a recruit's
// interest, the week's commitments, team strength, the career-totals scratch and the
// recruiting pass's kept tables. A game has one engine, in its GameSession
// (engine/game_session.h), so every screen and command of a game reads one set of tables.
//
// Where each area lives (all in src/engine):
//   random draws (the Draws it is)                       draws.cpp
//   staff estimates, overall rating, uniform numbers     league_engine_estimates.cpp
//   e-mail ring                                          mail_ring.cpp
//   home towns and distances                             league_engine_geography.cpp
//   roster needs, red-shirts, injuries                   league_engine_roster.cpp
//   automatic depth chart                                league_engine_depth_chart.cpp
//   primary formations, defensive plan                   league_engine_formations.cpp
//   courses                                              league_engine_courses.cpp
//   recommended game plan                                league_engine_game_plan.cpp
//   players' time and tutoring                           league_engine_time.cpp
//   team strength, week blend                            league_engine_strength.cpp
//   scholarships                                         league_engine_scholarships.cpp
//   conference standings                                 league_engine_standings.cpp
//   power ratings and polls                              league_engine_power.cpp
//   recruits' high-school games                          league_engine_recruit_game.cpp
//   school rankings, recruits' interest                  league_engine_interest.cpp
//   computer schools' recruiting                         league_engine_recruiting.cpp
//   recruits' weekly answers, commitments, honours       league_engine_recruiting_week.cpp

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/draws.h"
#include "engine/league.h"
#include "engine/mail_types.h"
#include "platform/prompt.h"

namespace elm {

class CLeagueEngine : public Draws {
public:
    // The engine works on `league` for its whole life and cannot be pointed at another: a
    // game opened in place of this one gets an engine of its own (GameSession). It draws as a
    // Draws on `rng`; an engine for another league shares the stream only when it is made on
    // this one's rng().
    CLeagueEngine(League& league, RandomSource& rng) : Draws(rng), league_(league) {}
    CLeagueEngine(const CLeagueEngine&) = delete;
    CLeagueEngine& operator=(const CLeagueEngine&) = delete;

    League& league() const { return league_; }

    // Region (0..7) whose scout judges a player who has no school.
    int default_region = 0;

    // ===================================================================================
    // Staff estimates, overall rating, uniform numbers, slot eligibility, career totals
    // (league_engine_estimates.cpp)
    // ===================================================================================

    // What the judging school's regional scout sees, 0..100; 0 when the scout post is vacant.
    // `player` is a table index; the ById forms look the id up and give 0 when no one has it.
    int EstimatedRating(int school, int player) const;
    int EstimatedRatingById(int school, int32_t id) const;
    int EstimatedCurrentAndFuture(int school, int player) const;
    // `field` is the attribute's development field (21..60), or 61 for the attribute that has
    // no development percentage.
    int EstimatedAttribute(int school, int player, int field) const;
    int EstimatedAttributeById(int school, int32_t id, int field) const;
    int EstimatedAttributeFuture(int school, int player, int field) const;

private:
    struct ScoutView {
        bool seen = false;  // false: no scout, every estimate is 0
        int error = 0;
        int seed = 0;
    };

public:
    // The estimates one school's staff makes of the players of one school (the unsigned
    // players' 999 with default_region), each the same as the Estimated* form gives: for a
    // rule that judges a whole roster, since the scout is looked up once per position here
    // instead of once per estimate. A player carrying another school is judged the long way.
    // Holds the staff posts as they were when made: make one per rule run.
    class RosterJudge {
    public:
        RosterJudge(const CLeagueEngine& engine, int school, int players_school);
        int Rating(const PlayerRecord& player) const;
        int CurrentAndFuture(const PlayerRecord& player) const;
        // Rating and CurrentAndFuture together: the scout is looked up and the current
        // overall misjudged once for both.
        std::pair<int, int> RatingAndCurrentAndFuture(const PlayerRecord& player) const;
        int Attribute(const PlayerRecord& player, int field) const;

    private:
        ScoutView View(const PlayerRecord& player) const;
        const CLeagueEngine& engine_;
        int school_;
        int players_school_;
        std::array<ScoutView, kPositionCount + 1> views_;  // index 0: a position out of range
    };

    // Position-weighted overall, 0..300 scale: mode 1 from potentials alone, any other mode
    // from the developed values.
    int OverallRating(int player, int mode) const;
    static int OverallRatingOf(const PlayerRecord& player, int mode);
    int OverallRatingAlt(int recruit) const;
    static int OverallRatingOfRecruit(const RecruitRecord& recruit);
    // The weight of attribute k (1..41) in the overall of a position; for tests and screens.
    static int OverallWeight(int position, int attribute);
    static int RecruitOverallWeight(int position, int attribute);

    int ChooseUniformNumber(int position, int school);
    // 1 when a player of `position` may fill a depth slot of `kind` (DepthSlotKind 1..18).
    static int CanPlaySlot(int kind, int position);

    // Fills the career-totals scratch: row 0 the career line, rows 1..4 the earlier seasons.
    void CareerStatTotals(int player);
    static constexpr int kCareerRows = 5;
    const std::array<PlayerSeasonRecord, kCareerRows>& career_totals() const { return career_totals_; }
    // The career line alone (row 0 of CareerStatTotals), read straight from the season table:
    // for the record book, which wants it for every player every week.
    void CareerLine(int player, PlayerSeasonRecord& line) const;

    // Table index of the last player with this id, -1 when none (ids 0 and -1 are empty).
    int FindPlayerById(int32_t id) const;

    // ===================================================================================
    // E-mail ring (mail_ring.cpp): 500 slots in the league header, addressed modulo 500
    // ===================================================================================

    // Stores a new entry in the first empty slot after the cursor; returns the new count.
    int AddMail(int type, int arg1, int arg2, int arg3, int arg4);
    // The first non-empty slot after (before) the cursor, never the cursor's own; -1 none.
    int NextMail() const;
    int PrevMail() const;
    void DeleteMail(int slot);
    // Clears every entry but those marked to survive a purge; recounts.
    void PurgeMail();
    // A team violation unsettles the offender's teammates and the offender himself.
    void ApplyTeammateMailEffects();

    // ===================================================================================
    // Geography (league_engine_geography.cpp)
    // ===================================================================================

    // A 1-based city of the state, a large city weighing 10, a middle one 4, a small one 1.
    int RandomCityInState(int state);
    // Miles from the school's home city to a point (hundredths of a degree).
    int SchoolDistance(int school, int latitude, int longitude) const;
    static int Distance(int latitude1, int longitude1, int latitude2, int longitude2);

    // ===================================================================================
    // Roster needs, red-shirts, playing percent, injury status (league_engine_roster.cpp)
    // ===================================================================================

    static constexpr std::array<int, 17> kRosterQuota = {0, 3, 3, 2, 3, 4, 2, 4, 4, 2, 2, 4, 3, 3, 4, 4, 4};
    // Percent of his ability an injured player can use: 100 healthy, 0 unable to play.
    int PlayingPercent(int player) const;
    // An InjuryStatusCode: kInjuryFit .. kInjuryOut.
    int InjuryStatus(int player) const;
    void FillRosterNeeds(int school);
    void AutoRedshirt(int school);
    void RecallRedshirts(int school);

    // ===================================================================================
    // Automatic depth chart (league_engine_depth_chart.cpp)
    // ===================================================================================

    // Fills the school's 64 depth slots and 23 playing-time values from what its staff sees.
    void AutoDepthChart(int school);
    // Playing-time value 1..9 for a gap between a unit's starter and his backup.
    static int QuarterbackPlayingTime(int gap);
    static int UnitPlayingTime(int gap);

    // ===================================================================================
    // Primary formations and defensive plan (league_engine_formations.cpp)
    // ===================================================================================

    void SetOffenseTendencies(int school);
    void SetDefensePlan(int school);
    // The school of the first unplayed week with an opponent, -1 when none is left.
    int NextOpponent(int school) const;

    // ===================================================================================
    // Course assignment (league_engine_courses.cpp)
    // ===================================================================================

    void AssignCourses();
    // How a school's academic level shifts its players toward harder courses.
    static int AcademicShift(int level) { return level < 40 ? -(level / 4) : (level - 40) / 22; }

    // ===================================================================================
    // Recommended game plan (league_engine_game_plan.cpp)
    // ===================================================================================

    // Writes plan ints 0-72, 74-94, 183 and 184 from the formation, the head coach's style,
    // the staff's view of the depth chart and the next opponent.
    void RecommendGamePlan(int school);
    // Blitz shares of the eight defenders (LOLB, LILB, RILB, ROLB, CB1, CB2, SS, FS) for a front,
    // the linebackers' pass rushing as the staff sees it (LOLB, LILB, RILB, ROLB) and how far
    // our defensive line falls short of theirs (below 0: outmatched).
    static std::array<int, 8> LinebackerBlitzShares(int front, const std::array<int, 4>& rushers, int h);

    // ===================================================================================
    // Player time allocation and tutoring (league_engine_time.cpp)
    // ===================================================================================

    void SetComputerTeamSettings(int school);

    // ===================================================================================
    // Team strength and week blend (league_engine_strength.cpp)
    // ===================================================================================

    // Fills team_strength() for every school from the players its depth chart names.
    void ComputeTeamStrength();
    const std::array<int32_t, kMaxSchools>& team_strength() const { return team_strength_; }
    // Mixes a current-season value with a pre-season one, trusting the season more each week.
    int WeekBlend(int current, int preseason) const;

    // ===================================================================================
    // Scholarships (league_engine_scholarships.cpp)
    // ===================================================================================

    static constexpr int kScholarshipLimit = 60;
    void CountScholarships(int school);
    void CountScholarshipsEx(int school);
    void AwardScholarships(int school);

    // ==== League rankings: standings, power ratings (league_engine_standings.cpp, ========
    // ==== league_engine_power.cpp) and the recruits' high-school games ===================
public:
    // One standings row per school, read by int index after ComputeStandings.
    enum StandingField : int {
        StWins = 0,
        StLosses = 1,
        StTies = 2,
        StConfWins = 3,
        StConfLosses = 4,
        StConfTies = 5,
        StHistoryMargin = 6,
        StTurnoverMargin = 7,
        StScheduleStrength = 8,  // mean raw percentage of the opponents (hundred-thousandths)
        StOverallPct = 9,        // thousandths
        StConfPct = 10,          // thousandths
        StConference = 11,       // 0-based
        StPlace = 12,            // 1 = first; 0 when the conference was not ordered
        StMaxConfPoints = 13,    // -1 on probation
        StConfGamesLeft = 14,
        StRaceMark = 15,  // list-icon index
        StPointsFor = 16,
        StPointsAgainst = 17,
        StConfPointsFor = 18,
        StConfPointsAgainst = 19,
    };
    static constexpr int kStandingInts = 20;
    // Race marks are icons of the shared list strip.
    static constexpr int kRaceInRace = 9;
    static constexpr int kRaceOut = 47;
    static constexpr int kRaceLeads = 6;
    static constexpr int kRaceClinched = 11;
    using StandingsRow = std::array<int32_t, kStandingInts>;
    // The school's row as the last ComputeStandings left it.
    const StandingsRow& standing(int school) const { return m_Standings[static_cast<std::size_t>(school)]; }
    // The rows of the first `schools` schools.
    std::span<const StandingsRow> standings(int schools) const {
        return std::span<const StandingsRow>(m_Standings).first(static_cast<std::size_t>(schools));
    }

    void ComputeStandings();
    // The same standings worked out into `rows`, a school level with another on every criterion
    // placed by a draw from `ties`: for a picture of the standings that leaves the engine's own
    // table and the game's draws alone.
    static void ComputeStandingsOf(League& league, Draws& ties, std::array<StandingsRow, kMaxSchools>& rows);
    // Raw winning percentage in hundred-thousandths with the ordering adjustments.
    static int RawPercentage(int wins, int losses, int ties);

    // Power table: 146 ints per school, rows back to back, plus one row so that the last
    // school's overall rank (its "int 146") has a home.
    enum PowerField : int {
        PwPreviousOverallRank = 0,  // overall rank of school u - 1
        PwMatrix = 1,               // value against school j at 1 + j
        PwRating1 = 127,
        PwRank1 = 128,
        PwRating2 = 129,
        PwRank2 = 130,
        PwRating3 = 131,
        PwRank3 = 132,
        PwRating4 = 133,
        PwRank4 = 134,
        PwComputerAverage = 135,
        PwRank5 = 136,
        PwCoachesPoll = 137,
        PwCoachesRank = 138,
        PwPollAverage = 139,
        PwFansRank = 140,
        PwZero = 141,
        PwLosses = 142,
        PwScheduleScore = 143,
        PwScheduleRank = 144,
        PwOverallScore = 145,
        PwOverallRank = 146,
    };
    static constexpr int kPowerRowInts = 146;
    // Int i (0..146) of school u's row as the last ComputePowerRatings left it; int 146 lies in
    // the next row.
    int32_t power(int school, int i) const {
        return m_PowerMatrix[static_cast<std::size_t>(school * kPowerRowInts + i)];
    }
    int OverallRank(int school) const { return power(school, PwOverallRank); }

    void ComputePowerRatings();

    void SimulateRecruitGame(int recruit);

private:
    // Only the rules fill the two tables; tests plant crafted rankings through this.
    friend struct RankingTablesForTests;
    std::array<StandingsRow, kMaxSchools> m_Standings{};
    std::array<int32_t, (kMaxSchools + 1) * kPowerRowInts> m_PowerMatrix{};
    int32_t& power_cell(int school, int i) {
        return m_PowerMatrix[static_cast<std::size_t>(school * kPowerRowInts + i)];
    }
    // What the last power table was computed from, and the table it gave: the table is a
    // function of these alone, so the same inputs over an untouched table skip the work.
    struct PowerTableCache {
        bool valid = false;
        std::vector<int32_t> inputs;
        std::vector<int32_t> table;
    };
    PowerTableCache power_cache_;
    void PowerTableInputs(std::vector<int32_t>& out) const;
    void ComputePowerTable();
    struct PowerWork;
    void PowerMatrixRating(PowerWork& w, int rating);
    void PowerYardageRating(PowerWork& w);
    void PowerStrengthRating(PowerWork& w);
    void PowerPollsAndSchedule(PowerWork& w);
    void RankPowerValues(const PowerWork& w, const int32_t* values, int32_t* ranks, bool lowest_first);
    // ==== end of league rankings ==========================================================

    // ==== Recruiting engine: school rankings and interest (league_engine_interest.cpp), ====
    // ==== computer recruiting (league_engine_recruiting.cpp), the recruits' weekly answer ==
    // ==== (league_engine_recruiting_week.cpp); limits and bands in recruiting_tables.h ====
public:
    static constexpr int kRankTables = 49;  // 48 departments, then prestige
    static constexpr int kPrestigeRankTable = 48;
    static constexpr int kRankSlots = 128;
    // Rank (1 = best) of every school in each table, filled by RankSchools.
    std::array<std::array<int32_t, kRankSlots>, kRankTables> m_SchoolRanks{};
    // Interest (0..150, 299 favourite) and reason code of every school for the recruit last
    // evaluated by RecruitSchoolInterest.
    std::array<int32_t, kMaxSchools> m_Interest{};
    std::array<int32_t, kMaxSchools> m_Reason{};
    // The recruiting factor tables of the weekly resolution: commitments per school this year
    // and, per school and position, whether a recruit of the position committed this week.
    std::array<int32_t, kMaxSchools> m_Commitments{};
    std::array<std::array<int32_t, kPositionCount + 1>, kMaxSchools> m_CommittedThisWeek{};

    void RankSchools();
    void RecruitSchoolInterest(int recruit);
    // The same worked out afresh, without keeping it in an open pass for a later ask: for a
    // run that asks about each recruit once (the pass's distances and classmates still serve).
    void ComputeInterest(int recruit);
    void RankSchoolsForRecruit(int recruit);

    void PhoneCallRecruit(int school, int recruit);
    void VisitRecruit(int school, int recruit);
    int VisitCost(int school, int recruit);
    void RecruitForSchool(int school);

    void ResolveRecruitingWeek();
    void RateRecruits();

    // A recruiting pass: while one is open the rules may keep what does not change inside it
    // (distances, former classmates, each recruit's interest in every school, a copy of the
    // class's standings). Open one around a run of recruiting calls that changes no player,
    // school ranking or staff post and leaves the standings to these rules, such as the week's
    // RecruitForSchool calls; the rules open their own when none is.
    class RecruitingPass {
    public:
        explicit RecruitingPass(CLeagueEngine& engine);
        ~RecruitingPass();
        RecruitingPass(const RecruitingPass&) = delete;
        RecruitingPass& operator=(const RecruitingPass&) = delete;

    private:
        CLeagueEngine& engine_;
    };
    // Frees the interest kept from pass to pass and the former classmates it rests on, once
    // no later pass can use them (the season's class has signed): the next pass works them
    // out again. The distances stay. Nothing is freed while a pass is open.
    void ForgetKeptInterest();
    // Frees the tables every pass rebuilds when it opens (the copy of the class, its orders
    // and the week's scratch), which a closed pass leaves standing for the next week's to
    // fill again in place. Called where no pass is near (the year end, before its save); the
    // next pass makes them afresh. Nothing is freed while a pass is open.
    void ReleasePassTables();

private:
    struct RecruitingCache {
        int depth = 0;
        int schools = 0;
        int recruits = 0;
        // Both tables run high school by high school, so that one recruit's row of schools is
        // read in one stretch.
        std::vector<int32_t> distance;  // high school x school, -1 until measured
        // The coordinates the distances were measured from; the table outlives its pass.
        std::vector<int32_t> distance_places;
        std::vector<int32_t> classmates;  // home-town key x school
        int classmate_keys = 0;
        // Recruit x school, then reason; sized when the first recruit's interest is kept, and
        // read only for a recruit marked ready. Both values fit 16 bits (0..299, -1..39).
        // Kept interest outlives its pass: a pass opening on the same schools' side (below)
        // keeps the marks, and a recruit's values serve while his own inputs are unchanged.
        std::vector<int16_t> interest;
        std::vector<uint8_t> interest_ready;  // per recruit
        static constexpr int kRecruitInterestInputs = 15;
        using RecruitInterestInputs = std::array<int32_t, kRecruitInterestInputs>;
        std::vector<RecruitInterestInputs> interest_recruit_inputs;  // per recruit, when kept
        // Everything of the schools' side the kept interest was worked out from but the
        // distances and classmates, which are checked on their own.
        std::vector<int32_t> interest_school_inputs;
        std::vector<int32_t> classmates_spare;   // the next pass's count, before comparing
        std::vector<int8_t> likes_any;           // per recruit: -1 unknown, else 0 or 1
        std::vector<std::vector<int>> by_state;  // recruits by home state (1-based)
        // What each school brings to every recruit's interest, read once when the pass opens.
        struct SchoolTerms {
            int32_t offense_skill;  // recruiting skill of the offensive coordinator (0 vacant)
            int32_t defense_skill;
            int32_t state;   // the school's recruiting state
            int32_t region;  // of that state, -1 when out of range
            int32_t probation;
        };
        std::vector<SchoolTerms> school_terms;
        // The class as RecruitForSchool walks it once for every school: the few fields each
        // walk reads, packed so that it does not pull in whole 1.3 KB records, and every
        // standing school by school (school x recruit). Copied from the records by the first
        // RecruitForSchool of the pass; the rules write each standing to both (SetStanding),
        // and the weekly answer, which commits recruits, drops the copy.
        struct ClassRow {
            int32_t national_rank;
            int32_t field;     // field of study
            int32_t position;  // 1..16, 0 when out of range
            int32_t commitment;
        };
        bool class_ready = false;
        std::vector<ClassRow> class_rows;
        // Made for the pass's schools and class (standings_size entries) when first copied, and
        // written whole by every copy: it is never cleared first.
        std::unique_ptr<int32_t[]> standings;
        std::size_t standings_size = 0;
        // Per school, the recruits who gave it a preference of 200 when the copy was made, in
        // table order. A preference only drops to 0 in a pass, so a reader checks the record.
        std::vector<std::vector<int>> favoured_by;
        // Per position (1..16), the recruits of the copy ordered by national rank, equal ranks
        // in table order: the first contacts look up a band of ranks there.
        std::array<std::vector<int>, kPositionCount + 1> by_position_rank;
        // Scratch of one school's week, sized for the class and handed back clean (the week
        // resets every entry it set), so that no week has to clear a class-long table.
        std::vector<int> week_views;        // per recruit: the school's view, -1 until worked out
        std::vector<uint8_t> week_touched;  // per recruit: worked on this week
        std::vector<int> week_places;       // per place of the random-call order: -1 or a candidate
        // Frees what a pass rebuilds when it opens (all but the distances and the kept
        // interest with its classmates). A closed pass keeps them for the next one: the
        // tables run to megabytes, and made afresh every week each would be mapped and
        // faulted in anew.
        void ReleasePassTables();
    };
    friend struct RecruitingTablesForTests;
    RecruitingCache recruiting_;
    // One school's week (league_engine_recruiting.cpp) and the recruits' weekly answer
    // (league_engine_recruiting_week.cpp) run their steps over the engine's own state.
    friend class SchoolRecruitingWeek;
    friend class RecruitingWeekAnswer;
    int CachedSchoolDistance(int school, int high_school);
    int ClassmateCount(int school, int high_school) const;
    RecruitingCache::SchoolTerms SchoolTermsOf(int school) const;
    // What kept interest rests on: the schools' side (terms read first) and one recruit's own.
    void InterestSchoolInputs(std::vector<int32_t>& out) const;
    static RecruitingCache::RecruitInterestInputs InterestInputsOf(const RecruitRecord& recruit);
    int RecruitStateOfSchool(int school) const;
    // Whether the recruit still gives any school a preference above 0.
    bool RecruitLikesAnySchool(int recruit);
    void ForgetRecruitPreferences(int recruit);
    // A call or visit, given the school's interest and reason code for the recruit.
    void ContactRecruit(int school, int recruit, bool visit, int school_interest, int reason);
    // An open pass's kept interest (0..kMaxSchools-1) and reason (kMaxSchools on) of every
    // school for the recruit, worked out first when not kept; m_Interest is left as it was or
    // holds this recruit's values.
    const int16_t* KeptInterest(int recruit);
    void CopyClassForPass();
    // A recruit's standing with a school, written to the record and to the pass's copy.
    void SetStanding(int recruit, int school, int32_t value);
    // ==== end of recruiting engine ========================================================

private:
    // The scout `school` sends to judge players of `players_school`; nullptr when the post is
    // vacant. His view of one position of those players.
    const ScoutRecord* ScoutJudging(int school, int players_school) const;
    static ScoutView ScoutViewOf(const ScoutRecord* scout, int school, int players_school, int position);
    ScoutView JudgingScout(int school, const PlayerRecord& player) const;
    static int RatingSeen(const PlayerRecord& player, const ScoutView& view);
    static int CurrentAndFutureSeen(const PlayerRecord& player, const ScoutView& view);
    static int AttributeSeen(const PlayerRecord& player, int field, const ScoutView& view);
    const PlayerRecord* PlayerAt(int player) const;
    const InjuryRecord* InjuryOf(const PlayerRecord& player) const;
    bool TakesCoursesOf(const PlayerRecord& player, int school) const;
    std::array<PlayerSeasonRecord, kCareerRows> career_totals_{};
    std::array<int32_t, kMaxSchools> team_strength_{};
    const HeadCoachRecord* HeadCoachOf(int school) const;

    // RankSchoolsForRecruit's schools by prestige (higher first, then the lower index), kept
    // with the prestige figures they were ordered by and ordered again when one differs.
    std::array<int32_t, kMaxSchools> ranked_prestige_{};
    std::array<uint8_t, kMaxSchools> by_prestige_{};
    int ranked_schools_ = -1;

    League& league_;
};

// Says so on stderr and ends the program: a rule was handed an engine of another league.
[[noreturn]] inline void StopOnOtherLeague() {
    std::fputs("Elmsworth: the engine works on another league\n", stderr);
    std::abort();
}

// For a rule handed both a league and an engine: every build stops at once when the engine
// works on another league, which would have the rule write through two routes into two games.
// One compare of two addresses; nothing is written before it.
inline void AssertSameLeague(const League& league, const CLeagueEngine& engine) {
    if (&engine.league() != &league) [[unlikely]]
        StopOnOtherLeague();
}

}  // namespace elm
