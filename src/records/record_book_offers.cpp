#include "records/record_book_offers.h"

#include "sim/game_records.h"

namespace elm {

namespace {

template <typename Shape>
void SwapEntries(std::vector<int32_t>& table, int scope, int category, int a, int b) {
    for (int f = 0; f < Shape::kFields; ++f)
        std::swap(RecordBook::At<Shape>(table, scope, category, f, a),
                  RecordBook::At<Shape>(table, scope, category, f, b));
}

// The player tables share one rule: a value that beats the last entry first looks for the
// player's own entry (for a season, the same year's), and only a player without one takes the
// last place.
template <typename Shape>
bool OfferPlayer(std::vector<int32_t>& table, int scope, int category, int last_name, int first_name,
                 int value, int school, int year, bool season) {
    if (scope < 0 || scope >= RecordBook::kScopes || category < 0 || category >= Shape::kCategories)
        return false;
    auto at = [&](int field, int e) -> int32_t& {
        return RecordBook::At<Shape>(table, scope, category, field, e);
    };
    const int last = Shape::kEntries - 1;
    if (value <= at(PrValue, last)) return false;

    bool matched = false, changed = false;
    for (int e = 0; e < Shape::kEntries; ++e) {
        if (at(PrLastName, e) != last_name || at(PrFirstName, e) != first_name) continue;
        if (season && at(PrYear, e) != year) continue;
        matched = true;
        // Two players can share a pair of name ids. The entry keeps the better of their
        // figures: taking a smaller one would lose the record and leave the entry out of order.
        if (value < at(PrValue, e)) continue;
        changed = true;
        at(PrValue, e) = value;
        if (!season) {
            at(PrSchool, e) = school;
            at(PrYear, e) = year;
        }
        for (int k = e; k > 0 && at(PrValue, k - 1) < at(PrValue, k); --k)
            SwapEntries<Shape>(table, scope, category, k - 1, k);
    }
    if (matched) return changed;
    return OfferRecord<Shape>(table, scope, category, {last_name, first_name, value, school, year}, PrValue);
}

bool CategoryIn(int category, int categories) { return category >= 0 && category < categories; }

}  // namespace

RecordScopes ScopesOf(const League& league, int school) {
    RecordScopes out;
    if (school >= 0 && school < RecordBook::kFirstConferenceScope) out.scope[out.count++] = school;
    if (school >= 0 && school < league.num_schools() &&
        static_cast<std::size_t>(school) < league.schools.size()) {
        const int conference = league.schools[static_cast<std::size_t>(school)][SchoolRecord::Conference];
        if (conference >= 1 && conference <= kConferences) {
            // Conferences sit at 125 + their name index whatever the number of schools: the
            // tables are built for 125 schools and the pages read them there.
            const int name =
                league.conferences[static_cast<std::size_t>(conference - 1)][ConferenceRecord::NameIndex];
            const int scope = ConferenceScope(name);
            if (name >= 0 && scope < RecordBook::kDivisionScope) out.scope[out.count++] = scope;
        }
    }
    out.scope[out.count++] = RecordBook::kDivisionScope;
    return out;
}

bool OfferCareer(RecordBook& book, int scope, int category, int last_name, int first_name, int value,
                 int school, int year) {
    return OfferPlayer<CareerRecordShape>(book.career, scope, category, last_name, first_name, value, school,
                                          year, false);
}

bool OfferSeason(RecordBook& book, int scope, int category, int last_name, int first_name, int value,
                 int school, int year) {
    return OfferPlayer<SeasonRecordShape>(book.season, scope, category, last_name, first_name, value, school,
                                          year, true);
}

bool OfferGame(RecordBook& book, int scope, int category, int last_name, int first_name, int value, int year,
               int school, int opponent) {
    if (!CategoryIn(category, GameRecordShape::kCategories)) return false;
    return OfferRecord<GameRecordShape>(book.game, scope, category,
                                        {last_name, first_name, value, year, school, opponent}, GrValue);
}

bool OfferTeamSeason(RecordBook& book, int scope, int category, int value, int year, int school) {
    if (!CategoryIn(category, TeamSeasonRecordShape::kCategories)) return false;
    return OfferRecord<TeamSeasonRecordShape>(book.team_season, scope, category, {value, year, school},
                                              TsrValue);
}

bool OfferTeamGame(RecordBook& book, int scope, int category, int value, int year, int school, int opponent) {
    if (!CategoryIn(category, TeamGameRecordShape::kCategories)) return false;
    return OfferRecord<TeamGameRecordShape>(book.team_game, scope, category, {value, year, school, opponent},
                                            TgrValue);
}

}  // namespace elm
