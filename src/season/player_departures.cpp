/*
 * Runs the year-end pass over every player in table order. Each player heals, moves up a class,
 * spends eligibility or his red-shirt year, is tested for leaving against a fixed per-player draw,
 * and develops, with progress set after each one. Only after that loop are the players whose
 * status is Gone scored for the halls of fame, turned into entries carrying their career figures,
 * and announced by mail when an entry takes effect next year. Mail about departures and academic
 * ineligibility is posted only for the user's school. The league and engine must match, which each
 * entry point asserts.
 */
#include "season/player_departures.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/rated_attribute.h"
#include "platform/index.h"
#include "platform/progress.h"
#include "season/year_end.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

// Injuries of this many weeks or more, open-ended ones excepted, set the leaving chance to 40 in
// AdvanceEligibility.
constexpr int kLongInjuryWeeks = 13;
constexpr int kUnhappyBelow = 120;  // grade-point average in hundredths
constexpr int kRedshirtGames = 18;  // a red-shirt year develops like a full season
// FailsACourse checks this many course grades; a zero in any one of them puts a staying player on
// academic probation.
constexpr int kCourses = 5;
// Progress runs toward this value over the loop: player i of count sets 120 * i / count.
constexpr int kDepartureProgress = 120;
constexpr int kHallOfFameDelay = 6;             // entries take effect six years after he leaves
constexpr int kFirstFullHallOfFameYear = 2008;  // earlier seasons score four fifths

// A quarterback's late heroics is a gift rather than a skill: it keeps whatever value it has.
constexpr int kUntouchedAttribute = LateHeroics;

// Guards every per-position table lookup; 0 and anything past kPositionCount are rejected.
bool ValidPosition(int position) { return position >= 1 && position <= kPositionCount; }

bool FailsACourse(const PlayerRecord& p) {
    for (int n = 0; n < kCourses; ++n)
        if (p.course_grade(n) == 0) return true;
    return false;
}

// Eight career figures per position, chosen so that an entry shows what made the player: the
// passing line of a quarterback, the carries and catches of a back, the catches of a receiver,
// the blocking of a lineman, the tackles and turnovers of a defender, the kicking of a kicker
// or punter. Every entry opens with the games he played. A figure with no field stays 0.
using FigureRow = std::array<std::optional<PS::Field>, HallOfFameRecord::kFigures>;
constexpr FigureRow kQuarterbackFigures = {PS::GamesPlayed, PS::PassAttempts,   PS::PassCompletions,
                                           PS::PassYards,   PS::PassTouchdowns, PS::PassInterceptions,
                                           PS::RushYards,   PS::RushTouchdowns};
constexpr FigureRow kBackFigures = {PS::GamesPlayed,         PS::Rushes,         PS::RushYards,
                                    PS::RushTouchdowns,      PS::Catches,        PS::ReceivingYards,
                                    PS::ReceivingTouchdowns, PS::KickReturnYards};
constexpr FigureRow kReceiverFigures = {PS::GamesPlayed,         PS::Catches,        PS::ReceivingYards,
                                        PS::ReceivingTouchdowns, PS::Rushes,         PS::RushYards,
                                        PS::PuntReturnYards,     PS::KickReturnYards};
constexpr FigureRow kLinemanFigures = {PS::GamesPlayed,     PS::GamesStarted, PS::KeyRunBlocks,
                                       PS::BlockingChances, PS::SacksAllowed, std::nullopt,
                                       std::nullopt,        std::nullopt};
constexpr FigureRow kKickerFigures = {
    PS::GamesPlayed,        PS::FieldGoals, PS::FieldGoalAttempts, PS::LongestFieldGoal, PS::ExtraPoints,
    PS::ExtraPointAttempts, PS::Punts,      PS::PuntYards};
constexpr FigureRow kFrontSevenFigures = {PS::GamesPlayed,
                                          PS::Tackles,
                                          PS::Assists,
                                          PS::TacklesForLoss,
                                          PS::SacksTenths,
                                          PS::Interceptions,
                                          PS::InterceptionReturnTouchdowns,
                                          PS::FumbleReturnTouchdowns};
constexpr FigureRow kSecondaryFigures = {PS::GamesPlayed,
                                         PS::Tackles,
                                         PS::Assists,
                                         PS::Interceptions,
                                         PS::InterceptionReturnTouchdowns,
                                         PS::PuntReturnYards,
                                         PS::KickReturnYards,
                                         PS::FumbleReturnTouchdowns};

