/*
 * Schedules the post-season one week at a time from SchedulePostseason. The championship week gets
 * title games between division winners. After that comes either a playoff, seeded by SeedPlayoff
 * and paired round by round from the previous week's winners, or the bowls, all written in week 16
 * from SelectBowlTeams. WriteGame writes each game, filling both schools' slots for the week and
 * refusing a slot already taken. Invitations for the user's school are collected as games are
 * written and returned to the caller, which can post them through PostInvitations.
 */
#include "season/postseason_schedule.h"

#include <algorithm>
#include <utility>

#include "engine/mail_types.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using SE = ScheduleEntry;
using CR = ConferenceRecord;
using LE = CLeagueEngine;

// The PostSeason option's value that selects the playoff; any other value plays bowls.
constexpr int kPlayoffSystem = 1;
// The playoff has 8 byes (bye[1..8]) and 16 first-round seeds, placed at first_round[2..17] and
// paired in 8 games.
constexpr int kByeSeeds = 8;
constexpr int kFirstRoundSeeds = 16;
constexpr int kFirstRoundPairings = 8;
// The number of conferences whose champions become bowl top candidates, and the number of places
// the top bowls fill.
constexpr int kBowlConferenceRanks = 6;
constexpr int kBowlChampionsAndAtLarge = 8;
// The values that order the playoff's at-large seeds: a champion of a conference outside the
// eight with byes comes before every other school, a school on probation after all of them.
constexpr int kAtLargeBase = 400;
// A seed's value is its base minus its overall rank, and higher values are taken first. An outside
// champion ranked 30 scores 5370, an at-large school ranked 3 scores 397, and probation sets the
// value to 0.
constexpr int kUnrankedChampionBase = 5400;
// Bowl sort values: a school first in its standings table is taken before the others.
constexpr int kFirstPlacedSortBase = 50;
constexpr int kOtherSortBase = 200;
// Marks of the bowl selection.
constexpr int kFree = 0;
constexpr int kInvited = 1;
constexpr int kTopCandidate = 9;
constexpr int kSetAside = 99;
// Cities of size tiers 1 to 8 can host a game.
constexpr int kLargestTier = 8;
// Caps the cities gathered for one region.
constexpr int kMaxRegionCandidates = 100;

const ScheduleEntry& Slot(const League& league, int school, int week) {
    return league.schedule_entry(school, week);
}

// Opponents are stored as school index + 1, so 0 or any value above the school count means no
// game.
bool HasGame(const ScheduleEntry& e, int schools) {
    return e[SE::Opponent] >= 1 && e[SE::Opponent] <= schools;
}

// Rounds of the playoff after the first: in week w the places of the order meet as listed,
// the better place first, in the game numbers given.
struct Pairing {
    int better_place;
    int other_place;
    int game;
};
// Place 1 meets 8 in game 7 and 2 meets 7 in game 6, and so on down to game 1, the final.
constexpr std::array<Pairing, 4> kQuarterfinals = {{{1, 8, 7}, {2, 7, 6}, {3, 6, 5}, {4, 5, 4}}};
constexpr std::array<Pairing, 2> kSemifinals = {{{1, 4, 3}, {2, 3, 2}}};
constexpr std::array<Pairing, 1> kFinal = {{{1, 2, 1}}};

// Week and kind of bowl b: the top bowls by number, the tier bowls by block.
int BowlWeek(int b) {
    if (b == 1) return 20;
    if (b <= 3) return 19;
    if (b <= 7) return 18;
    if (b <= 15) return 17;
    return 16;
}

bool OnProbation(const League& league, int school) {
    return league.school(school)[SchoolRecord::Probation] == 1;
}

// Gives 0 for a school whose group is outside the table or unranked.
int RankOfSchool(const League& league, const std::array<int, kPostseasonConferences>& rank, int school) {
    const int group = ConferenceGroupOf(league, school);
    return group >= 0 && group < kPostseasonConferences ? rank[static_cast<std::size_t>(group)] : 0;
}

