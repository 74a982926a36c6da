#pragma once
// The user's weekly recruiting board without its window: one working row per recruit of the
// class, the filters, the six column views and their sort keys, the action buttons' enabling,
// the printed list, and the six recruiting actions with the recruit's answers.
//
// The Qt board owns one RecruitingBoard for the time it is open: Open() once, then FillList()
// after every change of view, filter or standing, and the On... actions on the selected
// recruit. Only the actions change the League; everything else is a working table.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/name_libraries.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "shell/list_rules.h"

namespace elm {

// The board's 14 settings, kept by the view between openings in this order.
struct RecruitingBoardSettings {
    int view_mode = 0;  // 0 all players, 1 top 100, 2 contacted only
    int committed = 0;  // 0 uncommitted recruits, 1 committed ones
    int state_filter = 0;
    int state = 0;  // 1..51
    int position_filter = 1;
    int position = 1;  // PositionCode
    int column_view = 0;
    std::array<int, 4> hide{};  // black, red, blue, green
    int sort_column = 0;
    int lowest_test = 0;
    int highest_test = 2000;

    static constexpr int kCount = 14;
    std::array<int32_t, kCount> ToInts() const;
    static RecruitingBoardSettings FromInts(const std::array<int32_t, kCount>& values);
    friend bool operator==(const RecruitingBoardSettings&, const RecruitingBoardSettings&) = default;
};

// Column views of the board.
enum BoardView : int {
    LocationView = 0,
    AcademicView = 1,
    RankingView = 2,
    VisitSummaryView = 3,
    WorksheetView = 4,
    StatisticsView = 5,
};
inline constexpr int kBoardViews = 6;

// A recruit's status on the board.
enum RecruitBoardStatus : int {
    StatusNone = 0,
    StatusAbandoned = 1,
    StatusUnavailable = 2,
    StatusContacted = 3,
    StatusConsidering = 4,
    StatusVisiting = 5,
    StatusCommitted = 6,
};

// What the board shows for a recruit that the list does not show: no fit score or emphasis yet.
inline constexpr int kNotShown = -999;

// The texts the board reads from the name libraries and the view's school names. A missing
// lookup reads as the empty text.
struct RecruitingNames {
    std::function<std::string(int)> first_name;      // FNames by name id
    std::function<std::string(int)> last_name;       // LNames by name id
    std::function<std::string(int)> state_name;      // SNames by string id (1..51 names, 52..102 short)
    std::function<std::string(int)> home_town;       // HCNames by 1-based high school
    std::function<std::string(int)> high_school;     // HSNames by 1-based high school
    std::function<std::string(int)> field_of_study;  // MNames by subject id
    std::vector<std::string> school_names;           // at most 29 characters each
    std::vector<std::string> school_abbrevs;         // at most 4 characters each
};
// The library lookups (the school names are the opener's); a library that cannot be loaded
// throws the fatal "Unable to Load Library" error.
RecruitingNames RecruitingLibraryNames(const NameLibraries& libraries);

// One working row of numbers per recruit.
struct RecruitViewRow {
    int position = 0;
    int height = 0;
    int weight = 0;
    int grade_average = 0;
    int test_score = 0;
    int national_rank = 0;
    int national_position_rank = 0;
    int state_rank = 0;
    int state_position_rank = 0;
    int all_state = 0;    // 0 no, 1 yes, 2 not yet named
    int all_country = 0;  // 0 no, 1 yes, 2 not yet named
    int visit_cost = 0;
    int status = StatusNone;
    int fit_score = 0;
    int distance = 0;
    int ordered = 0;
    int desirability_order = 0;
    int desirability = 0;
    int region = 0;
    int athletic_preparation = 0;
    int calls = 0;
    int visits = 0;
    int emphasis = 0;
    int visiting_key = -1;
    int scout_rating = 0;
};

// One block of texts per recruit.
struct RecruitTextRow {
    std::string player;  // display name with the interest prefix; the Player column's sort text
    std::string state;   // the high school's state abbreviation
    std::string home_town;
    std::string high_school;
    std::string field_of_study;
    std::string visiting;
    std::string display_name;  // "Last, First"
    std::string statistics;
    std::string last_name;     // used in the recruit's answers
    std::string scout;         // scout rating, with the visit's impression once visited
    std::string idolized;      // school abbreviation or "-None-"
    std::string emphasis;      // emphasis text or "No Contact"
    std::string idolized_key;  // school abbreviation or "ZZZ"
};

enum class ColumnAlign { Left, Right, Centre };

struct BoardColumn {
    std::string heading;
    int share = 0;  // of 655
    ColumnAlign align = ColumnAlign::Left;
    bool position_tile = false;  // the cell text is 2 x (position - 1), drawn as a tile
};

struct BoardListRow {
    int recruit = 0;  // item data
    int icon = 84;
    std::vector<std::string> cells;
};

struct BoardList {
    std::vector<BoardColumn> columns;
    std::vector<BoardListRow> rows;  // in shown order
};

struct ActionButtons {
    bool phone = false;
    bool visit = false;
    bool request = false;
    bool offer = false;
    bool revoke = false;
    bool bribe = false;
    friend bool operator==(const ActionButtons&, const ActionButtons&) = default;
};

// Which filter controls can be used under the current settings.
struct BoardControls {
    bool view_all = true;
    bool state_check = true;
    bool position_check = true;
    bool state_combo = true;
    bool position_combo = true;
};

// The week's contacts shown beside the list.
struct RemainingContacts {
    int phone_calls = 0;
    int travel_budget = 0;
    int visit_requests = 0;
    int scholarships = 0;
    int class_size = 0;
};
// Their labels beside the list, in the order the board shows them: phone calls, visit
// requests, travel budget, scholarships, class size.
inline constexpr std::array<const char*, 5> kRemainingContactLabels = {
    "Phone Calls Remaining", "Visit Requests Remaining", "Travel Budget Remaining",
    "Estimated Scholarships Remaining", "Size of Recruiting Class (16 maximum)"};

// A recruit's answer: the message box's text and caption (an empty text shows nothing).
// `acted` is false for a refusal or a withdrawn bribe, which change nothing; `refill` asks the
// board's owner to fill the list again.
struct RecruitReply {
    std::string text;
    std::string caption;
    bool acted = false;
    bool refill = false;
};

class RecruitingBoard {
public:
    // Works on the engine's league, with the game's own engine (its session's).
    RecruitingBoard(CLeagueEngine& engine, Prompt& prompt, RecruitingNames names,
                    RecruitingBoardSettings settings = {});

