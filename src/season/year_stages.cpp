/*
 * Runs the league year's stage commands and the rules they check: ending the season, coach hiring,
 * staff hiring, scheduling and pre-season processing. Each On command first compares the header's
 * Stage with the stage it belongs to and returns NotNow otherwise, so the commands only take
 * effect in the order EndSeason, then CoachHiring or StaffHiring, then Scheduling, then
 * SeasonBegins. YearServices carries the engine, prompt, progress and options, and optional hooks
 * such as refresh_windows, save_game and write_settings, which are called only when set. The
 * job-offer matrix is read two ways: row `school` tells whether that school offers its post, and
 * column `user` holds the offers made to the user.
 */
#include "season/year_stages.h"

#include <algorithm>
#include <optional>

#include "career/career_rules.h"
#include "career/coach_carousel.h"
#include "career/user_coach.h"
#include "engine/mail_types.h"
#include "engine/new_league_names.h"
#include "engine/ticket_demand.h"
#include "files/checked_output.h"
#include "files/settings_file.h"
#include "season/schedule_template.h"
#include "season/scheduling_phase.h"
#include "season/year_end.h"

namespace elm {
namespace {

// Indexed by scout post minus one, so post 1 names the first region here; the array must keep
// exactly kRegions entries.
constexpr std::array<const char*, kRegions> kRegionNames = {"Mid-Atlantic", "Northeast",  "Great Lakes",
                                                            "Southeast",    "Deep South", "Mid-West",
                                                            "Southwest",    "Northwest"};

int Year(const League& league) { return league.header[CLeagueHeader::Year]; }
int UserSchool(const League& league) { return league.header[CLeagueHeader::UserSchool]; }
// Clamped to the offer matrix's dimension, so every loop bounded by it stays inside job_offers
// even if the league lists more schools.
int SchoolCount(const League& league) { return std::clamp(league.num_schools(), 0, JobOfferMatrix::kDim); }
bool ValidSchool(const League& league, int school) { return school >= 0 && school < SchoolCount(league); }

void RefreshWindows(YearServices& s) {
    if (s.refresh_windows) s.refresh_windows();
}

// True when any entry of row `school` is 1, meaning that school is offering its own post; for the
// user's school this is what marks him as having lost his job.
bool OffersItsPost(const League& league, int school) {
    for (int k = 0; k < SchoolCount(league); ++k)
        if (league.job_offers.at(school, k) == 1) return true;
    return false;
}

// Entry 1 exists only once the history holds two or more entries; after EvaluateSeason has
// advanced the history it is the season just played. With no such entry, callers skip the grades
// and the coach-of-the-year mail.
const SeasonHistoryRecord* FinishedSeason(const League& league) {
    return league.season_history.size() > 1 ? &league.season_history[1] : nullptr;
}

// Steps 2 to 7 of Begin Staff Hiring, once the user may take them.
void StaffHiringSteps(League& league, YearServices& s) {
    CLeagueEngine& engine = s.engine;
    RefreshWindows(s);  // the user's school may have changed through New Coaching Opportunities
    // Reached from Begin Staff Hiring while still in CoachHiring, this purges the mail and closes
    // the carousel first. The year end's skipped path sets StaffHiring beforehand, so it bypasses
    // both.
    if (league.header[CLeagueHeader::Stage] == CoachHiring) {
        engine.PurgeMail();
        FinishCoachCarousel(league, engine);
    }
    engine.AddMail(kMailStaffHiringPhase, 0, 0, Year(league), 0);
    league.header[CLeagueHeader::Stage] = StaffHiring;
    HireComputerStaff(league, engine, false);
    ProcessPlayerTransfers(league, engine);
    // Refreshed again because the computer hiring and transfers above have changed the staffs and
    // rosters shown.
    RefreshWindows(s);
}

// The pre-season steps for one school. The user's school gets the plan, redshirt and scholarship
// steps only when the matching option equals 1; computer schools always get them.
void SchoolSteps(League& league, YearServices& s, int school) {
    CLeagueEngine& engine = s.engine;
    const int city = league.school(school)[SchoolRecord::HomeCity];
    // Cities are 1-based here. An out-of-range city leaves default_region as the previous school
    // set it.
    if (city >= 1 && city <= static_cast<int>(league.fixed.cities.size()))
        engine.default_region = league.fixed.city(city - 1)[CityRecord::Region];
    const bool computer = school != UserSchool(league);
    engine.FillRosterNeeds(school);
    engine.AutoDepthChart(school);
    if (computer || s.options[GameOptions::ScoutsSetGamePlan] == 1) {
        engine.RecommendGamePlan(school);
        engine.SetDefensePlan(school);
    }
    if (computer || s.options[GameOptions::ScoutsManageDepthCharts] == 1) engine.AutoRedshirt(school);
    if (computer || s.options[GameOptions::AssistantsMinorDecisions] == 1) engine.AwardScholarships(school);
    engine.SetComputerTeamSettings(school);
    engine.CountScholarshipsEx(school);
}

}  // namespace

// --- rules -------------------------------------------------------------------------------

YearEndGrades GradesOf(const League& league) {
    YearEndGrades g;
    g.year = Year(league);
    if (const SeasonHistoryRecord* season = FinishedSeason(league)) {
        const SeasonHistoryRecord& h = *season;
        g.performance = h[SeasonHistoryRecord::UserPerformanceGrade];
        g.academics = h[SeasonHistoryRecord::UserAcademicGrade];
        g.recruiting = h[SeasonHistoryRecord::UserRecruitingGrade];
        g.television = h[SeasonHistoryRecord::UserTvGrade];
        g.donations = h[SeasonHistoryRecord::UserDonationsGrade];
        g.tickets = h[SeasonHistoryRecord::UserTicketGrade];
    }
    // Weighted mean with weights 8, 6, 2, 3, 5 and 4 summing to 28, truncated by integer division.
    // For example, performance 4 and every other grade 3 gives (32+18+6+9+15+12)/28 = 92/28 = 3.
    g.overall = (8 * g.performance + 6 * g.academics + 2 * g.recruiting + 3 * g.television + 5 * g.donations +
                 4 * g.tickets) /
                28;
    return g;
}

bool CoachHiringSkipped(const League& league, const GameOptions& options) {
    // True while the history holds fewer than four entries, or whenever the JobSecurity option is
    // non-zero; in either case the year end goes straight to staff hiring.
    return league.season_history.size() < 4 || options[GameOptions::JobSecurity] != 0;
}

bool UserUnemployed(const League& league) {
    // Unemployed when his school offers its own post, or when his head-coach record carries the
    // Fired flag. A negative coach index skips the second test.
    const int user = UserSchool(league);
    if (ValidSchool(league, user) && OffersItsPost(league, user)) return true;
    const int coach = UserHeadCoach(league);
    return coach >= 0 && league.head_coach(coach)[HeadCoachRecord::Fired] == 1;
}

// Empty when the user's school is invalid or nothing is vacant. Otherwise the lead sentence comes
// first, followed by one sentence per vacancy: scouts in region order, then the three
// coordinators. For example, a missing Northeast scout and defensive coordinator gives "... You do
// not have a scout from the Northeast region. You do not have a defensive coordinator."
std::string IncompleteStaffText(const League& league) {
    const int user = UserSchool(league);
    if (!ValidSchool(league, user)) return {};
    const TeamStaffSlots& slots = league.team_staff(user);
    std::string text =
        "You can not proceed to the next level until you have a full staff of assistants in place.";
    bool vacant = false;
    for (int post = 1; post <= kRegions; ++post) {
        if (slots.scout(post) != TeamStaffSlots::kVacant) continue;
        text += std::string(" You do not have a scout from the ") +
                kRegionNames[static_cast<std::size_t>(post - 1)] + " region.";
        vacant = true;
    }
    const std::array<std::pair<TeamStaffSlots::Field, const char*>, 3> coordinators = {{
        {TeamStaffSlots::OffensiveCoord, " You do not have an offensive coordinator."},
        {TeamStaffSlots::DefensiveCoord, " You do not have a defensive coordinator."},
        {TeamStaffSlots::SyndicateCoord, " You do not have a syndicate coordinator."},
    }};
    for (const auto& [post, missing] : coordinators) {
        if (slots[post] != TeamStaffSlots::kVacant) continue;
        text += missing;
        vacant = true;
    }
    return vacant ? text : std::string();
}

// --- commands ----------------------------------------------------------------------------

void ReadOffersForTheUser(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int user = UserSchool(league);
    if (!ValidSchool(league, user)) return;
    // His own school offering its post fires him: the Fired flag is set when he has a head-coach
    // record, and the fired mail is sent either way.
    if (OffersItsPost(league, user)) {
        const int coach = UserHeadCoach(league);
        if (coach >= 0) league.head_coach(coach)[HeadCoachRecord::Fired] = 1;
        engine.AddMail(kMailUserFired, 0, 0, user, 0);
    }
    // One job-offer mail for each school whose entry in the user's column is 1, in school order.
    for (int i = 0; i < SchoolCount(league); ++i)
        if (league.job_offers.at(i, user) == 1) engine.AddMail(kMailJobOffer, 0, 0, i, 0);
}

StageResult OnEndSeason(League& league, YearServices& s) {
    if (league.header[CLeagueHeader::Stage] != EndSeason) return StageResult::NotNow();
    // Answering No leaves every part of the league untouched and reports NotNow, just as the wrong
    // stage does.
    if (!s.prompt.YesNo(kConfirmSeasonEndText, kConfirmSeasonEndCaption)) return StageResult::NotNow();
    YearEndProcessing(league, s);
    return StageResult::Done();
}

void YearEndProcessing(League& league, YearServices& s) {
    CLeagueEngine& engine = s.engine;
    CLeagueHeader& h = league.header;
    // The shipped template is checked before anything changes: a year end that cannot finish
    // leaves the league and the settings file as they were, and can simply be run again.
    const ScheduleTemplate next_schedule = ReadNextScheduleTemplate(league, s.data_folder);
    // The season's class has signed: the interest the engine kept for it serves no later pass,
    // and the tables the weeks' passes filled in place need not be carried into the save.
    engine.ForgetKeptInterest();
    // Interest, pass tables and mail are cleared before EvaluateSeason, so the evaluation starts
    // from an empty mailbox.
    engine.ReleasePassTables();
    engine.PurgeMail();
    EvaluateSeason(league, engine, s.progress);

    const YearEndGrades grades = GradesOf(league);
    // The grades screen is shown only when one is set, and it returns the draft request. Without a
    // screen the default request is used.
    DraftRequest draft = s.grades ? s.grades->Show(grades) : DraftRequest{};

    s.progress.Begin(kYearEndProgressName);
    s.progress.Set(0);
    CountingNameSource counting;  // a run without the name libraries numbers its new people
    NameSource& names = s.people_names ? *s.people_names : counting;
    // The head-coach records of the season are kept aside and stored once the year has ended.
    std::optional<Settings> gm_settings;
    // The GM records are updated on a copy of the settings. A failed update drops the copy, so the
    // live settings stay as they were; a successful copy is stored only after the year has
    // advanced.
    if (s.settings) {
        GMRecordOwner owner;
        owner.game_number = s.game_number;
        const int school = UserSchool(league);
        if (s.school_names && school >= 0 && school < s.school_names->count())
            owner.school_name = s.school_names->names[static_cast<std::size_t>(school)];
        gm_settings = *s.settings;
        if (!UpdateGMRecords(league, *gm_settings, s.clock, owner)) gm_settings.reset();
    }
    ProcessPlayerDepartures(league, engine, s.progress);
    // The draft file holds the players who leave, so it is written after they are decided and
    // before the rebuilt table drops them.
    if (draft.requested()) {
        CheckedOutput output(s.prompt);
        const DraftExportResult result = ExportDraftFile(league, engine, output, draft, s.draft_names);
        // An export failure is shown only when it carries a message; the year end continues either
        // way.
        if (!result.ok() && !result.message.empty())
            s.prompt.Message(result.message, result.caption, PromptIcon::Error);
        draft = DraftRequest{};
    }
    RebuildPlayerTable(league, engine, s.progress, names);
    ApplyScheduleTemplate(league, next_schedule);  // chosen by the year that is ending
    AgeAndRetireStaff(league, engine, names);
    // The stage is set to StaffHiring here, before the branch below, so the skipped-hiring path's
    // StaffHiringSteps sees no coach hiring to close.
    h[CLeagueHeader::Year] += 1;
    h[CLeagueHeader::Week] = 1;
    h[CLeagueHeader::SchedulingStage] = 0;
    h[CLeagueHeader::Stage] = StaffHiring;
    s.progress.Set(0);
    s.progress.End();
    if (gm_settings) {
        // Only the GM records are copied into the live settings, and the file is written only when
        // write_settings is set.
        s.settings->gm_records = gm_settings->gm_records;
        if (s.write_settings) s.write_settings(*s.settings);
    }

    const int user = UserSchool(league);
    // Tested after the history has advanced, so it counts the entries including the season just
    // played.
    if (CoachHiringSkipped(league, s.options)) {
        // No offer of this year exists. Offers left from an earlier coach hiring would refuse
        // the user and leave staff hiring, transfers and mail 34 undone for the whole year.
        league.job_offers.Clear();
        StaffHiringSteps(league, s);
    } else {
        h[CLeagueHeader::Stage] = CoachHiring;
        MakeJobOffers(league, engine);
        ReadOffersForTheUser(league, engine);
        engine.AddMail(kMailCoachHiringPhase, 0, 0, Year(league), 0);
        StartCoachCarousel(league, engine);
    }

    // Only autosave settings 1 and 3 save here, and only when a save hook is set.
    const int autosave = s.options[GameOptions::AutosaveAndMovement];
    if ((autosave == 1 || autosave == 3) && s.save_game) s.save_game(league);
    if (const SeasonHistoryRecord* season = FinishedSeason(league)) {
        // The coach of the year's names and school come from the finished season, and the user's
        // school is passed as the last value.
        engine.AddMail(kMailCoachOfTheYear, (*season)[SeasonHistoryRecord::CoachOfYearLastName],
                       (*season)[SeasonHistoryRecord::CoachOfYearFirstName],
                       (*season)[SeasonHistoryRecord::CoachOfYearSchool], user);
    }
    RefreshWindows(s);
}

StageResult OnBeginStaffHiring(League& league, YearServices& s) {
    const int stage = league.header[CLeagueHeader::Stage];
    // Allowed in both hiring stages. Repeating it in StaffHiring runs the computer hiring, the
    // transfers and the phase mail again.
    if (stage != CoachHiring && stage != StaffHiring) return StageResult::NotNow();
    if (UserUnemployed(league)) return StageResult::Refusal(kUnemployedText, kUnemployedCaption);
    StaffHiringSteps(league, s);
    return StageResult::Done();
}

StageResult OnBeginScheduling(League& league, YearServices& s) {
    if (league.header[CLeagueHeader::Stage] != StaffHiring) return StageResult::NotNow();
    std::string refusal = IncompleteStaffText(league);
    // The refusal text lists every vacancy, so the player sees all missing posts at once.
    if (!refusal.empty()) return StageResult::Refusal(std::move(refusal), kIncompleteStaffCaption);

    CLeagueEngine& engine = s.engine;
    HireComputerStaff(league, engine, true);
    const int n = SchoolCount(league);
    for (int i = 0; i < n; ++i) {
        // Each school's offensive coordinator gains one year with his formation, but only when the
        // slot holds a valid index.
        const int coordinator = league.team_staff(i)[TeamStaffSlots::OffensiveCoord];
        if (coordinator >= 0 && coordinator < static_cast<int>(league.offensive_coords.size()))
            league.offensive_coord(coordinator)[OffensiveCoordRecord::YearsWithFormation] += 1;
    }
    league.header[CLeagueHeader::Stage] = Scheduling;
    league.header[CLeagueHeader::SchedulingStage] = 1;
    engine.PurgeMail();
    engine.AddMail(kMailSchedulingPhase, 0, 0, Year(league), 0);
    RefreshWindows(s);
    // For each school the four revenue kinds roll over: the current value becomes the previous one
    // and the current one restarts at 0.
    for (int i = 0; i < n; ++i)
        for (const auto base : {CLeagueHeader::TvRevenue, CLeagueHeader::StadiumRevenue,
                                CLeagueHeader::SuiteRevenue, CLeagueHeader::AlumniDonations}) {
            league.header.revenue_previous(base, i) = league.header.revenue_current(base, i);
            league.header.revenue_current(base, i) = 0;
        }
    return StageResult::Done();
}

void SkipRemainingStages::Run(SchedulingPhase& phase) {
    phase.OnInitDialog();
    phase.OnSkipRemainingStages();
}

StageResult OnScheduleRequest(League& league, YearServices& s, SchedulingScreen& screen) {
    if (league.header[CLeagueHeader::Stage] != Scheduling) return StageResult::NotNow();
    static const TeamNames kNoNames;
    SchedulingPhase phase(league, s.engine, s.prompt, s.school_names ? *s.school_names : kNoNames);
    // The screen may end scheduling unfinished. In that case the progress still opens and closes,
    // but the league stays in Scheduling and the command still reports Done.
    screen.Run(phase);
    s.progress.Begin(kPreSeasonProgressName);
    s.progress.Set(0);
    // Pre-season processing runs only once the scheduling stage has reached kSchedulingDone.
    if (league.header[CLeagueHeader::SchedulingStage] == kSchedulingDone) PreSeasonProcessing(league, s);
    s.progress.Set(0);
    s.progress.End();
    return StageResult::Done();
}

void PreSeasonProcessing(League& league, YearServices& s) {
    CLeagueEngine& engine = s.engine;
    ResetScheduleRequests(league);
    engine.PurgeMail();
    league.header[CLeagueHeader::Stage] = SeasonBegins;
    league.header[CLeagueHeader::SchedulingStage] = 0;
    engine.AddMail(kMailPreSeason, 0, 0, Year(league), 0);
    RefreshWindows(s);

    // Progress runs from 0 to 400 over the schools and from 400 to 1000 over the recruits. With
    // 100 schools, school 50 shows 200. An empty league or recruit table skips its loop, so there
    // is no division by zero.
    const int n = SchoolCount(league);
    for (int i = 0; i < n; ++i) {
        s.progress.Set(400 * i / n);
        SchoolSteps(league, s, i);
    }
    // Courses, ticket demand and the school ranks are settled before the recruits' interest, which
    // follows under the pass.
    engine.AssignCourses();
    ProjectTicketDemand(league);
    engine.RankSchools();
    const int recruits = static_cast<int>(league.recruits.size());
    // Ranking the schools for each recruit changes nothing his interest rests on: the pass
    // counts former classmates once instead of once for every recruit. Each recruit is asked
    // once, so his interest is worked out without being kept.
    const CLeagueEngine::RecruitingPass pass(engine);
    for (int i = 0; i < recruits; ++i) {
        s.progress.Set(400 + 600 * i / recruits);
        engine.ComputeInterest(i);
        engine.RankSchoolsForRecruit(i);
    }
    RefreshWindows(s);
}

StageResult OnNewCoachingOpportunities(League& league, YearServices& s, CoachingOpportunitiesScreen& screen) {
    if (league.header[CLeagueHeader::Stage] != CoachHiring) return StageResult::NotNow();
    // A negative result from the screen reports NotNow without refreshing the windows.
    if (screen.Show(league) < 0) return StageResult::NotNow();
    RefreshWindows(s);
    return StageResult::Done();
}

void OnDiversionInVegas(League& league, YearServices& s, BlackjackScreen& table) {
    (void)league;
    // No stage is checked. The table's return value is posted as the syndicate letter's third
    // value.
    const int winnings = table.Visit();
    s.engine.AddMail(kMailSyndicateLetter, 0, 0, winnings, 0);
    RefreshWindows(s);
}

}  // namespace elm
