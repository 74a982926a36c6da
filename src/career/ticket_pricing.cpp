/*
 * Builds what the Ticket Prices screen shows of a school and stores the user's chosen prices.
 * FillStadiumFacts gathers the facts rows and the seat counts. It then gives every seat location
 * either a single disabled entry holding its current price or, when ListsOpen holds (staff hiring,
 * the user's school), the lists from StaffHiringPriceLists. SetPrices rebuilds those same lists
 * through FillStadiumFacts and accepts a choice only if every location's amount is one of its
 * list's amounts. Luxury boxes are kept in hundreds of dollars in the record and shown in dollars
 * everywhere else.
 */
#include "career/ticket_pricing.h"

#include <cstdint>
#include <string_view>

#include "engine/league.h"
#include "files/name_library.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using H = CLeagueHeader;

// Whichever entry holds the current price is selected; a price the list does not offer leaves
// the eleventh entry (the reference price) selected, so Set Prices would store that.
constexpr int kReferenceEntry = 10;
// Below this reference price a list starts at $2 instead of ten below the reference.
constexpr int kLowestReference = 12;
// With 30 entries, a reference of 40 gives $30..$59 with entry 10 at $40; a reference of 11 gives
// $2..$31, so entry 10 is then $12 and not the reference.
constexpr int kLowestStart = 2;

// A count kept in hundreds, written out in full: 825 reads "82,500".
std::string Hundreds(int hundreds) {
    // Example: 1234 reads "123,400"; the last stored digit becomes the hundreds digit after the
    // comma.
    return std::to_string(hundreds / 10) + "," + std::to_string(hundreds % 10) + "00";
}

// Season tickets and attendance (hundreds): "1,200", "500", "0".
std::string TicketCount(int hundreds) {
    std::string s;
    // The comma group appears only from ten hundreds up: 125 reads "12,500", 7 reads "700".
    if (hundreds > 9) s = std::to_string(hundreds / 10) + ",";
    s += std::to_string(hundreds % 10);
    if (hundreds > 0) s += "00";
    return s;
}

const SchoolRecord* School(const League& lg, int school) {
    // Checks the index against both num_schools and the schools vector. Callers turn nullptr into
    // empty facts, default lists, a refusal or a string id of 0.
    if (school < 0 || school >= lg.num_schools() || school >= static_cast<int>(lg.schools.size()))
        return nullptr;
    return &lg.school(school);
}

const CityRecord* HomeCity(const League& lg, const SchoolRecord& s) {
    // The record's home city is 1-based; a stored 0 or anything beyond the fixed city table yields
    // nullptr.
    const int city = s[SR::HomeCity] - 1;
    if (city < 0 || city >= static_cast<int>(lg.fixed.cities.size())) return nullptr;
    return &lg.fixed.city(city);
}

bool ListsOpen(const League& lg, int school) {
    return lg.header[H::Stage] == StaffHiring && school == lg.header[H::UserSchool];
}

int EntriesPerList(const League& lg, const SchoolRecord& s) {
    const int level = lg.header[H::PriceLevel];
    // Thirty entries up to price level 20, then one more per ten levels (level 45 gives 32); a
    // stadium change of 1 or 2 adds 20 or 40 more.
    int n = level <= 20 ? 30 : (level - 20) / 10 + 30;
    if (s[SR::StadiumChange] == 1) n += 20;
    if (s[SR::StadiumChange] == 2) n += 40;
    return n;
}

// selected stays 0 and enabled false, so the list shows one fixed price.
PriceList SingleEntry(int64_t dollars) {
    PriceList list;
    list.amounts = {dollars};
    list.entries = {FormatMoney(dollars)};
    return list;
}

// The amount a chosen text stands for: its digits read as one number; -1 when it has none or
// more than fit.
int64_t DigitsOf(std::string_view text) {
    // Every non-digit is skipped, so "$1,200" gives 1200. The 12-digit cap keeps value within
    // int64_t. List amounts are never below 0, so a -1 result never matches one and SetPrices
    // refuses it.
    int64_t value = 0;
    int digits = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        if (++digits > 12) return -1;
        value = value * 10 + (c - '0');
    }
    return digits == 0 ? -1 : value;
}

}  // namespace

