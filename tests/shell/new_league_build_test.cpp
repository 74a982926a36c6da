/*
 * Builds a new league with BuildNewLeague from fixture tables and default choices (coach Avery
 * Quill, elite slot 3, seed 21), then checks the header, the elite eight, value ranges, staff,
 * players, recruits, schedule, mail and depth charts. Built does all the work in its constructor;
 * Default builds that league once and shares it read-only across tests. Other tests build their
 * own league with another seed or other choices, and one saves, reloads and replays the computer
 * teams' steps on the result.
 */
#include "shell/new_league_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/mail_types.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "support/new_league_test_world.h"

namespace elm {
namespace {

// Elite school k (1 to 8) is stored at index kRegular + k - 1 and numbered kRegular + k, so elite
// 3 is school 120.
constexpr int kRegular = 117;
using test::MakeFiles;
using test::MakeFixed;

struct Built {
    // The seed and choices vary per test; the defaults give the shared league.
    explicit Built(uint32_t seed = 21, NewGameChoices c = DefaultChoices())
        : choices(std::move(c)), rng(seed) {
        // MakeFiles reads fixed, so fixed must be set first, and both must be ready before the
        // build.
        fixed = MakeFixed();
        files = MakeFiles(fixed);
        BuildNewLeague(choices, files, fixed, engine, names, progress);
    }
    static NewGameChoices DefaultChoices() {
        NewGameChoices c;
        c.first_name = "Avery";
        c.last_name = "Quill";
        c.elite_slot = 3;
        return c;
    }
    NewGameChoices choices;
    FixedTables fixed;
    NewLeagueFiles files;
    League league;
    LcgRandom rng;
    ScriptedPrompt prompt;
    // Declared after league and rng because the engine binds to both when it is constructed.
    CLeagueEngine engine{league, rng};
    CountingNameSource names;
    RecordingProgress progress;
};

const Built& Default() {
    // Built on first call and never destroyed; every test gets the same const league, so none may
    // change it.
    static const Built* b = new Built();
    return *b;
}

TEST(NewLeague, HeaderStartsThe2004PreSeason) {
    const League& lg = Default().league;
    const CLeagueHeader& h = lg.header;
    EXPECT_EQ(h[CLeagueHeader::Year], 2004);
    EXPECT_EQ(h[CLeagueHeader::Stage], 0);
    EXPECT_EQ(h[CLeagueHeader::Week], 1);
    EXPECT_EQ(h[CLeagueHeader::PriceLevel], 20);
    EXPECT_EQ(h[CLeagueHeader::NumSchools], 125);
    EXPECT_EQ(h[CLeagueHeader::UserInEliteEight], 1);
    // elite_slot 3 makes the user the third elite school: 117 + 3 = 120.
    EXPECT_EQ(h[CLeagueHeader::UserSchool], 117 + 3);
    // State 47 holds only while the user coaches an elite school; the outside-coach test expects
    // 0.
    EXPECT_EQ(h[CLeagueHeader::HomeState], 47);
    EXPECT_EQ(h[CLeagueHeader::Difficulty], 2);
    for (int w = 0; w < GameOptions::kWords; ++w)
        EXPECT_EQ(h.option(w), GameOptions::kDefaults[static_cast<std::size_t>(w)]);
    for (int r = 0; r < kRegions; ++r) {
        // Regional values are read raw and must lie between -16 and 16.
        EXPECT_GE(h.raw(FieldNumber(CLeagueHeader::RegionalValues) + r, RecordCodec::kPass), -16);
        EXPECT_LE(h.raw(FieldNumber(CLeagueHeader::RegionalValues) + r, RecordCodec::kPass), 16);
    }
    EXPECT_EQ(lg.coach_name.str(), "Avery Quill");
    // Progress finishes at 1000 and is then no longer active.
    EXPECT_EQ(Default().progress.last(), 1000);
    EXPECT_FALSE(Default().progress.active());
}

TEST(NewLeague, EliteSchoolsCloseTheTableWithPairedRivalsAndHomesNearTheChosenState) {
    const League& lg = Default().league;
    std::set<int> homes;
    for (int k = 1; k <= kEliteSchools; ++k) {
        const SchoolRecord& s = lg.schools[static_cast<std::size_t>(kRegular + k - 1)];
        EXPECT_EQ(s[SchoolRecord::Conference], kEliteConference);
        // Rival holds a 1-based school number, hence the -1 when indexing; the next check proves
        // each pairing goes both ways.
        EXPECT_EQ(s[SchoolRecord::Rival], kRegular + EliteRival(k));
        EXPECT_EQ(lg.schools[static_cast<std::size_t>(s[SchoolRecord::Rival] - 1)][SchoolRecord::Rival],
                  kRegular + k);
        const int city = s[SchoolRecord::HomeCity];
        ASSERT_GT(city, 0);
        homes.insert(city);
        // Each elite home city is marked 2, and the set below confirms eight different cities.
        EXPECT_EQ(lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::Mark], 2);
        // The fixture's state 47 has six cities: the first six elite schools live there.
        const int state = lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::State];
        EXPECT_EQ(state == 47, k <= 6) << k;
    }
    EXPECT_EQ(homes.size(), 8u);
    EXPECT_EQ(EliteRival(1), 7);
    EXPECT_EQ(EliteRival(4), 8);
    EXPECT_EQ(EliteRival(5), 3);
}

