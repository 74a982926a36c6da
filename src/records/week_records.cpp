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

void OfferCareers(League& league, CLeagueEngine& engine, int year) {
    RecordBook& book = league.record_book;
    const int players = static_cast<int>(league.players.size());
    PlayerSeasonRecord career;
    for (int i = 0; i < players; ++i) {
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

void OfferSeasons(League& league, int year, int week) {
    RecordBook& book = league.record_book;
    for (const PlayerRecord& p : league.players) {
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
    OfferCareers(league, engine, year);
    engine.Bind(bound);
    OfferSeasons(league, year, week);
    if (week == kFinalRecordsWeek) OfferTeamSeasons(league, year);
}

}  // namespace elm
