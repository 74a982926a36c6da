#pragma once
// A fixture league for the career rules: schools whose prestige and academic reputation the
// test sets, three finished seasons of history, and an engine whose draws a test can script.

#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "files/record_codec.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "support/fixture_league.h"

namespace elm::test {

// The generator value that makes RandInt(lo, hi) give `value`.
inline int RawFor(int lo, int hi, int value) {
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int>(((value - lo) * int64_t{32767} + span - 1) / span);
}

struct CareerWorld {
    explicit CareerWorld(int schools = 8, uint32_t seed = 1)
        : league(BuildFixtureLeague(Options(schools, seed))), engine(league, script) {
        // Four entries: the season just begun and three finished ones, every coach in place
        // throughout, every rank middling.
        league.season_history.assign(4, {});
        for (int e = 0; e < 4; ++e)
            for (int s = 0; s < schools; ++s) {
                SetRanks(e, s, 30, 30, 30, 30);
                History(e, SeasonHistoryRecord::HeadCoach, s) = s;
            }
        league.header[CLeagueHeader::Stage] = CoachHiring;
        league.header[CLeagueHeader::Year] = 2008;
        league.header.option(GameOptions::AutosaveAndMovement) = 0;
        league.header.option(GameOptions::JobSecurity) = 0;
        league.header.option(GameOptions::PresidentHiresStaff) = 0;
        for (auto& c : league.head_coaches) c[HeadCoachRecord::Employed] = 0;
    }
    CareerWorld(const CareerWorld&) = delete;
    CareerWorld& operator=(const CareerWorld&) = delete;

    static FixtureOptions Options(int schools, uint32_t seed) {
        FixtureOptions o = schools == kMaxSchools ? BigLeague(seed) : FixtureOptions{};
        o.schools = schools;
        o.seed = seed;
        if (schools != kMaxSchools) o.roster = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        return o;
    }

    int32_t& History(int entry, SeasonHistoryRecord::Field block, int school) {
        return league.season_history[static_cast<std::size_t>(entry)].raw(FieldNumber(block) + school,
                                                                          RecordCodec::kPass);
    }
    // A school's academic, performance, TV and recruiting ranks of one season.
    void SetRanks(int entry, int school, int academic, int performance, int tv, int recruiting) {
        History(entry, SeasonHistoryRecord::AcademicRank, school) = academic;
        History(entry, SeasonHistoryRecord::PerformanceRank, school) = performance;
        History(entry, SeasonHistoryRecord::TvRank, school) = tv;
        History(entry, SeasonHistoryRecord::RecruitingRank, school) = recruiting;
    }
    // The user's school now, and his first school in the oldest season (his coach record).
    void SetUser(int s) {
        league.header[CLeagueHeader::UserSchool] = s;
        for (auto& e : league.season_history) e[SeasonHistoryRecord::UserSchool] = s;
    }
    // Prestige falling with the index, so the prestige order is the index order.
    void FallingPrestige(int top, int step) {
        for (int s = 0; s < league.num_schools(); ++s) School(s)[SchoolRecord::Prestige] = top - step * s;
    }
    SchoolRecord& School(int s) { return league.schools[static_cast<std::size_t>(s)]; }
    HeadCoachRecord& Coach(int c) { return league.head_coaches[static_cast<std::size_t>(c)]; }
    TeamStaffSlots& Slots(int s) { return league.staff_slots[static_cast<std::size_t>(s)]; }
    int HeadCoachOf(int s) { return Slots(s)[TeamStaffSlots::HeadCoach]; }
    void SetCombined(int s, int combined) {
        league.coach_performance.resize(static_cast<std::size_t>(league.num_schools()));
        league.coach_performance[static_cast<std::size_t>(s)].combined = combined;
    }
    // Every school with the same combined score, so a test sets only the ones it compares.
    void SetAllCombined(int combined) {
        league.coach_performance.assign(static_cast<std::size_t>(league.num_schools()), CoachPerformance{});
        for (auto& p : league.coach_performance) p.combined = combined;
    }
    void SetStyle(int coach, int a, int b, int c) {
        Coach(coach)[HeadCoachRecord::Style1] = a;
        Coach(coach)[HeadCoachRecord::Style2] = b;
        Coach(coach)[HeadCoachRecord::Style3] = c;
    }
    // Mail of one type in the ring, in slot order: each entry's four arguments.
    std::vector<std::array<int, 4>> Mail(int type) const {
        std::vector<std::array<int, 4>> found;
        for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
            const MailEntry m = league.header.mail(slot);
            if (m[MailEntry::Type] == type)
                found.push_back(
                    {m[MailEntry::Arg1], m[MailEntry::Arg2], m[MailEntry::Arg3], m[MailEntry::Arg4]});
        }
        return found;
    }

    League league;
    ScriptedRandom script;
    ScriptedPrompt prompt;
    CLeagueEngine engine;
};

}  // namespace elm::test