// Any code not listed, an invalid one included, falls to the front-seven row.
const FigureRow& FiguresOf(int position) {
    switch (position) {
        case QB:
            return kQuarterbackFigures;
        case RB:
        case FB:
            return kBackFigures;
        case TE:
        case WR:
            return kReceiverFigures;
        case C:
        case G:
        case T:
            return kLinemanFigures;
        case P:
        case K:
            return kKickerFigures;
        case CB:
        case S:
            return kSecondaryFigures;
        default:
            return kFrontSevenFigures;
    }
}

// A career split between schools belongs to no school's hall.
bool PlayedElsewhere(const League& league, const PlayerRecord& p) {
    // Indexes that are negative or past the season table are skipped, so a player with no recorded
    // earlier season counts as having stayed at one school.
    for (int n = 0; n < PR::kEarlierSeasons; ++n) {
        const int index = p.earlier_season(n);
        if (index < 0 || At(index) >= league.player_seasons.size()) continue;
        if (league.player_season(index)[PS::School] != p[PR::School]) return true;
    }
    return false;
}

void PostDepartureMail(CLeagueEngine& engine, const PlayerRecord& p, int reason) {
    // A reason of 0 (eligibility used up) posts no mail. An early professional's mail carries his
    // class where other departures carry the reason.
    if (reason == kEarlyToProfessionals)
        engine.AddMail(kMailLeavesForDraft, p[PR::LastName], p[PR::FirstName], p[PR::Class], p[PR::Position]);
    else if (reason > 0)
        engine.AddMail(kMailLeavesTeam, p[PR::LastName], p[PR::FirstName], reason, p[PR::Position]);
}

// Scores every departing player and returns the table indexes of those who enter a hall, in
// table order. Each inductee's HallOfFameScore then holds his vote x 1000 plus his school.
std::vector<int> ScoreDepartingPlayers(League& league, int year) {
    std::vector<int> inductees;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        if (p[PR::Status] != Gone) continue;
        // Every departing player's uniform is cleared, even one who cannot enter a hall.
        p[PR::Uniform] = 0;
        const int position = p[PR::Position];
        const int school = p[PR::School];
        // A player without a school has no school hall to enter.
        const bool eligible = ValidPosition(position) && school >= 0 && school < league.num_schools();
        const int bar = ValidPosition(position) ? kHallOfFameBar[At(position)] : 0;
        // Scoring must come first: HallOfFameScore adds the field's current value, which the next
        // step clears.
        const int score = eligible && !PlayedElsewhere(league, p) ? HallOfFameScore(p, year) : 0;
        p[PR::HallOfFameScore] = 0;
        if (!eligible) continue;
        // Worked case: a bar of 1229 and a score of 1300 give 1300 * 100 / 1229 = 105, so the vote
        // is 75 + 2 * 5 / 5 = 77, stored as 77000; the school is added below.
        if (score > bar) p[PR::HallOfFameScore] = HallOfFameVote(score, bar) * 1000;
        // Entry needs a score above 22/25 of the bar (1081 for a bar of 1229). A score from 1082
        // to 1229 enters the school hall only and leaves the field holding just the school.
        if (EntersHallOfFame(score, bar)) {
            p[PR::HallOfFameScore] += school;
            inductees.push_back(static_cast<int>(i));
        }
    }
    return inductees;
}

// One entry per inductee. The inductees are tracked by themselves rather than read back from
// HallOfFameScore, which for a school-only member of school 0 stays 0: the table grows by exactly the
// entries written.
void EnterHallOfFame(League& league, CLeagueEngine& engine, const std::vector<int>& inductees, int year) {
    AssertSameLeague(league, engine);
    // Reserving first keeps the table to one growth for the whole batch.
    league.hall_of_fame.reserve(league.hall_of_fame.size() + inductees.size());
    for (const int i : inductees) {
        const PlayerRecord& p = league.player(i);
        const int result = p[PR::HallOfFameScore];
        // A national vote is at least 75, so its value is at least 75000. Below 1000 the value is
        // only the school, which is why School is read as result % 1000 in both cases.
        const bool national = result >= 1000;
        HallOfFameRecord e{};
        e[HallOfFameRecord::LastName] = p[PR::LastName];
        e[HallOfFameRecord::FirstName] = p[PR::FirstName];
        e[HallOfFameRecord::Position] = p[PR::Position];
        e[HallOfFameRecord::Year] = year + kHallOfFameDelay;
        e[HallOfFameRecord::Vote] = national ? result / 1000 : 0;
        e[HallOfFameRecord::School] = result % 1000;
        e[HallOfFameRecord::Namesake] = 0;
        e[HallOfFameRecord::HighSchool] = p[PR::HighSchool];
        e[HallOfFameRecord::Major] = p[PR::Major];
        e[HallOfFameRecord::National] = national ? 1 : 0;
        // CareerStatTotals refills the engine's career_totals for this player, and its row 0 is
        // the career line read next, so it must run per inductee.
        engine.CareerStatTotals(i);
        const auto figures = HallOfFameFigures(p[PR::Position], engine.career_totals()[0]);
        for (int n = 0; n < HallOfFameRecord::kFigures; ++n) e.figure(n) = figures[At(n)];
        e[HallOfFameRecord::Junior] = p[PR::Junior];
        league.hall_of_fame.push_back(e);
    }
}

}  // namespace

