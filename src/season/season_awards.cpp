/*
 * Gives the season's awards. It counts each school's wins, losses and ties from the played
 * schedule, records the user's record, the national champion and the conference standings in
 * season-history entry 0, then fills award-history entry 0. AwardTable scores every player once at
 * construction, then fills rows in a fixed order: all-star teams, best players, the optional user
 * vote, players of the year and academic teams. Teams filled between two ClearPicks calls share
 * the picked_ marks, so a player sits on at most one of them. Later selections read the popularity
 * that earlier placements raised, while score_ stays as it was computed at construction.
 */
#include "season/season_awards.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/mail_types.h"
#include "platform/index.h"
#include "records/season_history.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;
using SE = ScheduleEntry;

// Popularity is capped at this value after every random raise.
constexpr int kMaxPopularity = 100;
// The vote offers at most kVoteCandidates players, and only those with at least kVoteMinimumStarts
// games started this season.
constexpr int kVoteCandidates = 10;
constexpr int kVoteMinimumStarts = 10;

// One weighted statistic of the season score: the whole part of value x num / den.
struct ScoreTerm {
    PS::Field stat;
    int num;
    int den;
};
// Every term applies to every player, whatever his position. Term truncates, so 123 punt yards
// give 123 x 1 / 5 = 24 and 2600 pass yards give 2600 x 10 / 13 = 2000. Negative weights take
// points off for each drop, fumble, thrown interception or sack allowed.
constexpr ScoreTerm kScoreTerms[] = {
    {PS::RushYards, 3, 2},
    {PS::Rushes, 3, 2},
    {PS::RushTouchdowns, 35, 1},
    {PS::ReceivingTouchdowns, 40, 1},
    {PS::Drops, -5, 1},
    {PS::PuntReturnTouchdowns, 60, 1},
    {PS::KickReturnTouchdowns, 60, 1},
    {PS::Fumbles, -35, 1},
    {PS::FumblesRecovered, 10, 1},
    {PS::FumbleReturnTouchdowns, 60, 1},
    {PS::SacksTenths, 4, 1},
    {PS::Interceptions, 70, 1},
    {PS::InterceptionReturnTouchdowns, 70, 1},
    {PS::FieldGoals, 80, 1},
    {PS::PuntYards, 1, 5},
    {PS::PuntsInside20, 25, 1},
    {PS::Tackles, 18, 1},
    {PS::Assists, 7, 1},
    {PS::TacklesForLoss, 10, 1},
    {PS::PassYards, 10, 13},
    {PS::PassTouchdowns, 50, 1},
    {PS::PassInterceptions, -52, 1},
    {PS::PassCompletions, 11, 1},
    {PS::KeyRunBlocks, 35, 1},
    {PS::SacksAllowed, -40, 1},
    {PS::InterceptionReturnYards, 2, 5},
};

// What a position's rating is worth in the score, in tenths.
constexpr int kRatingWeight[kPositionCount + 1] = {0, 28, 28, 12, 20, 24, 9,  10, 10,
                                                   2, 2,  12, 11, 18, 18, 17, 14};

// The product is formed before the division, so the fraction is kept to the end: 7 x 3 / 2 gives
// 10, not 7 x 1.
int Term(int value, int num, int den) { return value * num / den; }

// A school index outside 0 to num_schools() - 1, including a negative one, means no school. Such
// players get no score, no wins and no conference scope.
bool HasSchool(const League& league, const PlayerRecord& p) {
    return p[PR::School] >= 0 && p[PR::School] < league.num_schools();
}

// The school's 1-based conference number picks a conference record, whose NameIndex is the award
// group. A conference number outside 1 to kConferences yields -1, which leaves the player only in
// the national scope.
int GroupOfSchool(const League& league, int school) {
    const int conference = league.school(school)[SchoolRecord::Conference];
    if (conference < 1 || conference > kConferences) return -1;
    return league.conference(conference - 1)[ConferenceRecord::NameIndex];
}

