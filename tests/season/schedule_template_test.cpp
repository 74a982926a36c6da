// The next season's schedule from its template, the agreed games placed around it, and the
// request table's reset at the end of the scheduling phase.

#include "season/schedule_template.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"
#include "season/year_end.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using SE = ScheduleEntry;
using Row = ScheduleRequestRow;

// Eight is a power of two, so s ^ m for any mask m from 1 to 7 stays within 0..7 and never equals
// s; every school therefore gets a real opponent in each non-open template week.
constexpr int kSchools = 8;
// Every school is left open in this template week, so each loaded schedule must show one open week
// inside the template range.
constexpr int kOpenTemplateWeek = 5;  // template week 5 is week 7, slot 6

// Only the year decides the choice. The pinned years catch a shifted rotation, which the
// distinctness check below would not catch, because any rotation with twelve different pairs
// passes it.
TEST(ScheduleTemplateFor, ByTheYearThatEnds) {
    EXPECT_EQ(ScheduleTemplateFor(2004), (ScheduleTemplateChoice{1, false}));
    EXPECT_EQ(ScheduleTemplateFor(2006), (ScheduleTemplateChoice{4, true}));
    EXPECT_EQ(ScheduleTemplateFor(2011), (ScheduleTemplateChoice{1, true}));
    EXPECT_EQ(ScheduleTemplateFor(2007), (ScheduleTemplateChoice{3, true}));
    EXPECT_EQ(ScheduleTemplateFor(2015), (ScheduleTemplateChoice{6, false}));
    // Over twelve years every file serves once plain and once mirrored.
    std::set<std::pair<int, bool>> seen;
    for (int year = 2004; year < 2016; ++year)
        seen.insert({ScheduleTemplateFor(year).number, ScheduleTemplateFor(year).mirrored});
    // Twelve years that give twelve different pairs means no (number, mirrored) pair repeats
    // within the span.
    EXPECT_EQ(seen.size(), 12u);
}