void HealAtYearEnd(PlayerRecord& p, CLeagueEngine& engine) {
    int& weeks = p[PR::InjuryWeeks];
    if (weeks <= 0) return;
    // The pace is scaled by two ninths: a pace of 90 gives a recovery of 20.
    const int recovery = 2 * p[PR::RecoveryPace] / 9;
    if (weeks == kOpenEndedInjury) {
        // An open-ended injury clears when RandInt(0, 35) falls below 25 + recovery; otherwise its
        // weeks stay unchanged.
        if (engine.RandInt(0, 35) < 25 + recovery) weeks = 0;
    } else {
        // Weeks at or above kLastingInjuryMark are first reduced by that mark, then a year's rest
        // of RandInt(25, 25 + recovery) weeks is taken off; 30 weeks with a recovery of 0 leaves
        // 5.
        if (weeks >= kLastingInjuryMark) weeks -= kLastingInjuryMark;
        weeks -= engine.RandInt(25, 25 + recovery);
    }
    // Any result below 1 clears the weeks, the injury and its length together.
    if (weeks < 1) {
        weeks = 0;
        p[PR::Injury] = 0;
        p[PR::InjuryLength] = 0;
    }
}

DepartureOutlook AdvanceEligibility(PlayerRecord& p) {
    DepartureOutlook o;
    // The class stops at 4.
    if (p[PR::Class] < 4) ++p[PR::Class];
    const bool played = p.season(PS::GamesPlayed) != 0;
    // An unplayed season spends the red-shirt year while it is unused; only a later unplayed
    // season costs eligibility and counts as sat out.
    if (!played && p[PR::RedshirtUsed] == 0) {
        p[PR::RedshirtUsed] = 1;
        o.redshirted = true;
    } else {
        --p[PR::EligibilityLeft];
        o.sat_out = !played;
    }
    const int years = p[PR::EligibilityLeft];
    // With no eligibility left he leaves for certain, and no other rule is checked.
    if (years < 1) {
        o.chance = 100;
        o.reason = kEligibilityUsedUp;
    } else {
        if (o.sat_out) o.reason = kSatOutYear;
        const int injury = p[PR::InjuryWeeks];
        // This rule sets the chance rather than adding to it, so it must stay the first to touch
        // the chance.
        if (injury >= kLongInjuryWeeks && injury != kOpenEndedInjury) {
            o.chance = 40;
            o.reason = kLongInjury;
        }
        // Each later rule met adds to the chance and replaces the reason, so the last rule met
        // gives the reason: a suspended player with a GPA of 100 gets 40 + 28 = 68 and the reason
        // kUnhappy.
        if (p[PR::Status] == Suspended) {
            o.chance += 40;
            o.reason = kSuspension;
        }
        if (p[PR::Status] == AcademicProbation && years < 4) {
            o.chance += 30;
            o.reason = kAcademics;
        }
        const int gpa = p[PR::GradePointAverage];
        if (gpa < kUnhappyBelow) {
            // The addition grows from 2 * 51 / 5 = 20 at a GPA of 119 to 40 at a GPA of 70 or
            // lower.
            o.chance += 2 * (50 + std::min(kUnhappyBelow - gpa, 50)) / 5;
            o.reason = kUnhappy;
        }
        // A top player with a big season behind him may go early; the fewer years he has left
        // the lower the bar.
        struct YearRule {
            int sat_out_bonus, early_bonus, overall_above, started_above, awards_above;
        };
        // Rows are indexed by years left minus one; the fourth row is used only for its sat-out
        // bonus when four years remain.
        static constexpr std::array<YearRule, 4> kByYearsLeft = {{
            {30, 10, 220, 5, 5},
            {15, 5, 225, 6, 4},
            {14, 1, 230, 8, 3},
            {20, 0, 0, 0, 0},
        }};
        if (years <= 3) {
            const YearRule& r = kByYearsLeft[At(years - 1)];
            if (o.sat_out) o.chance += r.sat_out_bonus;
            // All three thresholds must be strictly exceeded: with two years left, potential above
            // 225, more than 6 starts and more than 4 awards.
            if (p[PR::PotentialOverall] > r.overall_above && p.season(PS::GamesStarted) > r.started_above &&
                p[PR::AwardCount] > r.awards_above) {
                o.chance += r.early_bonus;
                o.reason = kEarlyToProfessionals;
            }
        } else if (years == 4 && o.sat_out && p[PR::PotentialOverall] < 20) {
            o.chance += kByYearsLeft[3].sat_out_bonus;
        }
    }
    // A player with kNoSchool always leaves, whatever was worked out above.
    if (p[PR::School] == kNoSchool) o.chance = 100;
    return o;
}