    // Ranks the schools and builds every recruit's row, the visit costs and the desirability
    // order; counts the user's class.
    void Open();

    // --- The list ------------------------------------------------------------------------
    BoardList FillList();
    ActionButtons UpdateActionButtons(int recruit) const;
    RemainingContacts Remaining() const;
    // 0 black (no prefix), 1 red "**", 2 blue "$$", 3 green "##".
    int InterestCategory(int recruit) const;
    // The printed report's lines over the listed rows, each ended by CR LF.
    std::vector<std::string> PrintReport(const BoardList& list) const;

    // --- Working rules -------------------------------------------------------------------
    void ComputeFitScore(int recruit);
    int ScoutRating(int recruit) const;
    int CompareToScoutReport(int recruit) const;
    void UpdateVisitCosts();

    // --- Actions for the user's school (recruit -1: nothing selected) ----------------------
    RecruitReply OnPhoneRecruit(int recruit);
    RecruitReply OnVisitHome(int recruit);
    RecruitReply OnRequestVisit(int recruit);
    RecruitReply OnOfferScholarship(int recruit);
    RecruitReply OnRevokeOffer(int recruit);
    RecruitReply OnOfferBribe(int recruit);
    // The first-contact comment; reads the engine's opening values of the last interest run.
    std::string ComposeRecruitComment(int sentiment, int reason, int recruit);
    // Its sentences, one after the other.
    std::string PriorityComment(int sentiment, int reason, int recruit);
    std::string DreamSchoolComment() const;
    std::string TeammatesComment(int recruit) const;
    std::string CoordinatorComment(int recruit) const;

