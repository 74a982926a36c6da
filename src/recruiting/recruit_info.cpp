/*
 * Computes the rows of a recruit's information page. Free helpers rank every school's program in a
 * major, format ranks, fixed-point figures and quality words. RecruitBrowser steps through a list
 * of recruit indices. RecruitInfo holds references to the league, the engine and the name lookups,
 * which must outlive it, and rebuilds each pane's rows on every call from the league's current
 * state. Those panes are the biography, the interested schools, high-school statistics, additional
 * info with the selection emphasis, and the scout's report. The schools pane and the major
 * standing both rank with RankMajor, so their major scores agree.
 */
#include "recruiting/recruit_info.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "engine/position_names.h"
#include "engine/rated_attribute.h"
#include "engine/staff_record.h"
#include "platform/text_cut.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;

// An unset name function yields an empty string.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }
std::string N(int v) { return std::to_string(v); }

// These are indexed by the high school's Region field, 0 through kRegions - 1.
constexpr const char* kRegionNames[kRegions] = {"Mid-Atlantic", "Northeast", "Great Lakes", "Southeast",
                                                "Deep South",   "Mid-West",  "Southwest",   "Northwest"};

// Majors outside 14..61 give no school a program value.
constexpr int kFirstMajor = 14;
constexpr int kLastMajor = 61;

// The rating slots a scout reports on, by position: 1 a named skill of the position, 2 one
// that counts toward the consistency without being named.
struct SlotMarks {
    // The named slots are the only candidates for the strength and weakness lines.
    std::vector<int> named;
    // These are added to the named slots only for the consistency spread.
    std::vector<int> counted;
};

// The three offensive-line positions share one set, as do the two lines, the two linebacker spots
// and the two defensive backs. An unknown position gets empty sets, so its report shows no
// strength or weakness and a consistency of "Very High", because c stays 0.
const SlotMarks& MarksFor(int position) {
    static const SlotMarks kQB{{1, 2, 3, 4, 7, 8}, {0, 5, 9}};
    static const SlotMarks kRB{{11, 12, 13, 14, 22, 23}, {15, 16, 17, 18, 19, 24, 39, 40}};
    static const SlotMarks kFB{{12, 13, 14, 32, 33}, {15, 16, 17, 18, 19, 24, 39, 40}};
    static const SlotMarks kTE{{16, 17, 18, 19, 20, 32}, {24, 33, 39, 40}};
    static const SlotMarks kWR{{16, 17, 18, 19, 20, 22, 23}, {39, 40}};
    static const SlotMarks kOL{{32, 33}, {39, 40}};
    static const SlotMarks kP{{25, 26, 27}, {}};
    static const SlotMarks kK{{28, 29, 30, 31}, {}};
    static const SlotMarks kDL{{34, 35}, {39, 40}};
    static const SlotMarks kLB{{34, 35, 36, 37, 38}, {39, 40}};
    static const SlotMarks kDB{{22, 23, 34, 36, 37, 38}, {39, 40}};
    static const SlotMarks kNone{{}, {}};
    switch (position) {
        case QB:
            return kQB;
        case RB:
            return kRB;
        case FB:
            return kFB;
        case TE:
            return kTE;
        case WR:
            return kWR;
        case C:
        case G:
        case T:
            return kOL;
        case P:
            return kP;
        case K:
            return kK;
        case DE:
        case DT:
            return kDL;
        case ILB:
        case OLB:
            return kLB;
        case CB:
        case S:
            return kDB;
        default:
            return kNone;
    }
}