TEST(NewLeague, SchoolValuesStayInTheirRanges) {
    const League& lg = Default().league;
    for (const SchoolRecord& s : lg.schools) {
        EXPECT_GE(s[SchoolRecord::Prestige], 60);
        EXPECT_LE(s[SchoolRecord::Prestige], 100);
        EXPECT_GE(s[SchoolRecord::StudentGoodwill], 0);
        EXPECT_LE(s[SchoolRecord::StudentGoodwill], 100);
        for (int k = 76; k <= 86; ++k) {
            EXPECT_GE(s.raw(k, RecordCodec::kPass), 0);
            EXPECT_LE(s.raw(k, RecordCodec::kPass), 100);
        }
        EXPECT_EQ(s[SchoolRecord::PhoneCallsLeft], 10);
        EXPECT_EQ(s[SchoolRecord::VisitInvitationsLeft], 8);
        EXPECT_GE(s[SchoolRecord::SeasonTickets], 0);
        // Every department starts with no second value, unless the school does not offer it.
        for (int d = 30; d <= 77; ++d) {
            // A department shows -1 in both values or in neither.
            EXPECT_EQ(s.department_value(d) == -1, s.department_second(d) == -1) << d;
            EXPECT_LE(s.department_second(d), 0) << d;
        }
    }
    for (const CityRecord& c : lg.fixed.cities) {
        EXPECT_GE(c[CityRecord::Economy], 1);
        EXPECT_LE(c[CityRecord::Economy], 99);
    }
    // Expected prices at level 20: scores 30, 60 and 90 give 3, 12 and 35 at 7.5, and 90 gives 45
    // at 12.5.
    EXPECT_EQ(MarketPrice(30, 20, 7.5), 3);
    EXPECT_EQ(MarketPrice(60, 20, 7.5), 12);
    EXPECT_EQ(MarketPrice(90, 20, 7.5), 35);
    EXPECT_EQ(MarketPrice(90, 20, 12.5), 45);
}

TEST(NewLeague, EveryStaffPostIsFilledBySomeoneWhoWorksThere) {
    const League& lg = Default().league;
    // 133 head coaches are 125 employed plus the 8 without a school counted below.
    EXPECT_EQ(lg.head_coaches.size(), 133u);
    // Of 1100 scouts, 1000 are hired: 125 schools times 8 posts.
    EXPECT_EQ(lg.scouts.size(), 1100u);
    EXPECT_EQ(lg.offensive_coords.size(), 150u);
    EXPECT_EQ(lg.defensive_coords.size(), 150u);
    EXPECT_EQ(lg.syndicate_coords.size(), 150u);
    for (int s = 0; s < 125; ++s) {
        const TeamStaffSlots& row = lg.staff_slots[static_cast<std::size_t>(s)];
        // Each school's head coach is the record at its own index.
        EXPECT_EQ(row[TeamStaffSlots::HeadCoach], s);
        for (int post = 1; post <= 8; ++post) {
            // Posts 1 to 8 each name a scout whose School and RegionPost match that school and
            // post.
            const int k = row.scout(post);
            ASSERT_GE(k, 0) << s << " " << post;
            EXPECT_EQ(lg.scouts[static_cast<std::size_t>(k)][ScoutRecord::School], s);
            EXPECT_EQ(lg.scouts[static_cast<std::size_t>(k)][ScoutRecord::RegionPost], post);
        }
        const int oc = row[TeamStaffSlots::OffensiveCoord];
        ASSERT_GE(oc, 0);
        EXPECT_EQ(lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::School], s);
        // He coaches the formation the school settled on, as if for five years.
        EXPECT_EQ(lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::Formation],
                  lg.team_plans[static_cast<std::size_t>(s)][TeamPlanRecord::PrimaryOffense]);
        EXPECT_EQ(lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::YearsWithFormation],
                  5);
        ASSERT_GE(row[TeamStaffSlots::DefensiveCoord], 0);
        ASSERT_GE(row[TeamStaffSlots::SyndicateCoord], 0);
    }
    int unattached = 0;
    for (const HeadCoachRecord& c : lg.head_coaches) unattached += c[HeadCoachRecord::School] == kNoSchool;
    EXPECT_EQ(unattached, 8);
    const int scouts_hired =
        static_cast<int>(std::count_if(lg.scouts.begin(), lg.scouts.end(),
                                       [](const ScoutRecord& s) { return s[ScoutRecord::Employed] == 1; }));
    EXPECT_EQ(scouts_hired, 1000);
}