// The best-offense and best-defense rows draw from these position ranges. A player whose position
// is in neither range can still make the all-star teams, but never those rows.
bool Offensive(int position) { return position >= QB && position <= T; }
bool Defensive(int position) { return position >= DE && position <= S; }

// The award work of one season: every player's score, scope and pick mark.
class AwardTable {
public:
    // Needs awards_history entry 0 to exist, and needs `results` to cover every school index a
    // player names. by_position_ lists player indexes in league order. That order decides ties,
    // because every selection replaces its best only on a strictly higher value. Players without a
    // school keep a score and wins of 0 and a scope of -1.
    AwardTable(League& league, CLeagueEngine& engine, const std::vector<SeasonResults>& results)
        : league_(league), engine_(engine), awards_(league.awards_history[0]) {
        const std::size_t n = league.players.size();
        score_.resize(n);
        scope_.resize(n);
        wins_.resize(n);
        picked_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const PlayerRecord& p = league.players[i];
            const int position = p[PR::Position];
            if (position >= 1 && position <= kPositionCount)
                by_position_[At(position)].push_back(static_cast<int>(i));
            if (!HasSchool(league, p)) {
                scope_[i] = -1;
                continue;
            }
            wins_[i] = results[At(p[PR::School])].wins;
            score_[i] = AwardScore(p, wins_[i]);
            const int group = GroupOfSchool(league, p[PR::School]);
            // Scope k stands for group k - 1, which matches AwardScopeFirstRow. Without a group
            // the scope is -1, so only scope 0 admits the player.
            scope_[i] = group >= 0 ? group + 1 : -1;
        }
    }

    // Within each scope the first team is filled before the second from the same picked_ marks, so
    // the second team takes the next best player at each position. The picks are cleared between
    // scopes, so a player can appear on both his conference's team and the nation's. The freshman
    // and senior teams are national only, and a senior also needs EligibilityLeft below 2.
    void Teams() {
        for (int scope = 0; scope < kAwardScopes; ++scope) {
            ClearPicks();
            // Scope 1 starts at row 48 + 77 = 125, right after the nation's senior team (rows 101
            // to 124). Each conference block holds 77 rows: the five single awards, then the
            // first, second and academic teams of 24 rows each.
            const int b = AwardScopeFirstRow(scope);
            FillTeam(b + kFirstTeamRow, [&](std::size_t i) { return InScope(i, scope) && Played(i); });
            FillTeam(b + kSecondTeamRow, [&](std::size_t i) { return InScope(i, scope) && Played(i); });
        }
        ClearPicks();
        FillTeam(kFreshmanTeamRow, [&](std::size_t i) { return Class(i) == 1 && Played(i); });
        FillTeam(kSeniorTeamRow, [&](std::size_t i) {
            return Class(i) == 4 && Played(i) && league_.players[i][PR::EligibilityLeft] < 2;
        });
    }

    // Fills the four single-player rows of each scope, ranked by score_ alone. Each placed
    // player's popularity rises, and PlayersOfYear later reads that raised value.
    void BestPlayers() {
        for (int scope = 0; scope < kAwardScopes; ++scope) {
            const int b = AwardScopeFirstRow(scope);
            auto in = [&](std::size_t i) { return InScope(i, scope); };
            auto freshman = [&](std::size_t i) { return in(i) && Class(i) == 1 && Played(i); };
            // The best-player rows are never empty: without a candidate the first player fills them.
            PlaceBest(
                b + kBestOffenseRow, [&](std::size_t i) { return in(i) && Offensive(Position(i)); }, true);
            PlaceBest(
                b + kBestDefenseRow, [&](std::size_t i) { return in(i) && Defensive(Position(i)); }, true);
            PlaceBest(
                b + kBestOffensiveFreshmanRow,
                [&](std::size_t i) { return freshman(i) && Offensive(Position(i)); }, false);
            PlaceBest(
                b + kBestDefensiveFreshmanRow,
                [&](std::size_t i) { return freshman(i) && Defensive(Position(i)); }, false);
        }
    }

    // The ten strongest candidates of the vote, the strongest first.
    std::vector<int> VoteCandidates() const {
        std::vector<int> chosen;
        std::vector<char> taken(score_.size(), 0);
        // Each round rescans all players and takes the untaken one with the highest score_ + 10 x
        // wins + 2 x popularity, so ties go to the lower index. Players without a school, or with
        // too few starts, are skipped. Fewer than ten qualifiers give a shorter list, which may be
        // empty.
        for (int k = 0; k < kVoteCandidates; ++k) {
            int best = -1;
            int best_value = 0;
            for (std::size_t i = 0; i < score_.size(); ++i) {
                const PlayerRecord& p = league_.players[i];
                if (taken[i] || !HasSchool(league_, p) || p.season(PS::GamesStarted) < kVoteMinimumStarts)
                    continue;
                const int value = score_[i] + 10 * wins_[i] + 2 * p[PR::Popularity];
                if (best < 0 || value > best_value) best = static_cast<int>(i), best_value = value;
            }
            if (best < 0) break;
            taken[At(best)] = 1;
            chosen.push_back(best);
        }
        return chosen;
    }

    // The user's choice fills only the nation's Player of the Year row. PlayersOfYear then skips
    // scope 0 when it is told a vote was kept.
    void PlaceVoteChoice(int player) {
        Place(kPlayerOfYearRow, player);
        RaisePopularity(player, 5, 10);
    }

    // Each scope's winner has the highest score_ + 8 x popularity + 100 x wins among the players
    // in scope, with no games-played check. For example, score 900, popularity 40 and 9 wins give
    // 900 + 320 + 900 = 2120. When a scope has no player, player 0 is placed, provided the league
    // has any players.
    void PlayersOfYear(bool national_voted) {
        for (int scope = national_voted ? 1 : 0; scope < kAwardScopes; ++scope) {
            int best = -1;
            int best_value = 0;
            for (std::size_t i = 0; i < score_.size(); ++i) {
                if (!InScope(i, scope)) continue;
                const int value = score_[i] + 8 * league_.players[i][PR::Popularity] + 100 * wins_[i];
                if (best < 0 || value > best_value) best = static_cast<int>(i), best_value = value;
            }
            if (best < 0 && !league_.players.empty()) best = 0;
            if (best < 0) continue;
            Place(AwardScopeFirstRow(scope) + kPlayerOfYearRow, best);
            RaisePopularity(best, 5, 10);
        }
    }

    // Ranks by score + 50 x GPA + 5000 x the aptitude level of the player's major + 750 per game
    // played, counting at most ten games. For example, score 600, GPA 30, level 2 and 12 games
    // give 600 + 1500 + 10000 + 7500 = 19600.
    void AcademicTeams() {
        std::vector<int> value(score_.size());
        for (std::size_t i = 0; i < score_.size(); ++i) {
            const PlayerRecord& p = league_.players[i];
            value[i] = score_[i] + 50 * p[PR::GradePointAverage] + 5000 * CourseGroup(p[PR::Major]) +
                       750 * std::min(p.season(PS::GamesPlayed), 10);
        }
        for (int scope = 0; scope < kAwardScopes; ++scope) {
            ClearPicks();
            FillTeam(
                AwardScopeFirstRow(scope) + kAcademicTeamRow,
                [&](std::size_t i) { return InScope(i, scope) && Played(i); }, &value);
        }
    }

    // Row indexes are absolute, so kPlayerOfYearRow on its own names the nation's row.
    const AwardsEntry& Row(int row) const { return awards_.entries[At(row)]; }