// Every slot in a named list has a name here. Counted-only slots fall to the empty default, which
// is fine because they are never shown.
const char* SlotName(int slot) {
    switch (slot) {
        case 1:
            return "Touch Passing";
        case 2:
            return "Medium Passing";
        case 3:
            return "Long Passing";
        case 4:
            return "Very Long Passing";
        case 7:
            return "Avoiding Interceptions";
        case 8:
            return "Timing Receivers";
        case 11:
            return "Breakaway Running";
        case 12:
            return "Power Running";
        case 13:
            return "Third-Down Running";
        case 14:
            return "Gaining Extra Yardage";
        case 16:
            return "Catching the Ball";
        case 17:
            return "Yardage After the Catch";
        case 18:
            return "Getting Open";
        case 19:
            return "Third-Down Receiving";
        case 20:
            return "Catching in Traffic";
        case 22:
            return "Punt Returning";
        case 23:
            return "Kick Returning";
        case 25:
            return "Punting Distance";
        case 26:
            return "Punt Hang Time";
        case 27:
            return "Coffin-Corner Punting";
        case 28:
            return "Kickoff Distance";
        case 29:
            return "Kickoff Hang Time";
        case 30:
            return "Field-Goal Accuracy";
        case 31:
            return "Field-Goal Distance";
        case 32:
            return "Run Blocking";
        case 33:
            return "Pass Protection";
        case 34:
            return "Defending the Run";
        case 35:
            return "Rushing the Passer";
        case 36:
            return "Man-to-Man Defense";
        case 37:
            return "Zone Defense";
        case 38:
            return "Intercepting Passes";
        default:
            return "";
    }
}

const char* GroupName(int position) {
    static constexpr const char* kGroups[kPositionCount + 1] = {"",
                                                                "Quarterbacks",
                                                                "Running Backs",
                                                                "Running Backs",
                                                                "Receivers",
                                                                "Receivers",
                                                                "Offensive Linemen",
                                                                "Offensive Linemen",
                                                                "Offensive Linemen",
                                                                "Kickers",
                                                                "Kickers",
                                                                "Defensive Linemen",
                                                                "Defensive Linemen",
                                                                "Linebackers",
                                                                "Linebackers",
                                                                "Defensive Backs",
                                                                "Defensive Backs"};
    // The table is indexed by position 1 through kPositionCount, with positions paired into
    // groups. Anything else gives an empty group name.
    return position >= 1 && position <= kPositionCount ? kGroups[position] : "";
}

// The value is in tenths (decimals 1) or hundredths (any other count), and the sign is kept even
// when the whole part is 0. Examples: -305 with 2 gives "-3.05", 75 with 1 gives "7.5", and -5
// with 1 gives "-0.5". Only decimals 2 pads the fraction with a zero.
std::string SignedFixed(int value, int decimals) {
    const int scale = decimals == 1 ? 10 : 100;
    const int whole = std::abs(value) / scale, part = std::abs(value) % scale;
    std::string frac = N(part);
    if (decimals == 2 && part < 10) frac = "0" + frac;
    return (value < 0 ? "-" : "") + N(whole) + "." + frac;
}

}  // namespace

// ---- free rules ------------------------------------------------------------------------

MajorRanking RankMajor(const League& league, int major) {
    const int n = league.num_schools();
    MajorRanking out;
    out.value.assign(static_cast<std::size_t>(n), -1);
    out.rank.assign(static_cast<std::size_t>(n), 0);
    const bool known = major >= kFirstMajor && major <= kLastMajor;
    for (int s = 0; s < n && s < static_cast<int>(league.schools.size()); ++s) {
        const SchoolRecord& school = league.school(s);
        const int d = known ? school.course_value(major) : -1;
        const int e = school[SchoolRecord::AcademicLevel];
        if (d < 0) continue;
        // Schools without the major keep -1. Otherwise a zero course value or academic level
        // scores 1000 * level. Examples: d 0 and e 3 give 3000, while d 5 and e 3 give 7 * 15 =
        // 105. A level of 0 scores 0.
        out.value[static_cast<std::size_t>(s)] = d * e == 0 ? 1000 * e : 7 * d * e;
    }
    // Ranks go one at a time to the highest value left, the first in table order on a tie.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return out.value[static_cast<std::size_t>(a)] > out.value[static_cast<std::size_t>(b)];
    });
    // Every school gets a rank, including those at -1, which come after all offered programs.
    for (int i = 0; i < n; ++i)
        out.rank[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i + 1;
    return out;
}

