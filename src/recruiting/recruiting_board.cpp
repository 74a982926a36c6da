// The recruiting board's working rows, list, controls and printed report.

#include "recruiting/recruiting_board.h"

#include <algorithm>
#include <numeric>

#include "engine/position_names.h"
#include "engine/recruiting_tables.h"
#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;

// Every text field of a row holds at most 89 characters.
constexpr std::size_t kTextField = 89;
constexpr int kFirstField = 14;  // fields of study run 14..61
// ScoresOf subtracts kFirstField to pick a rank table, so field 14 reads table 0 and field 61
// reads table 47; any field outside the range gets no academic score.
constexpr int kLastField = 61;

// Takes the text by value and shortens the copy to at most n characters; shorter text comes back
// unchanged.
std::string Cut(std::string text, std::size_t n) {
    if (text.size() > n) text.resize(n);
    return text;
}

// An empty std::function is never called, so a name library that is absent leaves the cell blank
// instead of throwing std::bad_function_call.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

// Scales, then truncates toward zero: TruncMul(0.32, 55) is int(17.6), which is 17. The weight
// formulas below depend on this rounding.
int TruncMul(double k, int n) { return static_cast<int>(k * n); }

// Indexed by a high school's region, 0..kRegions-1. CellText shows an empty cell for any region
// outside that range.
constexpr const char* kRegionAbbrevs[kRegions] = {"MA", "NE", "GL", "SE", "DS", "MW", "SW", "NW"};

// The board's cells by what they show.
enum CellField : int {
    // CellText, NumberSortKey and TextSortKey each switch on these values. A field one of them
    // does not handle shows as empty, sorts as 0, or counts as a number column.
    FPlayer,
    FPos,
    FHeight,
    FWeight,
    FState,
    FNRank,
    FHomeTown,
    FHighSchool,
    FRegion,
    FAthPrep,
    FGpa,
    FTest,
    FMajor,
    FStatus,
    FPosRank,
    FStateRank,
    FStatePosRank,
    FAllState,
    FAllUs,
    FVisiting,
    FIdolized,
    FVisitCost,
    FDistance,
    FFit,
    FScout,
    FCalls,
    FVisits,
    FEmphasis,
    FStatistics,
};

// One list column: its heading, its width share, its alignment, the cell it shows, and whether
// sorting by it puts the smallest value or the earliest text first.
struct ColumnSpec {
    const char* heading;
    int share;
    ColumnAlign align;
    CellField field;
    // When false, FillList puts the largest value first.
    bool ascending;
};

using L = ColumnAlign;
// Every view starts with these two columns, so Player is always column 0 and Pos is always column
// 1.
constexpr ColumnSpec kPlayer = {"Player", 120, L::Left, FPlayer, true};
constexpr ColumnSpec kPos = {"Pos", 40, L::Left, FPos, true};
// The six columns that open every view except the worksheet. View-specific columns are appended
// after them, so the first of those always has index 6.
constexpr ColumnSpec kCommon[] = {
    kPlayer,
    kPos,
    {"HT", 35, L::Left, FHeight, false},
    {"WT", 35, L::Left, FWeight, false},
    {"ST", 32, L::Left, FState, true},
    {"NRank", 46, L::Right, FNRank, true},
};

// The order of this vector is what settings_.sort_column indexes. Any view number that is not one
// of the named views gets the statistics layout, so even an out-of-range view has columns.
std::vector<ColumnSpec> ViewColumns(int view) {
    std::vector<ColumnSpec> c;
    // The worksheet drops HT, WT and NRank, keeping only Player and Pos from the common set, so
    // its column indices differ from those of every other view.
    if (view == WorksheetView) {
        c = {kPlayer,
             kPos,
             {"ST", 37, L::Centre, FState, true},
             {"Visit Cost", 62, L::Right, FVisitCost, true},
             {"Dist.", 45, L::Right, FDistance, true},
             {"Fit Score", 58, L::Right, FFit, false},
             {"Scout", 50, L::Centre, FScout, false},
             {"Phone", 45, L::Right, FCalls, false},
             {"Visit", 45, L::Right, FVisits, false},
             {"Emphasis", 75, L::Left, FEmphasis, false},
             {"Status", 70, L::Left, FStatus, false}};
        return c;
    }
    c.assign(std::begin(kCommon), std::end(kCommon));
    switch (view) {
        case LocationView:
            c.push_back({"Home Town", 115, L::Left, FHomeTown, true});
            c.push_back({"High School", 135, L::Left, FHighSchool, true});
            c.push_back({"Reg", 38, L::Left, FRegion, false});
            c.push_back({"Ath. Prep.", 60, L::Right, FAthPrep, false});
            break;
        case AcademicView:
            c.push_back({"GPA", 57, L::Right, FGpa, false});
            c.push_back({"Test", 72, L::Right, FTest, false});
            c.push_back({"Major", 132, L::Left, FMajor, true});
            c.push_back({"Status", 65, L::Left, FStatus, false});
            break;
        case RankingView:
            c.push_back({"ByPos", 52, L::Right, FPosRank, true});
            c.push_back({"StRank", 52, L::Right, FStateRank, true});
            c.push_back({"ByPos", 52, L::Right, FStatePosRank, true});
            c.push_back({"All-St", 52, L::Left, FAllState, false});
            c.push_back({"All-US", 52, L::Left, FAllUs, false});
            c.push_back({"Status", 65, L::Left, FStatus, false});
            break;
        case VisitSummaryView:
            c.push_back({"Visiting", 213, L::Left, FVisiting, false});
            c.push_back({"Idolized", 62, L::Left, FIdolized, true});
            c.push_back({"Status", 70, L::Left, FStatus, false});
            break;
        default:  // statistics
            c.push_back({"Statistics", 270, L::Left, FStatistics, true});
            c.push_back({"Status", 65, L::Left, FStatus, false});
            break;
    }
    return c;
}

// Indexed by view in the order of kViewTitles, and each entry is a position in ViewColumns(view).
// For example, the Academic view's 6 selects GPA, and the Visit Summary's 7 selects Idolized.
constexpr int kDefaultSortColumn[kBoardViews] = {0, 6, 6, 7, 8, 5};

// Shows ranks above the limit as dashes: Dashes(312, 250) gives "---", while Dashes(250, 250)
// gives "250".
std::string Dashes(int value, int above) { return value > above ? "---" : std::to_string(value); }

// 0 and 1 read No and Yes. Any other value, such as the 2 that CopyRecordFigures stores for
// honours 0, shows as *.
const char* HonourText(int value) { return value == 0 ? "No" : (value == 1 ? "Yes" : "*"); }

