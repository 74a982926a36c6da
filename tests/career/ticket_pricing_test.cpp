/*
 * Checks TicketPricing's stadium panel and its price setting on a two-school league.
 * FillStadiumFacts builds the facts rows, the seat counts and one price list per seat location.
 * SetPrices accepts only the entries those lists would offer, storing whole dollars, and luxury
 * boxes in hundreds. Lists are open only for the user's school during staff hiring; otherwise each
 * holds just the current price, disabled.
 */
#include "career/ticket_pricing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league.h"
#include "shell/list_rules.h"

namespace elm {
namespace {

using SR = SchoolRecord;

// Two schools at staff hiring, school 0 the user's, in a city of state 5.
League PricingLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 2;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    lg.header[CLeagueHeader::PriceLevel] = 20;
    lg.schools.assign(2, {});
    lg.fixed.cities.assign(3, {});
    lg.fixed.cities[1][CityRecord::State] = 5;
    lg.fixed.cities[1][CityRecord::Economy] = 63;
    lg.season_history.assign(1, {});
    for (SR& s : lg.schools) {
        // For this home city of 2, the City Economics row reads 63, the value set on city entry 1.
        s[SR::HomeCity] = 2;
        s[SR::StadiumOpened] = 1961;
        // Capacity 825 prints as 82,500 and season tickets 12 as 1,200, so both are stored in
        // hundreds.
        s[SR::Capacity] = 825;
        s[SR::LuxuryBoxCount] = 40;
        s[SR::StudentSeats] = 100;
        s[SR::CommunityLoyalty] = 40;
        s[SR::AlumniLoyalty] = 77;
        s[SR::StudentGoodwill] = 3;
        s[SR::SeasonTickets] = 12;
        // The lists are built from these reference prices (20..25) and current prices (25..30). At
        // PriceLevel 20 with no stadium change, each list has 30 entries starting 10 below the
        // reference: End Zone runs from $10 to $39.
        for (int k = 0; k < kSeatLocations; ++k) s.reference_price(k) = 20 + k;
        for (int k = 0; k < kSeatLocations; ++k) SeatPrice(s, k) = 25 + k;
    }
    return lg;
}

// A row's value as a printed line shows it: a rating as its word and value.
std::string Value(const StadiumFacts& f, const std::string& label) {
    // Returns "(none)" when no row has the label, so a missing row fails the comparison.
    for (const auto& row : f.facts)
        if (row.label == label) return CellText(row.value);
    return "(none)";
}

// Commas go every three digits from the right, and a negative amount puts its minus sign before
// the dollar sign.
TEST(TicketPricing, FormatMoneyGroupsThreeDigits) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "$0"},
        {25, "$25"},
        {999, "$999"},
        {1005, "$1,005"},
        {4500, "$4,500"},
        {100000, "$100,000"},
        {1000000, "$1,000,000"},
        {1234567, "$1,234,567"},
        {1234567890, "$1,234,567,890"},
        {-1005, "-$1,005"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatMoney(amount), text) << amount;
}

// SchoolByName keeps the last exact, case-sensitive match, so the duplicate "Avon" gives 2. No
// match, or an empty list, gives -1.
TEST(TicketPricing, TheComboTextNamesTheLastSchoolOfThatName) {
    const std::vector<std::string> names = {"Avon", "Bray", "Avon", "Cork"};
    EXPECT_EQ(TicketPricing::SchoolByName(names, "Avon"), 2);
    EXPECT_EQ(TicketPricing::SchoolByName(names, "Cork"), 3);
    EXPECT_EQ(TicketPricing::SchoolByName(names, "avon"), -1);
    EXPECT_EQ(TicketPricing::SchoolByName({}, "Avon"), -1);
}

TEST(TicketPricing, SeatCountsFollowTheSeatSplit) {
    const League lg = PricingLeague();
    // The four open locations share 825 - 10 - 100 = 715 hundreds: 258 + 186 + 107 + 164. The
    // facts print them times 100, and the luxury entry as the box count, 40.
    EXPECT_EQ(SeatSplit(lg.schools[0]), (std::array<int, kSeatLocations>{258, 186, 107, 164, 100, 10}));
    const StadiumFacts f = TicketPricing().FillStadiumFacts(lg, 0, "");
    // 82,500 seats less 1,000 in boxes and 10,000 students: 71,500 open seats.
    EXPECT_EQ(f.seats, (std::array<std::string, kSeatLocations>{"25,800", "18,600", "10,700", "16,400",
                                                                "10,000", "40"}));
    League none = PricingLeague();
    none.schools[0][SR::StudentSeats] = 0;
    EXPECT_EQ(TicketPricing().FillStadiumFacts(none, 0, "").seats[StudentSection], "0");
}