const char* RankSuffix(int rank) {
    const int tens = rank % 100;
    // The closing parenthesis is part of the suffix. Examples: 1 gives "st)", 11 gives "th)", 21
    // gives "st)", and 112 gives "th)".
    if (rank % 10 == 1 && tens != 11) return "st)";
    if (rank % 10 == 2 && tens != 12) return "nd)";
    if (rank % 10 == 3 && tens != 13) return "rd)";
    return "th)";
}

// This gives a percentage with one decimal. Example: 7 of 12 gives 7000 / 12 = 583, shown as
// "58.3". A count of 0 shows "0.0".
std::string PercentText(int part, int count) { return SignedFixed(count > 0 ? part * 1000 / count : 0, 1); }

// This gives a ratio with two decimals. Example: 250 yards on 40 gives 625, shown as "6.25". A
// count of 0 shows "0.00".
std::string PerCountText(int yards, int count) { return SignedFixed(count > 0 ? yards * 100 / count : 0, 2); }

const char* QualityWord(int value) {
    // Only values of 90 and above are "Excellent". Below 10, including negative values, is
    // "Terrible".
    if (value > 89) return "Excellent";
    if (value >= 80) return "Terrific";
    if (value >= 70) return "Very Good";
    if (value >= 60) return "Pretty Good";
    if (value >= 50) return "Good";
    if (value >= 40) return "Decent";
    if (value >= 30) return "Fair";
    if (value >= 20) return "Poor";
    if (value >= 10) return "Lousy";
    return "Terrible";
}

// Ranks beyond the published cutoff show "---" rather than a number.
std::string RankText(int rank, int shown_up_to) { return rank > shown_up_to ? "---" : N(rank); }

std::vector<std::string> RecruitSchoolRow::Cells() const {
    // The cell order matches SortSchools' column numbers: 0 name, 1 distance, 2 major, 3 prestige,
    // 4 teammates, 5 offer, 6 status.
    return {(user ? "**" : "") + name, N(distance),          N(major),   N(prestige),
            N(from_high_school),       offer ? "Yes" : "No", status_text};
}

// ---- the browser -----------------------------------------------------------------------

RecruitBrowser::RecruitBrowser(std::vector<int> recruits, int position) : list_(std::move(recruits)) {
    // An empty list keeps position 0, and recruit() then reports -1.
    position_ = list_.empty() ? 0 : std::clamp(position, 0, static_cast<int>(list_.size()) - 1);
}

int RecruitBrowser::recruit() const {
    return list_.empty() ? -1 : list_[static_cast<std::size_t>(position_)];
}

bool RecruitBrowser::Next() {
    if (!can_next()) return false;
    ++position_;
    return true;
}

bool RecruitBrowser::Prev() {
    if (!can_prev()) return false;
    --position_;
    return true;
}

// ---- the page --------------------------------------------------------------------------

RecruitInfo::RecruitInfo(const League& league, const CLeagueEngine& engine, const RecruitingNames& names)
    : league_(league), engine_(engine), names_(names) {}

const RecruitRecord& RecruitInfo::recruit_record(int recruit) const { return league_.recruit(recruit); }

int RecruitInfo::HighSchoolOf(int recruit) const {
    const int hs = recruit_record(recruit)[R::HighSchool];
    // HighSchool holds a 1-based id. Both 0 and ids past the league's table give -1.
    return hs >= 1 && hs <= static_cast<int>(league_.high_schools.size()) ? hs - 1 : -1;
}

const HighSchoolRecord* RecruitInfo::high_school(int recruit) const {
    const int hs = HighSchoolOf(recruit);
    return hs < 0 ? nullptr : &league_.high_school(hs);
}

std::string RecruitInfo::SchoolName(int school) const {
    return school >= 0 && school < static_cast<int>(names_.school_names.size())
               ? names_.school_names[static_cast<std::size_t>(school)]
               : std::string();
}

std::string RecruitInfo::NameBox(int recruit) const {
    const R& r = recruit_record(recruit);
    std::string text =
        Lookup(names_.first_name, r[R::FirstName]) + " " + Lookup(names_.last_name, r[R::LastName]);
    if (r[R::Legacy] == 1) text += " Jr.";
    return text + "  " + PositionAbbreviation(r[R::Position]);
}