// The printed report's cells: what and how wide.
struct PrintCell {
    // The width is passed to ReportRow::Whole together with the cell's text.
    CellField field;
    int width;
};

// PrintReport indexes this and both tail tables by the clamped column view.
constexpr const char* kViewTitles[kBoardViews] = {"Location View", "Academic View",  "Ranking View",
                                                  "Visit Summary", "Worksheet View", "Statistics View"};
// The worksheet's entry is empty because PrintReport writes its own first heading for it. The
// statistics entry is empty because Block1 adds nothing after NRank for that view.
constexpr const char* kBlock1Tails[kBoardViews] = {
    "Home Town", "GPA    Test", "ByPos  StRank ByPos", "Visiting", "", ""};
// Headings for the second printed block, which repeats Player but leaves out Pos.
constexpr const char* kBlock2Tails[kBoardViews] = {"High School              Reg  Ath. Prep",
                                                   "Major                    Status",
                                                   "All-St All-US Status",
                                                   "Idolized    Status",
                                                   "Scout   Phone   Visit   Emphasis    Status",
                                                   "Statistics                             Status"};

// The worksheet gets its own four cells. Every other view gets HT, WT, ST and NRank, plus that
// view's own cells; the statistics view and unknown views add nothing more.
std::vector<PrintCell> Block1(int view) {
    if (view == WorksheetView) return {{FState, 5}, {FVisitCost, 12}, {FDistance, 8}, {FFit, 12}};
    std::vector<PrintCell> c = {{FHeight, 5}, {FWeight, 5}, {FState, 5}, {FNRank, 6}};
    switch (view) {
        case LocationView:
            c.push_back({FHomeTown, 27});
            break;
        case AcademicView:
            c.insert(c.end(), {{FGpa, 7}, {FTest, 7}});
            break;
        case RankingView:
            c.insert(c.end(), {{FPosRank, 7}, {FStateRank, 7}, {FStatePosRank, 7}});
            break;
        case VisitSummaryView:
            c.push_back({FVisiting, 27});
            break;
        default:
            break;
    }
    return c;
}

// Unknown views fall to the statistics cells here too, matching ViewColumns and Block1.
std::vector<PrintCell> Block2(int view) {
    switch (view) {
        case LocationView:
            return {{FHighSchool, 25}, {FRegion, 5}, {FAthPrep, 10}};
        case AcademicView:
            return {{FMajor, 25}, {FStatus, 15}};
        case RankingView:
            return {{FAllState, 7}, {FAllUs, 7}, {FStatus, 15}};
        case VisitSummaryView:
            return {{FIdolized, 12}, {FStatus, 15}};
        case WorksheetView:
            return {{FScout, 8}, {FCalls, 8}, {FVisits, 8}, {FEmphasis, 12}, {FStatus, 15}};
        default:
            return {{FStatistics, 39}, {FStatus, 15}};
    }
}

// The key a number column sorts by.
long long NumberSortKey(const RecruitViewRow& row, CellField field) {
    // Text fields fall to the default of 0. FillList never asks for them here, because TextSortKey
    // claims them first.
    switch (field) {
        case FPos:
            return row.position;
        case FHeight:
            return row.height;
        case FWeight:
            return row.weight;
        case FNRank:
            return row.national_rank;
        case FRegion:
            return row.region;
        case FAthPrep:
            return row.athletic_preparation;
        case FGpa:
            return row.grade_average;
        case FTest:
            return row.test_score;
        case FStatus:
            return row.status;
        case FPosRank:
            return row.national_position_rank;
        case FStateRank:
            return row.state_rank;
        case FStatePosRank:
            return row.state_position_rank;
        case FAllState:
            return row.all_state;
        case FAllUs:
            return row.all_country;
        case FVisiting:
            return row.visiting_key;
        case FVisitCost:
            return row.visit_cost;
        case FDistance:
            return row.distance;
        case FFit:
            return row.fit_score;
        case FScout:
            return row.scout_rating;
        case FCalls:
            return row.calls;
        case FVisits:
            return row.visits;
        case FEmphasis:
            return row.emphasis;
        default:
            return 0;
    }
}

