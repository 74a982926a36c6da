/*
 * Works out the value each record-book category is offered: a single statistic of a player's
 * season block, a sum such as touchdowns or all-purpose yards, a rate such as quarterback rating
 * or yards per carry, or a school's per-game average. Season categories read their statistic
 * through kSeasonFields. Career categories reuse those statistics through kSeasonOfCareer, and a
 * static_assert checks that mapping against the category names. The bulk functions fill whole
 * spans. CareerCategoryValues takes the season span that SeasonCategoryValues filled for the same
 * player, and adds the earlier seasons to it. Team "allowed" figures are flipped against
 * kAllowedBase so that larger is always better.
 */
#include "records/record_categories.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace elm {

namespace {

using S = PlayerSeasonRecord;

// Season-block statistics of the season categories that are a single statistic. A category
// without one (kSum) is worked out: a sum or a rate.
constexpr std::optional<S::Field> kSum = std::nullopt;
// Indexed like kSeasonCategoryNames. The kSum slots are 3 and 7 (the two rates, matching
// kQuarterbackRatingCategory and kYardsPerCarryCategory) and 19 and 20 (the two sums); callers
// must handle those four apart.
constexpr std::array<std::optional<S::Field>, SeasonRecordShape::kCategories> kSeasonFields = {
    S::PassCompletions,
    S::PassYards,
    S::PassTouchdowns,
    kSum,
    S::Rushes,
    S::RushYards,
    S::RushTouchdowns,
    kSum,
    S::Catches,
    S::ReceivingYards,
    S::ReceivingTouchdowns,
    S::Interceptions,
    S::Tackles,
    S::SacksTenths,
    S::FieldGoals,
    S::KeyRunBlocks,
    S::Targets,
    S::TacklesForLoss,
    S::PassesDefended,
    kSum,
    kSum};
// Career 17 and 18 are the last two career names; season 19 and 20 are the last two season names.
constexpr int kCareerTouchdowns = 17, kCareerAllPurpose = 18;
constexpr int kSeasonTouchdowns = 19, kSeasonAllPurpose = 20;

// The season category counting the same as each career category: all but the two rates.
constexpr std::array<int, CareerRecordShape::kCategories> kSeasonOfCareer = {
    0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// The career categories' statistics: those of the season categories counting the same.
constexpr std::array<std::optional<S::Field>, CareerRecordShape::kCategories> kCareerFields = [] {
    // Career 17 and 18 map to season 19 and 20, which are kSum, so exactly those two career
    // entries come out empty and are summed by hand.
    std::array<std::optional<S::Field>, CareerRecordShape::kCategories> fields{};
    for (std::size_t c = 0; c < fields.size(); ++c)
        fields[c] = kSeasonFields[static_cast<std::size_t>(kSeasonOfCareer[c])];
    return fields;
}();
// Fails the build if a career category maps to a differently named season category, or if the two
// touchdown and all-purpose index pairs fall out of step. Reordering either name table without
// updating kSeasonOfCareer is caught here.
constexpr bool SameCounts() {
    for (std::size_t c = 0; c < kSeasonOfCareer.size(); ++c) {
        if (kCareerCategoryNames[c] != kSeasonCategoryNames[static_cast<std::size_t>(kSeasonOfCareer[c])])
            return false;
    }
    return kSeasonOfCareer[kCareerTouchdowns] == kSeasonTouchdowns &&
           kSeasonOfCareer[kCareerAllPurpose] == kSeasonAllPurpose;
}
static_assert(SameCounts());

// Rushing, receiving, the two return and the two defensive touchdowns.
template <typename Get>
int Touchdowns(Get get) {
    // Six statistics: rushing, receiving, punt return, kick return, fumble return and interception
    // return touchdowns.
    return get(S::RushTouchdowns) + get(S::ReceivingTouchdowns) + get(S::PuntReturnTouchdowns) +
           get(S::KickReturnTouchdowns) + get(S::FumbleReturnTouchdowns) +
           get(S::InterceptionReturnTouchdowns);
}
// Rushing, receiving and the two return yardages.
template <typename Get>
int AllPurposeYards(Get get) {
    return get(S::RushYards) + get(S::ReceivingYards) + get(S::PuntReturnYards) + get(S::KickReturnYards);
}

// Whether entry kFrom[c] names something to read, and what: a field of a table that may hold
// kSum, or a category of the season table.
constexpr bool Reads(const std::optional<S::Field>& f) { return f.has_value(); }
// The int overloads serve kSeasonOfCareer, whose entries are season category indices and are never
// kSum, so every one is read.
constexpr bool Reads(int) { return true; }
constexpr S::Field Key(const std::optional<S::Field>& f) { return *f; }
constexpr int Key(int c) { return c; }

// values[c] = get(kFrom[c]) for every c whose kFrom is not kSum, written out in full at compile
// time: the rows are short and the weekly offers take them for every player.
template <const auto& kFrom, typename Get, typename Span, std::size_t... C>
void CopyFields(Get get, Span values, std::index_sequence<C...>) {
    ((Reads(kFrom[C]) ? void(values[C] = get(Key(kFrom[C]))) : void()), ...);
}
// Like CopyFields but adds into values; used to fold each earlier season into the career totals.
template <const auto& kFrom, typename Get, typename Span, std::size_t... C>
void AddFields(Get get, Span values, std::index_sequence<C...>) {
    ((Reads(kFrom[C]) ? void(values[C] += get(Key(kFrom[C]))) : void()), ...);
}

// Truncates toward zero in 64 bits; e.g. 250 points over 8 games gives 2500 / 8 = 312, shown as
// 31.2. Callers must ensure games is at least 1.
int PerGameTenths(int total, int games) { return static_cast<int>(int64_t{total} * 10 / games); }

}  // namespace

int QuarterbackRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
    // 164 attempts or fewer can never qualify; -1 keeps the player below every real rating.
    if (attempts <= 164) return -1;
    const int64_t a = attempts;
    // Each term is scaled per attempt and truncated on its own. Worked example: 200 attempts, 120
    // completions, 1600 yards, 12 touchdowns and 6 interceptions give p 6000, y 800, i 600 and t
    // 1980. Then s = 1980 + 6000 + 6720 - 600 = 14100, and the result is 1410, shown as 141.0.
    const int64_t p = 10000 * int64_t{completions} / a;
    const int64_t y = 100 * int64_t{yards} / a;
    const int64_t i = 20000 * int64_t{interceptions} / a;
    const int64_t t = 33000 * int64_t{touchdowns} / a;
    // 8.4 × y with the fraction dropped toward zero, kept in integers so no rounding of 8.4
    // can move a rating by a tenth.
    const int64_t s = t + p + 84 * y / 10 - i;
    return static_cast<int>(s / 10);
}

