/*
 * Builds the data of the head-coach list: one row for each coach with at least one win or loss,
 * holding both the shown text and the numbers its columns sort on, plus detail rows for one
 * coach's traits and for his seasons. Names come from CoachNames, and a missing lookup function
 * yields empty text. History entries are read from index 1 on, entry 1 being the season just
 * finished. A school index counts only when it is below both the league's school count and the
 * history's school slots.
 */
#include "career/coach_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "career/user_coach.h"
#include "engine/league.h"
#include "records/season_history.h"

namespace elm {

namespace {

using HC = HeadCoachRecord;
using SH = SeasonHistoryRecord;

// Bounded by kSchoolSlots as well, so an index past the slots the history keeps is treated as no
// school.
bool IsSchool(const League& lg, int school) {
    return school >= 0 && school < lg.num_schools() && school < SH::kSchoolSlots;
}

std::string SchoolName(const CoachNames& names, int school) {
    return school >= 0 && school < static_cast<int>(names.school_names.size())
               ? names.school_names[static_cast<std::size_t>(school)]
               : std::string();
}

// An unset lookup gives an empty name part rather than a call on an empty function.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

std::string Lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Record(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

// The history is only read here; SeasonHistory names the fields of a writable entry.
SeasonHistory Entry(const League& lg, int entry) {
    return SeasonHistory(const_cast<SeasonHistoryRecord&>(lg.season_history_entry(entry)));
}

int Seasons(const League& lg) { return static_cast<int>(lg.season_history.size()); }

struct Trait {
    const char* label;
    HC::Field field;
};
constexpr std::array<Trait, 5> kTraits = {{{"Motivation", HC::Motivation},
                                           {"Discipline", HC::Tendency},
                                           {"Academics", HC::RecruitingEye},
                                           {"Integrity", HC::RecruitingScruples},
                                           {"Run Up Score", HC::RunUpScore}}};

}  // namespace

// Thousandths, computed in long long so the sum and the product cannot overflow int; no games
// gives 0. Example: 7-3 gives 7 x 1000 / 10 = 700.
int CoachList::Pct(int wins, int losses) {
    const long long games = static_cast<long long>(wins) + losses;
    if (games <= 0) return 0;
    return static_cast<int>(static_cast<long long>(wins) * 1000 / games);
}

std::string CoachList::PctText(int wins, int losses) {
    const int p = Pct(wins, losses);
    char text[16];
    // Only a perfect record (1000) prints the leading "1", as "1.000"; 700 prints ".700".
    std::snprintf(text, sizeof text, "%s.%03d", p > 999 ? "1" : "", p % 1000);
    return text;
}

// Returns the first year of the coach's unbroken run at his current school, or kUnemployedSince
// for a bad index or no school.
int CoachList::Since(const League& league, int coach) {
    if (coach < 0 || coach >= static_cast<int>(league.head_coaches.size()))
        return CoachListRow::kUnemployedSince;
    const int school = league.head_coach(coach)[HC::School];
    if (!IsSchool(league, school)) return CoachListRow::kUnemployedSince;
    int since = league.header[CLeagueHeader::Year];
    // Walks back from last season while each entry names him head coach there. If entries 1 and 2
    // do but entry 3 does not, the result is entry 2's year; if entry 1 does not, it stays the
    // current year.
    for (int e = 1; e < Seasons(league); ++e) {
        const SeasonHistory h = Entry(league, e);
        if (h.School(SchoolBlock::HeadCoach, school) != coach) break;
        since = h[SH::Year];
    }
    return since;
}

std::string CoachList::FullName(const League& league, int coach, const CoachNames& names) {
    if (coach < 0 || coach >= static_cast<int>(league.head_coaches.size())) return {};
    if (coach == UserHeadCoach(league)) return names.user_name;
    const HeadCoachRecord& c = league.head_coach(coach);
    return Lookup(names.first_name, c[HC::FirstName]) + " " + Lookup(names.last_name, c[HC::LastName]);
}

std::vector<CoachListRow> CoachList::Rows(const League& league, const CoachNames& names) {
    std::vector<CoachListRow> rows;
    const int user = UserHeadCoach(league);
    for (int i = 0; i < static_cast<int>(league.head_coaches.size()); ++i) {
        const HeadCoachRecord& c = league.head_coach(i);
        const int wins = c[HC::Wins];
        const int losses = c[HC::Losses];
        // Coaches who have never had a result are left out of the list.
        if (wins <= 0 && losses <= 0) continue;
        CoachListRow r;
        r.coach = i;
        r.user = i == user;
        r.name_key = FullName(league, i, names);
        // The "**" marker goes on the shown name only; name_key stays plain, so the name sort
        // ignores it.
        r.name = r.user ? "**" + r.name_key : r.name_key;
        const int school = c[HC::School];
        r.team = IsSchool(league, school) ? SchoolName(names, school) : "Unemployed";
        r.record = Record(wins, losses);
        r.wins = wins;
        r.pct_value = Pct(wins, losses);
        r.pct = PctText(wins, losses);
        r.post_value = c[HC::PostSeasonAppearances];
        r.post = std::to_string(r.post_value);
        r.titles_value = c[HC::Championships];
        r.titles = std::to_string(r.titles_value);
        r.since_value = Since(league, i);
        r.since = r.since_value == CoachListRow::kUnemployedSince ? "---" : std::to_string(r.since_value);
        rows.push_back(std::move(r));
    }
    return rows;
}

void CoachList::Sort(std::vector<CoachListRow>& rows, int column) {
    // Text columns sort ascending and ignore case, lowering both strings on every comparison.
    // Number columns sort descending. stable_sort keeps the previous order among ties.
    auto by_text = [](auto key) {
        return [key](const CoachListRow& a, const CoachListRow& b) { return Lower(key(a)) < Lower(key(b)); };
    };
    auto by_number = [](auto key) {
        return [key](const CoachListRow& a, const CoachListRow& b) { return key(a) > key(b); };
    };
    switch (column) {
        case CoachColumn:
            std::stable_sort(rows.begin(), rows.end(),
                             by_text([](const CoachListRow& r) { return r.name_key; }));
            break;
        case TeamColumn:
            std::stable_sort(rows.begin(), rows.end(), by_text([](const CoachListRow& r) { return r.team; }));
            break;
        case RecordColumn:
            // The record column orders by wins alone; losses do not break ties.
            std::stable_sort(rows.begin(), rows.end(),
                             by_number([](const CoachListRow& r) { return r.wins; }));
            break;
        case PctColumn:
            std::stable_sort(rows.begin(), rows.end(),
                             by_number([](const CoachListRow& r) { return r.pct_value; }));
            break;
        case PostColumn:
            std::stable_sort(rows.begin(), rows.end(),
                             by_number([](const CoachListRow& r) { return r.post_value; }));
            break;
        case TitlesColumn:
            std::stable_sort(rows.begin(), rows.end(),
                             by_number([](const CoachListRow& r) { return r.titles_value; }));
            break;
        case SinceColumn:
            std::stable_sort(rows.begin(), rows.end(),
                             by_number([](const CoachListRow& r) { return r.since_value; }));
            break;
        // An unknown column leaves the rows in their current order.
        default:
            break;
    }
}

// Gives an empty list for a bad coach index. Otherwise the four career rows always come first, and
// the five trait ratings follow for every coach but the user's.
std::vector<CoachTraitRow> CoachList::TraitRows(const League& league, int coach, const CoachNames& names) {
    if (coach < 0 || coach >= static_cast<int>(league.head_coaches.size())) return {};
    const HeadCoachRecord& c = league.head_coach(coach);
    const int school = c[HC::School];
    std::vector<CoachTraitRow> rows = {
        {"Current Team", IsSchool(league, school) ? SchoolName(names, school) : "None"},
        {"Career", Record(c[HC::Wins], c[HC::Losses])},
        {"Post-Season", std::to_string(c[HC::PostSeasonAppearances])},
        {"Championships", std::to_string(c[HC::Championships])},
    };
    // The user's own traits are his to play, not the game's to rate.
    if (coach == UserHeadCoach(league)) return rows;
    // Each label is shown with the rating read from its paired field in kTraits.
    for (const Trait& t : kTraits) rows.push_back({t.label, RatingCell{c[t.field]}});
    return rows;
}

// Gives one row for each history entry from 1 on in which the coach headed a school; entries where
// he did not are skipped.
std::vector<CoachSeasonRow> CoachList::SeasonRows(const League& league, int coach, const CoachNames& names) {
    std::vector<CoachSeasonRow> rows;
    const int schools = std::min(league.num_schools(), static_cast<int>(SH::kSchoolSlots));
    const int year = league.header[CLeagueHeader::Year];
    for (int e = 1; e < Seasons(league); ++e) {
        const SeasonHistory h = Entry(league, e);
        int school = -1;
        // No break: when several schools name him, the last one wins.
        for (int s = 0; s < schools; ++s)
            if (h.School(SchoolBlock::HeadCoach, s) == coach) school = s;
        if (school < 0) continue;
        CoachSeasonRow r;
        r.entry = e;
        // Entry e is dated year - e, so entry 1 is last year and entry 3 is three years back.
        r.year = std::to_string(year - 1 - (e - 1));
        r.team = SchoolName(names, school);
        // Standing row 0 is the fallback when the school is missing from that season's standings.
        StandingsRow result = h.Standing(0);
        for (int row = 0; row < schools; ++row) {
            const StandingsRow s = h.Standing(row);
            if (s.school == school) {
                result = s;
                break;
            }
        }
        r.record = Record(result.wins, result.losses);
        bool played = false;
        for (int slot = 0; slot < SH::kPostSeasonSlots; ++slot) {
            const PostSeasonGame g = h.PostSeason(slot);
            // An unused slot is all zeros, which would otherwise name school 0.
            if (!g.empty() && (g.school_a == school || g.school_b == school)) played = true;
        }
        r.post = played ? "Yes" : "No";
        // Rank and score are that season's values for the school, printed as they are stored.
        r.rank = std::to_string(h.School(SchoolBlock::PerformanceRank, school));
        r.score = std::to_string(h.School(SchoolBlock::OverallScore, school));
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace elm