// The text a text column sorts by, or null for a number column.
const std::string* TextSortKey(const RecruitTextRow& t, CellField field) {
    // FillList calls this once with an empty row just to learn whether the field is textual. The
    // returned pointer is only valid while the row passed in lives.
    switch (field) {
        case FPlayer:
            return &t.player;
        case FState:
            return &t.state;
        case FHomeTown:
            return &t.home_town;
        case FHighSchool:
            return &t.high_school;
        case FMajor:
            return &t.field_of_study;
        case FIdolized:
            // Rows with no idol sort by ZZZ, not by the -None- they show.
            return &t.idolized_key;
        case FStatistics:
            return &t.statistics;
        default:
            return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Settings.

std::array<int32_t, RecruitingBoardSettings::kCount> RecruitingBoardSettings::ToInts() const {
    // This order fixes the stored layout. FromInts reads the same indices back, so the two must
    // change together.
    return {view_mode, committed, state_filter, state,   position_filter, position,    column_view,
            hide[0],   hide[1],   hide[2],      hide[3], sort_column,     lowest_test, highest_test};
}

// Values come back exactly as stored, with no range checks. FillList clamps the view and bounds
// the sort column when it uses them.
RecruitingBoardSettings RecruitingBoardSettings::FromInts(const std::array<int32_t, kCount>& v) {
    RecruitingBoardSettings s;
    s.view_mode = v[0];
    s.committed = v[1];
    s.state_filter = v[2];
    s.state = v[3];
    s.position_filter = v[4];
    s.position = v[5];
    s.column_view = v[6];
    s.hide = {v[7], v[8], v[9], v[10]};
    s.sort_column = v[11];
    s.lowest_test = v[12];
    s.highest_test = v[13];
    return s;
}

// ---------------------------------------------------------------------------------------
// Free rules.

std::string RecruitStatisticsText(const RecruitRecord& r) {
    auto n = [](int v) { return std::to_string(v); };
    // Computes tenths of a yard per attempt in integer math: 1234 yards on 100 attempts gives 123,
    // which goes to TenthsText. A count of zero gives 0 rather than dividing by zero.
    auto average = [](int yards, int count) { return TenthsText(count > 0 ? yards * 10 / count : 0); };
    const int position = r[R::Position];
    // Games always come first. Each later part is added only when its count is positive, so a
    // kicker with no other figures reads like "10 GP, 12 FG."
    std::string s = n(r[R::HsGames]) + " GP";
    if (r[R::HsPassAttempts] > 0)
        s += ", " + n(r[R::HsPassCompletions]) + "-" + n(r[R::HsPassAttempts]) + "-" + n(r[R::HsPassYards]) +
             "(" + average(r[R::HsPassYards], r[R::HsPassAttempts]) + ")-" + n(r[R::HsPassTouchdowns]) + "-" +
             n(r[R::HsPassInterceptions]) + " pass";
    if (r[R::HsRushes] > 0) {
        s += ", " + n(r[R::HsRushes]) + "-" + n(r[R::HsRushYards]);
        // Only running backs get a rushing average, and only TE and WR get a receiving average.
        // Other positions show just the count, yards and touchdowns.
        if (position == RB) s += "(" + average(r[R::HsRushYards], r[R::HsRushes]) + ")";
        s += "-" + n(r[R::HsRushTouchdowns]) + " rush";
    }
    if (r[R::HsReceptions] > 0) {
        s += ", " + n(r[R::HsReceptions]) + "-" + n(r[R::HsReceivingYards]);
        if (position == TE || position == WR)
            s += "(" + average(r[R::HsReceivingYards], r[R::HsReceptions]) + ")";
        s += "-" + n(r[R::HsReceivingTouchdowns]) + " rcv";
    }
    // The defensive part needs a position numbered after WR and at least one nonzero figure. Sacks
    // are kept in tenths.
    if (position > WR && (r[R::HsTackles] > 0 || r[R::HsSacksTenths] > 0 || r[R::HsInterceptions] > 0))
        s += ", " + n(r[R::HsTackles]) + " tckls, " + TenthsText(r[R::HsSacksTenths]) + " sacks, " +
             n(r[R::HsInterceptions]) + " Int";
    if (r[R::HsFieldGoals] > 0) s += ", " + n(r[R::HsFieldGoals]) + " FG";
    if (r[R::HsPunts] > 0)
        s += ", " + n(r[R::HsPunts]) + "-" + n(r[R::HsPuntYards]) + "(" +
             average(r[R::HsPuntYards], r[R::HsPunts]) + ")" + " punt yds";
    return s + ".";
}

int QualityPercentile(int national_rank, int recruits) {
    // Example: rank 50 of 1000 recruits gives 100 - 5000/1000 = 95. A count of zero is divided as
    // 1. A rank beyond the count goes below zero.
    return 100 - national_rank * 100 / std::max(recruits, 1);
}

int AcademicPercentile(int schools, int rank_in_field) {
    // Example: 120 schools and rank 30 give 90*100/120 = 75. With no schools the result is -1, the
    // same value that marks a missing academic score.
    return schools > 0 ? (schools - rank_in_field) * 100 / schools : -1;
}

// Returns a percent-weighted sum, so the result is about 100 times the score scale. Example with
// Ia = Ip = Id = 50: wp = 48+16 = 64, wd = 20, wa = 10, W = 94, Dp = 21, Ap = 10. With S 80, B 95
// and A 75 this gives 21*80 + 69*95 + 10*75 = 8985. An A of -1 gives 0.
int RecruitDesirability(int Ia, int Ip, int Id, int S, int B, int A) {
    if (A == -1) return 0;
    const int wp = 48 + TruncMul(0.32, Ip), wd = TruncMul(0.4, Id), wa = Ia / 5;
    const int W = std::max(wp + wd + wa, 1);
    const int Dp = wd * 100 / W, Ap = wa * 100 / W;
    return Dp * S + (100 - Ap - Dp) * B + Ap * A;
}

// The same idea with other weights, and the leftover share counts as a full 100. With Ia = Ip = Id
// = 50: wp = 60, wd = 20, wa = 20, W = 100, Dp = Ap = 20. With S 80 and A 75: (1600 + 1500 +
// 6000)/100 = 91.
int RecruitFitScore(int Ia, int Ip, int Id, int S, int A) {
    if (A == -1) return 0;
    const int wp = 40 + TruncMul(0.4, Ip), wd = TruncMul(0.4, Id), wa = TruncMul(0.4, Ia);
    const int W = std::max(wp + wd + wa, 1);
    const int Dp = wd * 100 / W, Ap = wa * 100 / W;
    return (Dp * S + Ap * A + (100 - Ap - Dp) * 100) / 100;
}

// Spreads the true rating by up to span percent, using a deterministic error: skill 100 gives span
// 2, and skill 0 gives span 27. Example: value 40, seed 7, skill 60 gives span 12 and err = 280 %
// 12 = 4. Since 47 is odd, the factor is 96; with true rating 150 that is 144, which divided by 3
// gives 48. The result is capped at 300/3 = 100.
int ScoutRatingOf(int value, int seed, int skill, int true_rating) {
    // A skill outside 0..100 would leave no room for the error (or divide by zero).
    skill = std::clamp(skill, 0, 100);
    const int span = (100 - skill) / 4 + 2;
    const long long err = (static_cast<long long>(value) * seed) % span;
    const long long v = ((value + seed) % 2 != 0 ? 100 - err : 100 + err) * true_rating / 100;
    return v < 0 ? 0 : static_cast<int>(std::min<long long>(v, 300) / 3);
}

// Band example: prestige rank 79 gives band 800. An order above 1100 gives 3, above 650 gives 2,
// below 200 gives 0, and anything else gives 1. An undesirable recruit (desirability 0) is always
// category 0.
int InterestCategoryOf(int desirability, int order, int prestige_rank) {
    if (desirability == 0) return 0;
    const int band = (prestige_rank + 1) * 10;
    if (order > band + 300) return 3;
    if (order > band - 150) return 2;
    if (order < band - 600) return 0;
    return 1;
}

// The tens digit names the largest weight (1x prestige, 3x academics, 5x distance, 7x far
// distance), and it gains 10 when that weight exceeds 1.5 times the runner-up. The units digit
// names the runner-up. Example: Ip 60, Ia 30, Id 20 gives 13, plus 10 since 60 > 45, so 23.
int EmphasisCode(int Ia, int Ip, int Id, int P) {
    const int far = P < 6;
    if (Ip > Ia && Ip > Id) {
        if (Ia > Id) return 13 + (Ip > TruncMul(1.5, Ia) ? 10 : 0);
        return (far ? 17 : 15) + (Ip > TruncMul(1.5, Id) ? 10 : 0);
    }
    // Ties go to the later branches: Ia equal to Ip counts as academics first, and three equal
    // weights fall through to distance.
    if (Ia >= Ip && Ia > Id) {
        if (Ip > Id) return 31 + (Ia > TruncMul(1.5, Ip) ? 10 : 0);
        return (far ? 37 : 35) + (Ia > TruncMul(1.5, Id) ? 10 : 0);
    }
    // With distance first, the code is 51 or 53 (plus 10), and far adds 20, so the codes stay
    // within 51..83.
    const int code =
        Ia > Ip ? 53 + (Id > TruncMul(1.5, Ia) ? 10 : 0) : 51 + (Id > TruncMul(1.5, Ip) ? 10 : 0);
    return code + (far ? 20 : 0);
}

std::string EmphasisText(int code) {
    std::string s;
    if (code < 30)
        s = code >= 20 ? "Prest*" : "Prest";
    else if (code < 50)
        s = code >= 40 ? "Acad*" : "Acad";
    else if (code < 70)
        s = code >= 60 ? "Dist*" : "Dist";
    else if (code < 90)
        s = code >= 80 ? "(Dist)*" : "(Dist)";
    s += "/";
    switch (code % 10) {
        case 1:
            return s + "Prest";
        case 3:
            return s + "Acad";
        case 5:
            return s + "Dist";
        case 7:
            return s + "(Dist)";
        default:
            return s;
    }
}

// ---------------------------------------------------------------------------------------
// The board.

RecruitingBoard::RecruitingBoard(CLeagueEngine& engine, Prompt& prompt, RecruitingNames names,
                                 RecruitingBoardSettings settings)
    : league_(engine.league()),
      prompt_(prompt),
      engine_(engine),
      names_(std::move(names)),
      settings_(settings) {}

// The user's school number as stored in the header. Callers check it against schools() before
// indexing by it where it matters.
int RecruitingBoard::user() const { return league_.header[CLeagueHeader::UserSchool]; }
// Capped at kMaxSchools, so every loop over schools stays within that bound.
int RecruitingBoard::schools() const { return std::clamp(league_.num_schools(), 0, kMaxSchools); }
int RecruitingBoard::standing(int recruit) const { return league_.recruit(recruit).standing(user()); }

// Gives an empty name for an index outside the table. BuildVisitingText then takes 0 as the first
// character for its sort key.
std::string RecruitingBoard::SchoolName(int school) const {
    return school >= 0 && school < static_cast<int>(names_.school_names.size())
               ? names_.school_names[static_cast<std::size_t>(school)]
               : std::string();
}
std::string RecruitingBoard::SchoolAbbrev(int school) const {
    return school >= 0 && school < static_cast<int>(names_.school_abbrevs.size())
               ? names_.school_abbrevs[static_cast<std::size_t>(school)]
               : std::string();
}

// Unknown views sort by column 0, Player.
int RecruitingBoard::DefaultSortColumn(int view) {
    return view >= 0 && view < kBoardViews ? kDefaultSortColumn[view] : 0;
}

// Builds the whole column vector just to count it. Out-of-range views count the statistics layout.
int RecruitingBoard::ColumnCount(int view) { return static_cast<int>(ViewColumns(view).size()); }

// Indexed by the status value from 0 up to StatusCommitted, so the table's order must match those
// constants; other values show as empty.
const char* RecruitingBoard::StatusText(int status) {
    static constexpr const char* kTexts[] = {"---",         "Abandoned", "Unavailable", "Contacted",
                                             "Considering", "Visiting",  "Committed"};
    return status >= 0 && status <= StatusCommitted ? kTexts[status] : "";
}

const char* RecruitingBoard::PositionAbbreviation(int position) {
    // The qualified call reaches the free function, which this member would otherwise hide, and
    // avoids calling itself.
    return elm::PositionAbbreviation(position);
}

// The order of steps matters. School ranks come first because BuildRow reads them through
// ScoresOf. Every row is built before OrderDesirability compares them. Player texts come last
// because they need desirability_order. class_size_ is reset because BuildVisitingText counts into
// it.
void RecruitingBoard::Open() {
    League& lg = league_;
    engine_.RankSchools();
    const int u = user();
    prestige_rank_ =
        u >= 0 && u < kMaxSchools
            ? engine_.m_SchoolRanks[CLeagueEngine::kPrestigeRankTable][static_cast<std::size_t>(u)]
            : 1;
    const int n = static_cast<int>(lg.recruits.size());
    rows_.assign(static_cast<std::size_t>(n), RecruitViewRow{});
    texts_.assign(static_cast<std::size_t>(n), RecruitTextRow{});
    class_size_ = 0;
    // The pass keeps the distances the rows and the visit costs measure.
    CLeagueEngine::RecruitingPass pass(engine_);
    for (int i = 0; i < n; ++i) BuildRow(i);
    UpdateVisitCosts();
    OrderDesirability();
    // The interest prefix follows from the desirability order and the prestige rank, which
    // stay as they are while the board is open: every fill would write the same text.
    for (int i = 0; i < n; ++i) texts_[static_cast<std::size_t>(i)].player = Cut(PlayerText(i), kTextField);
}

RecruitingBoard::Scores RecruitingBoard::ScoresOf(int recruit) const {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const RecruitViewRow& row = rows_[static_cast<std::size_t>(recruit)];
    Scores out;
    // The distance is scaled by 20 and capped at 100: 900 gives 45, and 2500 gives 100. This reads
    // row.distance, so it must already be set for this recruit.
    out.S = recruiting::LocationScore(r[R::DistanceWish], std::min(row.distance / 20, 100));
    const int field = r[R::FieldOfStudy];
    const int u = user();
    const int n = schools();
    // The academic score is -1 when the field is outside 14..61, when the user is not a valid
    // school, or when the school's department value for that field is negative;
    // RecruitDesirability and RecruitFitScore then return 0.
    if (field < kFirstField || field > kLastField || u < 0 || u >= n || n == 0 ||
        lg.school(u).department_value(field + 16) < 0) {
        out.A = -1;
        return out;
    }
    out.A = AcademicPercentile(
        n, engine_.m_SchoolRanks[static_cast<std::size_t>(field - kFirstField)][static_cast<std::size_t>(u)]);
    return out;
}

// Call order matters within the row. The distance must be set before ScoresOf and ComputeFitScore
// read it, and the scout rating before CompareToScoutReport. Desirability order is left at 0 here
// for OrderDesirability to fill.
void RecruitingBoard::BuildRow(int i) {
    const League& lg = league_;
    const R& r = lg.recruit(i);
    RecruitViewRow& row = rows_[static_cast<std::size_t>(i)];
    RecruitTextRow& t = texts_[static_cast<std::size_t>(i)];
    const int u = user();
    const int n = schools();
    const HighSchoolRecord* h = HighSchoolOf(i);

    BuildNameAndPlaceTexts(i);
    BuildVisitingText(i);
    CopyRecordFigures(i);
    // The standing counts as 0 when the user is not a valid school.
    const int st = u >= 0 && u < n ? r.standing(u) : 0;
    row.status = BoardStatus(i, st);

    // How far the school is from his home.
    row.distance =
        h ? engine_.SchoolDistance(u, (*h)[HighSchoolRecord::Latitude], (*h)[HighSchoolRecord::Longitude])
          : 0;
    const Scores sc = ScoresOf(i);

    // How well he fits the school: at the hardest level it is learned at the first contact.
    const int difficulty = league_.header[CLeagueHeader::Difficulty];
    // Below difficulty 4 the fit is always shown. At 4 or above it waits until the standing is
    // positive, and the row shows kNotShown until then.
    if (difficulty < 4 || st > 0) {
        ComputeFitScore(i);
    } else {
        row.fit_score = kNotShown;
        row.emphasis = kNotShown;
        t.emphasis = "No Contact";
    }

    // His desirability: what he weighs (academics, reputation, location) against the school's
    // scores, and his quality by national rank.
    const int quality = QualityPercentile(r[R::NationalRank], static_cast<int>(lg.recruits.size()));
    row.desirability = RecruitDesirability(r[R::AcademicsWeight], r[R::ReputationWeight],
                                           r[R::LocationWeight], sc.S, quality, sc.A);
    // Cleared here and set only by OrderDesirability, once every row exists.
    row.ordered = 0;
    row.desirability_order = 0;

    // The school he has idolized since childhood, if any.
    int idol = -1;
    // When more than one school holds preference 200, the last one in school order is taken.
    for (int s = 0; s < n; ++s)
        if (r.preference(s) == 200) idol = s;
    t.idolized = idol >= 0 ? SchoolAbbrev(idol) : "-None-";
    t.idolized_key = idol >= 0 ? SchoolAbbrev(idol) : "ZZZ";

    // What the user's scouts make of him.
    row.scout_rating = ScoutRating(i);
    t.scout = std::to_string(row.scout_rating);
    // The impression suffix appears only after a home visit, and CompareToScoutReport indexes it
    // 0..3.
    if (r[R::UserHomeVisits] > 0) {
        static constexpr const char* kImpression[4] = {"--", "-", "+", "++"};
        t.scout += kImpression[CompareToScoutReport(i)];
    }

    // His high-school statistics.
    t.statistics = Cut(RecruitStatisticsText(r), kTextField);
}

// The recruit's high-school number counts from 1, so 0 or a number beyond the table gives null.
const HighSchoolRecord* RecruitingBoard::HighSchoolOf(int recruit) const {
    const int hs = league_.recruit(recruit)[R::HighSchool];
    return hs >= 1 && hs <= static_cast<int>(league_.high_schools.size()) ? &league_.high_school(hs - 1)
                                                                          : nullptr;
}

void RecruitingBoard::BuildNameAndPlaceTexts(int recruit) {
    const R& r = league_.recruit(recruit);
    RecruitTextRow& t = texts_[static_cast<std::size_t>(recruit)];
    // A long pair of names is shortened so that it fits the Player column.
    std::string last = Lookup(names_.last_name, r[R::LastName]);
    t.last_name = Cut(last, kTextField);
    if (r[R::Legacy] == 1) last += " Jr.";
    std::string first = Lookup(names_.first_name, r[R::FirstName]);
    // Example: a first name of 11 characters and a last name of 18 total 29, which is over 25, so
    // the first name is cut to 10 and the last to 15.
    if (first.size() + last.size() > 25 && last.size() > 15) {
        first = Cut(first, 10);
        last = Cut(last, 25 - first.size());
    }
    t.display_name = Cut(last + ", " + first, kTextField);

    // The raw high-school number is the key for the town and school name libraries. The state
    // comes through the high-school record instead.
    const int hs = r[R::HighSchool];
    const HighSchoolRecord* h = HighSchoolOf(recruit);
    t.state = h ? Cut(Lookup(names_.state_name, (*h)[HighSchoolRecord::State] + 52), 50) : std::string();
    t.home_town = Cut(Lookup(names_.home_town, hs), kTextField);
    t.high_school = Cut(Lookup(names_.high_school, hs), kTextField);
    t.field_of_study = Cut(Lookup(names_.field_of_study, r[R::FieldOfStudy]), kTextField);
}

// Who he is visiting or committed to, and the key that sorts the column: the user's school
// first, then by the school's name.
void RecruitingBoard::BuildVisitingText(int recruit) {
    // Example keys: committed to school 7 whose name starts with M (77) gives 7 + 179*200 = 35807;
    // visiting school 3 starting with A (65) gives 3 + 13000 = 13003. The column sorts largest
    // first, so for capitalised names commitments (33200 and up) come before visits (below 18200).
    // A recruit with neither keeps -1.
    const R& r = league_.recruit(recruit);
    RecruitViewRow& row = rows_[static_cast<std::size_t>(recruit)];
    const int u = user();
    const int n = schools();
    int committed = -1;
    std::string visiting;
    row.visiting_key = -1;
    bool key_from_commitment = false;
    for (int s = 0; s < n; ++s) {
        const int st = r.standing(s);
        const std::string name = SchoolName(s);
        const int first_char = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
        if (st == RS::kCommitted) {
            // Only the first committed school names the text and sets the key. class_size_ counts
            // once for each recruit committed to the user.
            if (committed < 0) {
                committed = s;
                row.visiting_key = s + (256 - first_char) * 200;
                key_from_commitment = true;
            }
            if (s == u) ++class_size_;
        } else if (st >= 0 && RS::VisitGranted(st)) {
            if (!visiting.empty()) visiting += ", ";
            visiting += SchoolAbbrev(s);
            // The first visited school sets the key only while no commitment has been seen; a
            // later commitment still overwrites it.
            if (row.visiting_key < 0 && !key_from_commitment) row.visiting_key = s + first_char * 200;
        }
    }
    // The user's school overrides any other key, so the user's commits (200000) and visits
    // (100000) sort to the top.
    if (u >= 0 && u < n) {
        const int st = r.standing(u);
        if (st == RS::kCommitted)
            row.visiting_key = 200000;
        else if (st >= 0 && RS::VisitGranted(st))
            row.visiting_key = 100000;
    }
    texts_[static_cast<std::size_t>(recruit)].visiting =
        Cut(committed >= 0 ? SchoolName(committed) + " (committed)"
                           : (visiting.empty() ? std::string("None Yet") : visiting),
            kTextField);
}

void RecruitingBoard::CopyRecordFigures(int recruit) {
    const R& r = league_.recruit(recruit);
    RecruitViewRow& row = rows_[static_cast<std::size_t>(recruit)];
    const HighSchoolRecord* h = HighSchoolOf(recruit);
    row.position = r[R::Position];
    row.height = r[R::Height];
    row.weight = r[R::Weight];
    row.grade_average = r[R::GradeAverage];
    row.test_score = r[R::TestScore];
    row.national_rank = r[R::NationalRank];
    row.national_position_rank = r[R::PositionRank];
    row.state_rank = r[R::StateRank];
    row.state_position_rank = r[R::PositionStateRank];
    // Honours are clamped to 0..3 and then mapped: 1 gives No/No, 2 gives Yes/No, 3 gives Yes/Yes,
    // and 0 stores 2 in both, which shows as *.
    static constexpr int kAllState[4] = {2, 0, 1, 1}, kAllCountry[4] = {2, 0, 0, 1};
    const int honours = std::clamp(static_cast<int>(r[R::ValueOrHonours]), 0, 3);
    row.all_state = kAllState[honours];
    row.all_country = kAllCountry[honours];
    row.region = h ? (*h)[HighSchoolRecord::Region] : 0;
    row.athletic_preparation = h ? (*h)[HighSchoolRecord::PlayingLevel] : 0;
    row.calls = r[R::UserPhoneCalls];
    row.visits = r[R::UserHomeVisits];
}

// His status with the user's school from his standing with it: abandoned once he likes no school.
int RecruitingBoard::BoardStatus(int recruit, int user_standing) const {
    const R& r = league_.recruit(recruit);
    const int n = schools();
    // A positive standing other than committed starts at 0, the "---" status.
    int status = user_standing == 0
                     ? StatusNone
                     : (user_standing == RS::kOut ? StatusUnavailable
                                                  : (user_standing == RS::kCommitted ? StatusCommitted : 0));
    bool liked = false;
    // The loop stops at the first school with a positive preference.
    for (int s = 0; s < n && !liked; ++s) liked = r.preference(s) > 0;
    if (!liked) status = StatusAbandoned;
    // Abandoned is set before these checks, so a positive standing that matches a contact flag
    // still shows that flag. Later checks override earlier ones, so a standing that both requests
    // and grants a visit ends as Visiting.
    if (user_standing > 0) {
        if (RS::ContactedOnly(user_standing)) status = StatusContacted;
        if (RS::VisitRequested(user_standing)) status = StatusConsidering;
        if (RS::VisitGranted(user_standing)) status = StatusVisiting;
    }
    return status;
}

void RecruitingBoard::UpdateVisitCosts() {
    const int u = user();
    // With no valid user school, the costs keep the values of the default-built rows.
    if (u < 0 || u >= schools()) return;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].visit_cost = engine_.VisitCost(u, static_cast<int>(i));
}

void RecruitingBoard::OrderDesirability() {
    // The order of a selection by repeated maximum (the first row in index order wins a
    // tie), taken by one stable sort.
    constexpr int kNeverOrdered = -99999;
    std::vector<int> order;
    order.reserve(rows_.size());
    // A row at or below kNeverOrdered gets no place and keeps ordered 0.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].desirability > kNeverOrdered) order.push_back(static_cast<int>(i));
    // Largest first, with equal values kept in index order. Example: desirabilities {500, 900,
    // 500} give order 1, 0, 2, so row 1 gets place 0, row 0 gets 1 and row 2 gets 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return rows_[static_cast<std::size_t>(a)].desirability >
               rows_[static_cast<std::size_t>(b)].desirability;
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        RecruitViewRow& row = rows_[static_cast<std::size_t>(order[k])];
        row.desirability_order = static_cast<int>(k);
        row.ordered = 1;
    }
}