// Optional rows appear only when their data is set. A renovation year adds Last Renovated at index
// 2, and a stadium under way adds New Stadium Opens. In 2006 the attendance row is labelled 2005
// and shows LastAttendance 713 as 71,300.
TEST(TicketPricing, FactsRowsAndTheirTexts) {
    League lg = PricingLeague();
    const StadiumFacts f = TicketPricing().FillStadiumFacts(lg, 1, "Springfield, IL");
    std::vector<std::string> labels;
    for (const auto& row : f.facts) labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Capacity", "Year Opened", "Surface", "Season Tickets",
                                                "Home Town", "City Economics", "Community Loyalty",
                                                "Alumni Loyalty", "Student Goodwill"}));
    EXPECT_EQ(Value(f, "Capacity"), "82,500");
    EXPECT_EQ(Value(f, "Year Opened"), "1961");
    EXPECT_EQ(Value(f, "Surface"), "Grass");
    EXPECT_EQ(Value(f, "Season Tickets"), "1,200");
    EXPECT_EQ(Value(f, "Home Town"), "Springfield, IL");
    EXPECT_EQ(TicketPricing::HomeStateStringId(lg, 1), 56);

    SR& s = lg.schools[1];
    s[SR::Surface] = 1;
    s[SR::LastRenovation] = 1999;
    s[SR::NewStadiumUnderWay] = 1;
    s[SR::NewStadiumOpens] = 2007;
    s[SR::LastAttendance] = 713;
    lg.season_history.resize(2);
    lg.header[CLeagueHeader::Year] = 2006;
    const StadiumFacts more = TicketPricing().FillStadiumFacts(lg, 1, "");
    EXPECT_EQ(Value(more, "Surface"), "Artifical Turf");
    EXPECT_EQ(Value(more, "Last Renovated"), "1999");
    EXPECT_EQ(Value(more, "New Stadium Opens"), "2007");
    EXPECT_EQ(Value(more, "2005 Attendance"), "71,300");
    EXPECT_EQ(more.facts[2].label, "Last Renovated");
    EXPECT_EQ(more.facts[4].label, "New Stadium Opens");
}

// Five hundred season tickets or fewer read between "x" marks; from six hundred up they print as a
// plain grouped number.
TEST(TicketPricing, FewSeasonTicketsReadBetweenMarks) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "x 0 x"},   {3, "x 300 x"}, {5, "x 500 x"},
                                                            {6, "600"},     {10, "1,000"},  {12, "1,200"},
                                                            {123, "12,300"}};
    League lg = PricingLeague();
    for (const auto& [hundreds, text] : cases) {
        lg.schools[0][SR::SeasonTickets] = hundreds;
        EXPECT_EQ(Value(TicketPricing().FillStadiumFacts(lg, 0, ""), "Season Tickets"), text) << hundreds;
    }
}

// Exactly these four rows are RatingCell values and every other row is a string. CellText prints a
// rating as a word with its value.
TEST(TicketPricing, LoyaltyRowsAreTenStepRatingCells) {
    const StadiumFacts f = TicketPricing().FillStadiumFacts(PricingLeague(), 0, "");
    const std::vector<std::pair<std::string, int>> ratings = {
        {"City Economics", 63}, {"Community Loyalty", 40}, {"Alumni Loyalty", 77}, {"Student Goodwill", 3}};
    for (const auto& row : f.facts) {
        const auto rating = std::find_if(ratings.begin(), ratings.end(),
                                         [&row](const auto& r) { return r.first == row.label; });
        if (rating == ratings.end())
            EXPECT_TRUE(std::holds_alternative<std::string>(row.value)) << row.label;
        else
            EXPECT_EQ(row.value, ListCell(RatingCell{rating->second})) << row.label;
    }
    // A loyalty of 40 reads as the word.
    EXPECT_EQ(Value(f, "Community Loyalty"), "Decent (40)");
    EXPECT_EQ(Value(f, "Student Goodwill"), "Terrible (3)");
}