// Eight schools; in template week k school s meets s xor (k mod 7 + 1), except in one open
// week. The lower index of a pair is at home.
ScheduleTemplate PairingTemplate() {
    // Only the non-open weeks are written. The open template week keeps whatever the constructor
    // gives it, and the tests below read that week back from the loaded schedule as kOpenWeek.
    ScheduleTemplate t(kSchools);
    for (int s = 0; s < kSchools; ++s)
        for (int k = 0; k < kTemplateWeeks; ++k) {
            if (k == kOpenTemplateWeek) continue;
            // Xor is its own inverse, so both sides of a pair agree: in template week 0 school 2
            // gets 2 ^ 1 = 3, and school 3 gets 3 ^ 1 = 2. Because of the k % 7, template weeks k
            // and k + 7 repeat the same pairing.
            const int o = s ^ (k % 7 + 1);
            // The fields are site, conference flag and 1-based opponent. For s = 2 and o = 3: site
            // 1 (the lower index hosts), conference 0 (the parities differ) and opponent 4.
            t[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = {s < o ? 1 : 0,
                                                                           (s % 2) == (o % 2) ? 1 : 0, o + 1};
        }
    return t;
}

class ScheduleTemplateTest : public ::testing::Test {
protected:
    // The same template goes into every numbered file, so whichever file a year selects, the
    // pairings are known.
    ScheduleTemplateTest() {
        for (int number = 1; number <= kScheduleTemplates; ++number)
            EXPECT_TRUE(WriteScheduleTemplate(world.output, Path(number), PairingTemplate()));
        // Every raw field of every entry is set to 5. A Load that leaves any of last season's
        // values behind then fails the zero checks.
        for (SE& e : lg().schedule)
            for (int k = 0; k < SE::kSize; ++k) e.raw(k, RecordCodec::kPass) = 5;  // last season's games
    }
    League& lg() { return world.league; }
    // This is the same folder that Load reads, so a file written or damaged here is the one the
    // loader sees.
    fs::path Path(int number) const { return folder.path() / ScheduleTemplateFileName(number); }
    SE& entry(int school, int week) { return lg().schedule_entry(school, week); }
    Row& AddRequest(int row, int requester, int requested, int site_type, int status) {
        Row& r = lg().schedule_requests[static_cast<std::size_t>(row)];
        r[Row::Requester] = requester;
        r[Row::Requested] = requested;
        r[Row::SiteType] = site_type;
        r[Row::Status] = status;
        return r;
    }
    // LoadScheduleTemplate picks its file from the league's year, so each test sets
    // CLeagueHeader::Year before calling this.
    void Load() { LoadScheduleTemplate(lg(), folder.path()); }
    test::FixtureWorld world;
    test::TempFolder folder;
};

TEST_F(ScheduleTemplateTest, PlainTemplateFillsWeeksTwoToFourteenAndOpensTheRest) {
    // The year 2004 selects file 1 unmirrored, as the first test pins.
    lg().header[CLeagueHeader::Year] = 2004;
    Load();
    const ScheduleTemplate t = PairingTemplate();
    for (int s = 0; s < kSchools; ++s) {
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const SE& e = entry(s, w);
            // The index w - 2 below ties season week w to template slot w - 2, which assumes the
            // template starts in week 2.
            const bool template_week = w >= kTemplateFirstWeek && w < kTemplateFirstWeek + kTemplateWeeks;
            if (template_week) {
                // For the open template week this compares against the default TemplateWeek that
                // PairingTemplate never overwrote.
                const TemplateWeek& tw = t[static_cast<std::size_t>(s)][static_cast<std::size_t>(w - 2)];
                EXPECT_EQ(e[SE::Site], tw.site) << s << " " << w;
                EXPECT_EQ(e[SE::ConferenceGame], tw.conference);
                EXPECT_EQ(e[SE::Opponent], tw.opponent);
            } else {
                EXPECT_EQ(e[SE::Site], kOpenWeek);
                EXPECT_EQ(e[SE::ConferenceGame], kOpenWeek);
                EXPECT_EQ(e[SE::Opponent], kOpenWeek);
            }
            // Kind, and every field from PointsFor onward, must be back to zero. These held the 5s
            // written by the fixture.
            EXPECT_EQ(e[SE::Kind], 0);
            for (int k = FieldNumber(SE::PointsFor); k < SE::kSize; ++k)
                EXPECT_EQ(e.raw(k, RecordCodec::kPass), 0) << s << " " << w << " " << k;
        }
    }
}

TEST_F(ScheduleTemplateTest, MirroredYearsSwapHomeAndAwayButKeepOpenWeeks) {
    struct Case {
        int year;
        bool mirrored;
    };
    // All three years load into the same league one after another, so each Load must fully replace
    // the previous one. 2006 and 2011 mirror different file numbers (4 and 1).
    for (const Case c : {Case{2006, true}, Case{2011, true}, Case{2004, false}}) {
        lg().header[CLeagueHeader::Year] = c.year;
        Load();
        for (int s = 0; s < kSchools; ++s)
            for (int k = 0; k < kTemplateWeeks; ++k) {
                const SE& e = entry(s, k + 2);
                if (k == kOpenTemplateWeek) {
                    EXPECT_EQ(e[SE::Site], kOpenWeek);
                    continue;
                }
                const int o = e[SE::Opponent] - 1;
                // Mirroring keeps the opponent and changes only the site.
                EXPECT_EQ(o, s ^ (k % 7 + 1));
                const int plain = s < o ? 1 : 0;
                // Mirroring swaps 1 and 0: a plain home game (1) becomes away (0).
                EXPECT_EQ(e[SE::Site], c.mirrored ? 1 - plain : plain) << c.year << " " << s << " " << k;
            }
    }
}

