/*
 * Turns last year's player table into the new one at year end. RebuildPlayerTable closes up the
 * players still present and gives each its off-season through StayingPlayer: social life, a
 * possible suspension, then its season filed into a fresh season table copied from the old one. It
 * then appends one freshman, built by PlayerFromRecruit, for each recruit that any school still
 * wants. Only after both passes is the fresh season table swapped in, the league's indexes told
 * and the collected mail posted. Uniform numbers, roster filling, the clearing of the recruit
 * records and a new high-school class follow in that order, with progress running from 120 to 480
 * over these steps.
 */
#include "season/player_table_rebuild.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/new_league_names.h"
#include "engine/new_league_recruits.h"
#include "engine/rated_attribute.h"
#include "engine/roster_index.h"
#include "files/game_options.h"
#include "platform/index.h"
#include "platform/progress.h"
#include "season/year_end.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;
using RR = RecruitRecord;

// Upper bounds for attitude and conduct risk when UpdateSocialLife raises them; lowering stops at
// 0 instead.
constexpr int kMaxSocial = 99;
constexpr int kMaxDiscontent = 99;
constexpr int kFemaleFirstNames = 3000;  // first-name ids above this are women's names
// Eligibility a freshman starts with.
constexpr int kFreshmanEligibility = 4;
// Recruiting ranks worse than these are not carried onto the player: national and position ranks
// become -1, and the state rank keeps the -1 set earlier.
constexpr int kKeptRankNational = 1000;
constexpr int kKeptRankPosition = 250;
constexpr int kKeptRankState = 100;
// Everything up to the preferences of the first 121 schools is cleared; the class generator
// rewrites the rest.
constexpr int kRecruitPreferencesCleared = 121;

// A set of attribute numbers (1..kDevelopedAttributes), one bit each: a new player's
// attributes are asked about one by one, so the sets are bits rather than lists to search.
using AttributeSet = uint64_t;
// Sets bit a for each listed attribute number, so numbers must stay below 64 for the shift to be
// defined; constexpr lets the sets below be built at compile time.
constexpr AttributeSet SetOf(std::initializer_list<int> attributes) {
    AttributeSet set = 0;
    for (const int a : attributes) set |= AttributeSet{1} << a;
    return set;
}
// An attribute number outside 0..63 reads as not in the set, instead of shifting out of range.
bool In(AttributeSet set, int attribute) {
    return attribute >= 0 && attribute < 64 && ((set >> attribute) & 1) != 0;
}

// A player nobody signed is a walk-on: a quarter of every potential but these.
constexpr AttributeSet kWalkOnKeeps = SetOf({7, 10, 11, 16});

// Per rating group, the attributes a player's talent shows in: the ones a new class draws from
// its talent rather than filling at random. A recruit's surprise moves exactly these.
constexpr std::array<AttributeSet, 7> kTalentAttributes = {{
    SetOf({}),
    SetOf({1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14, 15, 25}),
    SetOf({12, 13, 14, 15, 17, 18, 19, 20, 25, 33, 34, 35, 36, 37, 38, 39, 40}),
    SetOf({12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 25, 35, 37, 38, 39, 40}),
    SetOf({33, 34}),
    SetOf({35, 36, 40}),
    SetOf({26, 27, 28, 29, 30, 31, 32}),
}};

// Progress of the rebuild's steps (the class generator then runs from 480).
constexpr int kStayingProgress = 120;
// Each step's progress runs from its own base up to the next step's base, e.g. recruits from 240
// to 320.
constexpr int kRecruitProgress = 240;
constexpr int kNewPlayerProgress = 320;
constexpr int kRosterProgress = 400;

// AddCapped limits only from above, and SubFloored only from below at 0.
int AddCapped(int value, int delta, int cap) { return std::min(value + delta, cap); }
int SubFloored(int value, int delta) { return std::max(value - delta, 0); }