std::string RecruitInfo::MajorName(int recruit) const {
    return Lookup(names_.field_of_study, recruit_record(recruit)[R::FieldOfStudy]);
}

std::string RecruitInfo::MajorStanding(int recruit) const {
    const int user = league_.header[CLeagueHeader::UserSchool];
    const MajorRanking ranking = RankMajor(league_, recruit_record(recruit)[R::FieldOfStudy]);
    if (user < 0 || user >= static_cast<int>(ranking.value.size()) ||
        ranking.value[static_cast<std::size_t>(user)] < 0)
        return "Not Offered";
    const int n = static_cast<int>(ranking.value.size());
    const int rank = ranking.rank[static_cast<std::size_t>(user)];
    // Example: with 120 schools, rank 1 gives 119 * 100 / 120 = 99, shown as "99/100 (1st)". The
    // last rank gives 0/100.
    return N((n - rank) * 100 / n) + "/100 (" + N(rank) + RankSuffix(rank);
}

std::vector<InfoRow> RecruitInfo::Biography(int recruit) const {
    const R& r = recruit_record(recruit);
    const HighSchoolRecord* h = high_school(recruit);
    const int hs = r[R::HighSchool];
    std::vector<InfoRow> rows;
    // Height reads as feet and inches in hundreds: 602 shows "6-2".
    rows.push_back({81, "Height", N(r[R::Height] / 100) + "-" + N(r[R::Height] % 100)});
    rows.push_back({81, "Weight", N(r[R::Weight])});
    rows.push_back({81, "Born", N(r[R::BirthYear])});
    rows.push_back({81, "High School", Lookup(names_.high_school, hs)});
    rows.push_back({81, "Home Town",
                    Lookup(names_.home_town, hs) + ", " +
                        (h ? Lookup(names_.state_name, (*h)[HighSchoolRecord::State] + 1) : std::string())});
    const int region = h ? (*h)[HighSchoolRecord::Region] : -1;
    rows.push_back({81, "Region", region >= 0 && region < kRegions ? kRegionNames[region] : ""});
    rows.push_back({81, "Major", MajorName(recruit)});
    const int user = league_.header[CLeagueHeader::UserSchool];
    const std::string user_abbrev = user >= 0 && user < static_cast<int>(names_.school_abbrevs.size())
                                        ? names_.school_abbrevs[static_cast<std::size_t>(user)]
                                        : std::string();
    const std::string standing = MajorStanding(recruit);
    // Icon 20 goes on the line under the major. A "**" prefix flags a major the user's school does
    // not offer.
    rows.push_back({20, (standing == "Not Offered" ? "**" : "") + user_abbrev + " in major", standing});
    const int gpa = r[R::GradeAverage];
    // GPA is in hundredths: 305 shows "3.05" and 290 shows "2.90". Values under 2.00 are flagged
    // with "**", as are test scores under 750.
    rows.push_back({81, std::string(gpa < 200 ? "**" : "") + "GPA",
                    N(gpa / 100) + "." + (gpa % 100 < 10 ? "0" : "") + N(gpa % 100)});
    rows.push_back({81, std::string(r[R::TestScore] < 750 ? "**" : "") + "Test Score", N(r[R::TestScore])});
    return rows;
}

