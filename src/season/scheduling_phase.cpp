/*
 * Runs the pre-season scheduling phase, in which schools from different conferences agree
 * non-conference games over a fixed number of stages. SchedulingPhase works on the league's
 * request table, where a row is free when its week is 0, pending at status 1 and accepted at
 * status 2. The user submits at most one request per stage. Each ResolveStage records every
 * school's game count in games_, answers pending requests, clears the unanswered ones, and then
 * either has the other schools issue new requests in random order or, on the final stage, books
 * games for schools still short. It then advances the stage in the league header and rebuilds the
 * view.
 */
#include "season/scheduling_phase.h"

#include <algorithm>
#include <cstdlib>

#include "platform/test_fault.h"
#include "season/schedule_template.h"

namespace elm {
namespace {

using Row = ScheduleRequestRow;

constexpr int kPending = 1;
constexpr int kAccepted = 2;
// The 0-based slot of the last scheduling week, skipped for any school whose conference keeps it
// for a title game.
constexpr int kTitleGameSlot = kSchedulingWeeks - 1;  // week 15

// Week slots a new request or a stage-10 booking tries, in order: the template's gaps in the
// middle of the season first, week 1 late and week 15 last.
constexpr std::array<int, kSchedulingWeeks> kRequestSlotOrder = {1, 2,  3,  6,  5, 4,  9, 8,
                                                                 7, 10, 11, 12, 0, 13, 14};

}  // namespace

// Chance in percent that school q hears out a request, by site type and d = prestige(q) -
// prestige(requester) + 100. Types 0 and 2 put the requester at home in the first season; types 1
// and 3 put it away. For type 0, d = 100 gives 20 + 15 * 20 / 10 = 50; for type 3, d = 100 gives 2
// * 30 = 60.
int FirstAnswerChance(int site_type, int d) {
    switch (site_type) {
        case 1:  // the requester travels: always worth hearing
            return 100;
        case 0:
            if (d <= 80) return 100;
            return d <= 120 ? 20 + 15 * (120 - d) / 10 : 0;
        case 2:
            if (d <= 90) return 100;
            if (d <= 100) return 60 + 25 * (100 - d) / 10;
            return d <= 120 ? 135 - d : 0;
        case 3:
            if (d <= 90) return 100;
            if (d <= 110) return 2 * (130 - d);
            return d <= 130 ? 140 - d : 0;
        default:
            return 0;
    }
}

// Chance in percent that an answering school with temperament e accepts, in six bands of d. When
// the answerer is much stronger, a low temperament accepts readily; when it is weaker, a high one
// does. For d = 100 and e = 50 the band is 86..100, giving 45 + 8 * 10 / 10 = 53.
int SecondAnswerChance(int d, int e) {
    // Tenths in integer arithmetic: 11 * x / 10 is trunc(1.1 x), also for a negative x.
    if (d > 130) return e < 30 ? 100 : e < 70 ? 10 + 11 * (70 - e) / 10 : 1 + 3 * (100 - e) / 10;
    if (d >= 116) return e < 15 ? 100 : e <= 80 ? 20 + 11 * (80 - e) / 10 : 1 + 5 * (100 - e) / 10;
    if (d >= 101) return e < 11 ? 100 : e <= 60 ? 45 + 8 * (60 - e) / 10 : 1 + 11 * (100 - e) / 10;
    if (d >= 86) return e < 40 ? 1 + 11 * e / 10 : e < 90 ? 45 + 8 * (e - 40) / 10 : 100;
    if (d >= 71) return e < 20 ? 1 + 5 * e / 10 : e < 85 ? 20 + 11 * (e - 20) / 10 : 100;
    return e < 30 ? 1 + 3 * e / 10 : e < 70 ? 2 * e - 40 : 100;
}

// Picks the site type a requester offers, from d_prime = prestige(requester) - prestige(target) +
// 100 and a roll r of 0..99. A roll below a gives 0, below b gives 1, below c gives 2, and
// otherwise 3. For d_prime = 100 the band is 16, 40, 70, so r = 30 gives 1 and r = 85 gives 3.
// Below 70 no roll gives 0, so a far weaker requester never offers type 0.
int RequestSiteType(int d_prime, int r) {
    struct Band {
        int a, b, c;
    };
    Band band{0, 90, 92};  // below 70
    if (d_prime > 130)
        band = {90, 90, 98};
    else if (d_prime >= 111)
        band = {80, 80, 92};
    else if (d_prime >= 101)
        band = {40, 45, 77};
    else if (d_prime >= 91)
        band = {16, 40, 70};
    else if (d_prime >= 71)
        band = {7, 65, 80};
    else if (d_prime == 70)
        band = {25, 50, 75};
    if (r < band.a) return 0;
    if (r < band.b) return 1;
    return r < band.c ? 2 : 3;
}

// Text of the Scheduled column: values 1 to 4 are the site types plus one, seen from the user's
// side. Any other value, including the 0 of a game with no accepted row, reads "Permanent".
std::string ScheduledText(int value, int year) {
    const std::string y = std::to_string(year), next = std::to_string(year + 1);
    switch (value) {
        case 1:
            return "Home " + y;
        case 2:
            return "Away " + y;
        case 3:
            return "Home " + y + ", Away " + next;
        case 4:
            return "Away " + y + ", Home " + next;
        default:
            return "Permanent";
    }
}

SchedulingPhase::SchedulingPhase(League& league, CLeagueEngine& engine, Prompt& prompt,
                                 const TeamNames& names)
    : league_(league), engine_(engine), prompt_(prompt), names_(names) {
    // Marks each school whose conference holds a title game; OnInitDialog fills these flags again.
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    for (int s = 0; s < n; ++s) reserved_[static_cast<std::size_t>(s)] = HoldsChampionshipWeek(league_, s);
}

// --- terms ---------------------------------------------------------------------------------

int SchedulingPhase::stage() const { return league_.header[CLeagueHeader::SchedulingStage]; }
int SchedulingPhase::user() const { return league_.header[CLeagueHeader::UserSchool]; }

int SchedulingPhase::prestige(int school) const { return league_.school(school)[SchoolRecord::Prestige]; }

int SchedulingPhase::Temperament(int school) const {
    const int coach = league_.team_staff(school)[TeamStaffSlots::HeadCoach];
    // A school with no valid head coach counts as temperament 0.
    if (coach < 0 || coach >= static_cast<int>(league_.head_coaches.size())) return 0;
    return league_.head_coach(coach)[HeadCoachRecord::Temperament];
}

int SchedulingPhase::ConferenceIdentity(int school) const {
    const int conference = league_.school(school)[SchoolRecord::Conference];
    // A school without a valid conference gets an identity built from its raw conference value, so
    // two such schools match only when that value is the same. Conferences that share a name index
    // count as one.
    if (conference < 1 || conference > kConferences) return -conference - 1000;
    return league_.conference(conference - 1)[ConferenceRecord::NameIndex];
}

// Added to both answer chances: 0 before stage 8, 20 in stages 8 and 9, and 60 from stage 10 on.
int SchedulingPhase::StageBonus() const { return stage() >= 10 ? 60 : stage() >= 8 ? 20 : 0; }

// Schools like to meet again an opponent they have beaten: the choosing school's all-time
// wins against the candidate, the same per-pair value the answer to a request weighs.
int SchedulingPhase::PairHistory(int school, int other) {
    return league_.team_history(school).wins_vs(other);
}

// Counts the scheduling weeks that hold any opponent; each comparison's bool adds 0 or 1.
int SchedulingPhase::Games(int school) const {
    int games = 0;
    for (int w = 1; w <= kSchedulingWeeks; ++w)
        games += league_.schedule_entry(school, w)[ScheduleEntry::Opponent] < kOpenWeek;
    return games;
}

bool SchedulingPhase::WeekOpen(int school, int week) const {
    return league_.schedule_entry(school, week)[ScheduleEntry::Opponent] == kOpenWeek;
}

bool SchedulingPhase::Plays(int school, int other) const {
    for (int w = 1; w <= kSchedulingWeeks; ++w)
        if (league_.schedule_entry(school, w)[ScheduleEntry::Opponent] == other + 1) return true;
    return false;
}

// Returns the 0-based slot, or -1 when no slot in kRequestSlotOrder is open for both schools.
int SchedulingPhase::CommonSlot(int a, int b) const {
    for (const int slot : kRequestSlotOrder) {
        if (slot == kTitleGameSlot && (Reserved(a) || Reserved(b))) continue;
        if (WeekOpen(a, slot + 1) && WeekOpen(b, slot + 1)) return slot;
    }
    return -1;
}

bool SchedulingPhase::AnyCommonWeek(int a, int b) const { return CommonSlot(a, b) >= 0; }

int SchedulingPhase::FirstFreeRow() const {
    // A full table takes no new row: row 0 may hold an accepted agreement, even one for two
    // seasons, and overwriting it would leave a game in both schedules with no record of it.
    for (int r = 0; r < kScheduleRequestRows; ++r)
        if (league_.schedule_requests[static_cast<std::size_t>(r)][Row::Week] == 0) return r;
    return -1;
}

// The week is 1-based. Both entries are overwritten without checking that the week was open, so
// callers test WeekOpen or CommonSlot first.
void SchedulingPhase::PlaceGame(int home, int away, int week) {
    ScheduleEntry& h = league_.schedule_entry(home, week);
    ScheduleEntry& a = league_.schedule_entry(away, week);
    h[ScheduleEntry::Opponent] = away + 1;
    a[ScheduleEntry::Opponent] = home + 1;
    h[ScheduleEntry::Site] = kGameAtHome;
    a[ScheduleEntry::Site] = kGameAway;
    h[ScheduleEntry::Kind] = a[ScheduleEntry::Kind] = 0;
    h[ScheduleEntry::ConferenceGame] = a[ScheduleEntry::ConferenceGame] = 0;
}

std::string SchedulingTitle(int year, int stage) {
    return "Scheduling for " + std::to_string(year) + " season" +
           (stage > kSchedulingStages ? std::string(" complete") : ", stage " + std::to_string(stage));
}

std::string SchedulingPhase::Name(int school) const {
    if (school >= 0 && school < names_.count() && !names_.names[static_cast<std::size_t>(school)].empty())
        return names_.names[static_cast<std::size_t>(school)];
    return "School " + std::to_string(school);
}

// --- the screen --------------------------------------------------------------------------

void SchedulingPhase::OnInitDialog() {
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    for (int s = 0; s < n; ++s) reserved_[static_cast<std::size_t>(s)] = HoldsChampionshipWeek(league_, s);
    std::fill(declined_.begin(), declined_.end(), 0);
    answer_school_ = answer_accepted_ = -1;
    Refresh();
}

void SchedulingPhase::Refresh() {
    const int year = league_.header[CLeagueHeader::Year];
    const int u = user();
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    // The view is rebuilt from nothing; with no valid user school it keeps only the title.
    view_ = SchedulingView{};
    view_.title = SchedulingTitle(year, stage());
    if (u < 0 || u >= n) return;

    user_games_ = Games(u);
    for (int w = 1; w <= kSchedulingWeeks; ++w) {
        const ScheduleEntry& e = league_.schedule_entry(u, w);
        SchedulingWeekRow row;
        row.week = w;
        const int opponent = e[ScheduleEntry::Opponent];
        if (opponent == kOpenWeek) {
            // Only the final scheduling week of a school whose conference holds a title game shows
            // as reserved.
            const bool title_week = w == kSchedulingWeeks && Reserved(u);
            row.opponent = title_week ? "Conference Championship" : "OPEN";
            row.scheduled = title_week ? "Reserved" : " ";
        } else {
            row.opponent = (e[ScheduleEntry::Site] == kGameAway ? "at " : "") + Name(opponent - 1);
            int value = 0;
            // Finds the accepted row for this week between the user and this opponent. As
            // requester, the user sees the site type plus one; as the requested school, the
            // mirrored value. So a type 0 offer the user accepted, with the requester at home,
            // shows "Away".
            for (const Row& r : league_.schedule_requests) {
                if (r[Row::Status] != kAccepted || r[Row::Week] != w) continue;
                const int t = r[Row::SiteType];
                if (r[Row::Requester] == u && r[Row::Requested] == opponent - 1) {
                    value = t + 1;
                } else if (r[Row::Requested] == u && r[Row::Requester] == opponent - 1) {
                    static constexpr std::array<int, 4> kMirrored = {2, 1, 4, 3};
                    value = t >= 0 && t < 4 ? kMirrored[static_cast<std::size_t>(t)] : 0;
                } else {
                    continue;
                }
                break;
            }
            row.scheduled = ScheduledText(value, year);
        }
        view_.weeks.push_back(std::move(row));
    }

    // Offered schools are in another conference, not yet played, have room in their schedule and
    // share a week open with the user.
    for (int s = 0; s < n; ++s)
        if (ConferenceIdentity(s) != ConferenceIdentity(u) && !Plays(u, s) && Games(s) < kFullSchedule &&
            AnyCommonWeek(u, s))
            view_.available_schools.push_back(s);
    const bool any_available = !view_.available_schools.empty();
    view_.school_choice_enabled = user_games_ <= 10 && any_available && stage() <= kSchedulingStages;
    view_.skip_enabled = stage() <= kSchedulingStages;

    std::string& notes = view_.notes;
    // AnswerRequests sets answer_school_ for the user's own request, and it is cleared at the end
    // of Refresh, so each answer shows once.
    if (answer_school_ >= 0)
        notes += Name(answer_school_) + (answer_accepted_ == 1 ? " accepted " : " rejected ") +
                 "your offer.\r\n\r\n";
    if (stage() > kSchedulingStages) {
        notes +=
            "The scheduling phase of the game is over. "
            "Please exit to continue with the start of the regular season.\r\n";
    } else if (user_games_ > 10) {
        notes +=
            "You have a full schedule. "
            "You should hit the Skip Remaining Stages button to advance to the start of the regular season.\r\n";
    } else if (any_available) {
        const int missing = kFullSchedule - user_games_;
        // The singular "game" is used only when the user has exactly 10 games.
        notes += "You need to schedule " + std::to_string(missing) + " more game" +
                 (user_games_ == 10 ? "" : "s") +
                 ". Start a request by selecting a team. You may only make one request per stage. ";
        if (stage() == kSchedulingStages && answer_school_ < 0)
            notes +=
                "If you don't fill your schedule this stage, the Syndicate will automatically complete your schedule.";
        // Scans from the last row down, so only the highest-numbered pending offer to the user is
        // shown.
        for (int r = kScheduleRequestRows - 1; r >= 0; --r) {
            const Row& row = league_.schedule_requests[static_cast<std::size_t>(r)];
            if (row[Row::Week] <= 0 || row[Row::Status] != kPending || row[Row::Requested] != u) continue;
            const int t = row[Row::SiteType];
            notes += "\r\n\r\n" + Name(row[Row::Requester]) + " offered you a" +
                     (t == 1 || t == 3 ? " home game in " : "n away game in ") + std::to_string(year);
            if (t == 2) notes += " and a home game in " + std::to_string(year + 1);
            if (t == 3) notes += " and an away game in " + std::to_string(year + 1);
            notes += ". To confirm, create that request for week " + std::to_string(row[Row::Week]) +
                     " and submit it.\r\n";
            break;
        }
    } else {
        notes +=
            "No teams currently have an opening. You should hit the Skip Remaining Stages button, and "
            "adjustments will be made to fill your schedule.\r\n";
    }
    answer_school_ = answer_accepted_ = -1;
}

std::vector<int> SchedulingPhase::RequestWeeks(int school) const {
    std::vector<int> weeks;
    const int u = user();
    for (int w = 1; w <= kSchedulingWeeks; ++w) {
        // Weeks come in ascending 1-based order, unlike CommonSlot's slot order; the last week is
        // left out when either school keeps it.
        if (w == kSchedulingWeeks && (Reserved(u) || Reserved(school))) continue;
        if (WeekOpen(u, w) && WeekOpen(school, w)) weeks.push_back(w);
    }
    return weeks;
}

bool SchedulingPhase::OnSubmitRequest(int school, int week, int site_type) {
    const int u = user();
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    // An invalid request returns false and changes nothing; the stage does not advance.
    if (u < 0 || u >= n || school < 0 || school >= n || site_type < 0 || site_type > 3) return false;
    if (stage() < 1 || stage() > kSchedulingStages || Games(u) > 10) return false;
    if (ConferenceIdentity(school) == ConferenceIdentity(u) || Plays(u, school) ||
        Games(school) >= kFullSchedule)
        return false;
    const auto weeks = RequestWeeks(school);
    if (std::find(weeks.begin(), weeks.end(), week) == weeks.end()) return false;

    bool accepted = false;
    // A submission that matches a pending offer from that school in school and week, with the
    // mirrored site type, accepts the offer instead of making a new request. The open-week test
    // inside the loop stops a duplicate matching row from placing a second game in the same week.
    for (Row& row : league_.schedule_requests) {
        if (row[Row::Status] != kPending || row[Row::Requested] != u) continue;
        if (!WeekOpen(school, week) || !WeekOpen(u, week)) continue;
        if (row[Row::Requester] != school || row[Row::Week] != week ||
            site_type != MirrorSiteType(row[Row::SiteType]))
            continue;
        row[Row::Status] = kAccepted;
        // Types 1 and 3 mean the user travels, so the other school hosts.
        if (site_type == 1 || site_type == 3)
            PlaceGame(school, u, week);
        else
            PlaceGame(u, school, week);
        accepted = true;
    }
    // With the table full the new request is dropped, yet the stage still resolves and true is
    // returned.
    if (!accepted) {
        const int r = FirstFreeRow();
        if (r >= 0) {
            Row& row = league_.schedule_requests[static_cast<std::size_t>(r)];
            row.Clear();
            row[Row::Week] = week;
            row[Row::Requester] = u;
            row[Row::Requested] = school;
            row[Row::SiteType] = site_type;
            row[Row::Status] = kPending;
        }
    }
    // Submitting ends the stage; the AnswerRequests of that resolution answers the user's request
    // at once.
    ResolveStage();
    return true;
}

void SchedulingPhase::OnSkipStage() {
    if (stage() < 1 || stage() > kSchedulingStages) return;
    // Confirmation is asked only on the final stage while the user is short of games, and only an
    // explicit No stops the skip.
    if (stage() == kSchedulingStages && Games(user()) <= 10 &&
        prompt_.Ask({kSkipFinalStageText, kConfirmStageSkipCaption, PromptButtons::YesNo,
                     PromptIcon::Exclamation}) == PromptAnswer::No)
        return;
    ResolveStage();
}

void SchedulingPhase::OnSkipRemainingStages() {
    if (stage() < 1 || stage() > kSchedulingStages) return;
    // Here any answer other than Yes stops the skip.
    if (Games(user()) <= 10 &&
        prompt_.Ask({kSkipRemainingStagesText, kConfirmStageSkipCaption, PromptButtons::YesNo,
                     PromptIcon::Exclamation}) != PromptAnswer::Yes)
        return;
    // The count is fixed before the loop, since each ResolveStage raises the stage by one.
    for (int k = kSchedulingDone - stage(); k > 0; --k) ResolveStage();
}

std::string SchedulingPhase::PeekText() const {
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    std::vector<int> waiting(static_cast<std::size_t>(n), 0);
    for (const Row& row : league_.schedule_requests) {
        const int q = row[Row::Requested];
        if (row[Row::Week] > 0 && row[Row::Status] == kPending && q >= 0 && q < n)
            ++waiting[static_cast<std::size_t>(q)];
    }
    std::string text;
    // Each school's game count and the number of pending offers waiting on it, three schools to a
    // line.
    for (int s = 0; s < n; ++s) {
        text += Name(s) + ": " + std::to_string(Games(s)) + ", " +
                std::to_string(waiting[static_cast<std::size_t>(s)]) + "; ";
        if (s % 3 == 2) text += "\n";
    }
    return text;
}

// --- one stage ---------------------------------------------------------------------------

std::vector<int> SchedulingPhase::RandomOrder() {
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    std::vector<int> order(static_cast<std::size_t>(n), -1);
    // Puts k at a random empty position, redrawing until one is free, which gives a random
    // permutation of 0..n-1; n = 0 gives an empty order.
    for (int k = 0; k < n; ++k) {
        int pos = engine_.RandInt(0, n - 1);
        while (order[static_cast<std::size_t>(pos)] >= 0) pos = engine_.RandInt(0, n - 1);
        order[static_cast<std::size_t>(pos)] = k;
    }
    return order;
}

void SchedulingPhase::ResolveStage() {
    CheckTestFault("scheduling-stage");
    const int n = std::clamp(league_.num_schools(), 0, kPairDim);
    // games_ starts as a snapshot of the entries, and later steps of the stage raise it as they
    // book games.
    games_.assign(static_cast<std::size_t>(n), 0);
    for (int s = 0; s < n; ++s) games_[static_cast<std::size_t>(s)] = Games(s);
    barred_.assign(static_cast<std::size_t>(n), 0);
    order_ = RandomOrder();

    // Order matters here. Requests from the previous stage, and the user's from this one, are
    // answered before the unanswered ones are cleared. New requests are issued after the clearing,
    // so they wait for the next stage. The final stage issues none and fills short schedules
    // instead.
    AnswerRequests();
    ClearPending();
    if (stage() < kSchedulingStages) IssueRequests();
    if (stage() == kSchedulingStages) FillShortSchedules();

    league_.header[CLeagueHeader::SchedulingStage] += 1;
    Refresh();
}

void SchedulingPhase::AnswerRequests() {
    const int n = static_cast<int>(games_.size());
    const int bonus = StageBonus();
    for (Row& row : league_.schedule_requests) {
        if (row[Row::Week] <= 0 || row[Row::Status] != kPending) continue;
        const int q = row[Row::Requested], r = row[Row::Requester];
        const int t = row[Row::SiteType], w = row[Row::Week];
        if (q == user()) continue;  // the user answers by submitting the mirror request
        // A row that names no two schools of this league or no week of the regular season is
        // left to be cleared with the other unanswered ones.
        if (q < 0 || q >= n || r < 0 || r >= n || q == r || w > kSchedulingWeeks) continue;

        // A d above 100 means the answering school is the more prestigious.
        const int d = prestige(q) - prestige(r) + 100;
        TeamHistoryRecord& history = league_.team_history(q);
        // The answering school's record against the requester adds to the chance, with wins
        // counting twice as much as losses. Type 0, d = 100, stage 8 and no history give 50 + 20 =
        // 70; a chance of 100 or more always passes.
        int chance = FirstAnswerChance(t, d) + bonus + history.losses_vs(r) + 2 * history.wins_vs(r);
        // A school already past 10 games, counting games accepted earlier in this stage, always
        // refuses.
        if (games_[static_cast<std::size_t>(q)] > 10 || games_[static_cast<std::size_t>(r)] > 10) chance = 0;

        bool accepted = false;
        if (engine_.RandInt(0, 99) >= chance) {
            // Only a refusal at the first roll is recorded as declined for the pair, which
            // Candidates can use to skip it.
            SetDeclined(q, r);
        } else {
            int second = SecondAnswerChance(d, Temperament(q)) + bonus;
            // A week taken by another game accepted earlier in this stage makes the second roll
            // fail.
            if (!WeekOpen(q, w) || !WeekOpen(r, w)) second = 0;
            if (engine_.RandInt(0, 99) < second) {
                row[Row::Status] = kAccepted;
                if (t == 0 || t == 2)
                    PlaceGame(r, q, w);
                else
                    PlaceGame(q, r, w);
                ++games_[static_cast<std::size_t>(q)];
                ++games_[static_cast<std::size_t>(r)];
                accepted = true;
            }
        }
        if (r == user()) {
            answer_school_ = q;
            answer_accepted_ = accepted ? 1 : 0;
        }
    }
}

void SchedulingPhase::ClearPending() {
    for (Row& row : league_.schedule_requests)
        if (row[Row::Week] > 0 && row[Row::Status] == kPending) row.Clear();
}

// Flags each school t that s could ask. t must not be barred this stage, must have at most
// game_limit games, be in another conference and not yet play s. It must also share an open week
// with s and, optionally, not have declined. s shares its own identity, so it is never flagged.
std::vector<char> SchedulingPhase::Candidates(int s, int game_limit, bool with_declined) const {
    const int n = static_cast<int>(games_.size());
    std::vector<char> open(static_cast<std::size_t>(n), 0);
    const int identity = ConferenceIdentity(s);
    for (int t = 0; t < n; ++t) {
        if (barred_[static_cast<std::size_t>(t)] || games_[static_cast<std::size_t>(t)] > game_limit)
            continue;
        if (ConferenceIdentity(t) == identity || Plays(s, t)) continue;
        if (with_declined && Declined(s, t)) continue;
        if (!AnyCommonWeek(s, t)) continue;
        open[static_cast<std::size_t>(t)] = 1;
    }
    return open;
}

void SchedulingPhase::IssueRequests() {
    for (const int s : order_) {
        if (s == user() || barred_[static_cast<std::size_t>(s)] || games_[static_cast<std::size_t>(s)] > 10)
            continue;
        const auto open = Candidates(s, 10, true);
        const int t = Pick(s, open, -1, false);
        if (t < 0) continue;
        const int slot = CommonSlot(s, t);
        if (slot < 0) continue;
        // The site type compares the requester with the target: d_prime is above 100 when the
        // requester is the more prestigious.
        const int type = RequestSiteType(prestige(s) - prestige(t) + 100, engine_.RandInt(0, 99));
        const int r = FirstFreeRow();
        if (r >= 0) {
            Row& row = league_.schedule_requests[static_cast<std::size_t>(r)];
            row.Clear();
            row[Row::Week] = slot + 1;
            row[Row::Requester] = s;
            row[Row::Requested] = t;
            row[Row::SiteType] = type;
            row[Row::Status] = kPending;
        }
        // Both schools are barred for the rest of the stage even when no row was free, so each
        // school is in at most one new request per stage.
        barred_[static_cast<std::size_t>(s)] = barred_[static_cast<std::size_t>(t)] = 1;
    }
}

// The candidate with the best score (the first on a tie); -1 when none. `exact_games` >= 0
// takes only schools with that many games, otherwise only schools with fewer than 11.
// `fill_score` is the stage-10 score of a school one game short; a school of a conference that
// holds a title game scores low when it would take a twelfth game.
int SchedulingPhase::Pick(int s, const std::vector<char>& open, int exact_games, bool fill_score) {
    const int n = static_cast<int>(open.size());
    // The preferred prestige rises with temperament: temperament 50 gives 50 + 30 = 80, and a
    // candidate of prestige 70 then has fit 10.
    const int target = 50 + 6 * Temperament(s) / 10;
    int best = -1, best_score = 0;
    for (int t = 0; t < n; ++t) {
        if (!open[static_cast<std::size_t>(t)]) continue;
        const int games = games_[static_cast<std::size_t>(t)];
        if (exact_games >= 0 ? games != exact_games : games >= kFullSchedule) continue;
        const int fit = std::abs(target - prestige(t));
        int score = 0;
        if (exact_games >= 0) {
            // When taking a twelfth game, a school holding a title game scores only 1 to 21, far
            // below the 907-based scores of the others.
            score = Reserved(t) ? engine_.RandInt(0, 20) + 1
                                : 8 * PairHistory(s, t) - fit + 907 + engine_.RandInt(0, 50);
        } else if (fill_score) {
            // A short candidate in the fill with fit 10 and no history scores 30 + 466 = 496, plus
            // a roll of 0 to 50.
            score = (100 - fit) / 3 + 466 + 4 * PairHistory(s, t) + engine_.RandInt(0, 50);
        } else {
            score = engine_.RandInt(0, 50) + 8 * PairHistory(s, t) - fit + 907;
        }
        // The first candidate is taken whatever its score, since scores can be negative; later
        // ones must score strictly higher.
        if (best < 0 || score > best_score) {
            best = t;
            best_score = score;
        }
    }
    return best;
}

bool SchedulingPhase::Book(int s, int t) {
    const int slot = CommonSlot(s, t);
    if (slot < 0) return false;
    const int week = slot + 1;
    // The less prestigious school travels: type 1 when s is weaker, so t hosts, and on equal
    // prestige s hosts.
    const int type = prestige(s) < prestige(t) ? 1 : 0;
    // Without a free row the game still goes into both schedules; it then shows as permanent.
    const int r = FirstFreeRow();
    if (r >= 0) {
        Row& row = league_.schedule_requests[static_cast<std::size_t>(r)];
        row.Clear();
        row[Row::Week] = week;
        row[Row::Requester] = s;
        row[Row::Requested] = t;
        row[Row::SiteType] = type;
        row[Row::Status] = kAccepted;
    }
    if (type == 1)
        PlaceGame(t, s, week);
    else
        PlaceGame(s, t, week);
    // Keeps games_ current so later picks in the fill see the new counts.
    ++games_[static_cast<std::size_t>(s)];
    ++games_[static_cast<std::size_t>(t)];
    return true;
}

void SchedulingPhase::FillShortSchedules() {
    const int n = static_cast<int>(games_.size());
    auto games = [&](int s) { return games_[static_cast<std::size_t>(s)]; };
    // A school one game short first takes a school that is short itself, else one with a full
    // schedule of 11 (which then plays 12).
    auto top_up = [&](int s, bool fill_score) {
        // Declines are not considered in either try; if Book finds no common slot, the second try
        // runs.
        int t = Pick(s, Candidates(s, 10, false), -1, fill_score);
        if (t >= 0 && Book(s, t)) return;
        t = Pick(s, Candidates(s, 11, false), kFullSchedule, false);
        if (t >= 0) Book(s, t);
    };
    // Schools at 9 games go first, in index order. Their new games are counted, so one that
    // reaches 10 is topped up again in the random-order pass. Schools below 9 get nothing here.
    for (int s = 0; s < n; ++s)
        if (games(s) == 9) top_up(s, true);
    for (const int s : order_)
        if (games(s) == 10) top_up(s, false);
}

}  // namespace elm