TEST(TicketPricing, PriceListsLengthStartAndSelection) {
    // The selected entry is the current price when it is offered, otherwise entry 10. End Zone's
    // reference of 11 still starts at $2, so entry 10 is $12 and its price of 7 is entry 5.
    League lg = PricingLeague();
    SR& s = lg.schools[0];
    // Economy level 45 and a renovation this year: (45 - 20) / 10 + 30 + 20 entries.
    lg.header[CLeagueHeader::PriceLevel] = 45;
    s[SR::StadiumChange] = 1;
    s.reference_price(EndZone) = 11;  // starts at $2: entry 10 is $12, not the reference
    SeatPrice(s, EndZone) = 7;
    SeatPrice(s, UpperDeck) = 500;  // not offered: entry 10 stays selected
    s.reference_price(LuxuryBoxes) = 45;
    s[SR::LuxuryBoxPrice] = 40;
    const StadiumFacts f = TicketPricing().FillStadiumFacts(lg, 0, "");
    EXPECT_TRUE(f.can_set);
    for (const PriceList& list : f.prices) {
        EXPECT_EQ(list.entries.size(), 52u);
        EXPECT_TRUE(list.enabled);
    }
    const PriceList& end_zone = f.prices[EndZone];
    EXPECT_EQ(end_zone.entries.front(), "$2");
    EXPECT_EQ(end_zone.entries[10], "$12");
    EXPECT_EQ(end_zone.selected, 5);
    const PriceList& upper = f.prices[UpperDeck];
    EXPECT_EQ(upper.entries.front(), "$11");
    EXPECT_EQ(upper.selected, 10);
    EXPECT_EQ(upper.entries[10], "$21");  // the reference price
    const PriceList& luxury = f.prices[LuxuryBoxes];
    // Luxury prices run in hundreds: reference 45 starts at $3,500 in $100 steps, and the stored
    // 40 selects $4,000.
    EXPECT_EQ(luxury.entries.front(), "$3,500");
    EXPECT_EQ(luxury.entries[1], "$3,600");
    EXPECT_EQ(luxury.entries[luxury.selected], "$4,000");

    // StadiumChange 2 at PriceLevel 20 gives 0 + 30 + 40 = 70 entries.
    s[SR::StadiumChange] = 2;
    lg.header[CLeagueHeader::PriceLevel] = 20;
    EXPECT_EQ(TicketPricing().FillStadiumFacts(lg, 0, "").prices[0].entries.size(), 70u);
}

// Caption follows the stage. Another school's panel during staff hiring and the user's own outside
// it both give closed lists: one disabled entry holding the current price, selected 0.
TEST(TicketPricing, ListsAreClosedOutsideStaffHiringAndForOtherSchools) {
    League lg = PricingLeague();
    EXPECT_EQ(TicketPricing::Caption(lg), "Set Ticket Prices");
    const StadiumFacts other = TicketPricing().FillStadiumFacts(lg, 1, "");
    lg.header[CLeagueHeader::Stage] = Scheduling;
    EXPECT_EQ(TicketPricing::Caption(lg), "View Ticket Prices");
    const StadiumFacts own = TicketPricing().FillStadiumFacts(lg, 0, "");
    for (const StadiumFacts* f : {&other, &own}) {
        EXPECT_FALSE(f->can_set);
        for (int k = 0; k < kSeatLocations; ++k) {
            const PriceList& list = f->prices[static_cast<std::size_t>(k)];
            ASSERT_EQ(list.entries.size(), 1u);
            EXPECT_FALSE(list.enabled);
            EXPECT_EQ(list.selected, 0);
        }
        EXPECT_EQ(f->prices[EndZone].entries[0], "$25");
        EXPECT_EQ(f->prices[LuxuryBoxes].entries[0], "$3,000");  // 30 hundreds
    }
}

// A location with no seats gets a single disabled "$0", while the other lists stay open and prices
// can still be set.
TEST(TicketPricing, NoStudentsOrBoxesGiveASingleDisabledZero) {
    League lg = PricingLeague();
    lg.schools[0][SR::StudentSeats] = 0;
    lg.schools[0][SR::LuxuryBoxCount] = 0;
    const StadiumFacts f = TicketPricing().FillStadiumFacts(lg, 0, "");
    for (const int k : {StudentSection, LuxuryBoxes}) {
        const PriceList& list = f.prices[static_cast<std::size_t>(k)];
        EXPECT_EQ(list.entries, std::vector<std::string>{"$0"});
        EXPECT_FALSE(list.enabled);
    }
    EXPECT_TRUE(f.prices[EndZone].enabled);
    EXPECT_TRUE(f.can_set);
}