// Each damage must raise FatalError with the same message and caption. The schedule is never
// restored between attempts, so the final comparison checks that no failed load wrote anything.
TEST_F(ScheduleTemplateTest, DamagedTemplatesAreTheFatalScheduleError) {
    lg().header[CLeagueHeader::Year] = 2004;
    const std::vector<SE> before = lg().schedule;
    // The lambda returns an empty pair when no FatalError is thrown, so a missing throw shows as a
    // failed comparison instead of an uncaught success.
    auto fatal_text = [&]() -> std::pair<std::string, std::string> {
        try {
            Load();
        } catch (const FatalError& e) {
            return {e.message(), e.caption()};
        }
        return {};
    };
    const std::pair<std::string, std::string> expected = {"The Schedule database has been corrupted",
                                                          "Please Reinstall Game"};
    // A wrong tag.
    std::vector<uint8_t> bytes = test::FileBytes(Path(1));
    bytes[15] = 'x';
    test::WriteBytes(Path(1), bytes);
    EXPECT_EQ(fatal_text(), expected);
    // A file too short for the league.
    bytes = test::FileBytes(Path(2));
    // File 2 is intact and holds the same template, so after one byte is cut off the only fault
    // written over file 1 is its length.
    bytes.resize(bytes.size() - 1);
    test::WriteBytes(Path(1), bytes);
    EXPECT_EQ(fatal_text(), expected);
    // No file at all.
    fs::remove(Path(1));
    EXPECT_EQ(fatal_text(), expected);
    // An opponent outside the league.
    ScheduleTemplate t = PairingTemplate();
    // Opponents are 1-based, so kSchools + 1 (9) is the first value past the last school. The file
    // itself is written by the real writer, so only its content is out of range.
    t[3][2].opponent = kSchools + 1;
    ASSERT_TRUE(WriteScheduleTemplate(world.output, Path(1), t));
    EXPECT_EQ(fatal_text(), expected);
    EXPECT_EQ(lg().schedule, before);
}

// Sixteen schools over a template with every week open, so that the agreed games show the
// order in which the week slots are tried.
class ScheduleRequestTest : public ::testing::Test {
protected:
    // Here the fixture has sixteen schools in four conferences.
    ScheduleRequestTest() : world(test::FixtureOptions{.schools = 16, .conferences = 4}) {
        lg().header[CLeagueHeader::Year] = 2004;
        ScheduleTemplate t(16);
        // The fields are site, conference and 1-based opponent: school 0 is at home against school
        // 1, and it is a conference game.
        t[0][0] = {1, 1, 2};  // 0 hosts 1 in week 2
        t[1][0] = {0, 1, 1};
        // Only file 1 is written, because the year 2004 selects it unmirrored.
        EXPECT_TRUE(WriteScheduleTemplate(world.output, folder.path() / ScheduleTemplateFileName(1), t));
    }
    League& lg() { return world.league; }
    SE& entry(int school, int week) { return lg().schedule_entry(school, week); }
    Row& AddRequest(int row, int requester, int requested, int site_type, int status) {
        Row& r = lg().schedule_requests[static_cast<std::size_t>(row)];
        r[Row::Requester] = requester;
        r[Row::Requested] = requested;
        r[Row::SiteType] = site_type;
        r[Row::Status] = status;
        return r;
    }
    // Load writes each accepted row's placed week into Row::Week; a later test shows 0 for a row
    // it did not place.
    std::vector<int> Weeks(int first_row, int rows) {
        std::vector<int> weeks;
        for (int k = first_row; k < first_row + rows; ++k)
            weeks.push_back(lg().schedule_requests[static_cast<std::size_t>(k)][Row::Week]);
        return weeks;
    }
    void Load() { LoadScheduleTemplate(lg(), folder.path()); }
    test::FixtureWorld world;
    test::TempFolder folder;
};

