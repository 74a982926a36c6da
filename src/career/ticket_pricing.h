#pragma once
// The rules of the Ticket Prices screen: the stadium and support facts of a school, the number
// of seats of each location, the price lists the user chooses from during staff hiring, and the
// storing of his choice. The screen only shows what these return.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/league_fwd.h"
#include "engine/ticket_demand.h"
#include "shell/list_cell.h"

namespace elm {

// "$" and the amount with a comma between groups of three digits ("$4,500", "$1,234,567").
std::string FormatMoney(int64_t amount);

// One row of the facts list: the four support values are ratings, drawn as words ("Decent" for
// a loyalty of 40); every other row is text.
struct StadiumFact {
    std::string label;
    ListCell value;
};

// One seat location's price list.
struct PriceList {
    std::vector<int64_t> amounts;  // dollars, entry by entry
    std::vector<std::string> entries;
    int selected = 0;
    bool enabled = false;
};

struct StadiumFacts {
    std::vector<StadiumFact> facts;
    std::array<std::string, kSeatLocations> seats;  // the "Number of Seats" column
    std::array<PriceList, kSeatLocations> prices;
    bool can_set = false;  // "&Set Prices"
};

struct TicketPricesResult {
    bool ok = true;
    std::string text;
    std::string caption;
};

class TicketPricing {
public:
    // "Set Ticket Prices" during staff hiring, else "View Ticket Prices".
    static std::string Caption(const League& league);

    // The school the combo box's text names: the last school of that name, -1 when none has it.
    static int SchoolByName(const std::vector<std::string>& school_names, const std::string& text);

    // The state-name library's string id of the school's home state (its short form).
    static int HomeStateStringId(const League& league, int school);

    // Everything the screen shows of `school`; `home_town` is the "Home Town" text (the home
    // city's name, ", " and the state, see HomeStateStringId).
    StadiumFacts FillStadiumFacts(const League& league, int school, const std::string& home_town) const;

    // The lists the user chooses from during staff hiring, from `school`'s values as they stand
    // (whatever the stage); a location without seats has the single entry "$0", not enabled.
    static std::array<PriceList, kSeatLocations> StaffHiringPriceLists(const League& league, int school);

    // Stores the chosen entries (their texts, or plain amounts in dollars: only the digits
    // count) as the school's six prices, the luxury boxes in hundreds. Refused, with nothing
    // stored, unless the lists are open to the user (his school during staff hiring) and every
    // amount is one of its list's entries.
    TicketPricesResult SetPrices(League& league, int school,
                                 const std::array<std::string, kSeatLocations>& chosen) const;
};

}  // namespace elm