// The free school (mark 0, not on probation) with the lowest `key`, the lowest index on equal
// keys, among those `allowed` accepts; -1 when none.
template <typename Key, typename Allowed>
int BestFree(const League& league, const std::vector<int>& marks, Key key, Allowed allowed) {
    // On equal keys the lower index stays, because only a strictly lower key replaces the best.
    int best = -1, best_key = 0;
    for (int s = 0; s < static_cast<int>(marks.size()); ++s) {
        if (marks[static_cast<std::size_t>(s)] != kFree || OnProbation(league, s) || !allowed(s)) continue;
        const int k = key(s);
        if (best < 0 || k < best_key) best = s, best_key = k;
    }
    return best;
}

}  // namespace

// Each group's value folds in its records one at a time, moving halfway toward each: strengths 60,
// 80, 40 give 60, then 70, then 55. A value still at 0 or below takes the next record's value as
// it is, and a group without records stays 0.
std::array<int, kPostseasonConferences> ConferenceStrengths(const League& league,
                                                            ConferenceRecord::Field field) {
    std::array<int, kPostseasonConferences> s{};
    for (int c = 0; c < kPostseasonConferences; ++c) {
        int& value = s[static_cast<std::size_t>(c)];
        for (const ConferenceRecord& record : league.conferences) {
            if (record[CR::NameIndex] != c) continue;
            value = value <= 0 ? record[field] : (value + record[field]) / 2;
        }
    }
    return s;
}

// Ranks by repeated selection: rank 1 goes to the strongest unranked group, then rank 2, and so
// on. On equal strength the lower group wins, negative strengths are never ranked, and unranked
// groups read 0.
std::array<int, kPostseasonConferences> RankConferences(
    const std::array<int, kPostseasonConferences>& strengths, int ranks) {
    std::array<int, kPostseasonConferences> rank{};
    for (int r = 1; r <= std::min(ranks, kPostseasonConferences); ++r) {
        int best = -1;
        for (int c = 0; c < kPostseasonConferences; ++c) {
            const int s = strengths[static_cast<std::size_t>(c)];
            if (rank[static_cast<std::size_t>(c)] != 0 || s < 0) continue;
            if (best < 0 || s > strengths[static_cast<std::size_t>(best)]) best = c;
        }
        if (best < 0) break;
        rank[static_cast<std::size_t>(best)] = r;
    }
    return rank;
}

// School conference numbers are 1-based, and the result is -1 outside 1..kConferences. Otherwise
// it is that conference record's NameIndex.
int ConferenceGroupOf(const League& league, int school) {
    const int conference = league.school(school)[SchoolRecord::Conference];
    if (conference < 1 || conference > kConferences) return -1;
    return league.conference(conference - 1)[CR::NameIndex];
}

// In a conference record without a positive Division1, first place is enough. Otherwise the school
// must also have outscored its opponent in the championship-week slot, so a loss or a tie leaves
// it out.
bool IsConferenceChampion(const League& league, const CLeagueEngine& engine, int school) {
    AssertSameLeague(league, engine);
    const auto& row = engine.standing(school);
    if (row[LE::StPlace] != 1) return false;
    const int record = row[LE::StConference];
    if (record < 0 || record >= kConferences) return false;
    if (league.conference(record)[CR::Division1] <= 0) return true;
    const ScheduleEntry& title = Slot(league, school, kChampionshipWeek);
    return title[SE::PointsFor] > title[SE::PointsAgainst];
}

// Gives -1 for a home city outside the table; city numbers are 1-based.
int SchoolRegion(const League& league, int school) {
    const int city = league.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || city > static_cast<int>(league.fixed.cities.size())) return -1;
    return league.fixed.city(city - 1)[CityRecord::Region];
}

// Wins minus losses over the played weeks; ties count as neither.
int NetRecord(const League& league, int school) {
    int net = 0;
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = Slot(league, school, w);
        if (!e.played()) continue;
        if (e[SE::PointsFor] > e[SE::PointsAgainst]) ++net;
        if (e[SE::PointsFor] < e[SE::PointsAgainst]) --net;
    }
    return net;
}

std::vector<int> RoundWinners(const League& league, int week, int kind) {
    std::vector<int> winners;
    for (int s = 0; s < league.num_schools(); ++s) {
        const ScheduleEntry& e = Slot(league, s, week);
        if (e[SE::Kind] == kind && e.played() && e[SE::PointsFor] > e[SE::PointsAgainst])
            winners.push_back(s);
    }
    return winners;
}