// Gives 0 for a school index outside the table (a player without a school) or one past the
// social-value list, so such a player's social life is worked out as at a school of value 0.
int SchoolValue(const League& league, int school) {
    if (school < 0 || school >= league.num_schools() || At(school) >= league.social_values.size()) return 0;
    return league.social_value(school);
}

// The order matters: the suspension draw reads the discontent UpdateSocialLife has just changed,
// and FileSeasonBlocks comes last. Suspensions are drawn only while the Suspensions option reads
// 0, and mail is queued only for players of the user's school.
void StayingPlayer(PlayerRecord& p, const League& league, CLeagueEngine& engine, NameSource& names,
                   std::vector<PendingMail>& mail, std::vector<PlayerSeasonRecord>& blocks) {
    AssertSameLeague(league, engine);
    const int school = p[PR::School];
    const bool users = school == league.header[CLeagueHeader::UserSchool];
    UpdateSocialLife(p, engine, names, SchoolValue(league, school), users, mail);
    if (league.header.option(GameOptions::Suspensions) == 0) {
        const int weeks = DrawSuspension(p, engine);
        if (weeks > 0 && users)
            mail.push_back({kMailSuspended, p[PR::LastName], p[PR::FirstName], weeks, p[PR::Position]});
    }
    FileSeasonBlocks(p, league.player_seasons, blocks, league.header[CLeagueHeader::Year]);
}

}  // namespace

void UpdateSocialLife(PlayerRecord& p, CLeagueEngine& engine, NameSource& names, int school_value, bool users,
                      std::vector<PendingMail>& mail) {
    int& social = p[PR::Attitude];
    int& discontent = p[PR::ConductRisk];
    int& partner = p[PR::Partner];
    const int free_time = p[PR::RelaxationShare];
    const int v = school_value;
    // The free time the player needs. Social 45 without a partner gives 45/15 + 8 = 11, and 26
    // with a partner. More free time than t raises social by v+2 to v+7; otherwise social falls.
    const int t = social / 15 + 8 + (partner > 0 ? 15 : 0);
    if (free_time > t) {
        social = AddCapped(social, engine.RandInt(v + 2, v + 7), kMaxSocial);
        // With no partner and free time above t + 6 (18 or more in the example), a draw of 0..2
        // gives a one-in-three chance of a partner, plus 30 to 45 social. The partner comes from
        // name group 1 when his first-name id is above kFemaleFirstNames, else from group 0.
        if (partner <= 0 && free_time > t + 6 && engine.RandInt(0, 2) == 1) {
            partner = names.NameIdInGroup(engine, p[PR::FirstName] > kFemaleFirstNames ? 1 : 0);
            social = AddCapped(social, engine.RandInt(30, 45), kMaxSocial);
        }
        // This also runs for a partner found just above, so that player's discontent falls in the
        // same year.
        if (partner > 0) discontent = SubFloored(discontent, engine.RandInt(5, 10));
        return;
    }
    // The loss shrinks as the school's social value grows: value 3 takes 4 to 9. A value above 7
    // lets the draw go below zero, which raises social instead.
    social = SubFloored(social, engine.RandInt(7 - v, 12 - v));
    // Without a partner, a shortage of free time always costs more social and adds 5 to 10
    // discontent.
    if (partner <= 0) {
        social = SubFloored(social, engine.RandInt(5, 10));
        discontent = AddCapped(discontent, engine.RandInt(5, 10), kMaxDiscontent);
    } else if (free_time < t - 3) {
        // One chance in four of a break-up: the partner is cleared, 30 to 45 social is lost and 15
        // to 20 discontent is added. Without a break-up, free time below t - 6 still adds
        // discontent and asks for more free time.
        if (engine.RandInt(0, 3) == 1) {
            partner = 0;
            social = SubFloored(social, engine.RandInt(30, 45));
            if (users)
                mail.push_back(
                    {kMailLosesRelationship, p[PR::LastName], p[PR::FirstName], 0, p[PR::Position]});
            discontent = AddCapped(discontent, engine.RandInt(15, 20), kMaxDiscontent);
        } else if (free_time < t - 6) {
            discontent = AddCapped(discontent, engine.RandInt(5, 10), kMaxDiscontent);
            if (users)
                mail.push_back({kMailWantsFreeTime, p[PR::LastName], p[PR::FirstName], 0, p[PR::Position]});
        }
    }
}