void RecruitingBoard::ComputeFitScore(int recruit) {
    const R& r = league_.recruit(recruit);
    RecruitViewRow& row = rows_[static_cast<std::size_t>(recruit)];
    // Needs row.distance to be set already, because ScoresOf reads it.
    const Scores sc = ScoresOf(recruit);
    const int Ip = r[R::ReputationWeight], Id = r[R::LocationWeight], Ia = r[R::AcademicsWeight];
    row.fit_score = RecruitFitScore(Ia, Ip, Id, sc.S, sc.A);
    row.emphasis = EmphasisCode(Ia, Ip, Id, r[R::DistanceWish]);
    texts_[static_cast<std::size_t>(recruit)].emphasis = EmphasisText(row.emphasis);
}

int RecruitingBoard::ScoutRating(int recruit) const {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int value = r[R::PlayingTimeInput];
    // With no scout posted to the region, the seed is the value itself and skill 0 gives the
    // widest error span, 27.
    int seed = value, skill = 0;
    const int u = user();
    const int hs = r[R::HighSchool];
    if (u >= 0 && u < static_cast<int>(lg.staff_slots.size()) && hs >= 1 &&
        hs <= static_cast<int>(lg.high_schools.size())) {
        const int region = lg.high_school(hs - 1)[HighSchoolRecord::Region];
        const int post =
            region >= 0 && region < kRegions ? lg.team_staff(u).scout(region + 1) : TeamStaffSlots::kVacant;
        if (post >= 0 && post < static_cast<int>(lg.scouts.size())) {
            const ScoutRecord& scout = lg.scout(post);
            seed = scout[ScoutRecord::NoiseSeed];
            skill = scout[ScoutSkillFor(r[R::Position])];
        }
    }
    return ScoutRatingOf(value, seed, skill, r[R::ValueBase]);
}

