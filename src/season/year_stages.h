#pragma once
// The league year after the last week: End Season and year-end processing, coach hiring,
// staff hiring, the scheduling phase and Pre-Season Processing, which opens the next season.
// Each Progress command is a function of the league and the services the view hands it; a
// command the player cannot take yet returns the game's refusal text and caption, and
// changes nothing. The year-end grades, the coaching opportunities and the blackjack table
// are screens behind small interfaces, so the CLI and the tests run the year headless.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/draft_export.h"
#include "files/game_options.h"
#include "files/universe_files.h"
#include "platform/clock.h"
#include "platform/progress.h"
#include "platform/prompt.h"

namespace elm {

class NameSource;
class SchedulingPhase;
struct Settings;

inline constexpr const char* kConfirmSeasonEndText =
    "Are you sure you want to end the season? This will erase this season's statistics, add walk-ons to "
    "teams and age players as the calendar will move forward to the next year.";
inline constexpr const char* kConfirmSeasonEndCaption = "Confirm Season End";
inline constexpr const char* kUnemployedText =
    "You must be employed as a coach to continue to the staff hiring stage.";
inline constexpr const char* kUnemployedCaption = "Unemployment Insurance";
inline constexpr const char* kIncompleteStaffCaption = "Incomplete Staff";
inline constexpr const char* kYearEndProgressName = "Year-End Processing";
inline constexpr const char* kPreSeasonProgressName = "Pre-Season Processing";

// What a command did. `ran` is false when it changed nothing: the player declined, the command
// is not open at this stage, or it was refused (then `text` and `caption` say why).
struct StageResult {
    bool ran = false;
    std::string text;
    std::string caption;
    bool refused() const { return !text.empty(); }
    static StageResult Done() { return {true, {}, {}}; }
    static StageResult NotNow() { return {}; }
    static StageResult Refusal(std::string text, std::string caption) {
        return {false, std::move(text), std::move(caption)};
    }
};

// The six grade values of the finished season and the overall grade the grades screen shows.
struct YearEndGrades {
    int performance = 0, academics = 0, recruiting = 0, television = 0, donations = 0, tickets = 0;
    int overall = 0;
    int year = 0;
};
// The overall grade weighs the six values 8, 6, 2, 3, 5 and 4 of 28.
YearEndGrades GradesOf(const League& league);

// The year-end grades: "Continue to Next Season" closes it; "Export Draft" asks for a draft
// file, which year-end processing writes after the departures are decided.
class GradesScreen {
public:
    virtual ~GradesScreen() = default;
    virtual DraftRequest Show(const YearEndGrades& grades) = 0;
};

// New Coaching Opportunities: the player may accept one of the posts offered to him; the
// screen moves his coach itself (the offers of the schools involved go with the move) and
// returns his former school, or -1 when he took none.
class CoachingOpportunitiesScreen {
public:
    virtual ~CoachingOpportunitiesScreen() = default;
    virtual int Show(League& league) = 0;
};

// Diversion in Vegas: the money won or lost at the table during the visit.
class BlackjackScreen {
public:
    virtual ~BlackjackScreen() = default;
    virtual int Visit() = 0;
};

// The scheduling screen: shows the phase until the player closes it.
class SchedulingScreen {
public:
    virtual ~SchedulingScreen() = default;
    virtual void Run(SchedulingPhase& phase) = 0;
};

// Headless screens: the grades continue with the request the run was given, and the
// scheduling skips every remaining stage with the question answered by the prompt.
class HeadlessGrades final : public GradesScreen {
public:
    explicit HeadlessGrades(std::function<DraftRequest(const YearEndGrades&)> request = {})
        : request_(std::move(request)) {}
    DraftRequest Show(const YearEndGrades& grades) override {
        return request_ ? request_(grades) : DraftRequest{};
    }

private:
    std::function<DraftRequest(const YearEndGrades&)> request_;
};
class SkipRemainingStages final : public SchedulingScreen {
public:
    void Run(SchedulingPhase& phase) override;
};

// What the view hands the year's commands.
struct YearServices {
    CLeagueEngine& engine;  // made for the league: draws, e-mail
    Prompt& prompt;
    Progress& progress;
    const Clock& clock;
    GameOptions options{};                // the options in force
    Settings* settings = nullptr;         // the head-coach records; null leaves them alone
    std::filesystem::path data_folder{};  // the shipped schedule templates
    const TeamNames* school_names = nullptr;
    GradesScreen* grades = nullptr;  // null: the grades continue at once
    DraftNameLookup draft_names{};
    NameSource* people_names = nullptr;  // the new class and new staff; null numbers them
    int32_t game_number = 0;             // the saved game the head-coach records name
    // The Game menu's Save Game, run by the autosave; empty: no save.
    std::function<void(const League&)> save_game{};
    // The settings file rewritten after the head-coach records changed; empty: not written.
    std::function<void(const Settings&)> write_settings{};
    // The e-mail and conference windows shown again; empty without a screen.
    std::function<void()> refresh_windows{};
};

// --- the Progress commands -------------------------------------------------------------------

// The user's letters from this year's offers: when his own school wants another head coach he
// is let go (his record's fired flag, e-mail 2 once), and every school that offers him its post
// sends e-mail 1.
void ReadOffersForTheUser(League& league, CLeagueEngine& engine);

// End Season (stage 2): asks, and on Yes runs year-end processing.
StageResult OnEndSeason(League& league, YearServices& services);
// Closes the year: evaluation, grades, departures, the draft file, the new player table, the
// schedule template, staff ageing, the calendar; then coach hiring or straight on to staff
// hiring; the autosave and the Coach of the Year e-mail.
void YearEndProcessing(League& league, YearServices& services);
// Begin Staff Hiring (stage 3, or 4 when year-end processing calls it).
StageResult OnBeginStaffHiring(League& league, YearServices& services);
// Begin Scheduling (stage 4): refused while a staff post of the user's school is vacant.
StageResult OnBeginScheduling(League& league, YearServices& services);
// Schedule Request (stage 5): the scheduling screen, then Pre-Season Processing once the tenth
// stage is resolved.
StageResult OnScheduleRequest(League& league, YearServices& services, SchedulingScreen& screen);
// Closes the scheduling phase and opens the season: stage 0, e-mail 31, every school's team
// steps, courses, ticket demand, rankings and the recruits' interest.
void PreSeasonProcessing(League& league, YearServices& services);
// New Coaching Opportunities (stage 3).
StageResult OnNewCoachingOpportunities(League& league, YearServices& services,
                                       CoachingOpportunitiesScreen& screen);
// Diversion in Vegas: the table, then the Syndicate's letter whatever happened there.
void OnDiversionInVegas(League& league, YearServices& services, BlackjackScreen& table);

// --- the rules the commands use ----------------------------------------------------------

// Coach hiring is skipped in the first three seasons of a career and when the coach cannot be
// fired.
bool CoachHiringSkipped(const League& league, const GameOptions& options);
// True while the user's school wants a new head coach or the user has been dismissed.
bool UserUnemployed(const League& league);
// The "Incomplete Staff" text for the user's school; empty when every post is filled.
std::string IncompleteStaffText(const League& league);

}  // namespace elm