// Zero up to discontent 30, and still zero at 31 ((93 - 80) / 22 = 0). Discontent 50 gives 3 and
// the cap of 99 gives 9, so the chance tops out at 9 in 801.
int SuspensionBar(int discontent) { return discontent > 30 ? (3 * discontent - 80) / 22 : 0; }

int DrawSuspension(PlayerRecord& p, CLeagueEngine& engine) {
    // A draw of 0..800 below the bar suspends him; at bar 0 he is never suspended.
    if (engine.RandInt(0, 800) >= SuspensionBar(p[PR::ConductRisk])) return 0;
    p[PR::Status] = Suspended;
    // The length comes from separate draws: 80% get 1 to 3 weeks, 70% of the rest (14% overall)
    // get 4 to 6, and the last 6% get 7 to 19.
    if (engine.RandInt(0, 99) < 80) return engine.RandInt(1, 3);
    if (engine.RandInt(0, 99) < 70) return engine.RandInt(4, 6);
    return engine.RandInt(7, 19);
}

// Slots hold indexes into the season table. Each slot from the last down to 1 is copied into
// `blocks` and renumbered to its new index, or set to -1 when it named nothing valid in the old
// table. This leaves no slot pointing into the table about to be replaced.
void FileSeasonBlocks(PlayerRecord& p, const std::vector<PlayerSeasonRecord>& old_blocks,
                      std::vector<PlayerSeasonRecord>& blocks, int year) {
    // The oldest season sits in the last slot. Only the three oldest are carried over: the
    // first slot is given to the season just played.
    for (int n = PR::kEarlierSeasons - 1; n >= 1; --n) {
        int32_t& slot = p.earlier_season(n);
        if (slot < 0 || At(slot) >= old_blocks.size()) {
            slot = -1;
            continue;
        }
        blocks.push_back(old_blocks[At(slot)]);
        slot = static_cast<int32_t>(blocks.size() - 1);
    }
    // Whatever the first slot named is gone from the new table; it must not point into it.
    p.earlier_season(0) = -1;

    // The finished block takes the year and current school, then the season figures from
    // GamesPlayed on. Copying before clearing is what keeps the figures; the other order would
    // file zeros.
    PlayerSeasonRecord finished{};
    finished[PS::Year] = year;
    finished[PS::School] = p[PR::School];
    p.CopySeasonInto(finished, PS::GamesPlayed);
    p.ClearSeasonFrom(PS::GamesPlayed);
    blocks.push_back(finished);
    // The season just filed goes into the highest-numbered empty slot, and slot 0 was just
    // emptied, so one is always found. With every slot from 1 up still filled it lands in slot 0;
    // with the last slot empty it lands there.
    int target = 0;
    for (int n = PR::kEarlierSeasons - 1; n >= 0; --n) {
        if (p.earlier_season(n) == -1) {
            target = n;
            break;
        }
    }
    p.earlier_season(target) = static_cast<int32_t>(blocks.size() - 1);
    // Opens next year's season at the same school.
    p[PR::SeasonYear] = year + 1;
    p[PR::SeasonSchool] = p[PR::School];
    p.season(PS::Spare) = 0;
}

// Positions outside 1..kPositionCount are never scaled; each rating group's attribute set comes
// from kTalentAttributes.
bool PotentialScaled(int position, int attribute) {
    if (position < 1 || position > kPositionCount) return false;
    if (position < ILB && attribute >= 37 && attribute <= 39) return false;
    return In(kTalentAttributes[At(RatingGroupOf(position))], attribute);
}

