#include "season/player_table_rebuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/league_engine.h"
#include "engine/new_league_names.h"
#include "engine/new_league_recruits.h"
#include "files/game_options.h"
#include "files/record_codec.h"
#include "platform/progress.h"
#include "season/year_end.h"
#include "support/fixture_league.h"
#include "support/new_league_test_world.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;
using RR = RecruitRecord;

constexpr int kMiddle = 16384;  // RandInt(0, 99) gives 50: no surprise in a recruit

// --- Season blocks -----------------------------------------------------------------------

struct Blocks {
    PlayerRecord p{};
    std::vector<PlayerSeasonRecord> old_blocks, blocks;
    Blocks() {
        for (int n = 0; n < PR::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
        p[PR::School] = 3;
        p.season(PS::GamesPlayed) = 11;
        p.season(PS::PassYards) = 1500;
        p.course_grade(4) = 25;
    }
    // An old block of `year`, named by earlier-season slot n.
    void Earlier(int n, int year) {
        PlayerSeasonRecord s{};
        s[PS::Year] = year;
        old_blocks.push_back(s);
        p.earlier_season(n) = static_cast<int32_t>(old_blocks.size() - 1);
    }
    int YearIn(int n) const { return blocks[static_cast<std::size_t>(p.earlier_season(n))][PS::Year]; }
};

TEST(YearEndRebuild, FourEarlierBlocksKeepThreeAndTheNewestTakesTheFirstSlot) {
    Blocks b;
    b.Earlier(3, 2006);
    b.Earlier(2, 2007);
    b.Earlier(1, 2008);
    b.Earlier(0, 2009);
    FileSeasonBlocks(b.p, b.old_blocks, b.blocks, 2010);
    ASSERT_EQ(b.blocks.size(), 4u);
    EXPECT_EQ(b.YearIn(3), 2006);
    EXPECT_EQ(b.YearIn(2), 2007);
    EXPECT_EQ(b.YearIn(1), 2008);
    EXPECT_EQ(b.YearIn(0), 2010);
    const PlayerSeasonRecord& finished = b.blocks.back();
    EXPECT_EQ(finished[PS::Year], 2010);
    EXPECT_EQ(finished[PS::School], 3);
    EXPECT_EQ(finished[PS::Spare], 0);
    EXPECT_EQ(finished[PS::GamesPlayed], 11);
    EXPECT_EQ(finished[PS::PassYards], 1500);
    EXPECT_EQ(finished.raw(FieldNumber(PS::Courses) + 9, RecordCodec::kPass), 25);
    // The new season opens empty.
    EXPECT_EQ(b.p[PR::SeasonYear], 2011);
    EXPECT_EQ(b.p[PR::SeasonSchool], 3);
    EXPECT_EQ(b.p.season(PS::GamesPlayed), 0);
    EXPECT_EQ(b.p.season(PS::PassYards), 0);
    EXPECT_EQ(b.p.course_grade(4), 0);
}

TEST(YearEndRebuild, SeasonBlocksFillFromTheLastSlot) {
    Blocks none;
    FileSeasonBlocks(none.p, none.old_blocks, none.blocks, 2010);
    EXPECT_EQ(none.p.earlier_season(3), 0);
    EXPECT_EQ(none.p.earlier_season(0), -1);

    Blocks two;
    two.Earlier(3, 2008);
    two.Earlier(2, 2009);
    FileSeasonBlocks(two.p, two.old_blocks, two.blocks, 2010);
    EXPECT_EQ(two.YearIn(3), 2008);
    EXPECT_EQ(two.YearIn(2), 2009);
    EXPECT_EQ(two.YearIn(1), 2010);
    EXPECT_EQ(two.p.earlier_season(0), -1);

    // Only the first slot named a block: it is not carried, and the slot must not keep an
    // index into the old table.
    Blocks first_only;
    first_only.Earlier(0, 2009);
    FileSeasonBlocks(first_only.p, first_only.old_blocks, first_only.blocks, 2010);
    ASSERT_EQ(first_only.blocks.size(), 1u);
    EXPECT_EQ(first_only.YearIn(3), 2010);
    EXPECT_EQ(first_only.p.earlier_season(0), -1);
}

// --- Off the field -----------------------------------------------------------------------

TEST(YearEndRebuild, SuspensionBarByDiscontent) {
    const std::pair<int, int> cases[] = {{0, 0}, {30, 0}, {31, 0}, {34, 1}, {60, 4}, {99, 9}};
    for (const auto& [discontent, bar] : cases) EXPECT_EQ(SuspensionBar(discontent), bar) << discontent;
}

TEST(YearEndRebuild, SuspensionLengthBands) {
    struct Case {
        int discontent;
        std::vector<int> draws;
        int weeks;
    };
    const Case cases[] = {
        {99, {0, 0, 0}, 1},             // short
        {99, {0, 32767, 0, 32767}, 6},  // middle
        {99, {0, 32767, 32767, 0}, 7},  // long
        {30, {0}, 0},                   // no chance at 30 or below
        {99, {32767}, 0},               // the draw misses
    };
    for (const Case& c : cases) {
        League league;
        ScriptedRandom rng;
        for (int d : c.draws) rng.Push(d);
        ScriptedPrompt prompt;
        CLeagueEngine engine(league, rng);
        PlayerRecord p{};
        p[PR::ConductRisk] = c.discontent;
        EXPECT_EQ(DrawSuspension(p, engine), c.weeks);
        EXPECT_EQ(p[PR::Status], c.weeks > 0 ? Suspended : Active);
    }
}

struct SocialWorld {
    League league;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{league, rng};
    CountingNameSource names;
    std::vector<PendingMail> mail;
    PlayerRecord p{};
    SocialWorld() {
        p[PR::LastName] = 5;
        p[PR::FirstName] = 6;
        p[PR::Position] = WR;
    }
};

TEST(YearEndRebuild, FreeTimeFindsAPartner) {
    SocialWorld w;
    w.p[PR::Attitude] = 30;  // T = 10
    w.p[PR::RelaxationShare] = 17;
    w.p[PR::ConductRisk] = 50;
    w.rng.Push({0, 32767, 0, 0});  // +V+2, then RandInt(0, 2) = 2: no partner yet
    UpdateSocialLife(w.p, w.engine, w.names, 3, true, w.mail);
    EXPECT_EQ(w.p[PR::Attitude], 35);
    EXPECT_EQ(w.p[PR::Partner], 0);
    EXPECT_EQ(w.p[PR::ConductRisk], 50);

    SocialWorld v;
    v.p[PR::Attitude] = 30;
    v.p[PR::RelaxationShare] = 17;
    v.p[PR::ConductRisk] = 50;
    v.rng.Push({0, 16384, 0, 0});  // RandInt(0, 2) = 1
    UpdateSocialLife(v.p, v.engine, v.names, 3, true, v.mail);
    EXPECT_EQ(v.p[PR::Partner], 3001);  // a woman's name for a man's first name below 3000
    EXPECT_EQ(v.p[PR::Attitude], 65);   // 30 + 5 + 30
    EXPECT_EQ(v.p[PR::ConductRisk], 45);
    EXPECT_TRUE(v.mail.empty());
}

TEST(YearEndRebuild, TooLittleFreeTimeStrainsARelationship) {
    SocialWorld w;
    w.p[PR::Attitude] = 45;  // T = 11 + 15 = 26
    w.p[PR::Partner] = 77;
    w.p[PR::RelaxationShare] = 19;
    w.p[PR::ConductRisk] = 90;
    w.rng.Push({0, 8192, 0, 0});  // -RandInt(7, 12), the break-up, -RandInt(30, 45), +RandInt(15, 20)
    UpdateSocialLife(w.p, w.engine, w.names, 0, true, w.mail);
    EXPECT_EQ(w.p[PR::Partner], 0);
    EXPECT_EQ(w.p[PR::Attitude], 8);      // 45 - 7 - 30
    EXPECT_EQ(w.p[PR::ConductRisk], 99);  // capped
    ASSERT_EQ(w.mail.size(), 1u);
    EXPECT_EQ(w.mail[0].type, 28);
    EXPECT_EQ(w.mail[0].a, 5);
    EXPECT_EQ(w.mail[0].d, WR);

    SocialWorld v;
    v.p[PR::Attitude] = 45;
    v.p[PR::Partner] = 77;
    v.p[PR::RelaxationShare] = 19;
    v.p[PR::ConductRisk] = 40;
    v.rng.Push({0, 0, 0});  // no break-up: he wants more free time
    UpdateSocialLife(v.p, v.engine, v.names, 0, false, v.mail);
    EXPECT_EQ(v.p[PR::Partner], 77);
    EXPECT_EQ(v.p[PR::ConductRisk], 45);
    EXPECT_TRUE(v.mail.empty()) << "not the user's player";
}

// --- Recruits become freshmen -------------------------------------------------------------

struct RecruitWorld {
    test::FixtureWorld w;
    ScriptedRandom rng;
    RecruitRecord r{};
    RecruitWorld() {
        rng.SetFallback(kMiddle);
        w.engine.SetRandom(rng);
        r[RR::LastName] = 41;
        r[RR::FirstName] = 42;
        r[RR::Legacy] = 1;
        r[RR::Position] = WR;
        r[RR::Height] = 601;
        r[RR::Weight] = 190;
        r[RR::PlayingTimeInput] = 7;  // 805 mod 22 = 13 pounds on top
        r[RR::BirthYear] = 1992;
        r[RR::HighSchool] = 1;
        r[RR::FieldOfStudy] = 20;
        r[RR::CoordinatorSway] = 33;
        r[RR::Intelligence] = 61;
        r[RR::Aspiration] = 62;
        r[RR::ValueBase] = 150;
        r[RR::NationalRank] = 1001;
        r[RR::PositionRank] = 250;
        r[RR::StateRank] = 100;
        for (int k = 1; k <= kRatedAttributes; ++k) r.attribute(k) = 100 + k;
        w.league.high_schools.assign(1, {});
        w.league.high_schools[0][HighSchoolRecord::PlayingLevel] = 75;
    }
    void Commit(int school, int commitment) {
        r.preference(school) = 10;
        r.standing(school) = RecruitStanding::kCommitted;
        r[RR::Commitment] = commitment;
    }
};

TEST(YearEndRebuild, CommittedRecruitJoinsHisSchool) {
    RecruitWorld rw;
    rw.Commit(1, 1);
    rw.Commit(4, 2);  // the last school he committed to holds him
    rw.w.league.team_plans[4][TeamPlanRecord::PracticeShare] = 13;
    const PlayerRecord p = PlayerFromRecruit(rw.w.league, rw.w.engine, rw.r, 9001);
    EXPECT_EQ(p[PR::Id], 9001);
    EXPECT_EQ(p[PR::School], 4);
    EXPECT_EQ(p[PR::Scholarship], 1);
    EXPECT_EQ(p[PR::Class], 1);
    EXPECT_EQ(p[PR::EligibilityLeft], 4);
    EXPECT_EQ(p[PR::RatingGroup], 3);
    EXPECT_EQ(p[PR::Weight], 203);
    EXPECT_EQ(p[PR::Junior], 1);
    EXPECT_EQ(p[PR::Major], 20);
    EXPECT_EQ(p[PR::HighSchool], 1);
    EXPECT_EQ(p[PR::ConductRisk], 33);
    // Time split: (100 - 13) / 4 = 21 each, the remainder of 3 to free time.
    EXPECT_EQ(p[PR::StudyShare], 21);
    EXPECT_EQ(p[PR::TrainingShare], 21);
    EXPECT_EQ(p[PR::FootballStudyShare], 21);
    EXPECT_EQ(p[PR::RelaxationShare], 24);
    // Level 75: development drawn in 35 x 25 / 50 = 17 .. 35.
    EXPECT_EQ(p[PR::DevelopmentRate1], 26);
    EXPECT_EQ(p.development(6), 100);
    EXPECT_EQ(p.development(11), 0);
    EXPECT_EQ(p.development(1), std::clamp(26 - 15 + 41 * kMiddle / 32767, 0, 100));
    for (int k = 1; k <= kDevelopedAttributes; ++k) EXPECT_EQ(p.potential(k), 100 + k) << k;
    EXPECT_EQ(p[PR::Endurance], 141);
    EXPECT_EQ(p[PR::RecruitNationalRank], -1);
    EXPECT_EQ(p[PR::RecruitPositionRank], 250);
    EXPECT_EQ(p[PR::RecruitStateRank], 100);
    EXPECT_EQ(p[PR::Partner], 0);
    for (int n = 0; n < PR::kEarlierSeasons; ++n) EXPECT_EQ(p.earlier_season(n), -1);
    EXPECT_EQ(p[PR::SeasonYear], rw.w.league.header[CLeagueHeader::Year] + 1);
    EXPECT_EQ(p[PR::SeasonSchool], 4);
    EXPECT_EQ(p[PR::PotentialOverall], CLeagueEngine::OverallRatingOf(p, 1));
    EXPECT_EQ(p[PR::CurrentOverall], CLeagueEngine::OverallRatingOf(p, 0));
}

TEST(YearEndRebuild, UncommittedRecruitStartsWithoutASchoolAndAQuarterOfHisPotential) {
    RecruitWorld rw;
    rw.r.preference(2) = 5;
    rw.r.standing(2) = RecruitStanding::kOffered;
    ASSERT_TRUE(RecruitWanted(rw.r, rw.w.league.num_schools()));
    const PlayerRecord p = PlayerFromRecruit(rw.w.league, rw.w.engine, rw.r, 9002);
    EXPECT_EQ(p[PR::School], kNoSchool);
    EXPECT_EQ(p[PR::Scholarship], 0);
    EXPECT_EQ(p[PR::SeasonSchool], kNoSchool);
    for (int k = 1; k <= kDevelopedAttributes; ++k) {
        const bool kept = k == 7 || k == 10 || k == 11 || k == 16;
        EXPECT_EQ(p.potential(k), kept ? 100 + k : (100 + k) / 4) << k;
    }
    EXPECT_EQ(p[PR::Endurance], 141);
}

TEST(YearEndRebuild, ARecruitNobodyWantedIsNotAPlayer) {
    RecruitWorld rw;
    EXPECT_FALSE(RecruitWanted(rw.r, rw.w.league.num_schools()));
    rw.r.standing(0) = RecruitStanding::kOffered;  // a standing without a preference is not enough
    EXPECT_FALSE(RecruitWanted(rw.r, rw.w.league.num_schools()));
    rw.r.preference(rw.w.league.num_schools()) = 9;  // a slot past the league's schools
    EXPECT_FALSE(RecruitWanted(rw.r, rw.w.league.num_schools()));
    rw.r.preference(0) = 1;
    EXPECT_TRUE(RecruitWanted(rw.r, rw.w.league.num_schools()));
}

TEST(YearEndRebuild, SurpriseScalesThePotentialsOfThePositionsTalent) {
    struct Case {
        int value_base, r, m_draw;
        int m;
    };
    // r = RandInt(0, 99); m from RandInt(101, 180) or RandInt(20, 99).
    const Case cases[] = {
        {150, 0, 32767, 180},  // a gem
        {80, 0, 0, 20},        // a bust
        {150, 4, 0, 100},      // r 3..5 only surprises the lesser recruits
        {100, 4, 32767, 99},
    };
    for (const Case& c : cases) {
        RecruitWorld rw;
        rw.Commit(0, 1);
        rw.r[RR::ValueBase] = c.value_base;
        for (int i = 0; i < 32; ++i) rw.rng.Push(kMiddle);  // body, development, attributes
        rw.rng.Push({c.r * 32767 / 100 + 300, c.m_draw});
        const PlayerRecord p = PlayerFromRecruit(rw.w.league, rw.w.engine, rw.r, 1);
        for (int k = 1; k <= kDevelopedAttributes; ++k) {
            const int v = 100 + k;
            const int expected = PotentialScaled(WR, k) ? ScalePotential(v, c.m) : v;
            EXPECT_EQ(p.potential(k), expected) << "m " << c.m << " attribute " << k;
        }
    }
    EXPECT_EQ(ScalePotential(100, 180), 260);
    EXPECT_EQ(ScalePotential(100, 20), 20);
    EXPECT_EQ(ScalePotential(250, 100), 250);
}

TEST(YearEndRebuild, ScaledPotentialsByPosition) {
    EXPECT_TRUE(PotentialScaled(QB, 9));
    EXPECT_FALSE(PotentialScaled(QB, 33));
    EXPECT_TRUE(PotentialScaled(G, 33));
    EXPECT_FALSE(PotentialScaled(G, 1));
    EXPECT_TRUE(PotentialScaled(K, 31));
    // The kicking-game attributes stay as rated before the linebackers, not from them on.
    for (int k : {37, 38, 39}) {
        EXPECT_FALSE(PotentialScaled(WR, k));
        EXPECT_FALSE(PotentialScaled(TE, k));
        EXPECT_TRUE(PotentialScaled(ILB, k));
        EXPECT_TRUE(PotentialScaled(S, k));
    }
}

// --- The whole rebuild on a small league ------------------------------------------------

struct RebuildWorld {
    test::FixtureWorld w;
    CountingNameSource names;
    RecordingProgress progress;
    std::vector<int> wanted;  // recruit indexes someone wants
    int first_id = 0;