std::string FormatMoney(int64_t amount) {
    // Grouped without the sign, which goes in front of the "$": a loss reads "-$1,005".
    const bool negative = amount < 0;
    // The magnitude is taken in unsigned arithmetic, so even INT64_MIN converts without signed
    // overflow.
    const uint64_t size = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const std::string digits = std::to_string(size);
    // Example: 1234567 has 7 digits, so lead is 1 and the text is "$1" + ",234" + ",567"; a digit
    // count that is a multiple of three leads with a full group.
    std::size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    std::string text = (negative ? "-$" : "$") + digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) text += "," + digits.substr(i, 3);
    return text;
}

std::string TicketPricing::Caption(const League& lg) {
    return lg.header[H::Stage] == StaffHiring ? "Set Ticket Prices" : "View Ticket Prices";
}

int TicketPricing::SchoolByName(const std::vector<std::string>& school_names, const std::string& text) {
    // Scans from the end so that, among schools sharing a name, the highest index wins.
    for (int i = static_cast<int>(school_names.size()) - 1; i >= 0; --i)
        if (school_names[static_cast<std::size_t>(i)] == text) return i;
    return -1;
}

int TicketPricing::HomeStateStringId(const League& lg, int school) {
    const SchoolRecord* s = School(lg, school);
    const CityRecord* city = s ? HomeCity(lg, *s) : nullptr;
    return city ? StateShortNameId((*city)[CityRecord::State]) : 0;
}

StadiumFacts TicketPricing::FillStadiumFacts(const League& lg, int school,
                                             const std::string& home_town) const {
    StadiumFacts out;
    const SchoolRecord* sp = School(lg, school);
    // An invalid school yields empty facts, blank seats, default price lists and can_set false.
    if (!sp) return out;
    const SchoolRecord& s = *sp;

    auto fact = [&out](std::string label, ListCell value) {
        out.facts.push_back({std::move(label), std::move(value)});
    };
    fact("Capacity", Hundreds(s[SR::Capacity]));
    fact("Year Opened", std::to_string(s[SR::StadiumOpened]));
    // Some rows appear only when their condition holds, so row positions differ between schools.
    if (s[SR::LastRenovation] >= 1) fact("Last Renovated", std::to_string(s[SR::LastRenovation]));
    fact("Surface", s[SR::Surface] == 1 ? "Artifical Turf" : "Grass");
    if (s[SR::NewStadiumUnderWay] == 1) fact("New Stadium Opens", std::to_string(s[SR::NewStadiumOpens]));
    const int tickets = s[SR::SeasonTickets];
    // Fewer than six hundred season tickets read between x marks ("x 300 x").
    fact("Season Tickets", tickets < 6 ? "x " + TicketCount(tickets) + " x" : TicketCount(tickets));
    // Last year's attendance appears only once season_history has more than one entry, and it is
    // labelled with the year before the header's.
    if (lg.season_history.size() > 1)
        fact(std::to_string(lg.header[H::Year] - 1) + " Attendance", TicketCount(s[SR::LastAttendance]));
    fact("Home Town", home_town);
    const CityRecord* city = HomeCity(lg, s);
    fact("City Economics", RatingCell{city ? (*city)[CityRecord::Economy] : 0});
    fact("Community Loyalty", RatingCell{s[SR::CommunityLoyalty]});
    fact("Alumni Loyalty", RatingCell{s[SR::AlumniLoyalty]});
    fact("Student Goodwill", RatingCell{s[SR::StudentGoodwill]});

    // SeatSplit supplies the four ordinary locations in hundreds; the student seats come from
    // their own field, and the luxury boxes are a plain count of boxes.
    const auto seats = SeatSplit(s);
    for (int k : {EndZone, UpperDeck, AlumniSection, PremiumSideline})
        out.seats[static_cast<std::size_t>(k)] = Hundreds(seats[static_cast<std::size_t>(k)]);
    out.seats[StudentSection] = s[SR::StudentSeats] < 1 ? "0" : Hundreds(s[SR::StudentSeats]);
    out.seats[LuxuryBoxes] = std::to_string(s[SR::LuxuryBoxCount]);

    if (!ListsOpen(lg, school)) {
        for (int k = 0; k < kSeatLocations; ++k) {
            const int price = SeatPrice(s, k);
            // Outside the open lists each location gets its current price alone; the luxury box
            // price is stored in hundreds, so a stored 45 shows as $4,500.
            out.prices[static_cast<std::size_t>(k)] =
                SingleEntry(k == LuxuryBoxes ? int64_t{price} * 100 : price);
        }
        return out;
    }

    out.can_set = true;
    out.prices = StaffHiringPriceLists(lg, school);
    return out;
}

