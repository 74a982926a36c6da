#pragma once
// Entering values into the record book. Each table keeps its entries largest first; a value
// enters only when it beats the last entry, so almost every offer costs one comparison and
// none allocates.

#include <array>
#include <cstdint>

#include "engine/history_records.h"
#include "engine/league.h"

namespace elm {

// The scopes a school's records go to: its own, its conference's and the whole division.
// A school outside the table (999, no school) reaches only the division.
struct RecordScopes {
    std::array<int, 3> scope{};
    int count = 0;
    const int* begin() const { return scope.data(); }
    const int* end() const { return scope.data() + count; }
};
RecordScopes ScopesOf(const League& league, int school);

// Career and season entries are recognised by the player's pair of name ids (a season also
// by its year), so a player who is offered again moves his own entry instead of adding one.
// Each returns whether the book changed.
bool OfferCareer(RecordBook& book, int scope, int category, int last_name, int first_name, int value,
                 int school, int year);
bool OfferSeason(RecordBook& book, int scope, int category, int last_name, int first_name, int value,
                 int school, int year);
bool OfferGame(RecordBook& book, int scope, int category, int last_name, int first_name, int value, int year,
               int school, int opponent);
bool OfferTeamSeason(RecordBook& book, int scope, int category, int value, int year, int school);
bool OfferTeamGame(RecordBook& book, int scope, int category, int value, int year, int school, int opponent);

}  // namespace elm
