/*
 * Builds the tab-separated text of one league table from its records. Each record table pairs a
 * static list of named columns with the record's size: ColumnOrder puts the named ints first and
 * every other int after them, Heading labels that order and Row prints one record along it, so
 * heading and rows line up cell for cell. RecordTable joins these over (row number, record) pairs,
 * which AllRows builds from a whole table and a caller may filter. The schedule has its own
 * layout, with a Played column taken from each entry.
 */
#include "files/league_tables.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/record_codec.h"

namespace elm {
namespace {

// One named column: the int's position in its record and the label the heading shows for it.
struct Column {
    int index;
    const char* name;
};
using Columns = std::vector<Column>;

// Takes the enumerator's own spelling as the label, so a heading reads exactly as the field is
// named in the record.
#define ELM_COLUMN(Record, name) \
    Column { static_cast<int>(Record::name), #name }

const Columns& HeaderColumns() {
    using H = CLeagueHeader;
    // Built on the first call and kept for the run; the order here is the order of the named
    // columns in the heading and in every row.
    static const Columns columns = {
        ELM_COLUMN(H, Year),       ELM_COLUMN(H, Stage),
        ELM_COLUMN(H, Week),       ELM_COLUMN(H, SchedulingStage),
        ELM_COLUMN(H, PriceLevel), ELM_COLUMN(H, UserSchool),
        ELM_COLUMN(H, NumSchools), ELM_COLUMN(H, UserInEliteEight),
        ELM_COLUMN(H, HomeState),  ELM_COLUMN(H, PlayerIdCounter),
        ELM_COLUMN(H, Difficulty), ELM_COLUMN(H, MailCursor),
        ELM_COLUMN(H, MailCount),
    };
    return columns;
}

const Columns& SchoolColumns() {
    using S = SchoolRecord;
    static const Columns columns = {
        ELM_COLUMN(S, Conference),
        ELM_COLUMN(S, Prestige),
        ELM_COLUMN(S, HomeCity),
        ELM_COLUMN(S, Surface),
        ELM_COLUMN(S, StadiumOpened),
        ELM_COLUMN(S, TicketMarketValue),
        ELM_COLUMN(S, EndZonePrice),
        ELM_COLUMN(S, UpperDeckPrice),
        ELM_COLUMN(S, AlumniSectionPrice),
        ELM_COLUMN(S, PremiumSidelinePrice),
        ELM_COLUMN(S, StudentSectionPrice),
        ELM_COLUMN(S, LuxuryBoxPrice),
        ELM_COLUMN(S, AcademicLevel),
        ELM_COLUMN(S, Probation),
        ELM_COLUMN(S, GradeCount),
        ELM_COLUMN(S, PhoneCallsLeft),
        ELM_COLUMN(S, VisitPointsLeft),
        ELM_COLUMN(S, VisitInvitationsLeft),
        ELM_COLUMN(S, ScholarshipsLeft),
        ELM_COLUMN(S, Rival),
    };
    return columns;
}

const Columns& ConferenceColumns() {
    using C = ConferenceRecord;
    static const Columns columns = {ELM_COLUMN(C, Division1), ELM_COLUMN(C, Division2),
                                    ELM_COLUMN(C, Strength), ELM_COLUMN(C, NameIndex),
                                    ELM_COLUMN(C, StrengthAtCreation)};
    return columns;
}

const Columns& PlayerColumns() {
    using P = PlayerRecord;
    static const Columns columns = {
        ELM_COLUMN(P, Id),
        ELM_COLUMN(P, Uniform),
        ELM_COLUMN(P, LastName),
        ELM_COLUMN(P, FirstName),
        ELM_COLUMN(P, Position),
        ELM_COLUMN(P, RatingGroup),
        ELM_COLUMN(P, Height),
        ELM_COLUMN(P, Weight),
        ELM_COLUMN(P, School),
        ELM_COLUMN(P, BirthYear),
        ELM_COLUMN(P, Class),
        ELM_COLUMN(P, HighSchool),
        ELM_COLUMN(P, Status),
        ELM_COLUMN(P, Scholarship),
        ELM_COLUMN(P, EligibilityLeft),
        ELM_COLUMN(P, RedshirtUsed),
        ELM_COLUMN(P, Injury),
        ELM_COLUMN(P, CurrentOverall),
        ELM_COLUMN(P, PotentialOverall),
        ELM_COLUMN(P, Major),
        ELM_COLUMN(P, SeasonYear),
        ELM_COLUMN(P, SeasonSchool),
    };
    return columns;
}

const Columns& MailColumns() {
    using M = MailEntry;
    static const Columns columns = {ELM_COLUMN(M, Type), ELM_COLUMN(M, Arg1), ELM_COLUMN(M, Arg2),
                                    ELM_COLUMN(M, Arg3), ELM_COLUMN(M, Arg4)};
    return columns;
}

#undef ELM_COLUMN

// Column order: the named fields, then every other int in index order.
std::vector<int> ColumnOrder(const Columns& named, int size) {
    // Example: size 5 with named indexes 3 and 1 gives 3, 1, 0, 2, 4. Every named index must be
    // below size, since it indexes `taken`.
    std::vector<int> order;
    std::vector<bool> taken(static_cast<std::size_t>(size), false);
    for (const auto& c : named) {
        order.push_back(c.index);
        taken[static_cast<std::size_t>(c.index)] = true;
    }
    for (int i = 0; i < size; ++i)
        if (!taken[static_cast<std::size_t>(i)]) order.push_back(i);
    return order;
}

std::string Heading(const Columns& named, const std::vector<int>& order, const char* row_name) {
    std::string line = row_name;
    // The first named.size() places of `order` are the named columns in the same order, so they
    // take the names; each later place is labelled by the record index it holds, such as "int 0".
    for (std::size_t k = 0; k < order.size(); ++k) {
        line += '\t';
        line += k < named.size() ? std::string(named[k].name) : "int " + std::to_string(order[k]);
    }
    return line + '\n';
}

template <typename Get>
std::string Row(int row, const std::vector<int>& order, Get get) {
    // The row number first, then the value at each index in column order, so a row has as many
    // cells as the heading.
    std::string line = std::to_string(row);
    for (const int i : order) {
        line += '\t';
        line += std::to_string(get(i));
    }
    return line + '\n';
}

template <typename Record>
std::string RecordTable(const Columns& named, const char* row_name,
                        const std::vector<std::pair<int, const Record*>>& rows) {
    const auto order = ColumnOrder(named, Record::kSize);
    std::string text = Heading(named, order, row_name);
    // Row numbers come from the pairs, not from the position in `rows`, so a filtered table keeps
    // each record's index in its source table.
    for (const auto& entry : rows) {
        const Record* rec = entry.second;
        text += Row(entry.first, order, [rec](int i) { return rec->raw(i, RecordCodec::kPass); });
    }
    return text;
}

template <typename Container>
auto AllRows(const Container& table) {
    // Pointers into `table`: the rows hold only while the table is neither changed nor gone, and
    // each row number is the record's position in the table.
    std::vector<std::pair<int, const typename Container::value_type*>> rows;
    for (std::size_t i = 0; i < table.size(); ++i) rows.emplace_back(static_cast<int>(i), &table[i]);
    return rows;
}

// One row per school and week: who, where, whether it counts in the conference, which
// post-season game, the scores and whether it is played, then every other int.
std::string ScheduleTable(const League& league, int only_school) {
    using E = ScheduleEntry;
    static constexpr std::array<std::pair<E::Field, const char*>, 6> kNamed = {
        {{E::Opponent, "Opponent"},
         {E::Site, "Site"},
         {E::ConferenceGame, "ConferenceGame"},
         {E::PostSeasonGame, "PostSeasonGame"},
         {E::PointsFor, "PointsFor"},
         {E::PointsAgainst, "PointsAgainst"}}};
    // Marks the six named fields so the trailing "int N" columns skip them; the heading's order
    // (the six, Played, then the rest) is the order each row is written in below.
    std::vector<bool> named(E::kSize, false);
    std::string text = "school\tweek";
    for (const auto& [index, name] : kNamed) {
        named[static_cast<std::size_t>(index)] = true;
        text += std::string("\t") + name;
    }
    text += "\tPlayed";
    for (int i = 0; i < E::kSize; ++i)
        if (!named[static_cast<std::size_t>(i)]) text += "\tint " + std::to_string(i);
    text += '\n';
    // Caps the schools at those whose kWeeksPerSeason entries the stored schedule holds, so
    // schedule_entry is never asked past its end; a schedule holding 50 schools' weeks lists at
    // most 50 schools whatever num_schools says.
    const int schools =
        std::min(league.num_schools(), static_cast<int>(league.schedule.size()) / kWeeksPerSeason);
    for (int s = 0; s < schools; ++s) {
        // A negative only_school lists every school; otherwise only that one.
        if (only_school >= 0 && s != only_school) continue;
        // Weeks are numbered from 1, so a school's rows run from week 1 to kWeeksPerSeason.
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const E& e = league.schedule_entry(s, w);
            text += std::to_string(s) + '\t' + std::to_string(w);
            for (const auto& [index, name] : kNamed)
                text += '\t' + std::to_string(e.raw(FieldNumber(index), RecordCodec::kPass));
            // Played is written as 1 or 0 from played(), not read as a raw field.
            text += e.played() ? "\t1" : "\t0";
            for (int i = 0; i < E::kSize; ++i)
                if (!named[static_cast<std::size_t>(i)])
                    text += '\t' + std::to_string(e.raw(i, RecordCodec::kPass));
            text += '\n';
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> LeagueTableText(const League& league, std::string_view table, int school) {
    // The header is a single record, shown as row 0.
    if (table == "header") return RecordTable<CLeagueHeader>(HeaderColumns(), "row", {{0, &league.header}});
    if (table == "schools")
        return RecordTable<SchoolRecord>(SchoolColumns(), "school", AllRows(league.schools));
    if (table == "conferences")
        return RecordTable<ConferenceRecord>(ConferenceColumns(), "conference", AllRows(league.conferences));
    if (table == "players") {
        auto rows = AllRows(league.players);
        // Keeps only the players whose School field equals `school`; each keeps its index in
        // league.players as its row number.
        std::erase_if(rows, [&](const auto& r) { return (*r.second)[PlayerRecord::School] != school; });
        return RecordTable<PlayerRecord>(PlayerColumns(), "player", rows);
    }
    // The schedule takes `school` as ScheduleTable's only_school.
    if (table == "schedule") return ScheduleTable(league, school);
    if (table == "mail") {
        // Every slot is copied into `slots`, which is sized once before any pointer into it is
        // taken, so the pointers in `rows` stay valid while the table is built.
        std::vector<MailEntry> slots(CLeagueHeader::kMailSlots);
        std::vector<std::pair<int, const MailEntry*>> rows;
        for (int s = 0; s < CLeagueHeader::kMailSlots; ++s) {
            auto& entry = slots[static_cast<std::size_t>(s)];
            entry = std::as_const(league.header).mail(s);
            // A slot whose Type is 0 is left out; the row number is the slot index, so gaps show
            // which slots are empty.
            if (entry[MailEntry::Type] != 0) rows.emplace_back(s, &entry);
        }
        return RecordTable<MailEntry>(MailColumns(), "slot", rows);
    }
    // Any other name is not a table.
    return std::nullopt;
}

}  // namespace elm