private:
    // Scope 0 is the nation and admits every player, including those without a school.
    bool InScope(std::size_t i, int scope) const { return scope == 0 || scope_[i] == scope; }
    bool Played(std::size_t i) const { return league_.players[i].season(PS::GamesPlayed) > 0; }
    int Class(std::size_t i) const { return league_.players[i][PR::Class]; }
    int Position(std::size_t i) const { return league_.players[i][PR::Position]; }
    void ClearPicks() { std::fill(picked_.begin(), picked_.end(), 0); }

    // A major outside the course table counts as level 0, so the major adds nothing to the
    // academic value.
    int CourseGroup(int course) const {
        const auto& courses = league_.fixed.courses;
        if (course < 1 || course > static_cast<int>(courses.size())) return 0;
        return league_.fixed.course(course - 1)[CourseRecord::AptitudeLevel];
    }

    // Writes the player's id, names and school into the row, overwriting what the row held, and
    // counts one more award on the player.
    void Place(int row, int player) {
        PlayerRecord& p = league_.player(player);
        AwardsEntry& e = awards_.entries[At(row)];
        e[AwardsEntry::PlayerId] = p[PR::Id];
        e[AwardsEntry::LastName] = p[PR::LastName];
        e[AwardsEntry::FirstName] = p[PR::FirstName];
        e[AwardsEntry::School] = p[PR::School];
        ++p[PR::AwardCount];
    }

    // An unfilled row gets player id 0 and kNobody in its name and school fields, so no earlier
    // occupant's name remains in the row.
    void Empty(int row) {
        AwardsEntry& e = awards_.entries[At(row)];
        e[AwardsEntry::PlayerId] = 0;
        e[AwardsEntry::LastName] = e[AwardsEntry::FirstName] = e[AwardsEntry::School] = AwardsEntry::kNobody;
    }

    // Adds engine_.RandInt(lo, hi) to the player's popularity, capped at kMaxPopularity.
    void RaisePopularity(int player, int lo, int hi) {
        int32_t& popularity = league_.player(player)[PR::Popularity];
        popularity = std::min(popularity + engine_.RandInt(lo, hi), kMaxPopularity);
    }

    // A 24-player team from `first_row` on, position by position, the best unpicked first.
    void FillTeam(int first_row, const std::function<bool(std::size_t)>& eligible,
                  const std::vector<int>* values = nullptr) {
        // Rows run position by position in kAwardTeamQuota order. With the nation's first team at
        // row 5, positions 1 to 4 fill rows 5 to 8 and the two position-5 players fill rows 9 and
        // 10. A slot with no eligible, unpicked player gets an empty row but still advances `row`,
        // which keeps later positions in their fixed rows. When `values` is given, it replaces
        // score_ as the ranking.
        const std::vector<int>& by = values ? *values : score_;
        int row = first_row;
        for (int position = 1; position <= kPositionCount; ++position)
            for (int k = 0; k < kAwardTeamQuota[position]; ++k, ++row) {
                int best = -1;
                for (const int player : by_position_[At(position)]) {
                    const std::size_t i = At(player);
                    if (picked_[i] || !eligible(i)) continue;
                    if (best < 0 || by[i] > by[At(best)]) best = player;
                }
                if (best < 0) {
                    Empty(row);
                    continue;
                }
                picked_[At(best)] = 1;
                Place(row, best);
            }
    }

    // Takes the highest score_ among eligible players, with ties going to the lower index. The
    // popularity raise here uses RandInt(1, 5), against RandInt(5, 10) for a Player of the Year.
    void PlaceBest(int row, const std::function<bool(std::size_t)>& eligible, bool always_filled) {
        int best = -1;
        for (std::size_t i = 0; i < score_.size(); ++i)
            if (eligible(i) && (best < 0 || score_[i] > score_[At(best)])) best = static_cast<int>(i);
        if (best < 0 && always_filled && !league_.players.empty()) best = 0;
        if (best < 0) {
            Empty(row);
            return;
        }
        Place(row, best);
        RaisePopularity(best, 1, 5);
    }

    League& league_;
    CLeagueEngine& engine_;
    // Bound to awards_history[0], which must stay in place while the table lives.
    AwardsSeason& awards_;
    // Fixed at construction from AwardScore; later popularity raises don't change it.
    std::vector<int> score_;
    std::vector<int> scope_;  // 1..13, -1 none
    std::vector<int> wins_;
    // Non-zero marks a player already placed on a team since the last ClearPicks.
    std::vector<char> picked_;
    std::array<std::vector<int>, kPositionCount + 1> by_position_;  // table order
};

}  // namespace