std::vector<RecruitSchoolRow> RecruitInfo::Schools(int recruit) const {
    const R& r = recruit_record(recruit);
    const HighSchoolRecord* h = high_school(recruit);
    const int n = league_.num_schools();
    const int user = league_.header[CLeagueHeader::UserSchool];
    const MajorRanking ranking = RankMajor(league_, r[R::FieldOfStudy]);
    const int hs = r[R::HighSchool];
    // One pass over the players counts his high-school teammates at every school.
    std::vector<int> from_high_school(static_cast<std::size_t>(std::max(n, 0)), 0);
    for (const PlayerRecord& p : league_.players) {
        const int school = p[PlayerRecord::School];
        // Teammates are matched on the raw high-school id. Players at schools outside 0..n-1 are
        // not counted.
        if (school >= 0 && school < n && p[PlayerRecord::HighSchool] == hs)
            ++from_high_school[static_cast<std::size_t>(school)];
    }
    std::vector<RecruitSchoolRow> rows;
    for (int s = 0; s < n && s < RecruitRecord::kMaxSchools; ++s) {
        const int standing = r.standing(s);
        // Only schools with a positive standing toward the recruit get a row.
        if (standing <= 0) continue;
        RecruitSchoolRow row;
        row.school = s;
        row.name = SchoolName(s);
        row.user = s == user;
        row.distance =
            h ? engine_.SchoolDistance(s, (*h)[HighSchoolRecord::Latitude], (*h)[HighSchoolRecord::Longitude])
              : 0;
        // This uses the same score as MajorStanding. A school without the program shows 0 here.
        row.major = ranking.value[static_cast<std::size_t>(s)] >= 0
                        ? (n - ranking.rank[static_cast<std::size_t>(s)]) * 100 / n
                        : 0;
        row.prestige = league_.school(s)[SchoolRecord::Prestige];
        row.from_high_school = from_high_school[static_cast<std::size_t>(s)];
        // A commitment counts as an offer only when the Commitment field is 2.
        row.offer = (standing >= RS::kOffered && standing < RS::kCommitted) ||
                    (standing == RS::kCommitted && r[R::Commitment] == 2);
        // Status gives the sort weight for column 6: 4 committed, 3 visiting, 2 considering, 1
        // contacted. A standing that matches none of these keeps status 0 and empty text.
        if (standing == RS::kCommitted) {
            row.status = 4;
            row.status_text = "Committed";
        } else if (RS::ContactedOnly(standing)) {
            row.status = 1;
            row.status_text = "Contacted";
        } else if (RS::VisitRequested(standing)) {
            row.status = 2;
            row.status_text = "Considering";
        } else if (RS::VisitGranted(standing)) {
            row.status = 3;
            row.status_text = "Visiting";
        }
        rows.push_back(std::move(row));
    }
    // The schools pane opens sorted by name.
    SortSchools(rows, 0);
    return rows;
}

void RecruitInfo::SortSchools(std::vector<RecruitSchoolRow>& rows, int column) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    auto key = [column](const RecruitSchoolRow& r) {
        switch (column) {
            case 2:
                return r.major;
            case 3:
                return r.prestige;
            case 4:
                return r.from_high_school;
            case 5:
                return r.offer ? 1 : 0;
            case 6:
                return r.status;
            default:
                return r.distance;
        }
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const RecruitSchoolRow& a, const RecruitSchoolRow& b) {
        if (column == 0) return lower(a.name) < lower(b.name);
        if (column == 1) return a.distance < b.distance;
        // Columns 0 and 1 sort ascending and the rest descending, all stably. A column outside
        // 0..6 falls to the default key and sorts by distance, farthest first.
        return key(a) > key(b);
    });
}

int RecruitInfo::StatisticsPageFor(int position) {
    switch (position) {
        case QB:
            return PassingPage;
        case RB:
        case FB:
            return RushingPage;
        case TE:
        case WR:
            return ReceivingPage;
        case P:
        case K:
            return KickingPage;
        default:
            // Any position not listed, the offensive line included, gets the defense page.
            return DefensePage;
    }
}