// Above 100 the gap to 300 closes by m - 100 percent: value 100 at m 150 gives 100 + 200 × 50 /
// 100 = 200. Below 100 it is a plain percentage: 80 at m 50 gives 40. At m 100 the value is
// unchanged.
int ScalePotential(int value, int m) {
    if (m > 100) return value + (300 - value) * (m - 100) / 100;
    return value * m / 100;
}

// Only the first min(schools, kMaxSchools) preferences are looked at.
bool RecruitWanted(const RecruitRecord& r, int schools) {
    for (int s = 0; s < schools && s < RR::kMaxSchools; ++s)
        if (r.preference(s) > 0) return true;
    return false;
}

// When several schools show the recruit committed, the highest-numbered one is taken.
int RecruitSchool(const RecruitRecord& r, int schools) {
    int school = kNoSchool;
    for (int s = 0; s < schools && s < RR::kMaxSchools; ++s)
        if (r.standing(s) == RecruitStanding::kCommitted) school = s;
    return school;
}

PlayerRecord PlayerFromRecruit(const League& league, CLeagueEngine& engine, const RecruitRecord& r, int id) {
    AssertSameLeague(league, engine);
    const int year = league.header[CLeagueHeader::Year];
    PlayerRecord p{};
    p[PR::Id] = id;
    p[PR::LastName] = r[RR::LastName];
    p[PR::FirstName] = r[RR::FirstName];
    p[PR::Major] = r[RR::FieldOfStudy];
    const int school = RecruitSchool(r, league.num_schools());
    p[PR::School] = school;
    // A scholarship needs both a school and a commitment value of 2.
    if (school != kNoSchool && r[RR::Commitment] == 2) p[PR::Scholarship] = 1;

    const int position = r[RR::Position];
    p[PR::Position] = position;
    p[PR::RatingGroup] = RatingGroupOf(position);
    p[PR::Height] = r[RR::Height];
    // For a non-negative input the modulo adds 0 to 21 to the recruit's weight.
    p[PR::Weight] = (r[RR::PlayingTimeInput] * 115) % 22 + r[RR::Weight];
    p[PR::BirthYear] = r[RR::BirthYear];
    p[PR::Class] = 1;
    p[PR::HighSchool] = r[RR::HighSchool];
    p[PR::EligibilityLeft] = kFreshmanEligibility;
    p[PR::InjuryCount] = engine.RandInt(0, 5);
    p[PR::RecoveryPace] = engine.RandInt(5, 25);

    // A strong high-school programme brings its players along further.
    const int hs = r[RR::HighSchool];
    // High-school numbers are 1-based; an unknown one gives level 0, the lowest development range.
    const int level = hs >= 1 && At(hs) <= league.high_schools.size()
                          ? league.high_school(hs - 1)[HighSchoolRecord::PlayingLevel]
                          : 0;
    // Development rates are drawn between low and high: with bar 30, level 40 gives 0..24 and
    // level 75 gives 15..30.
    const int bar = kFreshmanDevelopmentBar[At(p[PR::RatingGroup])];
    const int low = level <= 50 ? 0 : bar * (level - 50) / 50;
    const int high = level <= 50 ? bar * level / 50 : bar;
    p[PR::DevelopmentRate1] = engine.RandInt(low, high);
    p[PR::DevelopmentRate2] = engine.RandInt(low, high);
    // Each attribute not fully developed is drawn from 15 below to 25 above the first rate,
    // clamped to 0..100; fully developed attributes get 100.
    const int dev = p[PR::DevelopmentRate1];
    for (int k = 1; k <= kDevelopedAttributes; ++k)
        p.development(k) = IsFullyDeveloped(k) ? 100 : std::clamp(engine.RandInt(dev - 15, dev + 25), 0, 100);
    // A freshman has yet to show any late heroics.
    p.development(LateHeroics) = 0;

    // Now and then a recruit turns out far better, or worse, than his ratings said.
    int m = 100;
    // A recruit with a value base above 100 can only be boosted (3% chance, m 101..180). One at
    // 100 or less can only fall short (draws 0..5, 6% chance, m 20..99). Only the attributes
    // PotentialScaled accepts are multiplied.
    const int surprise = engine.RandInt(0, 99);
    if (surprise < 3 && r[RR::ValueBase] > 100)
        m = engine.RandInt(101, 180);
    else if (surprise < 6 && r[RR::ValueBase] <= 100)
        m = engine.RandInt(20, 99);
    for (int k = 1; k <= kDevelopedAttributes; ++k)
        p.potential(k) = PotentialScaled(position, k) ? ScalePotential(r.attribute(k), m) : r.attribute(k);

    // Endurance comes straight from the recruit's attribute, unaffected by the surprise.
    p[PR::Endurance] = r.attribute(Endurance);
    p[PR::Junior] = r[RR::Legacy];
    // Four independent draws of 0..199.
    for (const PR::Field f : {PR::DraftDraw, PR::EstimateDraw, PR::TransferDrawA, PR::TransferDrawB})
        p[f] = engine.RandInt(0, 199);
    p[PR::Intelligence] = r[RR::Intelligence];
    p[PR::Aspiration] = r[RR::Aspiration];
    p[PR::Attitude] = engine.RandInt(0, 49);
    p[PR::Popularity] = engine.RandInt(10, 79);
    p[PR::ConductRisk] = r[RR::CoordinatorSway];
    p[PR::RecruitStateRank] = -1;
    for (int n = 0; n < PR::kEarlierSeasons; ++n) p.earlier_season(n) = -1;

    // The free share is 100 minus the practice share, split in quarters with the remainder going
    // to relaxation: practice 55 leaves 45, shared as 11, 11, 11 and 12. A player without a school
    // keeps zeros.
    if (school != kNoSchool && At(school) < league.team_plans.size()) {
        const int free = 100 - league.team_plan(school)[TeamPlanRecord::PracticeShare];
        p[PR::StudyShare] = free / 4;
        p[PR::TrainingShare] = free / 4;
        p[PR::FootballStudyShare] = free / 4;
        p[PR::RelaxationShare] = free / 4 + free % 4;
    }
    p[PR::SeasonYear] = year + 1;
    p[PR::SeasonSchool] = school;
    p.season(PS::Spare) = 0;
    if (r[RR::StateRank] <= kKeptRankState) p[PR::RecruitStateRank] = r[RR::StateRank];
    p[PR::RecruitNationalRank] = r[RR::NationalRank] <= kKeptRankNational ? r[RR::NationalRank] : -1;
    p[PR::RecruitPositionRank] = r[RR::PositionRank] <= kKeptRankPosition ? r[RR::PositionRank] : -1;
    // New players start unattached; a partner may come with their first year off the field.
    p[PR::Partner] = 0;

    // The walk-on cut comes after the surprise scaling, so a boosted walk-on is still quartered.
    if (school == kNoSchool)
        for (int k = 1; k <= kDevelopedAttributes; ++k)
            if (!In(kWalkOnKeeps, k)) p.potential(k) /= 4;

    // Overall ratings are set last, so they reflect both the surprise and the walk-on cut.
    p[PR::PotentialOverall] = CLeagueEngine::OverallRatingOf(p, 1);
    p[PR::CurrentOverall] = CLeagueEngine::OverallRatingOf(p, 0);
    return p;
}

