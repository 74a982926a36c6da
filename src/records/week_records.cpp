#include "records/week_records.h"

#include <algorithm>
#include <array>

#include "records/record_book_offers.h"
#include "records/record_categories.h"

namespace elm {

namespace {

// Almost every weekly offer fails against the category's last entry; looking at it here
// spares the call for those.
template <typename Shape>
bool BeatsLast(std::vector<int32_t>& table, int scope, int category, int value) {
    return value > RecordBook::At<Shape>(table, scope, category, PrValue, Shape::kEntries - 1);
}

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

void OfferCareers(League& league, CLeagueEngine& engine, int year, const DueForOffers& due) {
    RecordBook& book = league.record_book;
    const int players = static_cast<int>(league.players.size());
    PlayerSeasonRecord career;
    for (int i = 0; i < players; ++i) {
        if (!due(static_cast<std::size_t>(i))) continue;
        engine.CareerLine(i, career);
        const PlayerRecord& p = league.players[static_cast<std::size_t>(i)];
        const int school = p[PlayerRecord::School];
        std::array<int, CareerRecordShape::kCategories> values;
        for (int c = 0; c < CareerRecordShape::kCategories; ++c)
            values[static_cast<std::size_t>(c)] = CareerCategoryValue(career, c);
        for (const int scope : ScopesOf(league, school))
            for (int c = 0; c < CareerRecordShape::kCategories; ++c)
                if (BeatsLast<CareerRecordShape>(book.career, scope, c, values[static_cast<std::size_t>(c)]))
                    OfferCareer(book, scope, c, p[PlayerRecord::LastName], p[PlayerRecord::FirstName],
                                values[static_cast<std::size_t>(c)], school, year);
    }
}

void OfferSeasons(League& league, int year, int week, const DueForOffers& due) {
    RecordBook& book = league.record_book;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        if (!due(i)) continue;
        const PlayerRecord& p = league.players[i];
        const int school = p[PlayerRecord::School];
        std::array<int, SeasonRecordShape::kCategories> values;
        for (int c = 0; c < SeasonRecordShape::kCategories; ++c)
            values[static_cast<std::size_t>(c)] = SeasonCategoryValue(p, c, week);
        for (const int scope : ScopesOf(league, school))
            for (int c = 0; c < SeasonRecordShape::kCategories; ++c)
                if (BeatsLast<SeasonRecordShape>(book.season, scope, c, values[static_cast<std::size_t>(c)]))
                    OfferSeason(book, scope, c, p[PlayerRecord::LastName], p[PlayerRecord::FirstName],
                                values[static_cast<std::size_t>(c)], school, year);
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

void OfferWeekRecords(League& league, CLeagueEngine& engine) {
    const int week = league.header[CLeagueHeader::Week];
    const int year = league.header[CLeagueHeader::Year];
    if (week > kFinalRecordsWeek) return;
    League* const bound = engine.league();
    engine.Bind(&league);
    const DueForOffers due(league, year, week);
    OfferCareers(league, engine, year, due);
    engine.Bind(bound);
    OfferSeasons(league, year, week, due);
    MarkOffered(league, year);
    if (week == kFinalRecordsWeek) OfferTeamSeasons(league, year);
}

}  // namespace elm