// School 2 is free everywhere, so rows 20 to 32 take the thirteen template weeks in the order they
// are tried. Row 33 (school 0) finds week 2 taken by school 2's own first game and the template
// game, and lands in week 1. Row 34 is left with week 15. This gives the expected sequence.
TEST_F(ScheduleRequestTest, TemplateWeeksFirstThenWeekOneThenWeekFifteen) {
    // School 2 asks every other school but 0 and 1, then 0 and 1 (who meet each other).
    for (int k = 0; k < 13; ++k)
        AddRequest(20 + k, 2, 3 + k, k % 2 == 0 ? SiteHome : SiteAway, ScheduleRequestRow::kAccepted);
    AddRequest(33, 2, 0, SiteHome, ScheduleRequestRow::kAccepted);
    AddRequest(34, 1, 2, SiteAway, ScheduleRequestRow::kAccepted);
    Load();
    // Week 15 is usable here because none of these schools' conferences is given a title game in
    // this fixture.
    EXPECT_EQ(Weeks(20, 15), (std::vector<int>{2, 3, 4, 7, 11, 5, 6, 8, 9, 10, 12, 13, 14, 1, 15}));
    // Home and away by the site type, seen from the requesting school; never a conference game.
    EXPECT_EQ(entry(2, 2)[SE::Site], 1);
    EXPECT_EQ(entry(3, 2)[SE::Site], 0);
    EXPECT_EQ(entry(2, 3)[SE::Site], 0);
    EXPECT_EQ(entry(4, 3)[SE::Site], 1);
    EXPECT_EQ(entry(2, 3)[SE::Opponent], 5);
    EXPECT_EQ(entry(4, 3)[SE::Opponent], 3);
    EXPECT_EQ(entry(2, 3)[SE::ConferenceGame], 0);
    EXPECT_EQ(entry(4, 3)[SE::ConferenceGame], 0);
    // 1 and 0 keep their template game in week 2.
    EXPECT_EQ(entry(0, 2)[SE::Opponent], 2);
    // Opponent 3 is school 2, placed in week 1 by row 33.
    EXPECT_EQ(entry(0, 1)[SE::Opponent], 3);
}