    explicit RebuildWorld(bool suspensions_off = false, int discontent = -1) {
        League& lg = w.league;
        const auto players = lg.players;
        const auto seasons = lg.player_seasons;
        const int counter = lg.header[CLeagueHeader::PlayerIdCounter];
        test::PrepareForGenerators(lg, 0, 140);
        lg.players = players;
        lg.player_seasons = seasons;
        lg.header[CLeagueHeader::PlayerIdCounter] = counter;
        lg.header[CLeagueHeader::Stage] = EndSeason;
        lg.header.option(GameOptions::Suspensions) = suspensions_off ? 1 : 0;
        GenerateHighSchoolClass(w.engine, names);
        for (std::size_t i = 0; i < lg.recruits.size(); ++i) {
            RecruitRecord& r = lg.recruits[i];
            for (int s = 0; s < RR::kMaxSchools; ++s) r.preference(s) = 0, r.standing(s) = 0;
            if (i % 3 == 2) continue;  // nobody wants every third recruit
            const int school = static_cast<int>(i) % lg.num_schools();
            r.preference(school) = 4;
            if (i % 3 == 0) r.standing(school) = RecruitStanding::kCommitted;
            wanted.push_back(static_cast<int>(i));
        }
        LcgRandom season(3);
        for (PlayerRecord& p : lg.players) {
            p.season(PS::GamesPlayed) = static_cast<int>(season.Rand() % 13);
            for (int n = 0; n < 5; ++n) p.course_grade(n) = 10 + season.Rand() % 30;
            p[PR::GradePointAverage] = 150 + static_cast<int>(season.Rand() % 250);
            if (discontent >= 0) p[PR::ConductRisk] = discontent;
        }
        NullProgress quiet;
        ProcessPlayerDepartures(lg, w.engine, quiet);
        first_id = counter;
    }
    void Rebuild() { RebuildPlayerTable(w.league, w.engine, progress, names); }
};

TEST(YearEndRebuild, NewPlayersTakeIdsFromTheCounterAndAreFoundById) {
    RebuildWorld rw;
    League& lg = rw.w.league;
    std::vector<RecruitRecord> recruits = lg.recruits;
    std::size_t staying = 0;
    for (const PlayerRecord& p : lg.players) staying += p[PR::Status] != Gone ? 1 : 0;
    (void)lg.PlayerById(1);  // the id index is built over the old table
    rw.Rebuild();

    const int n = static_cast<int>(rw.wanted.size());
    ASSERT_EQ(lg.players.size(), staying + rw.wanted.size());
    EXPECT_EQ(lg.header[CLeagueHeader::PlayerIdCounter], rw.first_id + n);
    for (int k = 0; k < n; ++k) {
        const PlayerRecord* p = lg.PlayerById(rw.first_id + k);
        ASSERT_NE(p, nullptr) << k;
        const RecruitRecord& r = recruits[static_cast<std::size_t>(rw.wanted[static_cast<std::size_t>(k)])];
        EXPECT_EQ((*p)[PR::LastName], r[RR::LastName]);
        EXPECT_EQ((*p)[PR::Position], r[RR::Position]);
    }
    for (const PlayerRecord& p : lg.players) {
        EXPECT_NE(p[PR::Status], Gone);
        EXPECT_EQ(lg.PlayerById(p[PR::Id]), &p);
    }
    EXPECT_GE(rw.progress.last(), 480) << "the new class is drawn last";
}

TEST(YearEndRebuild, TheRebuiltTablesHoldTogether) {
    RebuildWorld rw;
    League& lg = rw.w.league;
    rw.Rebuild();
    const int year = lg.header[CLeagueHeader::Year];
    std::set<int> named;
    for (const PlayerRecord& p : lg.players) {
        EXPECT_EQ(p.season(PS::GamesPlayed), 0);
        for (int n = 0; n < PR::kEarlierSeasons; ++n) {
            const int index = p.earlier_season(n);
            if (index == -1) continue;
            ASSERT_GE(index, 0);
            ASSERT_LT(static_cast<std::size_t>(index), lg.player_seasons.size());
            EXPECT_TRUE(named.insert(index).second) << "a block named twice";
        }
        const int school = p[PR::School];
        if (school != kNoSchool && p[PR::Class] == 1) {
            EXPECT_GE(p[PR::Uniform], 1);
        }
        // The roster fill stamps the players it signs with the current year.
        if (p[PR::SeasonYear] != year) {
            EXPECT_EQ(p[PR::SeasonYear], year + 1);
        }
    }
    EXPECT_EQ(named.size(), lg.player_seasons.size()) << "every block belongs to a player";
    // The new class is drawn and the old one is gone.
    std::size_t committed = 0;
    for (const RecruitRecord& r : lg.recruits)
        for (int s = 0; s < lg.num_schools(); ++s) committed += r.standing(s) == RecruitStanding::kCommitted;
    EXPECT_EQ(committed, 0u);
}

// The staying players close up in the table's own storage and the new class is appended to
// it: indexes built over the old table must not take that for a table that merely grew.
TEST(YearEndRebuild, IndexesBuiltOverTheOldTableAnswerForTheNewOne) {
    RebuildWorld rw;
    League& lg = rw.w.league;
    lg.players.reserve(lg.players.size() + lg.recruits.size());  // room for the whole new class
    const PlayerRecord* storage = lg.players.data();
    for (int s = 0; s < lg.num_schools(); ++s) (void)lg.RosterOf(s);
    (void)lg.PlayerById(lg.players.back()[PR::Id]);
    rw.Rebuild();
    ASSERT_EQ(lg.players.data(), storage) << "the case this covers: the same storage";
    EXPECT_TRUE(lg.RosterIndexAgrees());
    for (const PlayerRecord& p : lg.players) EXPECT_EQ(lg.PlayerById(p[PR::Id]), &p);
}

TEST(YearEndRebuild, SuspensionsFollowTheOptionAndTheDiscontent) {
    auto suspended = [](bool off, int discontent) {
        RebuildWorld rw(off, discontent);
        for (const PlayerRecord& p : rw.w.league.players) EXPECT_NE(p[PR::Status], Suspended);
        rw.Rebuild();
        int n = 0;
        for (const PlayerRecord& p : rw.w.league.players) n += p[PR::Status] == Suspended ? 1 : 0;
        return n;
    };
    EXPECT_GT(suspended(false, 99), 0);
    EXPECT_EQ(suspended(true, 99), 0);
}

}  // namespace
}  // namespace elm