TEST(NewLeague, PlayersRecruitsAndHighSchools) {
    const League& lg = Default().league;
    // 10412 players with unique ids starting at 1, so the id counter holds the next id, 10413.
    ASSERT_EQ(lg.players.size(), 10412u);
    std::set<int> ids;
    for (const PlayerRecord& p : lg.players) ids.insert(p[PlayerRecord::Id]);
    EXPECT_EQ(ids.size(), 10412u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(lg.header[CLeagueHeader::PlayerIdCounter], 1 + 10412);
    ASSERT_EQ(lg.recruits.size(), 4448u);
    std::vector<int> ranks;
    for (const RecruitRecord& r : lg.recruits) ranks.push_back(r[RecruitRecord::NationalRank]);
    std::sort(ranks.begin(), ranks.end());
    // After sorting, national ranks must be exactly 1 to 4448 with no gaps or repeats.
    for (int k = 0; k < 4448; ++k) ASSERT_EQ(ranks[static_cast<std::size_t>(k)], k + 1);
    // There is one high school per city.
    ASSERT_EQ(lg.high_schools.size(), lg.fixed.cities.size());
    EXPECT_EQ(lg.high_schools[5][HighSchoolRecord::Latitude], 3005);
    EXPECT_EQ(lg.high_schools[0][HighSchoolRecord::Kind], 2);
    EXPECT_EQ(lg.high_schools[5][HighSchoolRecord::Kind], 0);
}

TEST(NewLeague, EmptyHistoriesAndTheFirstSchedule) {
    const League& lg = Default().league;
    EXPECT_EQ(lg.team_histories.size(), 125u);
    EXPECT_EQ(lg.players_of_week.size(), 250u);
    ASSERT_EQ(lg.season_history.size(), 1u);
    EXPECT_EQ(lg.season_history[0].raw(1, RecordCodec::kPass), 120);
    EXPECT_EQ(lg.awards_history.size(), 1u);
    EXPECT_TRUE(lg.hall_of_fame.empty());
    // Each school has 20 schedule entries; ScheduleIndex(3, 16) is an open week.
    ASSERT_EQ(lg.schedule.size(), 125u * 20);
    EXPECT_EQ(lg.schedule[0][ScheduleEntry::Opponent], 2);
    EXPECT_EQ(lg.schedule[static_cast<std::size_t>(ScheduleIndex(3, 16))][ScheduleEntry::Opponent],
              kOpenWeek);
    EXPECT_EQ(lg.schedule[0][ScheduleEntry::GameScore], 0);
}

TEST(NewLeague, TheWelcomeMailIsTheOnlyMail) {
    const CLeagueHeader& h = Default().league.header;
    EXPECT_EQ(h[CLeagueHeader::MailCount], 1);
    int found = 0;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot)
        if (h.mail(slot)[MailEntry::Type] != 0) {
            ++found;
            EXPECT_EQ(h.mail(slot)[MailEntry::Type], kMailWelcome);
            EXPECT_EQ(h.mail(slot)[MailEntry::Arg3], 2004);
        }
    EXPECT_EQ(found, 1);
}