int RecruitingBoard::CompareToScoutReport(int recruit) const {
    // The scout rating is about a third of the true value, so the gap compares the true value with
    // three times the rating. Example: value 150 with a rating of 45 gives 15, which is 2 ("+"); a
    // rating of 55 gives -15, which is 1 ("-").
    const int d =
        league_.recruit(recruit)[R::ValueBase] - 3 * rows_[static_cast<std::size_t>(recruit)].scout_rating;
    if (d >= 17) return 3;
    if (d >= 0) return 2;
    if (d >= -16) return 1;
    return 0;
}

int RecruitingBoard::InterestCategory(int recruit) const {
    const RecruitViewRow& row = rows_[static_cast<std::size_t>(recruit)];
    return InterestCategoryOf(row.desirability, row.desirability_order, prestige_rank_);
}

std::string RecruitingBoard::PlayerText(int recruit) const {
    static constexpr const char* kPrefix[4] = {"", "**", "$$", "##"};
    // The prefix comes from the interest category, from none up to "##", as the printed legend
    // explains.
    return kPrefix[InterestCategory(recruit)] + texts_[static_cast<std::size_t>(recruit)].display_name;
}

bool RecruitingBoard::Listed(int i) const {
    const RecruitingBoardSettings& s = settings_;
    const R& r = league_.recruit(i);
    const RecruitViewRow& row = rows_[static_cast<std::size_t>(i)];
    // Every test must pass. The committed setting chooses between only committed and only
    // uncommitted recruits, and the test score range includes both ends.
    const bool by_position = s.position_filter != 0, by_state = s.state_filter != 0;
    if (by_position && row.position != s.position) return false;
    if (by_state && r[R::HomeState] != s.state) return false;
    if ((s.committed != 0) != (r[R::Commitment] > 0)) return false;
    if (row.test_score < s.lowest_test || row.test_score > s.highest_test) return false;
    // Mode 1 keeps the top 100 by whichever rank matches the filters that are on. Mode 2 keeps
    // only recruits with a positive standing.
    if (s.view_mode == 1) {
        const int rank = by_state ? (by_position ? row.state_position_rank : row.state_rank)
                                  : (by_position ? row.national_position_rank : row.national_rank);
        if (rank > 100) return false;
    }
    if (s.view_mode == 2 && standing(i) < 1) return false;
    const int category = InterestCategory(i);
    return s.hide[static_cast<std::size_t>(category)] == 0;
}

