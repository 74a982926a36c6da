#pragma once
// The scheduling phase: ten stages in which the schools agree on the games outside their
// conferences. The user asks for one game per stage; each resolved stage lets the schools
// answer the pending requests, lets the computer schools ask for new games, and in the tenth
// stage fills the schedules that are one or two games short. The scheduling screen owns one
// and shows its rows and notes; elmsworth-cli skips the stages headless.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/universe_files.h"
#include "platform/prompt.h"

namespace elm {

inline constexpr int kSchedulingStages = 10;
inline constexpr int kSchedulingDone = 11;
// Weeks 1 to 15 are the regular season's; a school plays at most 11 of them by agreement.
inline constexpr int kSchedulingWeeks = 15;
inline constexpr int kFullSchedule = 11;

inline constexpr const char* kConfirmStageSkipCaption = "Confirm Stage Skip";
inline constexpr const char* kSkipFinalStageText =
    "If you skip the final scheduling stage, your team's schedule will be automatically filled. Do you "
    "wish to continue?";
inline constexpr const char* kSkipRemainingStagesText =
    "If you skip to the end of the scheduling phase of the game, your team's schedule will be "
    "automatically filled. Do you wish to continue?";
inline constexpr const char* kPeekCaption = "Schedule Info";

// One row of the user's week list.
struct SchedulingWeekRow {
    int week = 0;  // 1..15
    std::string opponent;
    std::string scheduled;
};

// What the screen shows after a refresh.
struct SchedulingView {
    std::string title;
    std::vector<SchedulingWeekRow> weeks;
    std::vector<int> available_schools;  // the school list, in index order
    bool school_choice_enabled = false;
    bool skip_enabled = false;
    std::string notes;
};

// First chance (percent) that a school answers a request of site type `site_type` at all,
// from D = its prestige - the requester's + 100.
int FirstAnswerChance(int site_type, int d);
// Second chance (percent) from D and the answering head coach's temperament.
int SecondAnswerChance(int d, int temperament);
// Site type of a computer request for a draw r (0..99) and D' = requester's prestige -
// the requested school's + 100.
int RequestSiteType(int d_prime, int r);
// The site type the requested school sees: home and away swap.
constexpr int MirrorSiteType(int site_type) { return site_type ^ 1; }
// The scheduling screen's title in `stage` (1..10) of the phase before `year`'s season ("Scheduling
// for 2005 season, stage 3"), and once its stages are done ("Scheduling for 2005 season complete").
std::string SchedulingTitle(int year, int stage);
// Scheduled-column text of a game from the user's side of its agreement, value 1..4.
std::string ScheduledText(int value, int year);

class SchedulingPhase {
public:
    // `names` gives the school names the rows and notes show.
    SchedulingPhase(League& league, CLeagueEngine& engine, Prompt& prompt, const TeamNames& names);

    // --- the screen's commands ----------------------------------------------------------
    // Marks the schools that keep week 15 for a title game, forgets every declined pair and
    // refreshes.
    void OnInitDialog();
    void Refresh();
    // Weeks (1..15) open for both the user's school and `school`, for the request form.
    std::vector<int> RequestWeeks(int school) const;
    // The user's request: `school` in `week` with site type `site_type` (0..3). Takes up a
    // matching offer or files a new request, then resolves the stage. False (and nothing
    // happens) when the request is not one the form could have made.
    bool OnSubmitRequest(int school, int week, int site_type);
    void OnSkipStage();
    void OnSkipRemainingStages();
    // "Schedule Info": every school's games and the requests waiting for it.
    std::string PeekText() const;

    // --- the league's rules ---------------------------------------------------------------
    void ResolveStage();

    const SchedulingView& view() const { return view_; }
    int user_game_count() const { return user_games_; }
    int Games(int school) const;
    bool WeekOpen(int school, int week) const;
    bool Reserved(int school) const { return reserved_[static_cast<std::size_t>(school)] != 0; }
    bool Declined(int school, int requester) const {
        return declined_[static_cast<std::size_t>(school * kPairDim + requester)] != 0;
    }

private:
    static constexpr int kPairDim = JobOfferMatrix::kDim;

    int stage() const;
    int user() const;
    int prestige(int school) const;
    int Temperament(int school) const;
    int ConferenceIdentity(int school) const;
    int StageBonus() const;
    int PairHistory(int school, int other);
    bool Plays(int school, int other) const;
    // First week slot (0..14) open for both, in the computer's order; -1 when none.
    int CommonSlot(int a, int b) const;
    bool AnyCommonWeek(int a, int b) const;
    int FirstFreeRow() const;
    void PlaceGame(int home, int away, int week);
    void SetDeclined(int school, int requester) {
        declined_[static_cast<std::size_t>(school * kPairDim + requester)] = 1;
    }

    // The candidates school `s` may ask (true), by the rules of a new request.
    std::vector<char> Candidates(int s, int game_limit, bool with_declined) const;
    int Pick(int s, const std::vector<char>& open, int exact_games, bool fill_score);
    void AnswerRequests();
    void ClearPending();
    void IssueRequests();
    void FillShortSchedules();
    bool Book(int s, int t);
    std::vector<int> RandomOrder();
    std::string Name(int school) const;

    League& league_;
    CLeagueEngine& engine_;
    Prompt& prompt_;
    const TeamNames& names_;

    std::array<char, kPairDim> reserved_{};
    std::vector<char> declined_ = std::vector<char>(kPairDim * kPairDim, 0);
    std::vector<int> games_;  // per school, kept up to date while a stage resolves
    std::vector<int> order_;
    std::vector<char> barred_;  // schools out of this stage's new requests
    int answer_school_ = -1;
    int answer_accepted_ = -1;
    int user_games_ = 0;
    SchedulingView view_;
};

}  // namespace elm