int YardsPerCarry(int rushes, int yards) {
    // The rushing qualifier works like the passing one; e.g. 120 rushes for 660 yards gives 6600 /
    // 120 = 55, shown as 5.5.
    if (rushes <= 109) return -1;
    return static_cast<int>(int64_t{yards} * 10 / rushes);
}

int CareerCategoryValue(const PlayerSeasonRecord& career, int category) {
    auto get = [&career](S::Field f) { return career[f]; };
    // These two are checked before the range check because their kCareerFields entries are kSum.
    if (category == kCareerTouchdowns) return Touchdowns(get);
    if (category == kCareerAllPurpose) return AllPurposeYards(get);
    // An unknown category offers 0 rather than reading outside the table.
    if (category < 0 || category >= CareerRecordShape::kCategories) return 0;
    const auto field = kCareerFields[static_cast<std::size_t>(category)];
    return field ? career[*field] : 0;
}

int SeasonCategoryValue(const PlayerRecord& player, int category, int week) {
    auto get = [&player](S::Field f) { return player.season(f); };
    switch (category) {
        case kQuarterbackRatingCategory:
            // The rates are offered only in kFinalRecordsWeek, so partial seasons never enter;
            // every other week gets -1.
            if (week != kFinalRecordsWeek) return -1;
            return QuarterbackRating(get(S::PassAttempts), get(S::PassCompletions), get(S::PassYards),
                                     get(S::PassTouchdowns), get(S::PassInterceptions));
        case kYardsPerCarryCategory:
            if (week != kFinalRecordsWeek) return -1;
            return YardsPerCarry(get(S::Rushes), get(S::RushYards));
        case kSeasonTouchdowns:
            return Touchdowns(get);
        case kSeasonAllPurpose:
            return AllPurposeYards(get);
        default:
            break;
    }
    // The category falls through here unless it is one of the four worked-out categories;
    // out-of-range values give 0.
    if (category < 0 || category >= SeasonRecordShape::kCategories) return 0;
    const auto field = kSeasonFields[static_cast<std::size_t>(category)];
    return field ? player.season(*field) : 0;
}