// Winners are sorted best overall rank first (stable on equal ranks), cut to `places`, then padded
// at the front with -1, so missing schools take the top places. With 8 places and 5 winners,
// places 1-3 are -1 and places 4-8 hold the winners from best to worst.
std::vector<int> OrderedForNextRound(const CLeagueEngine& engine, std::vector<int> winners, int places) {
    std::stable_sort(winners.begin(), winners.end(),
                     [&engine](int a, int b) { return engine.OverallRank(a) < engine.OverallRank(b); });
    if (static_cast<int>(winners.size()) > places) winners.resize(static_cast<std::size_t>(places));
    std::vector<int> order(static_cast<std::size_t>(places) - winners.size(), -1);
    order.insert(order.end(), winners.begin(), winners.end());
    return order;
}

// Indexes here are 0-based into the city table. A city qualifies only when it is unmarked and of
// size tier 1 to 8.
bool QualifiesAsSiteCity(const League& league, int city_index) {
    const int count = static_cast<int>(league.fixed.cities.size());
    // The first city and the last two are never drawn.
    if (city_index < 1 || city_index > count - 3) return false;
    const CityRecord& c = league.fixed.city(city_index);
    return c[CityRecord::Mark] == 0 && c[CityRecord::SizeTier] >= 1 &&
           c[CityRecord::SizeTier] <= kLargestTier;
}

// Up to 100 qualifying cities of the region are tried first, then any qualifying city; the result
// is -1 when none qualifies anywhere.
int PickPostseasonSiteCity(const League& league, CLeagueEngine& engine, int region) {
    AssertSameLeague(league, engine);
    const int count = static_cast<int>(league.fixed.cities.size());
    std::vector<int> in_region, anywhere;
    for (int k = 1; k <= count - 3; ++k) {
        if (!QualifiesAsSiteCity(league, k)) continue;
        anywhere.push_back(k);
        if (league.fixed.city(k)[CityRecord::Region] == region &&
            static_cast<int>(in_region.size()) < kMaxRegionCandidates)
            in_region.push_back(k);
    }
    const int pick = engine.RandInt(0, static_cast<int>(in_region.size()) - 1);
    if (!in_region.empty()) return in_region[static_cast<std::size_t>(pick)];
    // A region without a free city would otherwise send the game to city 0, outside the
    // table that attendance, weather and the site text read.
    if (anywhere.empty()) return -1;
    return anywhere[static_cast<std::size_t>(engine.RandInt(0, static_cast<int>(anywhere.size()) - 1))];
}

// Ranks the 8 strongest groups by Strength. A champion of a ranked group is marked 1 and takes the
// bye of its group's rank if no school holds it yet. Then, 16 times over, the free school of
// highest value takes the next first-round seed from 2 up and is marked with it, so it cannot be
// picked again.
PlayoffField SeedPlayoff(const League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    PlayoffField field;
    field.bye.fill(-1);
    field.first_round.fill(-1);
    const int n = league.num_schools();
    const auto rank = RankConferences(ConferenceStrengths(league, CR::Strength), kByeSeeds);
    std::vector<int> marks(static_cast<std::size_t>(n), kFree);
    std::vector<bool> champion(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        champion[static_cast<std::size_t>(s)] = IsConferenceChampion(league, engine, s);
        const int r = RankOfSchool(league, rank, s);
        if (!champion[static_cast<std::size_t>(s)] || r < 1) continue;
        marks[static_cast<std::size_t>(s)] = 1;
        if (field.bye[static_cast<std::size_t>(r)] < 0) field.bye[static_cast<std::size_t>(r)] = s;
    }
    for (int t = 0; t < kFirstRoundSeeds; ++t) {
        int best = -1, best_value = 0;
        for (int s = 0; s < n; ++s) {
            if (marks[static_cast<std::size_t>(s)] != kFree) continue;
            const bool other_champion =
                champion[static_cast<std::size_t>(s)] && RankOfSchool(league, rank, s) == 0;
            int value = (other_champion ? kUnrankedChampionBase : kAtLargeBase) - engine.OverallRank(s);
            if (OnProbation(league, s)) value = 0;
            if (best < 0 || value > best_value) best = s, best_value = value;
        }
        // With fewer free schools than seeds, the remaining seeds stay -1.
        if (best < 0) break;
        marks[static_cast<std::size_t>(best)] = t + 2;
        field.first_round[static_cast<std::size_t>(t + 2)] = best;
    }
    return field;
}