void RebuildPlayerTable(League& league, CLeagueEngine& engine, Progress& progress, NameSource& names) {
    AssertSameLeague(league, engine);
    const int schools = league.num_schools();

    // The players who stay close up in place, and the new class joins them at the end; the
    // season blocks are filed anew beside the old ones, which they are copied from.
    std::vector<PlayerRecord>& players = league.players;
    // Estimates the new season table's size: one block per staying player for the season just
    // played, plus one per filled earlier slot from 1 up. It only reserves space; invalid slots
    // are dropped later.
    std::size_t block_count = 0;
    for (const PlayerRecord& p : players) {
        if (p[PR::Status] == Gone) continue;
        for (int n = 1; n < PR::kEarlierSeasons; ++n) block_count += p.earlier_season(n) != -1 ? 1 : 0;
        ++block_count;
    }
    std::vector<PlayerSeasonRecord> blocks;
    blocks.reserve(block_count);
    std::vector<PendingMail> mail;

    const int old_count = static_cast<int>(players.size());
    std::size_t kept = 0;
    // Compacts in place: kept never exceeds i, so each record is read before anything is written
    // over it. StayingPlayer runs on the record at its new position.
    for (int i = 0; i < old_count; ++i) {
        if (players[At(i)][PR::Status] == Gone) continue;
        if (kept != At(i)) players[kept] = players[At(i)];
        StayingPlayer(players[kept], league, engine, names, mail, blocks);
        ++kept;
        // The first step's progress runs from 120 to 240; an empty table skips the loop, so there
        // is no division by zero.
        progress.Set(kStayingProgress + kStayingProgress * i / old_count);
    }
    players.resize(kept);

    const std::size_t first_new = players.size();
    // Ids continue from the league's counter, which is written back once the new players are in.
    int next_id = league.header[CLeagueHeader::PlayerIdCounter];
    const int recruit_count = static_cast<int>(league.recruits.size());
    players.reserve(first_new + league.recruits.size());
    for (int i = 0; i < recruit_count; ++i) {
        const RecruitRecord& r = league.recruit(i);
        // Recruits no school wants are left out; a wanted recruit without a signing becomes a
        // walk-on in PlayerFromRecruit.
        if (RecruitWanted(r, schools)) players.push_back(PlayerFromRecruit(league, engine, r, next_id++));
        progress.Set(kRecruitProgress + (kNewPlayerProgress - kRecruitProgress) * i / recruit_count);
    }

    // The swap must wait until every staying player has copied from the old season table; the old
    // blocks go out with `blocks` when the function ends.
    league.player_seasons.swap(blocks);
    league.header[CLeagueHeader::PlayerIdCounter] = next_id;
    // Records were written over others in the same storage: neither index can tell by itself.
    league.PlayerIdsChanged();
    league.PlayerSchoolChanged(RosterIndex::kEveryPlayer);
    // Mail is posted only now, after the table and its indexes are in their new state.
    for (const PendingMail& m : mail) engine.AddMail(m.type, m.a, m.b, m.c, m.d);

    // Uniform numbers go out in table order, so each new player sees the numbers taken before him.
    const std::size_t total = league.players.size();
    // Only the new players get numbers, and those without a school get none. The max guards the
    // division when no recruit became a player.
    for (std::size_t i = first_new; i < total; ++i) {
        PlayerRecord& p = league.players[i];
        if (p[PR::School] != kNoSchool)
            p[PR::Uniform] = engine.ChooseUniformNumber(p[PR::Position], p[PR::School]);
        progress.Set(kNewPlayerProgress +
                     static_cast<int>((kRosterProgress - kNewPlayerProgress) * (i - first_new) /
                                      std::max<std::size_t>(total - first_new, 1)));
    }
    // Rosters are filled after uniform numbers, school by school, with progress from 400 to 480.
    for (int s = 0; s < schools; ++s) {
        engine.FillRosterNeeds(s);
        progress.Set(kRosterProgress + 80 * s / schools);
    }

    // Clears each recruit record from its last name up to its preferences, and preference slots 1
    // to 120, before GenerateHighSchoolClass runs last.
    for (RecruitRecord& r : league.recruits) {
        r.ClearFields(RecruitRecord::LastName, RecruitRecord::Preferences);
        for (int s = 1; s < kRecruitPreferencesCleared; ++s) r.preference(s) = 0;
    }
    GenerateHighSchoolClass(engine, names, &progress);
}

}  // namespace elm