// Adds the weighted statistics first, then terms that depend on position. A running back (RB) gets
// 3 per catch, 1 per receiving yard and half his yards after catch; other players get 5, 2 and all
// of those yards. Next come (FieldGoals - FieldGoalAttempts) x 40, (PassCompletions -
// PassAttempts) x 8 and (BlockingChances - KeyRunBlocks) x 10. The rating adds CurrentOverall x
// weight / 10: overall 70 at weight 28 adds 196. Popularity adds 2 per point and team wins 27
// each.
int AwardScore(const PlayerRecord& p, int team_wins) {
    const int position = p[PR::Position];
    const bool runner = position == RB;
    int score = 0;
    for (const ScoreTerm& t : kScoreTerms) score += Term(p.season(t.stat), t.num, t.den);
    score += Term(p.season(PS::Catches), runner ? 3 : 5, 1);
    score += Term(p.season(PS::ReceivingYards), runner ? 1 : 2, 1);
    score += runner ? Term(p.season(PS::YardsAfterCatch), 1, 2) : p.season(PS::YardsAfterCatch);
    score += (p.season(PS::FieldGoals) - p.season(PS::FieldGoalAttempts)) * 40;
    score += (p.season(PS::PassCompletions) - p.season(PS::PassAttempts)) * 8;
    score += (p.season(PS::BlockingChances) - p.season(PS::KeyRunBlocks)) * 10;
    if (position >= 1 && position <= kPositionCount)
        score += Term(p[PR::CurrentOverall], kRatingWeight[position], 10);
    score += 2 * p[PR::Popularity];
    score += 27 * team_wins;
    return score;
}