std::array<PriceList, kSeatLocations> TicketPricing::StaffHiringPriceLists(const League& lg, int school) {
    std::array<PriceList, kSeatLocations> prices;
    if (!School(lg, school)) return prices;
    const SchoolRecord& s = lg.school(school);
    const int n = EntriesPerList(lg, s);
    for (int k = 0; k < kSeatLocations; ++k) {
        PriceList& list = prices[static_cast<std::size_t>(k)];
        const bool luxury = k == LuxuryBoxes;
        // Luxury boxes count as seatless when there are no boxes, the student section when it has
        // no seats; every other location gets a full list.
        const bool without_seats =
            luxury ? s[SR::LuxuryBoxCount] < 1 : k == StudentSection && s[SR::StudentSeats] < 1;
        if (without_seats) {
            list = SingleEntry(0);
            continue;
        }
        // Luxury boxes are priced in hundreds of dollars: the list steps $100 at a time.
        const int unit = luxury ? 100 : 1;
        // The list is built around the reference price, not the current one; the current price
        // only decides which entry is selected.
        const int64_t reference = s.reference_price(k);
        const int64_t start = reference < kLowestReference ? kLowestStart : reference - 10;
        list.enabled = true;
        list.selected = kReferenceEntry;
        for (int e = 0; e < n; ++e) {
            // A damaged reference near the top of the range cannot offer a price the field cannot hold.
            const int64_t step = start + e;
            // Stops the list early once a step exceeds INT32_MAX, so SetPrices never casts an
            // oversized value into the 32-bit field.
            if (step > INT32_MAX) break;
            list.amounts.push_back(step * unit);
            list.entries.push_back(FormatMoney(step * unit));
            // The comparison is in stored units: for luxury boxes a reference of 40 lists $3,000
            // upward, and a stored price of 45 selects entry 15. With no match, entry 10 stays
            // selected.
            if (step == SeatPrice(s, k)) list.selected = e;
        }
    }
    return prices;
}

TicketPricesResult TicketPricing::SetPrices(League& lg, int school,
                                            const std::array<std::string, kSeatLocations>& chosen) const {
    const std::string caption = "Set Ticket Prices";
    if (!School(lg, school) || !ListsOpen(lg, school))
        return {false, "Ticket prices can be set only for your own school, during the staff hiring stage.",
                caption};
    // Validation uses the lists FillStadiumFacts builds from the league as it stands now; the
    // home-town text plays no part in them.
    const StadiumFacts facts = FillStadiumFacts(lg, school, {});
    std::array<int64_t, kSeatLocations> amounts{};
    for (int k = 0; k < kSeatLocations; ++k) {
        const PriceList& list = facts.prices[static_cast<std::size_t>(k)];
        const int64_t amount = DigitsOf(chosen[static_cast<std::size_t>(k)]);
        bool offered = false;
        // An exact match against the list's dollar amounts, so a luxury choice must be a multiple
        // of 100 that lies within the list.
        for (const int64_t a : list.amounts) offered = offered || a == amount;
        // A seatless location's single-entry list makes the message demand "$0"; otherwise it
        // names the first and last entries.
        if (!offered)
            return {false,
                    std::string("The ") + kSeatLocationNames[static_cast<std::size_t>(k)] +
                        " price must be " +
                        (list.amounts.size() == 1
                             ? list.entries.front()
                             : "one of " + list.entries.front() + " to " + list.entries.back() +
                                   (k == LuxuryBoxes ? " in steps of $100" : " in whole dollars")) +
                        ".",
                    caption};
        amounts[static_cast<std::size_t>(k)] = amount;
    }
    // Writing starts only after every location has passed, so a refusal leaves all prices
    // unchanged.
    SchoolRecord& s = lg.school(school);
    for (int k = 0; k < kSeatLocations; ++k) {
        const int64_t a = amounts[static_cast<std::size_t>(k)];
        // Luxury amounts go back to hundreds: $4,500 is stored as 45.
        SeatPrice(s, k) = static_cast<int32_t>(k == LuxuryBoxes ? a / 100 : a);
    }
    return {};
}

}  // namespace elm