// SetPrices takes the text as the lists show it, with or without "$", and stores its digits.
// "$4,500" becomes 45 hundreds, inside the $3,500 to $6,400 range for reference 45.
TEST(TicketPricing, SetPricesStoresDigitsAndLuxuryInHundreds) {
    League lg = PricingLeague();
    lg.schools[0].reference_price(LuxuryBoxes) = 45;  // $3,500 to $6,400
    const TicketPricesResult r =
        TicketPricing().SetPrices(lg, 0, {"$12", "$19", "$30", "33", "$22", "$4,500"});
    ASSERT_TRUE(r.ok) << r.text;
    const SR& s = lg.schools[0];
    EXPECT_EQ(SeatPrice(s, EndZone), 12);
    EXPECT_EQ(SeatPrice(s, UpperDeck), 19);
    EXPECT_EQ(SeatPrice(s, AlumniSection), 30);
    EXPECT_EQ(SeatPrice(s, PremiumSideline), 33);
    EXPECT_EQ(SeatPrice(s, StudentSection), 22);
    EXPECT_EQ(s[SR::LuxuryBoxPrice], 45);
}

// Each case spoils one location. The refusal names it with the range from its reference (End Zone
// 20 gives $10 to $39; luxury 25 gives $1,500 to $4,400), and the school's record compares equal
// to its copy.
TEST(TicketPricing, SetPricesRefusesWhatTheListsDoNotOffer) {
    struct Case {
        const char* what;
        std::array<std::string, kSeatLocations> chosen;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"below the list",
         {"$9", "$19", "$30", "$33", "$22", "$4,500"},
         "The End Zone price must be one of $10 to $39 in whole dollars."},
        {"no digits",
         {"$12", "free", "$30", "$33", "$22", "$4,500"},
         "The Upper Deck price must be one of $11 to $40 in whole dollars."},
        {"between hundreds",
         {"$12", "$19", "$30", "$33", "$22", "$4,550"},
         "The Luxury Boxes price must be one of $1,500 to $4,400 in steps of $100."},
        {"too many digits",
         {"$12", "$19", "$30", "$33", "99999999999999", "$4,500"},
         "The Student Section price must be one of $14 to $43 in whole dollars."},
    };
    for (const Case& c : cases) {
        League lg = PricingLeague();
        lg.schools[0].reference_price(LuxuryBoxes) = 25;
        const League before = lg;
        const TicketPricesResult r = TicketPricing().SetPrices(lg, 0, c.chosen);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(lg.schools[0], before.schools[0]) << c.what;
    }
    League view = PricingLeague();
    view.header[CLeagueHeader::Stage] = Scheduling;
    // Outside staff hiring, or for a school other than the user's, the current prices the closed
    // lists show are refused too.
    EXPECT_FALSE(TicketPricing().SetPrices(view, 0, {"$25", "$26", "$27", "$28", "$29", "$3,000"}).ok);
    League other = PricingLeague();
    EXPECT_FALSE(TicketPricing().SetPrices(other, 1, {"$25", "$26", "$27", "$28", "$29", "$3,000"}).ok);
    // A school without students can only keep its single "$0".
    League none = PricingLeague();
    none.schools[0][SR::StudentSeats] = 0;
    EXPECT_FALSE(TicketPricing().SetPrices(none, 0, {"$25", "$26", "$27", "$28", "$29", "$3,000"}).ok);
    EXPECT_TRUE(TicketPricing().SetPrices(none, 0, {"$25", "$26", "$27", "$28", "$0", "$3,000"}).ok);
}

// An unoffered price selects entry 10, which is the reference. Sending the selected entries back
// therefore replaces Alumni Section's 400 with its reference, 22.
TEST(TicketPricing, AnUnofferedPriceStoresTheReferenceThroughEntryTen) {
    League lg = PricingLeague();
    SeatPrice(lg.schools[0], AlumniSection) = 400;
    const StadiumFacts f = TicketPricing().FillStadiumFacts(lg, 0, "");
    std::array<std::string, kSeatLocations> chosen;
    for (int k = 0; k < kSeatLocations; ++k) {
        const PriceList& list = f.prices[static_cast<std::size_t>(k)];
        chosen[static_cast<std::size_t>(k)] = list.entries[static_cast<std::size_t>(list.selected)];
    }
    ASSERT_TRUE(TicketPricing().SetPrices(lg, 0, chosen).ok);
    EXPECT_EQ(SeatPrice(lg.schools[0], AlumniSection), 22);  // its reference price
    EXPECT_EQ(SeatPrice(lg.schools[0], EndZone), 25);        // the others as they were
}

}  // namespace
}  // namespace elm