bool LeavesProgramme(const PlayerRecord& p, int chance) {
    // The draw depends only on two stored fields, so a player with the same chance always gets the
    // same answer. Fields 3 and 4 give (39 + 36) % 100 = 75, so he leaves only at a chance above
    // 75.
    const int draw = (13 * p[PR::TransferDrawA] + 9 * p[PR::TransferDrawB]) % 100;
    // Adding 100 before the second modulo folds a negative remainder into 0..99.
    return (draw + 100) % 100 < chance;
}

int TimeShareFactor(int share, int norm) {
    // The percentage is truncated and capped: a share of 3 against a norm of 10 is 30, which is
    // lifted to 50.
    const int v = std::min(share * 100 / norm, 150);
    if (v < 20) return 20;
    if (v < 50) return 50;
    return v;
}

void DevelopPlayer(PlayerRecord& p, CLeagueEngine& engine, bool redshirted) {
    const int position = p[PR::Position];
    if (!ValidPosition(position)) return;
    const std::size_t pos = At(position);
    const int played = p.season(PS::GamesPlayed);
    // Started games count twice in total: 10 played with 8 started gives s = 18.
    int s = played + p.season(PS::GamesStarted);
    // Punters and kickers count twice their games played whatever they started. A red-shirt year
    // overrides both with 18.
    if (position == P || position == K) s = 2 * played;
    if (redshirted) s = kRedshirtGames;

    const int v = TimeShareFactor(p[PR::TrainingShare], kFirstTimeNorm[pos]);
    const int w = TimeShareFactor(p[PR::FootballStudyShare], kSecondTimeNorm[pos]);

    int& level = p[PR::DevelopmentRate1];
    // Weight comes with training, less so for a player already near his full size.
    const int filled = std::min(2 * level, 100) * std::min(p[PR::CurrentOverall] / 2, 100) / 100;
    // The gain is a twentieth of the position's weight norm scaled by v. A norm of 207 at v = 100
    // gives 10, and with 48 filled the player adds 10 * 52 / 100 = 5.
    const int gain = (kWeightNorm[pos] / 20) * v / 100;
    p[PR::Weight] += gain * (100 - filled) / 100;

    const int d = std::clamp(v * w / 100, 30, 150);
    // Each game of s adds 4.54 percent: s = 18 and d = 100 give 50 + 81 = 131.
    const int big_d = std::clamp((50 + 454 * s / 100) * d / 100, 50, 150);
    // With big_d = 131, low is level + 18 and high is level + 39, so a level of 40 draws from 58
    // to 79.
    const int low = level + (big_d > 100 ? 3 * (big_d - 100) / 5 : 0);
    const int high = level + big_d * 30 / 100;
    // level is a reference into the record, so this first draw also centres the attribute range
    // below; both rates are capped at 100.
    level = std::min(engine.RandInt(low, high), 100);
    p[PR::DevelopmentRate2] = std::min(engine.RandInt(low, high), 100);

    // Attributes IsFullyDeveloped reports are set to 100, late heroics is left untouched, and
    // every other attribute draws from level - 8 to level + 20, clamped to 0..100.
    for (int k = 1; k <= kDevelopedAttributes; ++k) {
        if (IsFullyDeveloped(k))
            p.development(k) = 100;
        else if (k != kUntouchedAttribute)
            p.development(k) = std::clamp(engine.RandInt(level - 8, level + 20), 0, 100);
    }
    // Both ratings are recomputed last, from the new development percentages.
    p[PR::PotentialOverall] = CLeagueEngine::OverallRatingOf(p, 1);
    p[PR::CurrentOverall] = CLeagueEngine::OverallRatingOf(p, 0);
}