std::string RecruitingBoard::CellText(int field, int i) const {
    const RecruitViewRow& row = rows_[static_cast<std::size_t>(i)];
    const RecruitTextRow& t = texts_[static_cast<std::size_t>(i)];
    auto n = [](int v) { return std::to_string(v); };
    switch (field) {
        case FPlayer:
            return t.player;
        case FPos:
            return n(2 * (row.position - 1));
        case FHeight:
            // Height is stored as feet*100 + inches, so 602 prints as "6-2".
            return n(row.height / 100) + "-" + n(row.height % 100);
        case FWeight:
            return n(row.weight);
        case FState:
            return t.state;
        case FNRank:
            return Dashes(row.national_rank, 999);
        case FHomeTown:
            return t.home_town;
        case FHighSchool:
            return t.high_school;
        case FRegion:
            return row.region >= 0 && row.region < kRegions ? kRegionAbbrevs[row.region] : "";
        case FAthPrep:
            return n(row.athletic_preparation);
        case FGpa: {
            // 345 prints as "3.45", and 307 gives cents "7", which is padded to "3.07".
            const std::string cents = n(row.grade_average % 100);
            return n(row.grade_average / 100) + "." + (cents.size() < 2 ? "0" + cents : cents);
        }
        case FTest:
            return n(row.test_score);
        case FMajor:
            return t.field_of_study;
        case FStatus:
            // " *" marks a standing at or above kOffered.
            return std::string(StatusText(row.status)) + (standing(i) >= RS::kOffered ? " *" : "");
        case FPosRank:
            return Dashes(row.national_position_rank, 250);
        case FStateRank:
            return Dashes(row.state_rank, 100);
        case FStatePosRank:
            return Dashes(row.state_position_rank, 25);
        case FAllState:
            return HonourText(row.all_state);
        case FAllUs:
            return HonourText(row.all_country);
        case FVisiting:
            return t.visiting;
        case FIdolized:
            return t.idolized;
        case FVisitCost:
            return n(row.visit_cost);
        case FDistance:
            return n(row.distance);
        case FFit:
            return row.fit_score == kNotShown ? "--" : n(row.fit_score);
        case FScout:
            return t.scout;
        case FCalls:
            return n(row.calls);
        case FVisits:
            return n(row.visits);
        case FEmphasis:
            return t.emphasis;
        case FStatistics:
            return t.statistics;
        default:
            return "";
    }
}