// Produces the same values as calling SeasonCategoryValue once per category, but reads each single
// statistic only once.
void SeasonCategoryValues(const PlayerRecord& player, int week,
                          std::span<int, SeasonRecordShape::kCategories> values) {
    auto get = [&player](S::Field f) { return player.season(f); };
    CopyFields<kSeasonFields>([&player](S::Field f) { return player.season(f); }, values,
                              std::make_index_sequence<kSeasonFields.size()>());
    // CopyFields skips the four kSum slots, so these assignments must follow it; without them
    // those slots would keep whatever the span held.
    const bool final_week = week == kFinalRecordsWeek;
    values[kQuarterbackRatingCategory] =
        final_week ? QuarterbackRating(get(S::PassAttempts), get(S::PassCompletions), get(S::PassYards),
                                       get(S::PassTouchdowns), get(S::PassInterceptions))
                   : -1;
    values[kYardsPerCarryCategory] = final_week ? YardsPerCarry(get(S::Rushes), get(S::RushYards)) : -1;
    values[kSeasonTouchdowns] = Touchdowns(get);
    values[kSeasonAllPurpose] = AllPurposeYards(get);
}

// The season span is read only at the categories kSeasonOfCareer names, and those never include
// the two rates. The week of the season values therefore makes no difference here.
void CareerCategoryValues(const PlayerRecord& player,
                          std::span<const int, SeasonRecordShape::kCategories> season,
                          const std::vector<PlayerSeasonRecord>& seasons,
                          std::span<int, CareerRecordShape::kCategories> values) {
    // Seeds every career category with the current season's value, including touchdowns and
    // all-purpose yards from season 19 and 20.
    CopyFields<kSeasonOfCareer>([&season](int c) { return season[static_cast<std::size_t>(c)]; }, values,
                                std::make_index_sequence<kSeasonOfCareer.size()>());
    for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) {
        // An index off the file is a season of zeros, as in the career line.
        const int index = player.earlier_season(n);
        if (index < 0 || static_cast<std::size_t>(index) >= seasons.size()) continue;
        const PlayerSeasonRecord& earlier = seasons[static_cast<std::size_t>(index)];
        auto get = [&earlier](S::Field f) { return earlier[f]; };
        // Skips career 17 and 18, the kSum slots, which the next two lines add from the same
        // earlier season.
        AddFields<kCareerFields>([&earlier](S::Field f) { return earlier[f]; }, values,
                                 std::make_index_sequence<kCareerFields.size()>());
        values[kCareerTouchdowns] += Touchdowns(get);
        values[kCareerAllPurpose] += AllPurposeYards(get);
    }
}

int TeamSeasonCategoryValue(League& league, int school, int category) {
    // An unknown school, or one that has played no game, offers 0 in every category. The games
    // check also keeps PerGameTenths from dividing by zero.
    if (school < 0 || static_cast<std::size_t>(school) >= league.team_histories.size()) return 0;
    const TeamHistoryRecord& h = league.team_history(school);
    const int games = h[TeamHistoryRecord::GamesPlayed];
    if (games < 1) return 0;
    using T = TeamHistoryRecord;
    const int passing = h[T::PassingYards], rushing = h[T::RushingYards];
    const int passing_allowed = h.opponent_stat(T::PassingYards);
    const int rushing_allowed = h.opponent_stat(T::RushingYards);
    switch (category) {
        case TsPointsScored:
        case TsPointsAllowed: {
            // Points come from the schedule's played weeks rather than the history totals.
            int scored = 0, allowed = 0;
            // Weeks run from 1 to kWeeksPerSeason. The loop stops at the first week whose schedule
            // index lies past the schedule, and unplayed weeks add nothing. The games divisor
            // still comes from the history's GamesPlayed.
            for (int week = 1; week <= kWeeksPerSeason; ++week) {
                if (static_cast<std::size_t>(ScheduleIndex(school, week)) >= league.schedule.size()) break;
                const ScheduleEntry& e = league.schedule_entry(school, week);
                if (!e.played()) continue;
                scored += e[ScheduleEntry::PointsFor];
                allowed += e[ScheduleEntry::PointsAgainst];
            }
            // Allowed example: 175 points over 7 games gives 250 tenths, stored as 20000 - 250 =
            // 19750.
            return category == TsPointsScored ? PerGameTenths(scored, games)
                                              : kAllowedBase - PerGameTenths(allowed, games);
        }
        case TsPassingYards:
            return PerGameTenths(passing, games);
        case TsPassingYardsAllowed:
            return kAllowedBase - PerGameTenths(passing_allowed, games);
        case TsRushingYards:
            return PerGameTenths(rushing, games);
        case TsRushingYardsAllowed:
            return kAllowedBase - PerGameTenths(rushing_allowed, games);
        case TsTotalYards:
            return PerGameTenths(passing + rushing, games);
        case TsTotalYardsAllowed:
            return kAllowedBase - PerGameTenths(passing_allowed + rushing_allowed, games);
        // An unknown category offers 0.
        default:
            return 0;
    }
}

}  // namespace elm