StatsTable RecruitInfo::Statistics(int recruit, int page) const {
    const R& r = recruit_record(recruit);
    const std::string gp = N(r[R::HsGames]);
    StatsTable t;
    switch (page) {
        case PassingPage:
            t.columns = {{"GP", 50},    {"Att", 70},    {"Comp", 70}, {"Pct", 70},
                         {"Yards", 80}, {"Yd/Att", 80}, {"TD", 60},   {"Int", 60}};
            t.values = {gp,
                        N(r[R::HsPassAttempts]),
                        N(r[R::HsPassCompletions]),
                        PercentText(r[R::HsPassCompletions], r[R::HsPassAttempts]),
                        N(r[R::HsPassYards]),
                        PerCountText(r[R::HsPassYards], r[R::HsPassAttempts]),
                        N(r[R::HsPassTouchdowns]),
                        N(r[R::HsPassInterceptions])};
            break;
        case RushingPage:
            t.columns = {{"GP", 90}, {"Rushes", 110}, {"Yards", 120}, {"Yards/Rush", 120}, {"TD", 100}};
            t.values = {gp, N(r[R::HsRushes]), N(r[R::HsRushYards]),
                        PerCountText(r[R::HsRushYards], r[R::HsRushes]), N(r[R::HsRushTouchdowns])};
            break;
        case ReceivingPage:
            t.columns = {{"GP", 90}, {"Receptions", 110}, {"Yards", 120}, {"Yards/Catch", 120}, {"TD", 100}};
            t.values = {gp, N(r[R::HsReceptions]), N(r[R::HsReceivingYards]),
                        PerCountText(r[R::HsReceivingYards], r[R::HsReceptions]),
                        N(r[R::HsReceivingTouchdowns])};
            break;
        case KickingPage:
            t.columns = {
                {"GP", 80}, {"Field Goals", 130}, {"Punts", 90}, {"Yards", 110}, {"Yards/Punt", 130}};
            t.values = {gp, N(r[R::HsFieldGoals]), N(r[R::HsPunts]), N(r[R::HsPuntYards]),
                        PerCountText(r[R::HsPuntYards], r[R::HsPunts])};
            break;
        // Any page number not listed gets the defense columns.
        default:
            t.columns = {{"GP", 100}, {"Tackles", 150}, {"Sacks", 150}, {"Interceptions", 140}};
            // Sacks are stored in tenths: 45 shows "4.5".
            t.values = {gp, N(r[R::HsTackles]), SignedFixed(r[R::HsSacksTenths], 1),
                        N(r[R::HsInterceptions])};
            break;
    }
    return t;
}

std::vector<InfoRow> RecruitInfo::Emphasis(const RecruitRecord& r, int recruit) const {
    const int n = league_.num_schools();
    bool wanted = false;
    // The recruit still wants college only if some school among the first n has a positive
    // preference.
    for (int s = 0; s < n && s < RecruitRecord::kMaxSchools; ++s) wanted = wanted || r.preference(s) > 0;
    if (!wanted) return {{81, "$$College Choice", "Abandoned Desire to"}, {20, "$$", "Attend College"}};
    const int user = league_.header[CLeagueHeader::UserSchool];
    const int standing = user >= 0 && user < RecruitRecord::kMaxSchools ? r.standing(user) : 0;
    // At difficulty 4 the emphasis stays hidden until the user's school has a standing of at least
    // 1. A user index beyond kMaxSchools reads as standing 0, so it stays hidden.
    if (league_.header[CLeagueHeader::Difficulty] == 4 && standing < 1)
        return {{81, "Selection Emphasis", "Not revealed until"}, {20, "", "player contacted"}};
    (void)recruit;

    const int A = r[R::AcademicsWeight], P = r[R::ReputationWeight], D = r[R::LocationWeight];
    const std::string distance = r[R::DistanceWish] < 6 ? "Distance (negative)" : "Distance";
    struct Choice {
        std::string text;
        int value;
    };
    Choice first, second;
    // Prestige leads only when it is strictly above both others. Academics takes ties with
    // prestige but must still beat distance, and every other case leads with distance. Examples: A
    // = P = 8 and D = 3 give Academics then Team Prestige. A = P = D = 5 gives Distance then Team
    // Prestige.
    if (P > A && P > D) {
        first = {"Team Prestige", P};
        second = A > D ? Choice{"Academics", A} : Choice{distance, D};
    } else if (A >= P && A > D) {
        first = {"Academics", A};
        second = D < P ? Choice{"Team Prestige", P} : Choice{distance, D};
    } else {
        first = {distance, D};
        second = P < A ? Choice{"Academics", A} : Choice{"Team Prestige", P};
    }
    // The 1.5 times product is truncated. Example: first 8 against second 5 compares 8 > 7, so it
    // is strong, while first 7 against 5 is not.
    const bool strong = first.value > static_cast<int>(1.5 * second.value);
    // The second choice has a label of its own: a bare "Team Prestige" under the first read as
    // a row nobody named.
    return {{81, std::string(strong ? "**" : "") + "Selection Emphasis", first.text},
            {20, "Second Emphasis", second.text}};
}