// Only slots whose played() is true are counted, and equal points count as a tie. A negative
// school count gives an empty result.
std::vector<SeasonResults> CountSeasonResults(const League& league) {
    const int n = std::max(league.num_schools(), 0);
    std::vector<SeasonResults> results(At(n));
    for (int s = 0; s < n; ++s)
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const ScheduleEntry& e = league.schedule_entry(s, w);
            if (!e.played()) continue;
            SeasonResults& r = results[At(s)];
            if (e[SE::PointsFor] > e[SE::PointsAgainst])
                ++r.wins;
            else if (e[SE::PointsFor] < e[SE::PointsAgainst])
                ++r.losses;
            else
                ++r.ties;
        }
    return results;
}

// Scans schools in index order and returns the first whose standing row matches both the 0-based
// group and the place.
int SchoolAtConferencePlace(const League& league, const CLeagueEngine& engine, int conference, int place) {
    AssertSameLeague(league, engine);
    for (int s = 0; s < league.num_schools(); ++s) {
        const auto& row = engine.standing(s);
        if (row[CLeagueEngine::StConference] == conference && row[CLeagueEngine::StPlace] == place) return s;
    }
    return 0;
}

// Rows are written one after another across conferences, so conference c starts after the member
// counts of all earlier conferences. Overall wins, losses and ties come from `results`, with zeros
// for a school beyond it. Points and conference figures come from the engine's standing.
void WriteConferenceStandings(League& league, const CLeagueEngine& engine,
                              const std::vector<SeasonResults>& results) {
    AssertSameLeague(league, engine);
    SeasonHistory history(league.season_history[0]);
    int row = 0;
    for (int c = 0; c < kConferences; ++c) {
        const int members = league.conference(c)[ConferenceRecord::Members];
        for (int place = 1; place <= members; ++place) {
            const int s = SchoolAtConferencePlace(league, engine, c, place);
            const auto& st = engine.standing(s);
            const SeasonResults r = At(s) < results.size() ? results[At(s)] : SeasonResults{};
            history.SetStanding(row++,
                                {s, r.wins, r.losses, r.ties, st[CLeagueEngine::StPointsFor],
                                 st[CLeagueEngine::StPointsAgainst], st[CLeagueEngine::StConfWins],
                                 st[CLeagueEngine::StConfLosses], st[CLeagueEngine::StConfTies],
                                 st[CLeagueEngine::StConfPointsFor], st[CLeagueEngine::StConfPointsAgainst]});
        }
    }
}