// Rows 0 to 12 take the thirteen template weeks and row 13 takes week 1. That leaves only week 15
// for row 14, and week 15 is barred once school 1's conference holds a title game.
TEST_F(ScheduleRequestTest, WeekFifteenStaysFreeForAConferenceTitleGame) {
    for (int k = 0; k < 13; ++k) AddRequest(k, 2, 3 + k, SiteHome, ScheduleRequestRow::kAccepted);
    AddRequest(13, 2, 0, SiteHome, ScheduleRequestRow::kAccepted);  // week 1 for the fourteenth
    AddRequest(14, 2, 1, SiteHome, ScheduleRequestRow::kAccepted);  // would be week 15
    const int conference = lg().schools[1][SchoolRecord::Conference];
    lg().conferences[static_cast<std::size_t>(conference - 1)][ConferenceRecord::Division1] = 1;
    Load();
    // The week stays 0 for a row that could not be placed, and neither school gets the game.
    EXPECT_EQ(Weeks(13, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(entry(2, 15)[SE::Opponent], kOpenWeek);
    EXPECT_EQ(entry(1, 15)[SE::Opponent], kOpenWeek);
}

// Each row below is refused for a different reason, and each refused row keeps week 0. Only row 2
// is placed, in the first week tried, which is week 2.
TEST_F(ScheduleRequestTest, PendingRowsPairsThatMeetAndDamagedRowsAreNotPlaced) {
    Row& pending = AddRequest(0, 5, 6, SiteHome, ScheduleRequestRow::kPending);
    Row& meeting = AddRequest(1, 1, 0, SiteHome, ScheduleRequestRow::kAccepted);  // they meet in week 2
    Row& placed = AddRequest(2, 7, 8, SiteHome, ScheduleRequestRow::kAccepted);
    // Row 3 reverses a pair that row 2 has already placed, so only one of the two can stand.
    Row& twice = AddRequest(3, 8, 7, SiteAway, ScheduleRequestRow::kAccepted);  // the same pair again
    // Indexes are 0-based, so 16 is one past the last of the sixteen schools.
    Row& outside = AddRequest(4, 7, 16, SiteHome, ScheduleRequestRow::kAccepted);
    Row& negative = AddRequest(5, -1, 3, SiteHome, ScheduleRequestRow::kAccepted);
    Row& itself = AddRequest(6, 9, 9, SiteHome, ScheduleRequestRow::kAccepted);
    Load();
    EXPECT_EQ(pending[Row::Week], 0);
    EXPECT_EQ(meeting[Row::Week], 0);
    EXPECT_EQ(placed[Row::Week], 2);
    EXPECT_EQ(twice[Row::Week], 0);
    EXPECT_EQ(outside[Row::Week], 0);
    EXPECT_EQ(negative[Row::Week], 0);
    EXPECT_EQ(itself[Row::Week], 0);
    int games_of_0_and_1 = 0;
    // Opponent 2 is school 1. Exactly one game between them means the accepted row 1 added nothing
    // on top of the template game.
    for (int w = 1; w <= kWeeksPerSeason; ++w) games_of_0_and_1 += entry(0, w)[SE::Opponent] == 2;
    EXPECT_EQ(games_of_0_and_1, 1);
    // Week 2 is the first week tried for any row, so an open week 2 for schools 5 and 9 shows the
    // pending row and the self-request placed nothing.
    EXPECT_EQ(entry(5, 2)[SE::Opponent], kOpenWeek);
    EXPECT_EQ(entry(9, 2)[SE::Opponent], kOpenWeek);
}

// One-season site types are wiped to an empty row whatever their status. Two-season types keep
// their row, switch to the second season's side and keep status, week and schools. An unknown type
// (7) is wiped.
TEST(ResetScheduleRequests, TwoSeasonAgreementsComeBackForTheSecondSeason) {
    League lg;
    struct Case {
        int site_type, status;
        bool kept;
        int new_site_type;
    };
    const Case cases[] = {
        {SiteHome, ScheduleRequestRow::kAccepted, false, 0},
        {SiteAway, ScheduleRequestRow::kAccepted, false, 0},
        {SiteHomeThenAway, ScheduleRequestRow::kAccepted, true, SiteAway},
        {SiteAwayThenHome, ScheduleRequestRow::kAccepted, true, SiteHome},
        {SiteHomeThenAway, ScheduleRequestRow::kPending, true, SiteAway},
        {SiteHome, ScheduleRequestRow::kPending, false, 0},
        {7, ScheduleRequestRow::kAccepted, false, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        Row& r = lg.schedule_requests[static_cast<std::size_t>(row++)];
        // Every row gets the same non-zero week and schools, so a kept row can't be mistaken for
        // the empty Row{} a wiped row must equal.
        r[Row::Week] = 4;
        r[Row::Requester] = 3;
        r[Row::Requested] = 9;
        r[Row::SiteType] = c.site_type;
        r[Row::Status] = c.status;
    }
    ResetScheduleRequests(lg);
    row = 0;
    for (const Case& c : cases) {
        const Row& r = lg.schedule_requests[static_cast<std::size_t>(row++)];
        if (!c.kept) {
            // row has already been incremented, so the message prints the 1-based case number.
            EXPECT_EQ(r, Row{}) << row;
            continue;
        }
        EXPECT_EQ(r[Row::SiteType], c.new_site_type) << row;
        EXPECT_EQ(r[Row::Status], c.status);
        EXPECT_EQ(r[Row::Week], 4);
        EXPECT_EQ(r[Row::Requester], 3);
        EXPECT_EQ(r[Row::Requested], 9);
    }
}

}  // namespace
}  // namespace elm