std::vector<InfoRow> RecruitInfo::AdditionalInfo(int recruit) const {
    const R& r = recruit_record(recruit);
    std::vector<InfoRow> rows;
    // The cutoffs are 1000 nationally, 250 by position, 100 by state and 25 by position within the
    // state.
    rows.push_back({100, "Scoutline National Rank", RankText(r[R::NationalRank], 1000)});
    rows.push_back({81, "Rank by Position", RankText(r[R::PositionRank], 250)});
    rows.push_back({100, "Scoutline State Rank", RankText(r[R::StateRank], 100)});
    rows.push_back({81, "Rank by Position", RankText(r[R::PositionStateRank], 25)});
    const int honours = r[R::ValueOrHonours];
    static constexpr const char* kAllState[4] = {"Not Yet Selected", "No", "Yes", "Yes"};
    static constexpr const char* kAllCountry[4] = {"Not Yet Selected", "No", "No", "Yes"};
    // Honours outside 0..3 read as 0, "Not Yet Selected".
    const int h = honours >= 0 && honours <= 3 ? honours : 0;
    rows.push_back({81, "All-State Team", kAllState[h]});
    rows.push_back({81, "All-Country Team", kAllCountry[h]});
    for (InfoRow& row : Emphasis(r, recruit)) rows.push_back(std::move(row));
    std::string idol = "None";
    for (int s = 0; s < league_.num_schools() && s < RecruitRecord::kMaxSchools; ++s)
        if (r.preference(s) == 200) idol = SchoolName(s);
    rows.push_back({81, "Idolized Team", idol});
    // Aspiration and the coordinator sway are the two attitude inputs.
    rows.push_back({81, "Attitude", QualityWord((r[R::Aspiration] - r[R::CoordinatorSway] + 100) / 2)});
    return rows;
}

int RecruitInfo::ReportingScout(int recruit) const {
    const HighSchoolRecord* h = high_school(recruit);
    const int user = league_.header[CLeagueHeader::UserSchool];
    // The report needs a known high school and a user school within the staff slots. It also needs
    // a region in 0..kRegions - 1 and a scout index within the league's scouts; otherwise the
    // result is -1.
    if (!h || user < 0 || user >= static_cast<int>(league_.staff_slots.size())) return -1;
    const int region = (*h)[HighSchoolRecord::Region];
    if (region < 0 || region >= kRegions) return -1;
    // Staff scout slots are numbered from 1 by region, hence region + 1.
    const int scout = league_.team_staff(user).scout(region + 1);
    return scout >= 0 && scout < static_cast<int>(league_.scouts.size()) ? scout : -1;
}