BoardList RecruitingBoard::FillList() {
    const int view = std::clamp(settings_.column_view, 0, kBoardViews - 1);
    const std::vector<ColumnSpec> specs = ViewColumns(view);
    BoardList list;
    // Only the Pos column is flagged in the column's fourth value.
    for (const ColumnSpec& c : specs) list.columns.push_back({c.heading, c.share, c.align, c.field == FPos});

    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (Listed(i)) shown.push_back(i);

    const int column = settings_.sort_column;
    // An out-of-range sort column leaves the rows in index order. A stable sort keeps equal rows
    // in index order.
    if (column >= 0 && column < static_cast<int>(specs.size())) {
        const ColumnSpec& spec = specs[static_cast<std::size_t>(column)];
        const bool textual = TextSortKey(RecruitTextRow{}, spec.field) != nullptr;
        std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) {
            int c = 0;
            if (textual) {
                c = CompareNoCase(*TextSortKey(texts_[static_cast<std::size_t>(a)], spec.field),
                                  *TextSortKey(texts_[static_cast<std::size_t>(b)], spec.field));
            } else {
                const long long x = NumberSortKey(rows_[static_cast<std::size_t>(a)], spec.field);
                const long long y = NumberSortKey(rows_[static_cast<std::size_t>(b)], spec.field);
                c = x < y ? -1 : (x > y ? 1 : 0);
            }
            // Descending columns reverse the comparison, so the row with the larger key is placed
            // first.
            return spec.ascending ? c < 0 : c > 0;
        });
    }

    list.rows.reserve(shown.size());
    for (const int i : shown) {
        BoardListRow row;
        row.recruit = i;
        row.cells.reserve(specs.size());
        // Every cell is rebuilt from the rows on each fill, so the list reflects the current
        // settings.
        for (const ColumnSpec& c : specs) row.cells.push_back(CellText(c.field, i));
        list.rows.push_back(std::move(row));
    }
    return list;
}