// Every non-empty depth slot must resolve through PlayerIndexById to a player of that school, and
// each school must fill more than 40 slots.
void ExpectValidDepthCharts(const League& lg) {
    for (int s = 0; s < lg.num_schools(); ++s) {
        const TeamPlanRecord& plan = lg.team_plans[static_cast<std::size_t>(s)];
        int filled = 0;
        for (int n = 0; n < TeamPlanRecord::kDepthSlots; ++n) {
            const int id = plan.slot(n);
            if (TeamPlanRecord::IsEmptySlotValue(id)) continue;
            ++filled;
            const int i = lg.PlayerIndexById(id);
            ASSERT_GE(i, 0) << "school " << s << " slot " << n;
            EXPECT_EQ(lg.players[static_cast<std::size_t>(i)][PlayerRecord::School], s);
        }
        EXPECT_GT(filled, 40) << s;
    }
}

TEST(NewLeague, EverySchoolHasAValidDepthChart) { ExpectValidDepthCharts(Default().league); }

TEST(NewLeague, TheSameSeedAndChoicesGiveTheSameLeague) {
    // Seed 21 with the default choices must reproduce the shared league field for field.
    const Built again(21);
    EXPECT_EQ(again.league.header, Default().league.header);
    EXPECT_EQ(again.league.players, Default().league.players);
    EXPECT_EQ(again.league.recruits, Default().league.recruits);
    EXPECT_EQ(again.league.schools, Default().league.schools);
}

TEST(NewLeague, AnOutsideCoachWithoutAssistantsGetsTheDefaultTimeSplit) {
    NewGameChoices c = Built::DefaultChoices();
    // UserSchoolKind 1 with OutsideSchool 12 makes the user school 12, outside the elite eight,
    // with home state 0.
    c.options[GameOptions::UserSchoolKind] = 1;
    c.options[GameOptions::OutsideSchool] = 12;
    c.options[GameOptions::AssistantsMinorDecisions] = 0;
    c.options[GameOptions::Difficulty] = 4;
    // With no first name, the coach name is the last name alone.
    c.first_name.clear();
    const Built b(5, c);
    const League& lg = b.league;
    EXPECT_EQ(lg.header[CLeagueHeader::UserSchool], 12);
    EXPECT_EQ(lg.header[CLeagueHeader::UserInEliteEight], 0);
    EXPECT_EQ(lg.header[CLeagueHeader::HomeState], 0);
    EXPECT_EQ(lg.coach_name.str(), "Quill");
    // Without assistants taking minor decisions the user's school gets the default split: practice
    // share 17, head coach fields 7 to 12 at 20, and each player at study 20 and relaxation 23.
    EXPECT_EQ(lg.team_plans[12][TeamPlanRecord::PracticeShare], 17);
    for (int k = 7; k <= 12; ++k) EXPECT_EQ(lg.head_coaches[12].raw(k, RecordCodec::kPass), 20);
    for (const PlayerRecord& p : lg.players) {
        if (p[PlayerRecord::School] != 12) continue;
        EXPECT_EQ(p[PlayerRecord::StudyShare], 20);
        EXPECT_EQ(p[PlayerRecord::RelaxationShare], 23);
    }
}

TEST(NewLeague, SavedAndLoadedItPlaysTheComputersTeamStepsAgain) {
    const Built& b = Default();
    test::TempFolder folder;
    const auto base = folder.path() / "00000001";
    LcgRandom rng(4);
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    // Saved under base name 00000001 in a temporary folder; the game file must be written.
    const SaveOutcome saved = SaveGameFile(b.league, base, output, prompt, progress);
    ASSERT_TRUE(saved.game_written);
    // The reload also reads a high school file from this folder, so one matching the league is
    // written first.
    test::WriteMatchingHighSchoolFile(folder.path(), b.league);
    LoadedGame loaded = ReadSavedGame(base, folder.path(), b.fixed, progress);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    League& lg = *loaded.league;
    EXPECT_EQ(lg.players, b.league.players);
    CLeagueEngine engine(lg, rng);
    // Each computer-team step runs per school in this order, and the depth charts must still pass
    // the same checks.
    for (int s = 0; s < lg.num_schools(); ++s) {
        engine.FillRosterNeeds(s);
        engine.SetOffenseTendencies(s);
        engine.RecommendGamePlan(s);
        engine.SetDefensePlan(s);
        engine.AutoRedshirt(s);
        engine.SetComputerTeamSettings(s);
        engine.AutoDepthChart(s);
        engine.CountScholarshipsEx(s);
    }
    ExpectValidDepthCharts(lg);
}

}  // namespace
}  // namespace elm