// The champions of the six strongest groups by StrengthAtCreation become top candidates, plus the
// two best-ranked free schools not on probation. The eight best-ranked candidates not on probation
// take places 1 to 8. A candidate left unplaced keeps mark 9 and is never invited to a tier bowl.
BowlField SelectBowlTeams(const League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    BowlField field;
    const int n = league.num_schools();
    std::vector<int> marks(static_cast<std::size_t>(n), kFree);
    auto final_rank = [&engine](int s) { return engine.OverallRank(s); };
    auto any = [](int) { return true; };

    const auto top_rank =
        RankConferences(ConferenceStrengths(league, CR::StrengthAtCreation), kBowlConferenceRanks);
    for (int s = 0; s < n; ++s)
        if (RankOfSchool(league, top_rank, s) >= 1 && IsConferenceChampion(league, engine, s))
            marks[static_cast<std::size_t>(s)] = kTopCandidate;
    // Two more schools join the champions of the six strongest conferences.
    for (int k = 0; k < 2; ++k) {
        const int s = BestFree(league, marks, final_rank, any);
        if (s >= 0) marks[static_cast<std::size_t>(s)] = kTopCandidate;
    }
    for (int p = 1; p <= kBowlChampionsAndAtLarge; ++p) {
        int best = -1;
        for (int s = 0; s < n; ++s) {
            if (marks[static_cast<std::size_t>(s)] != kTopCandidate || OnProbation(league, s)) continue;
            if (best < 0 || final_rank(s) < final_rank(best)) best = s;
        }
        if (best < 0) break;
        marks[static_cast<std::size_t>(best)] = p;
        field.places.push_back(best);
    }

    // Free schools without a winning net record are set aside. If fewer than
    // kWinningSchoolsForStrictBowls schools remain free, every set-aside school is freed again.
    for (int s = 0; s < n; ++s)
        if (marks[static_cast<std::size_t>(s)] == kFree && NetRecord(league, s) < 1)
            marks[static_cast<std::size_t>(s)] = kSetAside;
    const auto winning_free = std::count(marks.begin(), marks.end(), kFree);
    if (winning_free < kWinningSchoolsForStrictBowls)
        for (int& m : marks)
            if (m == kSetAside) m = kFree;

    // Tie-in t names the conference ranked t by bowl strength, as its number (group + 1).
    const auto rank =
        RankConferences(ConferenceStrengths(league, CR::StrengthAtCreation), kPostseasonConferences);
    // Tie-in t names the group ranked t. A result of 0 (tie-in 0, or no group with that rank)
    // matches no school, so that side is left to the open invitations.
    auto named = [&rank](int tie_in) {
        for (int c = 0; c < kPostseasonConferences; ++c)
            if (tie_in >= 1 && rank[static_cast<std::size_t>(c)] == tie_in) return c + 1;
        return 0;
    };
    auto sort_value = [&](int s) {
        const bool first = engine.standing(s)[LE::StPlace] == 1;
        return final_rank(s) + (first ? kFirstPlacedSortBase : kOtherSortBase);
    };
    auto conference_number = [&league](int s) { return ConferenceGroupOf(league, s) + 1; };
    auto invite = [&marks](int s) {
        if (s >= 0) marks[static_cast<std::size_t>(s)] = kInvited;
        return s;
    };

    const auto& bowls = league.fixed.bowls;
    const int last = std::min(kPostseasonGames, static_cast<int>(bowls.size()));
    // The list is indexed by bowl number, so entry 0 is unused; bowl b's record sits at b - 1.
    field.invited.assign(static_cast<std::size_t>(std::max(last + 1, 0)), {-1, -1});
    auto tie_in = [&league](int b, int side) {
        return league.fixed.bowl(b - 1)[side == 0 ? BowlRecord::TieIn1 : BowlRecord::TieIn2];
    };
    // Every tie-in side of every tier bowl is filled before any open invitation, so conference
    // ties come ahead of bowl order.
    for (int b = kTopBowls + 1; b <= last; ++b)
        for (int side = 0; side < 2; ++side) {
            const int wanted = named(tie_in(b, side));
            field.invited[static_cast<std::size_t>(b)][static_cast<std::size_t>(side)] =
                invite(BestFree(league, marks, sort_value,
                                [&](int s) { return wanted != 0 && conference_number(s) == wanted; }));
        }
    // Open invitations go to the best free school, one from outside the conference that the
    // bowl's other tie-in names when there is one.
    for (int b = kTopBowls + 1; b <= last; ++b)
        for (int side = 0; side < 2; ++side) {
            int& slot = field.invited[static_cast<std::size_t>(b)][static_cast<std::size_t>(side)];
            if (slot >= 0) continue;
            const int avoid = named(tie_in(b, 1 - side));
            int s = BestFree(league, marks, sort_value,
                             [&](int x) { return avoid == 0 || conference_number(x) != avoid; });
            // When only schools of the avoided conference are free, one of them is taken rather
            // than leaving the bowl short.
            if (s < 0) s = BestFree(league, marks, sort_value, any);
            slot = invite(s);
        }
    return field;
}

