#include "records/record_book_offers.h"

#include <bit>

#include "sim/game_records.h"

namespace elm {

namespace {

// Bit e stands for entry e.
constexpr std::array<uint32_t, 32> kEntryBit = [] {
    std::array<uint32_t, 32> bits{};
    for (std::size_t e = 0; e < bits.size(); ++e) bits[e] = uint32_t{1} << e;
    return bits;
}();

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
    static_assert(Shape::kEntries <= 32, "one bit an entry");
    if (scope < 0 || scope >= RecordBook::kScopes || category < 0 || category >= Shape::kCategories)
        return false;
    auto row = [&](int field) { return &RecordBook::At<Shape>(table, scope, category, field, 0); };
    int32_t* const values = row(PrValue);
    const int last = Shape::kEntries - 1;
    if (value <= values[last]) return false;

    // The player's own entries, found in one pass over the name rows. Moving an entry up
    // below only reorders the places up to its own, so the places after it still hold what
    // this pass saw.
    const int32_t* const last_names = row(PrLastName);
    const int32_t* const first_names = row(PrFirstName);
    const int32_t* const years = row(PrYear);
    uint32_t own = 0;
    for (int e = 0; e < Shape::kEntries; ++e) {
        // Written without branches so that the compiler can compare several entries at once.
        const uint32_t same = static_cast<uint32_t>(last_names[e] == last_name) &
                              static_cast<uint32_t>(first_names[e] == first_name) &
                              static_cast<uint32_t>(!season || years[e] == year);
        own |= kEntryBit[static_cast<std::size_t>(e)] & (0u - same);
    }
    if (own == 0)
        return OfferRecord<Shape>(table, scope, category, {last_name, first_name, value, school, year},
                                  PrValue);

    bool changed = false;
    for (; own != 0; own &= own - 1) {
        const int e = std::countr_zero(own);
        // Two players can share a pair of name ids. The entry keeps the better of their
        // figures: taking a smaller one would lose the record and leave the entry out of order.
        if (value < values[e]) continue;
        changed = true;
        values[e] = value;
        if (!season) {
            row(PrSchool)[e] = school;
            row(PrYear)[e] = year;
        }
        for (int k = e; k > 0 && values[k - 1] < values[k]; --k)
            SwapEntries<Shape>(table, scope, category, k - 1, k);
    }
    return changed;
}

bool CategoryIn(int category, int categories) { return category >= 0 && category < categories; }

}  // namespace

RecordScopes ScopesOf(const League& league, int school) {
    RecordScopes out;
    if (school >= 0 && school < RecordBook::kFirstConferenceScope) out.scope[out.count++] = school;
    if (school >= 0 && school < league.num_schools() &&
        static_cast<std::size_t>(school) < league.schools.size()) {
        const int conference = league.school(school)[SchoolRecord::Conference];
        if (conference >= 1 && conference <= kConferences) {
            // Conferences sit at 125 + their name index whatever the number of schools: the
            // tables are built for 125 schools and the pages read them there.
            const int name = league.conference(conference - 1)[ConferenceRecord::NameIndex];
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