std::vector<InfoRow> RecruitInfo::ScoutsOpinion(int recruit) const {
    const int index = ReportingScout(recruit);
    // Without a reporting scout the pane is empty.
    if (index < 0) return {};
    const R& r = recruit_record(recruit);
    const ScoutRecord& scout = league_.scout(index);
    const HighSchoolRecord* h = high_school(recruit);
    const int position = r[R::Position];
    const int skill = scout[ScoutSkillFor(position)];
    const int seed = scout[ScoutRecord::NoiseSeed];
    const int value = r[R::PlayingTimeInput];

    // The scout's error: a spread that narrows with his skill, drawn from his seed and the
    // recruit's own, so the same scout always says the same of the same player.
    const int g = (100 - skill) / 4 + 2;
    const int err = g != 0 ? (value * seed) % g : 0;
    const int factor = (value + seed) % 2 != 0 ? 100 - err : 100 + err;
    const int t = std::clamp(r[R::ValueBase] * factor / 100, 0, 300);

    std::vector<InfoRow> rows;
    rows.push_back({82,
                    "Report From: " + Lookup(names_.first_name, scout[ScoutRecord::FirstName]) + " " +
                        Lookup(names_.last_name, scout[ScoutRecord::LastName]),
                    "", index});
    rows.push_back({20, std::string("(") + QualityWord(skill) + " with " + GroupName(position) + ")", ""});
    // Because t is clamped to 0..300, t / 3 stays within 0..100.
    rows.push_back({83, "Overall Impression: " + N(t / 3) + " out of 100", ""});
    if (position == QB) {
        // How much a quarterback likes to run.
        const int q = r.attribute(QuarterbackRunning) / 3;
        const char* word = q < 15    ? "Very Little"
                           : q <= 37 ? "Below Average"
                           : q <= 62 ? "Average"
                           : q <= 85 ? "Above Average"
                                     : "All the Time";
        rows.push_back({83, std::string("Likes to Run: ") + word, ""});
    }

    // What the scout sees of each rating slot: the same offset for every slot, so only the
    // slots' order and spread tell.
    const int offset = -g / 2 + (g != 0 ? (11 * (r[R::HighSchool] + seed)) % g : 0);
    // Slot k's rating is attribute k + 1.
    auto seen = [&](int slot) { return r.attribute(slot + 1) + offset; };
    const SlotMarks& marks = MarksFor(position);
    int strength = -1, weakness = -1;
    for (int slot : marks.named) {
        // On ties the earlier slot in list order keeps the strength or weakness. With a single
        // named slot both are the same slot, so no weakness line is shown.
        if (strength < 0 || seen(slot) > seen(strength)) strength = slot;
        if (weakness < 0 || seen(slot) < seen(weakness)) weakness = slot;
    }
    if (strength >= 0) rows.push_back({83, std::string("Strength: ") + SlotName(strength), ""});
    if (weakness >= 0 && weakness != strength)
        rows.push_back({83, std::string("Biggest Weakness: ") + SlotName(weakness), ""});
    std::vector<int> counted = marks.named;
    counted.insert(counted.end(), marks.counted.begin(), marks.counted.end());
    std::sort(counted.begin(), counted.end());
    int c = 0;
    if (!counted.empty()) {
        const int n = static_cast<int>(counted.size());
        int sum = 0;
        for (int slot : counted) sum += seen(slot);
        const int m = sum / n;
        int spread = 0;
        for (int slot : counted) spread += std::abs(seen(slot) - m);
        // The result is the mean absolute distance from the mean, divided by n + 1 rather than n.
        // Example: seen values 60, 70 and 80 give m = 70 and spread 20, so c = 20 / 4 = 5, which
        // reads "Very High".
        c = spread / (n + 1);
    }
    const char* consistency = c < 10   ? "Very High"
                              : c < 20 ? "High"
                              : c < 30 ? "Average"
                              : c < 40 ? "Low"
                                       : "Very Low";
    rows.push_back({83, std::string("Ratings Consistency: ") + consistency, ""});
    if (r[R::UserHomeVisits] >= 1) {
        // This compares the true base with the scouted one. Example: base 240 against t 225 gives
        // x = 15, which reads "Better than Scouted". The line appears only after at least one home
        // visit by the user.
        const int x = r[R::ValueBase] - 3 * (t / 3);
        const char* word = x > 16     ? "Much Better than Scouted"
                           : x >= 0   ? "Better than Scouted"
                           : x >= -16 ? "Worse than Scouted"
                                      : "Much Worse than Scouted";
        rows.push_back({83, std::string("Your Impression: ") + word, ""});
    }
    // Without a known high school, both preparation lines show 0.
    rows.push_back(
        {86, "High School Athletic Preparation (" + N(h ? (*h)[HighSchoolRecord::PlayingLevel] : 0) + ")",
         ""});
    rows.push_back(
        {86,
         "High School Academic Preparation (" + N(h ? (*h)[HighSchoolRecord::AcademicPreparation] : 0) + ")",
         ""});
    return rows;
}

}  // namespace elm