PostseasonScheduler::PostseasonScheduler(League& league, CLeagueEngine& engine)
    : league_(league), engine_(engine), schools_(league.num_schools()) {}

void PostInvitations(CLeagueEngine& engine, const std::vector<PostseasonInvitation>& invitations) {
    for (const PostseasonInvitation& i : invitations)
        engine.AddMail(kMailPostSeasonInvitation, 0, 0, i.opponent, i.value);
}

// Does nothing outside the championship week to the last game week. Each school's game strength is
// set from the week's power rating before any pairing.
std::vector<PostseasonInvitation> PostseasonScheduler::SchedulePostseason() {
    invitations_.clear();
    const int week = league_.header[CLeagueHeader::Week];
    if (week < kChampionshipWeek || week > kLastGameWeek) return {};
    engine_.ComputeStandings();
    engine_.ComputePowerRatings();
    for (int s = 0; s < schools_; ++s) GameStrength(league_, s) = engine_.power(s, LE::PwRating1);

    const bool playoff = league_.header.option(GameOptions::PostSeason) == kPlayoffSystem;
    // The championship week gets title games. A playoff pairs one round each week from 16 on,
    // while bowls are all written in week 16 and later weeks add nothing.
    if (week == kChampionshipWeek)
        TitleGames();
    else if (playoff)
        week == 16 ? PlayoffFirstRound() : PlayoffLaterRound(week);
    else if (week == 16)
        Bowls();
    // Streaks are updated in week 17, after that week's round has been written.
    if (week == 17) UpdateAppearanceStreaks();
    // Returns the collected invitations; the member is cleared at the start of the next call.
    return std::move(invitations_);
}

// Returns false and writes nothing for an out-of-range or identical pair, or when either slot is
// taken; callers invite only on true. Both slots get the same kind, site and game number, each
// naming the other as opponent + 1. A game number of 0 leaves the slots' existing number.
bool PostseasonScheduler::WriteGame(int a, int b, int week, int kind, int site, int game) {
    if (a < 0 || b < 0 || a >= schools_ || b >= schools_ || a == b) return false;
    // A slot that already holds a game is never written over: its opponent's slot would still
    // point back at this school.
    if (HasGame(Slot(league_, a, week), schools_) || HasGame(Slot(league_, b, week), schools_)) return false;
    for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        ScheduleEntry& e = league_.schedule_entry(self, week);
        e[SE::Opponent] = other + 1;
        e[SE::Kind] = kind;
        e[SE::ConferenceGame] = 0;
        e[SE::Site] = site;
        if (game > 0) e[SE::PostSeasonGame] = game;
    }
    return true;
}

// Only the user's school gets an invitation, naming its opponent and the value passed.
void PostseasonScheduler::Invite(int a, int b, int value) {
    const int user = league_.header[CLeagueHeader::UserSchool];
    if (a == user) invitations_.push_back({b, value});
    if (b == user) invitations_.push_back({a, value});
}

// The picker returns a 0-based city index, while the host's home city is 1-based, hence the
// conversion; NeutralSiteOf takes the 1-based number. A host without a valid home city falls back
// to index 0.
int PostseasonScheduler::SiteNear(int host) {
    int city = PickPostseasonSiteCity(league_, engine_, SchoolRegion(league_, host));
    if (city < 0) {
        // No city of the table can take the game: it goes to the host's own city, which at
        // least is one that attendance and weather can read.
        const int home = league_.school(host)[SchoolRecord::HomeCity];
        const int count = static_cast<int>(league_.fixed.cities.size());
        city = home >= 1 && home <= count ? home - 1 : 0;
    }
    return NeutralSiteOf(city + 1);
}

