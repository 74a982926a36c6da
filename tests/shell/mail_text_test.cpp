/*
 * Checks that MailTextFormatter turns a mail entry, a type followed by four integer arguments,
 * into the exact subject and body text shown to the user, and that MailIcon and MailAwaitsAnswer
 * sort the types. Names come from a MailNameLookup of functions keyed by id, backed here by small
 * maps. School count, user school, high-school states and the staff option come from the League
 * the formatter was built on. Tests change that league after building the formatter and see the
 * change, so it is read at each call. An id, index or argument that matches nothing gives the word
 * Unknown, a generic word or no text.
 */
#include "shell/mail_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "files/record_codec.h"

namespace elm {
namespace {

// A small league with three schools, the user at the second, and four high schools; the
// fourth lies in the state with library id 3.
League SmallLeague() {
    League league;
    // Three schools make 0 to 2 the valid school indexes; 3 and up print as Unknown.
    league.header[CLeagueHeader::NumSchools] = 3;
    // The champion text takes its congratulating form when its school is this one.
    league.header[CLeagueHeader::UserSchool] = 1;
    league.high_schools.resize(4);
    // The formatter reads the stored 2 as library id 3, as the Arizona in the recruit texts shows;
    // the other three rows keep state 0.
    league.high_schools[3][HighSchoolRecord::State] = 2;
    return league;
}

// Turns a map into a lookup: a known id gives its text, and any other id gives no value, which the
// formatter prints as Unknown. The map is moved into the lambda, so each lookup owns its own copy.
MailNameLookup::Lookup FromMap(std::map<int, std::string> names) {
    return [names = std::move(names)](int id) -> std::optional<std::string> {
        auto it = names.find(id);
        if (it == names.end()) return std::nullopt;
        return it->second;
    };
}

// The cases use last name 11, first name 21, high school 4 and schools 0 to 2. Any other id falls
// back to Unknown.
MailNameLookup FakeNames() {
    MailNameLookup names;
    names.last_name = FromMap({{11, "Quill"}, {1001, "Okafor"}});
    names.first_name = FromMap({{21, "Abel"}});
    // High school 4 is row 3 of the league's table, so high-school arguments count from 1, and 0
    // and 5 fall outside.
    names.high_school_name = FromMap({{4, "Riverside"}});
    names.high_school_town = FromMap({{4, "Millbrook"}});
    // State 3 is the one the league's high school maps to; state 1 fits the stored value plus one
    // if the offset were dropped.
    names.state_name = FromMap({{1, "Alabama"}, {3, "Arizona"}});
    names.school_name = FromMap({{0, "Ashford"}, {1, "Bellmont"}, {2, "Carroway"}});
    return names;
}

// Builds an entry from up to five values in field order, the type first. Fields not given keep
// their default.
MailEntry Entry(std::initializer_list<int32_t> ints) {
    MailEntry entry;
    int i = 0;
    for (int32_t v : ints) entry.raw(i++, RecordCodec::kPass) = v;
    return entry;
}

// One expected message: an entry, the staff option to set before formatting, and the full subject
// and body that entry must give.
struct MailCase {
    // Used as the trace, so a failing expectation names its case.
    const char* label;
    // Arg1 and Arg2 are the last and first name ids when a person is named. Arg3 and Arg4 carry a
    // school, reason, level, year, amount or position according to the type. In the player
    // messages Arg4 is the position: 1 a quarterback, 7 an offensive guard, 16 a safety. In the
    // phase messages Arg3 is the season year.
    std::array<int32_t, 5> entry;
    // True only for the retirement case, whose body then ends with the paragraph about a
    // replacement hired automatically; every other case sets it off.
    bool auto_staff;
    const char* subject;
    // Bodies keep the exact \r\n pairs and spacing of the texts shown, so any change to a template
    // shows here character for character.
    const char* body;
};

// Expected texts of every message type, written out in full.
const MailCase kMailCases[] = {
    {"job offer",
     {1, 0, 0, 2, 0},
     false,
     "Carroway offers job",
     "Carroway has offered you the head coaching job.\r\n\r\nIf you are interested, go to the "
     "new coaching job option on the college menu to accept the position.\r\n"},
    {"user fired",
     {2, 0, 0, 1, 0},
     false,
     "Bellmont fires you",
     "You have been fired as the coach of Bellmont.\r\n\r\n"
     "To continue with another team, go to the new coaching job option on the college menu to accept a position with another school.\r\n"},
    {"coach hired from a school",
     {3, 11, 21, 0, 2},
     false,
     "Ashford hires coach",
     "Ashford has hired Abel Quill from Carroway as its new head coach.\r\n"},
    {"coach hired while unemployed",
     {3, 11, 21, 0, -1},
     false,
     "Ashford hires coach",
     "Ashford has hired Abel Quill as its new head coach.\r\n"},
    {"coach fired",
     {4, 11, 21, 2, 5},
     false,
     "Carroway fires coach",
     "Carroway has fired Abel Quill from its head coaching position after 5 seasons of work.\r\n"},
    {"scout retires, replaced automatically",
     {5, 11, 21, 1, 3},
     true,
     "Staff member leaves",
     "Abel Quill has retired from his position of scout, Great Lakes region.\r\n\r\nA "
     "replacement has been automatically hired for you. If you would like to handle this "
     "function for yourself in the future, turn off this option in the Game Options screen.\r\n"},
    {"coordinator hired away",
     {5, 11, 21, 2, 9},
     false,
     "Staff member leaves",
     "Abel Quill has been hired away from his position of offensive coordinator.\r\n\r\nYou "
     "will need to find a replacement through the staff overview option on the college menu "
     "before continuing to the scheduling phase of this season.\r\n"},
    {"syndicate coordinator leaves",
     {5, 11, 21, 2, 11},
     false,
     "Staff member leaves",
     "Abel Quill has been hired away from his position of syndicate coordinator.\r\n\r\nYou "
     "will need to find a replacement through the staff overview option on the college menu "
     "before continuing to the scheduling phase of this season.\r\n"},
    {"new stadium",
     {6, 0, 0, 655, 2007},
     false,
     "New stadium construction",
     "Congratulations!\r\n\r\nThe university regents have agreed to construct a 65,500-seat "
     "stadium, to open in 2007.\r\n"},
    {"renovation",
     {7, 0, 0, 45, 2006},
     false,
     "Stadium renovation",
     "Congratulations!\r\n\r\nThe university regents have agreed to renovate your stadium by "
     "adding 4500 seats. The project will be completed in 2006."},
    {"investigation",
     {8, 0, 0, 2, 0},
     false,
     "Syndicate investigation",
     "The Syndicate has announced they will begin an investigation of rules violations at "
     "Carroway.\r\n\r\nYou will learn the results of this investigation after the scheduling "
     "phase of this season.\r\n"},
    {"user suspended",
     {9, 0, 0, 1, 0},
     false,
     "Syndicate suspension",
     "The Syndicate has announced the suspension of Bellmont for rules violations over the past "
     "season.\r\n\r\nYou will not be eligible for television revenue or post-season competition "
     "for one year.\r\n"},
    {"school suspended",
     {10, 0, 0, 2, 0},
     false,
     "Syndicate suspension",
     "The Syndicate has announced the suspension of Carroway for rules violations over the past "
     "season.\r\n\r\nCarroway will not be eligible for television revenue or post-season "
     "competition for one year.\r\n"},
    {"school hall of fame",
     {11, 11, 21, 0, 7},
     false,
     "Quill honored by school",
     "Abel Quill, an offensive guard, has been inducted into the Ashford Hall of Fame!\r\n"},
    {"league hall of fame",
     {12, 11, 21, 1, 1},
     false,
     "Quill receives honor",
     "Abel Quill, a quarterback from Bellmont, has been inducted into the Tarnwick College "
     "Football Hall of Fame!\r\n"},
    {"invitation 1",
     {13, 0, 0, 2, 1},
     false,
     "Playoff invitation",
     "Congratulations!\r\n\r\nThe Syndicate has invited your team to play Carroway in a "
     "first-round playoff game.\r\n"},
    {"invitation 3",
     {13, 0, 0, 2, 3},
     false,
     "Bowl Game invitation",
     "Congratulations!\r\n\r\n"
     "The Syndicate has invited your team to play Carroway in a minor bowl game.\r\n"},
    {"invitation 4",
     {13, 0, 0, 2, 4},
     false,
     "Bowl Game invitation",
     "Congratulations!\r\n\r\n"
     "The Syndicate has invited your team to play Carroway in a major bowl game.\r\n"},
    {"invitation 5",
     {13, 0, 0, 2, 5},
     false,
     "Bowl Game invitation",
     "Congratulations!\r\n\r\nThe Syndicate has invited your team to play Carroway in a "
     "four-star bowl game.\r\n"},
    {"invitation 6",
     {13, 0, 0, 2, 6},
     false,
     "Bowl Game invitation",
     "Congratulations!\r\n\r\nThe Syndicate has invited your team to play Carroway in a New "
     "Year's bowl game.\r\n"},
    {"invitation 7",
     {13, 0, 0, 2, 7},
     false,
     "Bowl Game invitation",
     "Congratulations!\r\n\r\nThe Syndicate has invited your team to play Carroway in the "
     "Tarnwick Championship bowl game.\r\n"},
    {"invitation round of 16",
     {13, 0, 0, 2, 2},
     false,
     "Playoff invitation",
     "Congratulations!\r\n\r\nThe Syndicate has invited your team to play  in a round-of-16 "
     "playoff game against the winner of a first-round game.\r\n"},
    {"leaves for the draft",
     {14, 11, 21, 3, 2},
     false,
     "Quill leaves team",
     "Abel Quill, a running back, has left your team as a junior to become eligble for the professional draft.\r\n"},
    {"leaves team, reason 1",
     {15, 11, 21, 1, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because of a serious injury.\r\n"},
    {"leaves team, reason 2",
     {15, 11, 21, 2, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because of last season's suspension.\r\n"},
    {"leaves team, reason 3",
     {15, 11, 21, 3, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because  of last season's academic problems.\r\n"},
    {"leaves team, reason 4",
     {15, 11, 21, 4, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because  of poor grades this year.\r\n"},
    {"leaves team, reason 6",
     {15, 11, 21, 6, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because  of a lack of playing time.\r\n"},
    {"leaves team, reason without text",
     {15, 11, 21, 5, 8},
     false,
     "Quill leaves team",
     "Abel Quill, an offensive tackle, has left your team because "},
    {"suspended, reason 1",
     {16, 11, 21, 1, 3},
     false,
     "Quill suspended",
     "Abel Quill, a fullback, has been suspended for the season for violating the Syndicate drug policies.\r\n"},
    {"suspended, reason 12",
     {16, 11, 21, 12, 3},
     false,
     "Quill suspended",
     "Abel Quill, a fullback, has been suspended for the season for considering Mabel Quintrell "
     "a 'bona-fide hottie,' violating Syndicate good-taste policies.\r\n"},
    {"suspended, reason 19",
     {16, 11, 21, 19, 3},
     false,
     "Quill suspended",
     "Abel Quill, a fullback, has been suspended for the season for selling Ecstacy to junior "
     "high school students.\r\n"},
    {"academically ineligible",
     {17, 11, 21, 0, 16},
     false,
     "Quill suspended",
     "Abel Quill, a safety, has been made academically ineligible for the upcoming season for "
     "failing a class.\r\n"},
    {"academic notice",
     {18, 11, 21, 0, 15},
     false,
     "Quill on academic notice",
     "Abel Quill, a cornerback, is at risk for failing a class this year. Failing a class costs "
     "students a year of participation in school sports.\r\n"},
    {"free time",
     {19, 11, 21, 0, 14},
     false,
     "Quill wants more free time",
     "Abel Quill, an outside linebacker, has made a request to be allowed more free time for "
     "the upcoming season.\r\n"},
    {"playing time 1",
     {20, 11, 21, 1, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a request for more playing time.\r\n"},
    {"playing time 2",
     {20, 11, 21, 2, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a request for more playing time.\r\n"},
    {"playing time 3",
     {20, 11, 21, 3, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a serious request for more playing time.\r\n"},
    {"playing time 5",
     {20, 11, 21, 5, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a serious request for more playing time.\r\n"},
    {"playing time 6",
     {20, 11, 21, 6, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a very serious request for more playing time.\r\n"},
    {"playing time 7",
     {20, 11, 21, 7, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made a very serious request for more playing time.\r\n"},
    {"playing time 8",
     {20, 11, 21, 8, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made an extreme request for more playing time.\r\n"},
    {"playing time 9",
     {20, 11, 21, 9, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made an extreme request for more playing time.\r\n"},
    {"playing time 10",
     {20, 11, 21, 10, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made an extremely angry request for more playing time.\r\n"},
    {"playing time 14",
     {20, 11, 21, 14, 6},
     false,
     "Quill wants more playing time",
     "Abel Quill, a center, has made an extremely angry request for more playing time.\r\n"},
    {"willing to transfer",
     {21, 11, 21, 0, 5},
     false,
     "Quill willing to transfer",
     "Abel Quill, a wide receiver from Ashford, has indicated a desire to transfer to your "
     "school.\r\n\r\nTo extend that invitation, which carries no Syndicate investigation risk, "
     "ask him to transfer from his team's roster list on the roster menu.\r\n"},
    {"recruit accepts",
     {22, 11, 21, 4, 1},
     false,
     "Quill makes decision",
     "Abel Quill, a quarterback from Riverside High School in Millbrook, Arizona, has accepted "
     "your invitation to play for your school next season.\r\n"},
    {"recruit declines",
     {23, 11, 21, 2, 15},
     false,
     "Quill makes decision",
     "Abel Quill, a cornerback, has decided not to accept your offer and will attend Carroway next season.\r\n"},
    {"transfers out",
     {24, 11, 21, 0, 4},
     false,
     "Quill transfers out",
     "Abel Quill, a tight end, has left your team to transfer to Ashford.\r\n"},
    {"player of the year",
     {25, 11, 21, 2, 0},
     false,
     "Player of the Year",
     "Abel Quill from Carroway has been named Tarnwick Player of the Year!\r\n"},
    {"user coach of the year",
     {26, 11, 21, 999, 1},
     false,
     "Coach of the Year",
     "Congratulations!\r\n\r\nYou have been named Coach of the Year for your stewardship of "
     "Bellmont last season.\r\n"},
    {"coach of the year",
     {26, 11, 21, 2, 1},
     false,
     "Coach of the Year",
     "Abel Quill of Carroway has been named Coach of the Year for his performance this past season.\r\n"},
    {"user national champion",
     {27, 0, 0, 1, 0},
     false,
     "Tarnwick Championship",
     "Congratulations!\r\n\r\n"
     "Bellmont has been awarded the Tarnwick National Championship.\r\n\r\n"
     "Great Job!\r\n"},
    {"national champion",
     {27, 0, 0, 0, 0},
     false,
     "Tarnwick Championship",
     "Ashford has been awarded the Tarnwick National Championship.\r\n"},
    {"relationship",
     {28, 11, 21, 0, 13},
     false,
     "Quill loses relationship",
     "Abel Quill, an inside linebacker, blames the breakup of his relationship on a lack of "
     "free time during the past season.\r\n"},
    {"team violation",
     {29, 11, 21, 0, 0},
     false,
     "Quill commits team violation",
     "Abel Quill was caught committing a serious violation of team rules. Though the violation "
     "does not warrant Syndicate involvement, failure to suspend the player may cause "
     "unhappiness among teammates.\r\n\r\n Do you wish to suspend this player? A lack of "
     "response before play begins this week keeps the player eligible.\r\n"},
    {"blackjack loss",
     {30, 0, 0, -250, 0},
     false,
     "Letter from the Syndicate",
     "The Syndicate announced it is investigating your school on reports that you were seen in Las Vegas placing bets at a blackjack table. "
     "Reportedly, you lost $250 during your visit.\r\n\r\n"
     "These investigations nearly always turn out to be harmless, but the Syndicate wishes to stress its disapproval of any association between coaches and known gamblers.\r\n"},
    {"blackjack win",
     {30, 0, 0, 300, 0},
     false,
     "Letter from the Syndicate",
     "The Syndicate announced it is investigating your school on reports that you were seen in Las Vegas placing bets at a blackjack table. "
     "Reportedly, you won $300 during your visit.\r\n\r\n"
     "These investigations nearly always turn out to be harmless, but the Syndicate wishes to stress its disapproval of any association between coaches and known gamblers.\r\n"},
    {"blackjack even",
     {30, 0, 0, 0, 0},
     false,
     "Letter from the Syndicate",
     "The Syndicate announced it is investigating your school on reports that you were seen in Las Vegas placing bets at a blackjack table. "
     "Reportedly, you broke even during your visit.\r\n\r\n"
     "These investigations nearly always turn out to be harmless, but the Syndicate wishes to stress its disapproval of any association between coaches and known gamblers.\r\n"},
    {"pre-season",
     {31, 0, 0, 2005, 0},
     false,
     "2005 Pre-Season",
     "Welcome to the 2005 pre-season phase of Elmsworth.\r\n\r\n"
     "During this phase, you may manage the time for the players on your roster. "
     "This is the only time of the year you can do this, so make sure you choose carefully. "
     "It is also the only time, other than when you hire a new offensive coordinator, that you can change your team's primary offensive formation. "
     "Once you've simulated the first game of week one, these choices can not be changed.\r\n\r\n"},
    {"season concluded",
     {32, 0, 0, 2005, 0},
     false,
     "2005 Season Concluded",
     "The 2005 season has concluded. Take this time to review the season by viewing player "
     "statistics and awards. Select the End Season option from the Progress menu to continue to "
     "the next season.\r\n\r\n"},
    {"coach hiring",
     {33, 0, 0, 2005, 0},
     false,
     "2005 Coach Hiring Phase",
     "Welcome to the Coach Hiring phase of the 2005 season.\r\n\r\nUse the New Coaching "
     "Opportunities option on the College Menu to review and accept new opportunities to coach "
     "other teams. Select the Begin Staff Hiring option from the Progress menu to continue to "
     "the Staff Hiring phase.\r\n\r\n"},
    {"staff hiring",
     {34, 0, 0, 2005, 0},
     false,
     "2005 Staff Hiring Phase",
     "Welcome to the Staff Hiring phase of the 2005 season.\r\n\r\nView lists of staff members "
     "from the College menu to review qualifications and make offers. You must have a full "
     "staff of coordinators and scouts before you can continue.\r\n\r\nDuring this phase, you "
     "may change ticket prices. It is also the only time of the year you can induce players "
     "from other schools to transfer into your program.\r\n\r\nSelect the Begin Scheduling "
     "option from the Progress menu to advance to the Scheduling phase of the season.\r\n\r\n"},
    {"scheduling",
     {35, 0, 0, 2005, 0},
     false,
     "2005 Scheduling Phase",
     "Welcome to the Scheduling phase of the 2005 season.\r\n\r\nThere are 10 stages to this "
     "phase. To make schedule requests with other schools, select the Schedule Request option "
     "from the Progress menu.\r\n\r\nAfter the 10th stage, the game will advance to the "
     "Pre-Season phase of the season.\r\n\r\n"},
    {"welcome",
     {36, 0, 0, 0, 0},
     false,
     "Elmsworth",
     "Welcome to Elmsworth.\r\n\r\nA new career begins in the Pre-Season phase of the 2004 "
     "season.\r\n\r\nDuring this phase, you may manage the time for the players on your roster "
     "by selecting the Manage Player button on the Player Information screen. This is the only "
     "time of the year you can do this, so make sure you choose carefully. It is also the only "
     "time, other than when you hire a new offensive coordinator, that you can change your "
     "team's primary offensive formation.\r\n\r\nBegin play by selecting the Simulate Games "
     "option from the Season menu. Once you've simulated the first game of week one, you can no "
     "longer manage a player's time, other than by giving players extra blocks of time from the "
     "coaching staff.\r\n\r\nEach week during the season, prior to the first simulated game, "
     "you can recruit high school players. Access the recruit lists through the Recruits button "
     "on the Simulation screen.\r\n\r\n."},
    {"scholarship",
     {37, 11, 21, 1, 4},
     false,
     "Quill wants scholarship",
     "Abel Quill, a tight end, expressed the opinion that he should receive a full scholarship "
     "given his current level of playing time.\r\n"},
    {"recovered",
     {38, 11, 21, 1, 10},
     false,
     "Quill has recovered",
     "Your trainer reports that Abel Quill, a kicker, is considered completely recovered from "
     "his most recent injury.\r\n"},
};

// The league and names are built before formatter_, which is made from them. Tests change league_
// afterwards and expect the formatter to see it.
class MailTextTest : public ::testing::Test {
protected:
    League league_ = SmallLeague();
    MailNameLookup names_ = FakeNames();
    MailTextFormatter formatter_{league_, names_};
};

TEST_F(MailTextTest, EveryTypeHasItsSubjectAndBody) {
    std::set<int> types;
    // All cases run through one formatter in order.
    for (const auto& c : kMailCases) {
        SCOPED_TRACE(c.label);
        // Set again for every case, since the option lives in the shared league and a value from
        // an earlier case would carry over.
        league_.header.option(GameOptions::PresidentHiresStaff) = c.auto_staff ? 1 : 0;
        MailEntry entry;
        for (int i = 0; i < 5; ++i) entry.raw(i, RecordCodec::kPass) = c.entry[static_cast<std::size_t>(i)];
        // For invitations Arg3 is the opponent and Arg4 the kind. Kinds 1 and 2 are playoff rounds
        // under the subject Playoff invitation; the round of 16 names no opponent. Kinds 3 to 7
        // are bowl tiers under Bowl Game invitation. A coach hired names the school he left in
        // Arg4, and -1 drops that clause. For the coach of the year, Arg3 999 picks the user's own
        // text naming his school, and a school index picks the third-person text.
        EXPECT_EQ(formatter_.Subject(entry), c.subject);
        // A new stadium's Arg3 counts hundreds of seats, so 655 prints as 65,500 with a thousands
        // comma; the renovation's 45 prints as 4500 with none. Playing-time requests grade Arg3: 1
        // and 2 plain, 3 and 5 serious, 6 and 7 very serious, 8 and 9 extreme, 10 and 14 extremely
        // angry. For staff leaving, Arg3 1 is a retirement and 2 hired away, and Arg4 picks the
        // post: 3 a scout with his region, 9 and 11 the two coordinators. Blackjack amounts below
        // zero read lost, above zero won, and zero broke even.
        EXPECT_EQ(formatter_.Body(entry), c.body);
        types.insert(c.entry[0]);
    }
    // The set counts distinct types, so the sizes match only when the cases cover kMailTypes
    // different types.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(kMailTypes));
}

TEST_F(MailTextTest, FormatsRingSlots) {
    // Writes through a MailSlot view into the header's mail ring. FormatSubject and FormatBody
    // then read slot 17 by number and give the same text as Subject and Body on an entry.
    const MailSlot slot = league_.header.mail(17);
    slot[MailEntry::Type] = kMailNewStadium;
    slot[MailEntry::Arg3] = 655;
    slot[MailEntry::Arg4] = 2007;
    EXPECT_EQ(formatter_.FormatSubject(17), "New stadium construction");
    EXPECT_EQ(formatter_.FormatBody(17),
              "Congratulations!\r\n\r\nThe university regents have agreed to construct a 65,500-seat "
              "stadium, to open in 2007.\r\n");
    // Empty slots and slots outside the ring have no text.
    EXPECT_EQ(formatter_.FormatSubject(16), "");
    // Slot 16 sits beside the written one but was never set, so its type is still 0.
    EXPECT_EQ(formatter_.FormatBody(16), "");
    for (int slot_number : {-1, 500, 100000}) {
        EXPECT_EQ(formatter_.FormatSubject(slot_number), "");
        EXPECT_EQ(formatter_.FormatBody(slot_number), "");
    }
}

// Values that no longer match anything in the league show a neutral word and never read
// outside a table.
TEST_F(MailTextTest, OutOfRangeValuesShowANeutralWord) {
    // 3 equals NumSchools; the other values are negative or well past the table, 1 << 30 included.
    for (int school : {999, -1, 3, 125, 1 << 30}) {
        SCOPED_TRACE(school);
        EXPECT_EQ(formatter_.Subject(Entry({kMailJobOffer, 0, 0, school, 0})), "Unknown offers job");
        EXPECT_EQ(formatter_.Body(Entry({kMailTransfersOut, 11, 21, school, 1})),
                  "Abel Quill, a quarterback, has left your team to transfer to Unknown.\r\n");
    }
    // Name ids outside the libraries, and a position that is none of the sixteen.
    for (int position : {0, 17, -5, 999}) {
        // Positions run from 1 to 16, so 0, 17, a negative value and a large value all read as a
        // player. Last id 5000 and first id -3 have no name, so both print Unknown.
        EXPECT_EQ(formatter_.Body(Entry({kMailRecovered, 5000, -3, 1, position})),
                  "Your trainer reports that Unknown Unknown, a player, is considered completely "
                  "recovered from his most recent injury.\r\n");
    }
    // The subject uses the last name alone, and 77777 is not in the library.
    EXPECT_EQ(formatter_.Subject(Entry({kMailTeamViolation, 77777, 21, 0, 0})),
              "Unknown commits team violation");
    // A high school outside the table, and one whose state is not in the library.
    const std::string unknown_school =
        "Abel Quill, a quarterback from Unknown High School in Unknown, Unknown, has accepted your "
        "invitation to play for your school next season.\r\n";
    // Arg3 0 and 5 fall on either side of high schools 1 to 4, so name, town and state all read
    // Unknown.
    EXPECT_EQ(formatter_.Body(Entry({kMailRecruitAccepts, 11, 21, 0, 1})), unknown_school);
    EXPECT_EQ(formatter_.Body(Entry({kMailRecruitAccepts, 11, 21, 5, 1})), unknown_school);
    // The formatter sees this change. With a state the library lacks, only the state reads
    // Unknown; name and town still come from high school 4.
    league_.high_schools[3][HighSchoolRecord::State] = 4000;
    EXPECT_EQ(formatter_.Body(Entry({kMailRecruitAccepts, 11, 21, 4, 1})),
              "Abel Quill, a quarterback from Riverside High School in Millbrook, Unknown, has accepted "
              "your invitation to play for your school next season.\r\n");
    // Arguments past the end of a table of reasons add nothing.
    EXPECT_EQ(formatter_.Body(Entry({kMailSuspended, 11, 21, 20, 1})),
              "Abel Quill, a quarterback, has been suspended for the season for ");
    EXPECT_EQ(formatter_.Body(Entry({kMailStaffLeaves, 11, 21, 2, 12})),
              "Abel Quill has been hired away from his position of You will need to find a replacement "
              "through the staff overview option on the college menu before continuing to the "
              "scheduling phase of this season.\r\n");
    // Kind 9 is past the invitation kinds 1 to 7, so the body stops after the opponent's name.
    EXPECT_EQ(formatter_.Body(Entry({kMailPostSeasonInvitation, 0, 0, 0, 9})),
              "Congratulations!\r\n\r\nThe Syndicate has invited your team to play Ashford");
    // Types outside 1..38 have no text at all.
    for (int type : {0, 39, -1, 1000}) {
        EXPECT_EQ(formatter_.Subject(Entry({type, 11, 21, 0, 0})), "");
        EXPECT_EQ(formatter_.Body(Entry({type, 11, 21, 0, 0})), "");
    }
}

// A default MailNameLookup holds empty functions. The expected text shows every name as Unknown,
// the school too, although 2 is a valid school index.
TEST_F(MailTextTest, MissingLookupsShowTheNeutralWord) {
    MailNameLookup none;
    MailTextFormatter formatter(league_, none);
    EXPECT_EQ(formatter.Body(Entry({kMailPlayerOfTheYear, 11, 21, 2, 0})),
              "Unknown Unknown from Unknown has been named Tarnwick Player of the Year!\r\n");
}

TEST_F(MailTextTest, ExtremeAmountsAreWrittenInFull) {
    // INT32_MIN has no positive int32 counterpart, yet the body prints its full size after lost.
    const std::string body = formatter_.Body(Entry({kMailSyndicateLetter, 0, 0, INT32_MIN, 0}));
    EXPECT_NE(body.find("Reportedly, you lost $2147483648 during your visit."), std::string::npos);
}

TEST(MailIconTest, IconsFollowTheKindOfMessage) {
    // Warning types expect icon 97, player types 14 to 25, 28, 29, 37 and 38 expect 96, and every
    // other type 95.
    const std::set<int> warnings = {1, 2, 5, 8, 9, 10, 30};
    std::set<int> players;
    for (int t = 14; t <= 25; ++t) players.insert(t);
    for (int t : {28, 29, 37, 38}) players.insert(t);
    // Every type from 1 to kMailTypes is checked, so a new type must land in one of the three
    // groups.
    for (int type = 1; type <= kMailTypes; ++type) {
        const int expected = warnings.count(type) ? 97 : players.count(type) ? 96 : 95;
        EXPECT_EQ(MailIcon(type), expected) << type;
    }
}

TEST(MailAwaitsAnswerTest, OnlyAnUnansweredViolationWaits) {
    // Arg3 is the answer state: only 0 waits. Another type with Arg3 at 0 does not wait.
    EXPECT_TRUE(MailAwaitsAnswer(Entry({kMailTeamViolation, 1, 1, 0, 4})));
    EXPECT_FALSE(MailAwaitsAnswer(Entry({kMailTeamViolation, 1, 1, 1, 4})));
    EXPECT_FALSE(MailAwaitsAnswer(Entry({kMailTeamViolation, 1, 1, 2, 4})));
    EXPECT_FALSE(MailAwaitsAnswer(Entry({kMailLosesRelationship, 1, 1, 0, 4})));
}

// The shipped high-school names end in "High School" already; a bare name from an edited
// library is given the words. Either way the acceptance says them once.
TEST_F(MailTextTest, TheAcceptanceNamesTheHighSchoolOnce) {
    // A name that already ends in High School is used as it stands; any other name gets the words
    // appended. Only the whole trailing phrase counts, so Riverside High still gets High School
    // added.
    for (const auto& [name, named] : std::vector<std::pair<std::string, std::string>>{
             {"San Francisco High School", "San Francisco High School"},
             {"Montgomery Senior High School", "Montgomery Senior High School"},
             {"Riverside", "Riverside High School"},
             {"Riverside High", "Riverside High High School"}}) {
        // Only the high-school name lookup changes; town and state still give Millbrook and
        // Arizona.
        names_.high_school_name = FromMap({{4, name}});
        const MailTextFormatter formatter(league_, names_);
        EXPECT_EQ(
            formatter.Body(Entry({kMailRecruitAccepts, 11, 21, 4, 1})),
            "Abel Quill, a quarterback from " + named +
                " in Millbrook, Arizona, has accepted your invitation to play for your school next season.\r\n")
            << name;
    }
}

}  // namespace
}  // namespace elm
