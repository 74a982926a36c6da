// The career steps run year after year over one league: whatever the offers and draws, every
// post and every person keep agreeing about who works where.

#include <gtest/gtest.h>

#include <algorithm>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "career/coach_carousel.h"
#include "career/coaching_opportunities.h"
#include "engine/new_league_names.h"
#include "files/record_codec.h"

namespace elm {
namespace {

using test::CareerWorld;
using TS = TeamStaffSlots;

// Each post names someone whose record gives that school, and nobody holds two posts.
template <typename Record>
void ExpectPostsAgree(CareerWorld& w, const std::vector<Record>& table, int first_post, int last_post,
                      const char* kind, int year) {
    // One count per person in the table, so someone who holds no post at all still gets a zero to
    // check below.
    std::vector<int> held(table.size(), 0);
    for (int s = 0; s < w.league.num_schools(); ++s)
        for (int p = first_post; p <= last_post; ++p) {
            // The post range is inclusive, which lets scouts span kRegions consecutive slots while
            // other kinds pass one slot.
            const int i = w.Slots(s).post(p);
            if (i == TS::kVacant) continue;
            // ASSERT returns from this helper on a bad index, so table is never read outside its
            // size below.
            ASSERT_GE(i, 0);
            ASSERT_LT(i, static_cast<int>(table.size()));
            EXPECT_EQ(table[static_cast<std::size_t>(i)][Record::School], s)
                << kind << " " << i << " in " << year;
            ++held[static_cast<std::size_t>(i)];
        }
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_LE(held[i], 1) << kind << " " << i << " holds two posts in " << year;
        // Someone who claims a school holds one of its posts.
        if (held[i] == 0) {
            // Together with the school check above and the at-most-one rule, this makes posts and
            // records match one to one in both directions.
            EXPECT_EQ(table[i][Record::School], kNoSchool) << kind << " " << i << " in " << year;
        }
    }
}

TEST(CareerYearsTest, PostsAndPeopleAgreeYearAfterYear) {
    constexpr int kSchools = 40;
    // rng drives the engine and ranks feeds only the test's own data, so the test's draws never
    // shift the engine's sequence.
    CareerWorld w(kSchools, 3);
    LcgRandom rng(17);
    LcgRandom ranks(23);
    w.engine.SetRandom(rng);
    CountingNameSource names;
    w.SetUser(12);
    w.league.header[CLeagueHeader::PriceLevel] = 20;
    w.league.header[CLeagueHeader::Difficulty] = 3;
    // The constructor turned this option off; this test runs with it on.
    w.league.header.option(GameOptions::PresidentHiresStaff) = 1;
    // Rand() % 101 keeps goodwill and loyalty within 0..100.
    for (int s = 0; s < kSchools; ++s) {
        w.School(s)[SchoolRecord::StudentGoodwill] = ranks.Rand() % 101;
        w.School(s)[SchoolRecord::CommunityLoyalty] = ranks.Rand() % 101;
    }
    // Type-3 mail summed over all years, which the final check reads as coaches moving.
    int moves = 0;
    for (int year = 2008; year < 2020; ++year) {
        w.league.header[CLeagueHeader::Year] = year;
        // A finished season: ranks scattered about each school's prestige place, and the coach
        // each school had.
        SeasonHistoryRecord season{};
        for (int s = 0; s < kSchools; ++s) {
            // 1 + Rand() % 40 gives ranks 1..40, e.g. a remainder of 0 gives rank 1 and 39 gives
            // rank 40.
            const auto rank = [&] { return 1 + ranks.Rand() % kSchools; };
            season.raw(FieldNumber(SeasonHistoryRecord::AcademicRank) + s, RecordCodec::kPass) = rank();
            season.raw(FieldNumber(SeasonHistoryRecord::PerformanceRank) + s, RecordCodec::kPass) = rank();
            season.raw(FieldNumber(SeasonHistoryRecord::TvRank) + s, RecordCodec::kPass) = rank();
            season.raw(FieldNumber(SeasonHistoryRecord::RecruitingRank) + s, RecordCodec::kPass) = rank();
            // Records who holds each head post before this year's steps run.
            season.raw(FieldNumber(SeasonHistoryRecord::HeadCoach) + s, RecordCodec::kPass) =
                w.HeadCoachOf(s);
        }
        // Inserting after entry 0 makes this the newest finished season behind the one just begun,
        // pushing older seasons back, so the history grows by one entry a year.
        w.league.season_history.insert(w.league.season_history.begin() + 1, season);

        // The yearly steps run in this fixed order, with the user's move placed between starting
        // and finishing the carousel.
        AgeAndRetireStaff(w.league, w.engine, names);
        MakeJobOffers(w.league, w.engine);
        StartCoachCarousel(w.league, w.engine);
        const int first = FirstCoachingOpportunity(w.league);
        // True when the user's school has an offer out for any coach, i.e. it is searching to
        // replace him.
        const bool fired = [&] {
            for (int k = 0; k < kSchools; ++k)
                if (w.league.job_offers.at(w.league.header[CLeagueHeader::UserSchool], k) == 1) return true;
            return false;
        }();
        // The prompt answers Yes by default, so AcceptJob confirms without queued answers, and the
        // ASSERT stops the test if the move is refused.
        if (fired && first >= 0) {
            CoachingOpportunities dlg(w.league);
            ScriptedPrompt yes;
            yes.SetDefaultAnswer(PromptAnswer::Yes);
            ASSERT_EQ(dlg.AcceptJob(first, yes), AcceptJobOutcome::Accepted);
        }
        FinishCoachCarousel(w.league, w.engine);
        HireComputerStaff(w.league, w.engine, false);
        ProcessPlayerTransfers(w.league, w.engine);
        HireComputerStaff(w.league, w.engine, true);
        // Counted before the ring is emptied, so each year's tally holds only that year's mail.
        moves += static_cast<int>(w.Mail(3).size());
        w.league.header[CLeagueHeader::MailCount] = 0;
        // Zeroes the header from the mail ring's first field to the end, clearing every slot for
        // next year.
        std::fill(w.league.header.ints(RecordCodec::kPass).begin() + FieldNumber(CLeagueHeader::MailRing),
                  w.league.header.ints(RecordCodec::kPass).end(), 0);

        for (int s = 0; s < kSchools; ++s) EXPECT_NE(w.HeadCoachOf(s), TS::kVacant) << s << " in " << year;
        ExpectPostsAgree(w, w.league.head_coaches, FieldNumber(TS::HeadCoach), FieldNumber(TS::HeadCoach),
                         "head coach", year);
        ExpectPostsAgree(w, w.league.scouts, FieldNumber(TS::Scout1), FieldNumber(TS::Scout1) + kRegions - 1,
                         "scout", year);
        ExpectPostsAgree(w, w.league.offensive_coords, FieldNumber(TS::OffensiveCoord),
                         FieldNumber(TS::OffensiveCoord), "offence", year);
        ExpectPostsAgree(w, w.league.defensive_coords, FieldNumber(TS::DefensiveCoord),
                         FieldNumber(TS::DefensiveCoord), "defence", year);
        ExpectPostsAgree(w, w.league.syndicate_coords, FieldNumber(TS::SyndicateCoord),
                         FieldNumber(TS::SyndicateCoord), "syndicate", year);
        // The user coaches where the header says, with his own record.
        EXPECT_EQ(w.HeadCoachOf(w.league.header[CLeagueHeader::UserSchool]), 12) << year;
        // Stops at the first failing year so one broken state does not repeat its failures for
        // every later year.
        if (::testing::Test::HasFailure()) break;
    }
    // Guards against a run where nobody ever moved, which would pass the agreement checks without
    // testing them.
    EXPECT_GT(moves, 0) << "the years should see some coaches move";
}

}  // namespace
}  // namespace elm