// HostCity is already 1-based, so it goes to NeutralSiteOf as it is.
int PostseasonScheduler::BowlSite(const BowlRecord& bowl, int first_team) {
    const int city = bowl[BowlRecord::HostCity];
    const int count = static_cast<int>(league_.fixed.cities.size());
    if (city >= 1 && city <= count) {
        const int tier = league_.fixed.city(city - 1)[CityRecord::SizeTier];
        if (tier >= 1 && tier <= kLargestTier) return NeutralSiteOf(city);
    }
    // A host city outside the table, or one too small for a stadium, cannot take the game.
    return SiteNear(first_team);
}

// Week 15: the two division winners of each split conference meet; the host region
// alternates between the divisions by year.
void PostseasonScheduler::TitleGames() {
    // The first school by index in first place of that conference record; -1 when there is none.
    auto first_of = [this](int record) {
        for (int s = 0; s < schools_; ++s) {
            const auto& row = engine_.standing(s);
            if (row[LE::StConference] == record && row[LE::StPlace] == 1) return s;
        }
        return -1;
    };
    // Division pairs are consecutive conference records: a record with Division2 equal to 1 is
    // paired with the next record. In even years the first record's winner hosts, in odd years the
    // second's, and title games get no game number.
    for (int k = 0; k + 1 < kConferences; ++k) {
        if (league_.conference(k)[CR::Division2] != 1) continue;
        const int a = first_of(k);
        const int b = first_of(k + 1);
        if (a < 0 || b < 0) continue;
        const int host = league_.header[CLeagueHeader::Year] % 2 == 0 ? a : b;
        WriteGame(a, b, kChampionshipWeek, kTitleGameKind, SiteNear(host), 0);
    }
}

void PostseasonScheduler::PlayoffFirstRound() {
    const PlayoffField field = SeedPlayoff(league_, engine_);
    const int user = league_.header[CLeagueHeader::UserSchool];
    // A bye seed's week-17 slot carries its seed in Kind until PlayoffLaterRound pairs it. A
    // user's school with a bye gets invitation {0, 2}.
    for (int s = 0; s < schools_; ++s)
        for (int r = 1; r <= kByeSeeds; ++r) {
            if (field.bye[static_cast<std::size_t>(r)] != s) continue;
            // The seed waits in the week-17 slot until the second round is paired.
            league_.schedule_entry(s, 17)[SE::Kind] = r;
            if (s == user) invitations_.push_back({0, 2});
        }
    for (int t = 0; t < kFirstRoundPairings; ++t) {
        const int a = field.first_round[static_cast<std::size_t>(t + 2)];
        // Seed 2 meets 17 and seed 3 meets 16, down to 9 against 10, in games 23 to 16, each sited
        // near the better seed.
        const int b = field.first_round[static_cast<std::size_t>(17 - t)];
        if (a < 0 || b < 0) continue;
        if (WriteGame(a, b, 16, PostseasonKindOfWeek(16), SiteNear(a), 23 - t)) Invite(a, b, 1);
    }
}

void PostseasonScheduler::PlayoffLaterRound(int week) {
    const int kind = PostseasonKindOfWeek(week);
    // There are 8 places in weeks 17 and 18, 4 in week 19 and 2 in week 20. The previous round's
    // winners are those whose slot kind is this week's kind minus one.
    const int places = week <= 18 ? 8 : week == 19 ? 4 : 2;
    const std::vector<int> order =
        OrderedForNextRound(engine_, RoundWinners(league_, week - 1, kind - 1), places);
    auto at = [&order](int place) { return order[static_cast<std::size_t>(place - 1)]; };

    if (week == 17) {
        // Every bye team is found before any is paired: pairing rewrites the seed with the
        // round's kind, which could be taken for a later seed.
        std::array<int, kByeSeeds + 1> bye{};
        bye.fill(-1);
        for (int s = 0; s < schools_; ++s) {
            const ScheduleEntry& e = Slot(league_, s, 17);
            const int seed = e[SE::Kind];
            // A slot already holding a game is skipped, and only the first school showing each
            // seed is taken.
            if (seed >= 1 && seed <= kByeSeeds && !HasGame(e, schools_) &&
                bye[static_cast<std::size_t>(seed)] < 0)
                bye[static_cast<std::size_t>(seed)] = s;
        }
        for (int s = 1; s <= kByeSeeds; ++s) {
            const int host = bye[static_cast<std::size_t>(s)];
            // Seed s hosts place 9 - s, so seed 1 meets the worst-ranked winner in place 8. With
            // fewer winners, the padded places leave the lowest seeds unpaired. Seed s plays game
            // 16 - s, from game 15 for seed 1 down to game 8.
            const int winner = at(9 - s);
            if (host < 0 || winner < 0) continue;
            WriteGame(host, winner, 17, kind, SiteNear(host), 16 - s);
        }
        return;
    }
    // Each pairing is sited near the school in the better place.
    auto pair_all = [&](const auto& pairings) {
        for (const Pairing& p : pairings) {
            const int a = at(p.better_place), b = at(p.other_place);
            if (a < 0 || b < 0) continue;
            WriteGame(a, b, week, kind, SiteNear(a), p.game);
        }
    };
    if (week == 18) pair_all(kQuarterfinals);
    if (week == 19) pair_all(kSemifinals);
    if (week == 20) pair_all(kFinal);
}

