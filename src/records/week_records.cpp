#include "records/week_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>

#include "records/record_book_offers.h"
#include "records/record_categories.h"

namespace elm {

namespace {

// Bit c stands for category c.
constexpr std::array<uint32_t, 32> kCategoryBit = [] {
    std::array<uint32_t, 32> bits{};
    for (std::size_t c = 0; c < bits.size(); ++c) bits[c] = uint32_t{1} << c;
    return bits;
}();

// A player's values in the categories of one player table, padded to whole groups of four so
// that the compiler compares them with a scope's floors a group at a time. The padding is 0.
template <typename Shape>
struct ValueRow {
    static_assert(Shape::kCategories <= 32, "one bit a category");
    static constexpr std::size_t kPadded = (Shape::kCategories + 3) / 4 * 4;
    std::array<int32_t, kPadded> values{};
    std::span<int32_t, Shape::kCategories> row() {
        return std::span(values).template first<Shape::kCategories>();
    }
};

// The last entry's value of every category of one player table in every scope, a scope's
// values side by side (padded as a ValueRow, with floors no value reaches). Almost every weekly
// offer fails against its floor, so each scope costs a player one pass of comparisons. Read
// from the book when the week's offers start and again for a category after every offer to it:
// nothing else writes the table meanwhile, so each floor is the table's own last value.
template <typename Shape>
class Floors {
public:
    static constexpr std::size_t kPadded = ValueRow<Shape>::kPadded;
    explicit Floors(std::vector<int32_t>& table) : table_(table) {
        floors_.fill(std::numeric_limits<int32_t>::max());
        for (int scope = 0; scope < RecordBook::kScopes; ++scope)
            for (int c = 0; c < Shape::kCategories; ++c) Refresh(scope, c);
    }
    // The categories in which `row` beats the scope's floor, a bit each.
    uint32_t Beaten(int scope, const ValueRow<Shape>& row) const {
        const int32_t* floor = &floors_[static_cast<std::size_t>(scope) * kPadded];
        uint32_t beaten = 0;
        for (std::size_t c = 0; c < kPadded; ++c)
            beaten |= kCategoryBit[c] & (0u - static_cast<uint32_t>(row.values[c] > floor[c]));
        return beaten;
    }
    void Refresh(int scope, int category) {
        floors_[static_cast<std::size_t>(scope) * kPadded + static_cast<std::size_t>(category)] =
            RecordBook::At<Shape>(table_, scope, category, PrValue, Shape::kEntries - 1);
    }

private:
    std::vector<int32_t>& table_;
    std::array<int32_t, RecordBook::kScopes * kPadded> floors_;
};

// Whether the week's offers look at player i: every player in the year's first offers and in
// the final week (whose categories differ); otherwise only one whose figures a game has added
// to since the last offers, or who is not the player (or not at the school) he was then. An
// offer of unchanged figures in the same year changes nothing.
class DueForOffers {
public:
    DueForOffers(const League& league, int year, int week)
        : league_(league),
          marks_(league.season_figure_marks),
          all_(week == kFinalRecordsWeek || marks_.year != year ||
               marks_.changed.size() != league.players.size() || marks_.ids.size() != league.players.size() ||
               marks_.schools.size() != league.players.size()) {}
    bool operator()(std::size_t i) const {
        if (all_ || marks_.changed[i] != 0) return true;
        const PlayerRecord& p = league_.players[i];
        return marks_.ids[i] != p[PlayerRecord::Id] || marks_.schools[i] != p[PlayerRecord::School];
    }

private:
    const League& league_;
    const League::SeasonFigureMarks& marks_;
    const bool all_;
};

void MarkOffered(League& league, int year) {
    League::SeasonFigureMarks& marks = league.season_figure_marks;
    const std::size_t players = league.players.size();
    marks.year = year;
    marks.ids.resize(players);
    marks.schools.resize(players);
    marks.changed.assign(players, 0);
    for (std::size_t i = 0; i < players; ++i) {
        marks.ids[i] = league.players[i][PlayerRecord::Id];
        marks.schools[i] = league.players[i][PlayerRecord::School];
    }
}

// Offers one player's values to one table in each of his scopes, category by category.
template <typename Shape, typename Offer>
void OfferToScopes(Floors<Shape>& floors, const RecordScopes& scopes, const ValueRow<Shape>& row,
                   Offer offer) {
    for (const int scope : scopes)
        for (uint32_t beaten = floors.Beaten(scope, row); beaten != 0; beaten &= beaten - 1) {
            const int c = std::countr_zero(beaten);
            offer(scope, c, row.values[static_cast<std::size_t>(c)]);
            floors.Refresh(scope, c);
        }
}

// Each due player goes to the career tables and then to the season tables; the two tables
// are apart, so this gives each the order of offers a pass over all players per table would.
void OfferPlayers(League& league, int year, int week, const DueForOffers& due) {
    RecordBook& book = league.record_book;
    Floors<CareerRecordShape> career_floors(book.career);
    Floors<SeasonRecordShape> season_floors(book.season);
    ValueRow<SeasonRecordShape> season;
    ValueRow<CareerRecordShape> career;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        if (!due(i)) continue;
        const PlayerRecord& p = league.players[i];
        const int school = p[PlayerRecord::School];
        const int last_name = p[PlayerRecord::LastName], first_name = p[PlayerRecord::FirstName];
        const RecordScopes scopes = ScopesOf(league, school);
        SeasonCategoryValues(p, week, season.row());
        CareerCategoryValues(p, season.row(), league.player_seasons, career.row());
        OfferToScopes(career_floors, scopes, career, [&](int scope, int c, int value) {
            OfferCareer(book, scope, c, last_name, first_name, value, school, year);
        });
        OfferToScopes(season_floors, scopes, season, [&](int scope, int c, int value) {
            OfferSeason(book, scope, c, last_name, first_name, value, school, year);
        });
    }
}

void OfferTeamSeasons(League& league, int year) {
    const int schools = std::min(league.num_schools(), static_cast<int>(league.schools.size()));
    for (int s = 0; s < schools; ++s)
        for (const int scope : ScopesOf(league, s))
            for (int c = 0; c < TeamSeasonRecordShape::kCategories; ++c)
                OfferTeamSeason(league.record_book, scope, c, TeamSeasonCategoryValue(league, s, c), year, s);
}

}  // namespace

void OfferWeekRecords(League& league, CLeagueEngine& /*engine*/) {
    const int week = league.header[CLeagueHeader::Week];
    const int year = league.header[CLeagueHeader::Year];
    if (week > kFinalRecordsWeek) return;
    OfferPlayers(league, year, week, DueForOffers(league, year, week));
    MarkOffered(league, year);
    if (week == kFinalRecordsWeek) OfferTeamSeasons(league, year);
}

}  // namespace elm