int HallOfFameScore(const PlayerRecord& p, int year) {
    const int position = p[PR::Position];
    const int bar = ValidPosition(position) ? kHallOfFameBar[At(position)] : 0;
    // Popularity counts in steps of bar / 110 (11 for a bar of 1229). A GPA above 200 adds three
    // fifths of the excess and one below subtracts it. Popularity 100 and a GPA of 300 give 55 +
    // 60, plus the stored field.
    int score = p[PR::Popularity] * (bar / 110) / 20 + 3 * (p[PR::GradePointAverage] - 200) / 5 +
                p[PR::HallOfFameScore];
    // Four fifths before the full year: 1000 becomes 800.
    if (year < kFirstFullHallOfFameYear) score = 4 * score / 5;
    return score;
}

// A score at 160 percent of its bar gives 75 + 24 = 99; from 163 percent on, the vote is capped at
// 100.
int HallOfFameVote(int score, int bar) { return std::min(75 + 2 * (score * 100 / bar - 100) / 5, 100); }

std::array<int32_t, HallOfFameRecord::kFigures> HallOfFameFigures(int position,
                                                                  const PlayerSeasonRecord& career) {
    std::array<int32_t, HallOfFameRecord::kFigures> out{};
    const FigureRow& row = FiguresOf(position);
    // A slot whose row has no field keeps the 0 of the value-initialised array.
    for (std::size_t n = 0; n < out.size(); ++n)
        if (row[n]) out[n] = career[*row[n]];
    return out;
}

void AnnounceHallOfFameEntries(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int coming = league.header[CLeagueHeader::Year] + 1;
    const int user = league.header[CLeagueHeader::UserSchool];
    for (const HallOfFameRecord& e : league.hall_of_fame) {
        if (e[HallOfFameRecord::Year] != coming) continue;
        const bool national = e[HallOfFameRecord::National] == 1;
        // National entries are announced for any school; school-only entries only for the user's
        // school.
        if (!national && e[HallOfFameRecord::School] != user) continue;
        engine.AddMail(national ? kMailLeagueHallOfFame : kMailSchoolHallOfFame,
                       e[HallOfFameRecord::LastName], e[HallOfFameRecord::FirstName],
                       e[HallOfFameRecord::School], e[HallOfFameRecord::Position]);
    }
}

void ProcessPlayerDepartures(League& league, CLeagueEngine& engine, Progress& progress) {
    AssertSameLeague(league, engine);
    const int user = league.header[CLeagueHeader::UserSchool];
    const int year = league.header[CLeagueHeader::Year];
    const int count = static_cast<int>(league.players.size());
    for (int i = 0; i < count; ++i) {
        PlayerRecord& p = league.player(i);
        // Healing comes first because AdvanceEligibility's long-injury rule reads the healed
        // weeks.
        HealAtYearEnd(p, engine);
        const DepartureOutlook o = AdvanceEligibility(p);
        const bool users = p[PR::School] == user;
        if (LeavesProgramme(p, o.chance)) {
            p[PR::Status] = Gone;
            // The departure reason is written into the Scholarship field.
            p[PR::Scholarship] = o.reason;
            if (users) PostDepartureMail(engine, p, o.reason);
        } else {
            // A staying player is reset to Active, so a suspension or probation ends unless a
            // failed course puts him back on probation.
            p[PR::Status] = Active;
            if (FailsACourse(p)) {
                p[PR::Status] = AcademicProbation;
                if (users)
                    engine.AddMail(kMailAcademicallyIneligible, p[PR::LastName], p[PR::FirstName], 0,
                                   p[PR::Position]);
            }
        }
        // Every player develops, leavers included.
        DevelopPlayer(p, engine, o.redshirted);
        progress.Set(kDepartureProgress * i / count);
    }
    // Hall scoring waits for the whole loop so that every departure of the year is settled first.
    const std::vector<int> inductees = ScoreDepartingPlayers(league, year);
    EnterHallOfFame(league, engine, inductees, year);
    AnnounceHallOfFameEntries(league, engine);
}

}  // namespace elm