// Returns at the first school, in index order, that has a played week-kLastGameWeek game against a
// real opponent, and decides from that school's row. Opponent is 1-based, hence the -1, and values
// from kOpenWeek up mean there is no opponent.
int NationalChampion(League& league) {
    for (int s = 0; s < league.num_schools(); ++s) {
        const ScheduleEntry& e = league.schedule_entry(s, kLastGameWeek);
        if (!e.played() || e[SE::Opponent] >= kOpenWeek) continue;
        const int opponent = e[SE::Opponent] - 1;
        if (e[SE::PointsFor] != e[SE::PointsAgainst])
            return e[SE::PointsFor] > e[SE::PointsAgainst] ? s : opponent;
        // A tie goes to the visitor, as the week records its champion.
        return e[SE::Site] == kGameAway ? s : opponent;
    }
    return -1;
}

// Standings and power ratings are computed before anything reads them. Both history vectors get
// entry 0 before SeasonHistory and AwardTable bind to it. The award order matters: team picks,
// best-player rows, the vote, then players of the year, which read the popularity raised before
// them. A choice that is negative or beyond the player list leaves the nation's row to the formula
// and makes the function return false. With `vote` false the function returns true.
bool GiveSeasonAwards(League& league, CLeagueEngine& engine, bool vote, PlayerOfYearBallot& ballot) {
    AssertSameLeague(league, engine);
    engine.ComputeStandings();
    engine.ComputePowerRatings();
    const std::vector<SeasonResults> results = CountSeasonResults(league);
    if (league.season_history.empty()) StartSeasonHistory(league);
    if (league.awards_history.empty()) league.awards_history.resize(1);

    SeasonHistory history(league.season_history[0]);
    const int user = league.header[CLeagueHeader::UserSchool];
    // A user school outside the results counts as 0 wins, 0 losses and 0 ties.
    const SeasonResults mine = user >= 0 && At(user) < results.size() ? results[At(user)] : SeasonResults{};
    const int champion = NationalChampion(league);
    history[SeasonHistoryRecord::UserSchool] = user;
    history[SeasonHistoryRecord::UserWins] = mine.wins;
    history[SeasonHistoryRecord::UserLosses] = mine.losses;
    history[SeasonHistoryRecord::UserTies] = mine.ties;
    history[SeasonHistoryRecord::Year] = league.header[CLeagueHeader::Year];
    history[SeasonHistoryRecord::NationalChampion] = champion;
    // A season whose final was never played has no champion to announce.
    if (champion >= 0) engine.AddMail(kMailNationalChampion, 0, 0, champion, 0);
    WriteConferenceStandings(league, engine, results);

    AwardTable table(league, engine, results);
    table.Teams();
    table.BestPlayers();
    bool voted = false;
    bool vote_kept = true;
    if (vote) {
        const int choice = ballot.Vote(league, table.VoteCandidates());
        if (choice >= 0 && At(choice) < league.players.size()) {
            table.PlaceVoteChoice(choice);
            voted = true;
        } else {
            vote_kept = false;
        }
    }
    table.PlayersOfYear(voted);
    table.AcademicTeams();
    // Row 0 holds either the user's choice or the formula's national winner.
    const AwardsEntry& poy = table.Row(kPlayerOfYearRow);
    engine.AddMail(kMailPlayerOfTheYear, poy[AwardsEntry::LastName], poy[AwardsEntry::FirstName],
                   poy[AwardsEntry::School], 0);
    return vote_kept;
}

// A ballot closed without a choice clears vote_, so later seasons run without asking. With no
// ballot set, NoBallot answers -1, which also clears vote_ when it was set.
void WeekSimulator::RunSeasonAwards() {
    NoBallot none;
    if (!GiveSeasonAwards(league_, engine_, vote_, ballot_ ? *ballot_ : none)) vote_ = false;
}

}  // namespace elm