    // --- Controls ------------------------------------------------------------------------
    const RecruitingBoardSettings& settings() const { return settings_; }
    BoardControls Controls() const;
    // Each returns false (and changes nothing) when the control is disabled.
    bool SetViewMode(int mode);
    void SetCommitted(int committed) { settings_.committed = committed != 0 ? 1 : 0; }
    bool SetStateFilter(bool on);
    bool SetPositionFilter(bool on);
    void SetState(int state) { settings_.state = state; }
    void SetPosition(int position) { settings_.position = position; }
    // A view button: the view and its own sort column.
    void SetColumnView(int view);
    // A click on a column heading.
    void SortByColumn(int column) { settings_.sort_column = column; }
    void ToggleHidden(int category);
    void SetTestScores(int lowest, int highest);

    // --- Read access -----------------------------------------------------------------------
    const RecruitViewRow& row(int recruit) const { return rows_[static_cast<std::size_t>(recruit)]; }
    const RecruitTextRow& text(int recruit) const { return texts_[static_cast<std::size_t>(recruit)]; }
    int prestige_rank() const { return prestige_rank_; }
    int class_size() const { return class_size_; }
    CLeagueEngine& engine() { return engine_; }

    // The default sort column of each view.
    static int DefaultSortColumn(int view);
    static int ColumnCount(int view);
    static const char* StatusText(int status);
    static const char* PositionAbbreviation(int position);

private:
    struct Scores {
        int S = 0;  // distance score
        int A = 0;  // academic percentile, -1 when the field is not offered
    };
    Scores ScoresOf(int recruit) const;
    void BuildRow(int recruit);
    // The steps of a row.
    const HighSchoolRecord* HighSchoolOf(int recruit) const;
    void BuildNameAndPlaceTexts(int recruit);
    void BuildVisitingText(int recruit);
    void CopyRecordFigures(int recruit);
    int BoardStatus(int recruit, int user_standing) const;
    void OrderDesirability();
    bool Listed(int recruit) const;
    int user() const;
    int schools() const;
    int standing(int recruit) const;
    std::string SchoolName(int school) const;
    std::string SchoolAbbrev(int school) const;
    std::string PlayerText(int recruit) const;
    std::string CellText(int field, int recruit) const;
    // Reaction value, the number of more prestigious interested schools and their leader.
    int ReactionValue(int recruit) const;
    int MorePrestigiousInterest(int recruit, int* leader) const;
    // Interest gain of a call or visit (a draw lo..hi plus the share); adds the hint to the
    // message when the ceiling stops it.
    void GainInterest(int recruit, int lo, int hi, int share, const char* hint, std::string& message);
    std::string FirstContact(int recruit, std::string message);

    League& league_;
    Prompt& prompt_;
    CLeagueEngine& engine_;
    RecruitingNames names_;
    RecruitingBoardSettings settings_;
    std::vector<RecruitViewRow> rows_;
    std::vector<RecruitTextRow> texts_;
    int prestige_rank_ = 1;
    int class_size_ = 0;
    int mood_ = 0;
};

// The statistics text of a recruit's high-school season ("10 GP, 150-250-2100(8.4)-18-7 pass.").
std::string RecruitStatisticsText(const RecruitRecord& recruit);
// The board's numbers, each from what it is computed of (importances Ia academics, Ip
// prestige, Id distance; S distance score; A academic percentile, -1 without his field;
// B quality percentile).
int QualityPercentile(int national_rank, int recruits);
int AcademicPercentile(int schools, int rank_in_field);
int RecruitDesirability(int Ia, int Ip, int Id, int S, int B, int A);
int RecruitFitScore(int Ia, int Ip, int Id, int S, int A);
int ScoutRatingOf(int scouting_value, int seed, int skill, int true_rating);
// 0 black, 1 red, 2 blue, 3 green.
int InterestCategoryOf(int desirability, int order, int prestige_rank);
// How pleased a recruit is by a call or visit: his desirability order against the school's
// prestige rank, the latter counting less as the weeks go by.
int ReactionValueOf(int order, int week, int prestige_rank, int preference);
// What a scholarship offer means to him (below 200 he may worry about rivals for his place).
int ScholarshipValueOf(int order, int week, int prestige_rank);
// The reaction sentence of a call (or a visit) and whether it pleased him (mood 1).
std::string PhoneReaction(int w, int more_prestigious, int week, int& mood);
std::string VisitReaction(int w, int more_prestigious, int week, int& mood);
// Emphasis code of the three importances and the distance preference, and its text.
int EmphasisCode(int academics, int prestige, int distance, int preference);
std::string EmphasisText(int code);

}  // namespace elm