ActionButtons RecruitingBoard::UpdateActionButtons(int recruit) const {
    ActionButtons b;
    // Every button stays off for an index with no row.
    if (recruit < 0 || recruit >= static_cast<int>(rows_.size())) return b;
    const int c = standing(recruit);
    // Buttons also stay off for a negative standing, a recruit already committed, week 21 or
    // later, or a class of more than 15.
    if (c < 0 || c == RS::kCommitted || league_.header[CLeagueHeader::Week] >= 21 || class_size_ > 15)
        return b;
    const SchoolRecord& sc = league_.school(user());
    const int m = RS::VisitState(c);
    b.phone = sc[SchoolRecord::PhoneCallsLeft] != 0;
    // Visit needs the remaining visit points to cover this recruit's own cost from
    // UpdateVisitCosts.
    b.visit = sc[SchoolRecord::VisitPointsLeft] >= rows_[static_cast<std::size_t>(recruit)].visit_cost;
    b.request =
        (RS::ContactedOnly(c) || m >= RS::kVisitStatesPast) && sc[SchoolRecord::VisitInvitationsLeft] != 0;
    // An offer is possible from kVisitAsked up to one below kOffered.
    b.offer = c >= RS::kVisitAsked && c < RS::kOffered;
    // An offer stands whatever its visit state: up to kOffered + 999.
    b.revoke = c >= RS::kVisitAsked && c < 2 * RS::kOffered;
    b.bribe = RS::VisitRequested(c) || RS::VisitGranted(c);
    return b;
}

RemainingContacts RecruitingBoard::Remaining() const {
    RemainingContacts out;
    // The class size is always filled; the other counts keep their defaults when the user is not a
    // valid school.
    out.class_size = class_size_;
    const int u = user();
    if (u < 0 || u >= schools()) return out;
    const SchoolRecord& sc = league_.school(u);
    out.phone_calls = sc[SchoolRecord::PhoneCallsLeft];
    out.travel_budget = sc[SchoolRecord::VisitPointsLeft];
    out.visit_requests = sc[SchoolRecord::VisitInvitationsLeft];
    out.scholarships = sc[SchoolRecord::ScholarshipsLeft];
    return out;
}

// Prints the rows of an already filled list, in its order and with its filter, twice: first with
// Pos and the Block1 cells, then with the Block2 cells. Rows whose recruit index has no row are
// skipped. Every line ends with CRLF.
std::vector<std::string> RecruitingBoard::PrintReport(const BoardList& list) const {
    const int view = std::clamp(settings_.column_view, 0, kBoardViews - 1);
    std::vector<std::string> lines;
    lines.push_back(std::string("Recruiting List, ") + kViewTitles[view] + "\r\n");
    lines.push_back("   \r\n");
    auto block = [&](const std::string& heading, const std::vector<PrintCell>& cells, bool with_position) {
        lines.push_back(heading + "\r\n");
        for (const BoardListRow& listed : list.rows) {
            const int i = listed.recruit;
            if (i < 0 || i >= static_cast<int>(rows_.size())) continue;
            ReportRow line;
            // The player text takes 26 characters, and Pos takes 6 in the first block.
            line.Whole(texts_[static_cast<std::size_t>(i)].player, 26, true);
            if (with_position)
                line.Figure(PositionAbbreviation(rows_[static_cast<std::size_t>(i)].position), 6, true);
            for (const PrintCell& c : cells)
                line.Whole(CellText(c.field, i), static_cast<std::size_t>(c.width), true);
            lines.push_back(ReportLine(line.text()));
        }
        lines.push_back("   \r\n");
    };
    block(std::string("  Player                  Pos   ") +
              (view == WorksheetView ? "ST   Visit Cost  Dist.   Fit Score"
                                     : std::string("HT   WT   ST   NRank ") + kBlock1Tails[view]),
          Block1(view), true);
    block(std::string("  Player                  ") + kBlock2Tails[view], Block2(view), false);
    lines.push_back("Rough Estimate of Player Interest: No Prefix - player unlikely to be\r\n");
    lines.push_back("interested, ** - a bit of a stretch for your school, $$ - likely interest,\r\n");
    lines.push_back("## - almost certain interest.\r\n");
    return lines;
}

// ---------------------------------------------------------------------------------------
// Controls.

BoardControls RecruitingBoard::Controls() const {
    // The combos follow their filters, and View All is offered only while at least one filter is
    // on.
    const bool state = settings_.state_filter != 0, position = settings_.position_filter != 0;
    BoardControls c;
    c.state_combo = state;
    c.position_combo = position;
    c.view_all = state || position;
    if (settings_.view_mode == 0) {
        // View All Players always keeps at least one of the two filters.
        c.position_check = state;
        c.state_check = position;
    }
    return c;
}

bool RecruitingBoard::SetViewMode(int mode) {
    // Returns false without changing anything for a mode outside 0..2, or for mode 0 while no
    // filter is on.
    if (mode < 0 || mode > 2) return false;
    if (mode == 0 && !Controls().view_all) return false;
    settings_.view_mode = mode;
    return true;
}

bool RecruitingBoard::SetStateFilter(bool on) {
    // Refused whenever Controls leaves the state check off.
    if (!Controls().state_check) return false;
    settings_.state_filter = on ? 1 : 0;
    return true;
}

bool RecruitingBoard::SetPositionFilter(bool on) {
    // Refused whenever Controls leaves the position check off.
    if (!Controls().position_check) return false;
    settings_.position_filter = on ? 1 : 0;
    return true;
}

void RecruitingBoard::SetColumnView(int view) {
    if (view < 0 || view >= kBoardViews) return;
    settings_.column_view = view;
    // The sort column is reset because the same index names a different column in another view.
    settings_.sort_column = DefaultSortColumn(view);
}

void RecruitingBoard::ToggleHidden(int category) {
    // Categories 0..3 match what InterestCategory returns, and Listed hides a row whose category
    // is flagged here.
    if (category < 0 || category > 3) return;
    int& h = settings_.hide[static_cast<std::size_t>(category)];
    h = h != 0 ? 0 : 1;
}

// The two limits are not checked against each other: a lowest above the highest hides every row in
// Listed.
void RecruitingBoard::SetTestScores(int lowest, int highest) {
    settings_.lowest_test = lowest;
    settings_.highest_test = highest;
}

RecruitingNames RecruitingLibraryNames(const NameLibraries& libraries) {
    RecruitingNames names;
    // Each reader fills one lookup function that BuildNameAndPlaceTexts calls through Lookup with
    // the record's number.
    names.first_name = libraries.Reader(NameLibraryKind::FirstNames);
    names.last_name = libraries.Reader(NameLibraryKind::LastNames);
    names.state_name = libraries.Reader(NameLibraryKind::StateNames);
    // The recruit pages show whole high-school names and towns.
    names.home_town = libraries.Reader(NameLibraryKind::HighSchoolTowns, kWideLibraryReadBuffer);
    names.high_school = libraries.Reader(NameLibraryKind::HighSchoolNames, kWideLibraryReadBuffer);
    names.field_of_study = libraries.Reader(NameLibraryKind::MajorNames);
    return names;
}

}  // namespace elm