// Top bowls take their two teams from the placed schools named by the bowl's Place1 and Place2;
// tier bowls take the schools invited for them. Each bowl's week comes from its number.
void PostseasonScheduler::Bowls() {
    const BowlField field = SelectBowlTeams(league_, engine_);
    auto team_in = [&field](int place) {
        return place >= 1 && place <= static_cast<int>(field.places.size())
                   ? field.places[static_cast<std::size_t>(place - 1)]
                   : -1;
    };
    const auto& bowls = league_.fixed.bowls;
    const int last = std::min(kPostseasonGames, static_cast<int>(bowls.size()));
    for (int b = 1; b <= last; ++b) {
        const BowlRecord& bowl = league_.fixed.bowl(b - 1);
        const bool top = b <= kTopBowls;
        const int a = top ? team_in(bowl[BowlRecord::Place1]) : field.invited[static_cast<std::size_t>(b)][0];
        const int other =
            top ? team_in(bowl[BowlRecord::Place2]) : field.invited[static_cast<std::size_t>(b)][1];
        // A bowl short of a team (a placed school on probation, too few eligible schools) is
        // played by neither.
        if (a < 0 || other < 0) continue;
        const int week = BowlWeek(b);
        if (WriteGame(a, other, week, PostseasonKindOfWeek(week), BowlSite(bowl, a), b))
            Invite(a, other, BowlInvitationValue(week));
    }
}

// Week 17: a school with any post-season game this year lengthens its run of appearances
// (and its head coach's count); every other school's run ends.
void PostseasonScheduler::UpdateAppearanceStreaks() {
    // A game in any week from 16 to the last game week extends the run.
    for (int s = 0; s < schools_; ++s) {
        bool appears = false;
        for (int w = 16; w <= kLastGameWeek && !appears; ++w)
            appears = HasGame(Slot(league_, s, w), schools_);
        TeamHistoryRecord& history = league_.team_history(s);
        if (!appears) {
            history[TeamHistoryRecord::PostSeasonStreak] = 0;
            continue;
        }
        history[TeamHistoryRecord::PostSeasonStreak] += 1;
        history[TeamHistoryRecord::LongestPostSeasonStreak] =
            std::max(history[TeamHistoryRecord::LongestPostSeasonStreak],
                     history[TeamHistoryRecord::PostSeasonStreak]);
        // The coach's count changes only for an index inside the head-coach table.
        const int coach = league_.team_staff(s)[TeamStaffSlots::HeadCoach];
        if (coach >= 0 && coach < static_cast<int>(league_.head_coaches.size()))
            league_.head_coach(coach)[HeadCoachRecord::PostSeasonAppearances] += 1;
    }
}

// The flag is set before scheduling begins.
std::vector<PostseasonInvitation> WeekSimulator::SchedulePostseason() {
    // The week's strengths are set here, so the game preparation that follows need not.
    postseason_strengths_set_ = true;
    return PostseasonScheduler(league_, engine_).SchedulePostseason();
}

int WeekSimulator::PickPostseasonSiteCity(int region) {
    return elm::PickPostseasonSiteCity(league_, engine_, region);
}

}  // namespace elm
