/*
 * Writes the draft file of departing players for the professional game. ExportDraftFile picks the
 * players with SelectDraftPlayers and writes a tag and a count. EntryWriter then writes each
 * player's entry from kLayout, keeping only the rows whose version mask holds the requested
 * version. Ratings go through ConvertDraftRating and DraftValueKind onto the 375-625 scale, and
 * schools through DraftCollegeId. Some conversions and unknown schools draw from the engine, so
 * the number and order of draws follow the layout order and the player order.
 */
#include "files/draft_export.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/record_codec.h"

namespace elm {
namespace {

// --- Rating conversion -------------------------------------------------------------------

int TruncProduct(int64_t v, double factor) { return static_cast<int>(static_cast<double>(v) * factor); }

// Field numbers of PlayerRecord that each position converts specially; 0 pads the rows.
// 61 is the 41st attribute, 63-102 the potentials of attributes 1-40.
struct KindSets {
    std::array<int, 10> kind1, kind2, kind3;
};
// A field in none of a position's three rows converts as kind 0.
constexpr KindSets kQbKinds{{61, 63, 64, 65, 66, 67, 70, 71, 77, 102}, {69, 72, 73, 78}, {68, 87}};
constexpr KindSets kRbKinds{{61, 74, 75, 77, 79, 80, 81, 85, 86, 102}, {78}, {76, 82, 83, 84, 87}};
constexpr KindSets kFbKinds{{61, 74, 75, 77, 79, 80, 81, 95, 96, 102}, {78}, {76, 82, 83, 84, 87}};
constexpr KindSets kTeKinds{{61, 79, 80, 81, 95, 102}, {}, {82, 83, 84, 87}};
constexpr KindSets kWrKinds{{61, 79, 80, 81, 85, 86, 102}, {}, {82, 83, 84, 87}};
constexpr KindSets kLineKinds{{61, 95, 96, 102}, {}, {}};
constexpr KindSets kKickerKinds{{61, 88, 89, 91, 93, 94, 102}, {}, {90, 92}};
constexpr KindSets kLinemanKinds{{61, 97, 98, 102}, {}, {}};
constexpr KindSets kLinebackerKinds{{61, 97, 98, 99, 100, 102}, {}, {101}};
constexpr KindSets kBackKinds{{61, 85, 86, 97, 99, 100, 102}, {}, {87, 101}};

// By PositionCode; 0 and codes past 16 convert everything as kind 0.
constexpr std::array<const KindSets*, kPositionCount + 1> kKindsByPosition = {
    nullptr,        &kQbKinds,         &kRbKinds,         &kFbKinds,     &kTeKinds,     &kWrKinds,
    &kLineKinds,    &kLineKinds,       &kLineKinds,       &kKickerKinds, &kKickerKinds, &kLinemanKinds,
    &kLinemanKinds, &kLinebackerKinds, &kLinebackerKinds, &kBackKinds,   &kBackKinds,
};

// Linear search of the ten entries, padding included.
bool Holds(const std::array<int, 10>& set, int n) {
    return std::find(set.begin(), set.end(), n) != set.end();
}

// The banded curve of kinds 1 and 3, before the offset.
int BandedValue(int e) {
    // Each band starts close to where the one above ends: e = 242 gives 250 - 44 = 206 here and
    // 206 - 0 = 206 in the next band. A value such as e = 230 gives 206 - trunc(50.4) = 156.
    if (e >= 242) return 250 - TruncProduct(250 - e, 5.5);
    if (e >= 217) return 206 - TruncProduct(242 - e, 4.2);
    if (e >= 160) return 103 - TruncProduct(217 - e, 1.2);
    if (e >= 60) return 33 - TruncProduct(160 - e, 0.08);
    if (e >= 25) return 25 - TruncProduct(60 - e, 0.33);
    return e / 2;
}

// Bands are tried from the top, and the first one whose `above` the hidden value exceeds supplies
// the range drawn from.
struct AdjustmentBand {
    int above;  // the band holds hidden values above this
    int lo, hi;
};
// Players with a real career behind them are judged more on the hidden value.
constexpr std::array<AdjustmentBand, 6> kSeasonedBands = {{
    {197, 30, 90},
    {192, 10, 40},
    {144, 3, 20},
    {55, -6, 11},
    {10, -14, 3},
    {INT32_MIN, -45, -15},
}};
constexpr std::array<AdjustmentBand, 5> kGreenBands = {{
    {196, 5, 30},
    {130, 0, 10},
    {50, -15, 0},
    {14, -25, -5},
    {INT32_MIN, -60, -18},
}};

template <std::size_t N>
int DrawAdjustment(CLeagueEngine& engine, const std::array<AdjustmentBand, N>& bands, int hidden) {
    for (const auto& band : bands) {
        // Hidden value 150 draws from 3..20 in the seasoned bands and from 0..10 in the green
        // ones.
        if (hidden > band.above) return engine.RandInt(band.lo, band.hi);
    }
    // Reached only when the hidden value equals INT32_MIN, since the last band catches every other
    // value.
    return 0;
}

// Before 2006 few players could have played ten games, so four were enough to count.
constexpr int kShortCareerUntil = 2006;

int RandomAdjustment(const League& league, CLeagueEngine& engine, const PlayerRecord& p) {
    AssertSameLeague(league, engine);
    const int hidden = p[PlayerRecord::DraftDraw];
    const int games = p[PlayerRecord::CareerCount];
    // With 5 career games, a player is seasoned in a 2004 league but green in a 2006 one.
    const bool seasoned = games > 9 || (league.header[CLeagueHeader::Year] < kShortCareerUntil && games > 3);
    return seasoned ? DrawAdjustment(engine, kSeasonedBands, hidden)
                    : DrawAdjustment(engine, kGreenBands, hidden);
}

constexpr int kScaleBase = 375;
constexpr int kScaleTop = 625;
// Raw values are scaled by this and truncated: 300 becomes 250 and 240 becomes 200.
constexpr double kScaleFactor = 0.8333333333333334;

// --- College codes ----------------------------------------------------------------------

constexpr std::array<int, 55> kCollegeCodes63 = {
    96, 88, 97,  102, 89, 100, 94,  103, 112, 105, 47,  48,  49,  50,  51,  52,  92, 53, 41,
    98, 99, 107, 43,  90, 101, 91,  95,  93,  54,  56,  113, 59,  60,  61,  63,  55, 57, 58,
    62, 64, 65,  104, 42, 111, 109, 114, 44,  45,  106, 132, 108, 110, 203, 221, 46,
};

// Schools 1-40 keep their number and 41-62 move up by 25, so 41 becomes 66. Schools 63-117 are
// read from kCollegeCodes63, and 126-127 become 0. School 0 and 118-125 get kDraftCollegeNone,
// which makes DraftCollegeId draw a random code.
constexpr std::array<int, 128> MakeCollegeTable() {
    std::array<int, 128> table{};
    for (int n = 0; n < 128; ++n) {
        if (n >= 1 && n <= 40)
            table[n] = n;
        else if (n >= 41 && n <= 62)
            table[n] = n + 25;
        else if (n >= 63 && n <= 117)
            table[n] = kCollegeCodes63[static_cast<std::size_t>(n - 63)];
        else if (n >= 126)
            table[n] = 0;
        else
            table[n] = kDraftCollegeNone;
    }
    return table;
}
// Built at compile time, so lookups are plain indexing.
constexpr std::array<int, 128> kCollegeTable = MakeCollegeTable();

// The first version of the professional game reserved these codes.
constexpr bool ReservedInVersion1(int code) { return code == 174 || code == 203 || code == 221; }

int RandomCollegeCode(Draws& draws, int version) {
    // Drawn first in every version, so version 1 also spends this draw before its own.
    const int b = draws.RandInt(0, 168);
    if (version == 1) {
        // Redraws until the code is none of the reserved ones.
        int code = draws.RandInt(115, 235);
        while (ReservedInVersion1(code)) code = draws.RandInt(115, 235);
        return code;
    }
    // Of the 169 values of b, 106 lead to 115-235, 53 to 252-399, 9 to 400-615 and only 168 to
    // 616-687.
    if (b <= 105) return draws.RandInt(115, 235);
    if (b <= 158) return draws.RandInt(252, 399);
    if (b <= 167) return draws.RandInt(400, 615);
    return draws.RandInt(616, 687);
}

// --- Layout -----------------------------------------------------------------------------

enum class Source {
    LastNameId,
    LastNameText,
    FirstNameId,
    FirstNameText,
    Position,
    Height,
    // Used by the version 3 layout alone.
    Zero,
    Value,  // PlayerRecord field `first` as it stands
    College,
    Ratings,         // converted fields `first` to `last`
    CombinedRating,  // the mean of the converted fields `first` and `last`
    SeasonStatistics,
};

// Sets bit v for each version in the range: Versions(1, 5) sets bits 1-5, and bit 0 is never set.
constexpr unsigned Versions(int from, int to) {
    unsigned mask = 0;
    for (int v = from; v <= to; ++v) mask |= 1u << v;
    return mask;
}
constexpr unsigned Only(int v) { return 1u << v; }
constexpr unsigned kAll = Versions(1, 5);

// One row of the entry layout. `first` and `last` are PlayerRecord field numbers and stay 0 for
// sources that ignore them.
struct DraftField {
    unsigned versions;
    Source source;
    int first = 0;
    int last = 0;
};

constexpr int Pot(int attribute) { return PlayerRecord::kPotentialBase + attribute; }

using P = PlayerRecord;
// Rows are written in this order for every entry. Versions 1-2 write the mean of potentials 37 and
// 38 as one word, and version 1 also leaves out potential 39. Version 3 writes 37, 39, then 38
// (the Only(3) row), then 40.
constexpr DraftField kLayout[] = {
    {Versions(1, 4), Source::LastNameId},
    {Only(5), Source::LastNameText},
    {Versions(1, 4), Source::FirstNameId},
    {Only(5), Source::FirstNameText},
    {kAll, Source::Position},
    {kAll, Source::Height},
    {kAll, Source::Value, FieldNumber(P::Weight)},
    {Only(3), Source::Zero},
    {kAll, Source::Value, FieldNumber(P::BirthYear)},
    {kAll, Source::College},
    {kAll, Source::Ratings, Pot(1), Pot(10)},
    {Versions(4, 5), Source::Ratings, Pot(11), Pot(11)},
    {kAll, Source::Ratings, Pot(12), Pot(20)},
    {Versions(4, 5), Source::Ratings, Pot(21), Pot(21)},
    {Versions(3, 5), Source::Ratings, Pot(22), Pot(22)},
    {kAll, Source::Ratings, Pot(23), Pot(36)},
    {Versions(1, 2), Source::CombinedRating, Pot(37), Pot(38)},
    {Versions(3, 5), Source::Ratings, Pot(37), Pot(37)},
    {Versions(4, 5), Source::Ratings, Pot(38), Pot(38)},
    {Versions(2, 5), Source::Ratings, Pot(39), Pot(39)},
    {Only(3), Source::Ratings, Pot(38), Pot(38)},
    {Versions(3, 5), Source::Ratings, Pot(40), Pot(40)},
    {Versions(4, 5), Source::Ratings, FieldNumber(P::Endurance), FieldNumber(P::Endurance)},
    {Versions(4, 5), Source::Value, FieldNumber(P::HighSchool)},
    {Versions(4, 5), Source::Value, FieldNumber(P::Intelligence)},
    {Versions(4, 5), Source::Value, FieldNumber(P::ConductRisk)},
    {Versions(4, 5), Source::Value, FieldNumber(P::InjuryCount)},
    {Only(5), Source::SeasonStatistics},
};

// The five season statistics of version 5, by position; kNone writes 0.
using S = PlayerSeasonRecord;
using StatRow = std::array<std::optional<S::Field>, 5>;
constexpr std::optional<S::Field> kNone = std::nullopt;
constexpr StatRow kPasserStats = {S::PassAttempts, S::PassCompletions, S::PassYards, S::PassTouchdowns,
                                  S::PassInterceptions};
constexpr StatRow kRusherStats = {S::Rushes, S::RushYards, S::RushTouchdowns, S::Catches, S::ReceivingYards};
constexpr StatRow kReceiverStats = {S::Catches, S::ReceivingYards, S::ReceivingTouchdowns, S::Targets, kNone};
constexpr StatRow kBlockerStats = {S::KeyRunBlocks, S::SacksAllowed, S::BlockingChances, kNone, kNone};
constexpr StatRow kPunterStats = {S::Punts, S::PuntYards, S::PuntsInside20, kNone, kNone};
constexpr StatRow kKickerStats = {S::FieldGoals, S::FieldGoalAttempts, S::LongestFieldGoal, S::ExtraPoints,
                                  S::ExtraPointAttempts};
constexpr StatRow kDefenderStats = {S::Tackles, S::Assists, S::SacksTenths, S::Interceptions,
                                    S::PassesDefended};
constexpr StatRow kNoStats = {kNone, kNone, kNone, kNone, kNone};

// Indexed by position code; index 0 gives five zeros.
constexpr std::array<const StatRow*, kPositionCount + 1> kStatsByPosition = {
    &kNoStats,       &kPasserStats,   &kRusherStats,   &kRusherStats,   &kReceiverStats, &kReceiverStats,
    &kBlockerStats,  &kBlockerStats,  &kBlockerStats,  &kPunterStats,   &kKickerStats,   &kDefenderStats,
    &kDefenderStats, &kDefenderStats, &kDefenderStats, &kDefenderStats, &kDefenderStats,
};

// Older versions know one kind of linebacker: inside and outside both become 13, and the
// positions after them move down by one.
int PositionCodeFor(int position, int version) {
    // Version 5 keeps every code; other versions move each code from OLB upward down by one.
    if (version == 5 || position < OLB) return position;
    return position - 1;
}

constexpr int kNameSlot = 80;  // the library's buffer: at most 79 characters

std::string NameText(const DraftNameLookup::Lookup& lookup, int id) {
    // Without a lookup, or with a missing id, the file gets an empty name.
    if (!lookup) return "";
    auto name = lookup(id);
    if (!name) return "";
    return name->substr(0, kNameSlot - 1);
}

// Writes one entry per Write call. It holds references to the league, engine, output and names, so
// it must not outlive them.
class EntryWriter {
public:
    EntryWriter(const League& league, CLeagueEngine& engine, DataFileWriter& out,
                const DraftNameLookup& names, int version)
        : league_(league), engine_(engine), out_(out), names_(names), version_(version) {}

    // `index_` is set before the fields are written because every conversion reads the player
    // through it. A version outside 1-5 matches no row and writes nothing.
    void Write(int index) {
        index_ = index;
        for (const auto& field : kLayout) {
            if (field.versions & Only(version_)) WriteField(field);
        }
    }

private:
    const PlayerRecord& player() const { return league_.player(index_); }
    // Recomputed on each call, so a kind 1 field draws a new adjustment every time it is
    // converted.
    int Rating(int n) { return ConvertDraftRating(league_, engine_, index_, n); }

    void WriteField(const DraftField& field) {
        const PlayerRecord& p = player();
        switch (field.source) {
            case Source::LastNameId:
                return out_.Word(p[P::LastName]);
            case Source::LastNameText:
                return out_.String(NameText(names_.last_name, p[P::LastName]));
            case Source::FirstNameId:
                return out_.Word(p[P::FirstName]);
            case Source::FirstNameText:
                return out_.String(NameText(names_.first_name, p[P::FirstName]));
            case Source::Position:
                return out_.Word(PositionCodeFor(p[P::Position], version_));
            case Source::Height:
                return out_.Word(Height(p[P::Height]));
            case Source::Zero:
                return out_.Word(0);
            case Source::Value:
                // The stored field as RecordCodec::kPass reads it, unconverted.
                return out_.Word(p.raw(field.first, RecordCodec::kPass));
            case Source::College:
                // DraftCollegeId expects school numbers from 1. A school index of -1 becomes 0,
                // which has no code and gets a random one.
                return out_.Word(DraftCollegeId(engine_, p[P::School] + 1, version_));
            case Source::Ratings:
                for (int n = field.first; n <= field.last; ++n) out_.Word(Rating(n));
                return;
            case Source::CombinedRating: {
                const int a = Rating(field.first);
                const int b = Rating(field.last);
                // Both fields are converted, and drawn for, before the integer mean: 531 and 534
                // give 532.
                return out_.Word((a + b) / 2);
            }
            case Source::SeasonStatistics:
                return WriteSeasonStatistics(p);
        }
    }

    // Version 5 counts height in inches.
    int Height(int feet_inches) const {
        // 601 becomes 1 + 6 * 12 = 73 inches; other versions write the stored value.
        return version_ == 5 ? feet_inches % 100 + (feet_inches / 100) * 12 : feet_inches;
    }

    void WriteSeasonStatistics(const PlayerRecord& p) {
        const int position = p[P::Position];
        // A position outside 1..kPositionCount writes five zeros.
        const bool known = position >= 1 && position <= kPositionCount;
        const StatRow& row = *kStatsByPosition[static_cast<std::size_t>(known ? position : 0)];
        for (const auto& stat : row) out_.Word(stat ? p.season(*stat) : 0);
    }

    const League& league_;
    CLeagueEngine& engine_;
    DataFileWriter& out_;
    const DraftNameLookup& names_;
    int version_;
    int index_ = 0;
};

// Version 3 gives "ADraftDataFile03".
std::string DraftTag(int version) { return "ADraftDataFile0" + std::to_string(version); }

}  // namespace

// ---------------------------------------------------------------------------------------

std::string DraftVersionButtonCaption(int version) {
    return "Brackwater Football Version " + std::to_string(version);
}

std::string DraftDefaultFileName(int version, int year) {
    // An out-of-range version proposes no name.
    if (version < 1 || version > kDraftVersions) return "";
    return "bkw" + std::to_string(version) + std::to_string(year) + ".faf";
}

DraftRequest ChooseDraftFile(int version, const std::optional<std::filesystem::path>& chosen) {
    // The default request has version 0, so requested() is false and the export does nothing.
    if (!chosen || chosen->empty() || version < 1 || version > kDraftVersions) return {};
    return {version, *chosen};
}

std::vector<int> SelectDraftPlayers(const League& league) {
    std::vector<int> chosen;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        const auto& p = league.players[i];
        // Only players marked Gone with a positive potential overall are candidates.
        if (p[P::Status] == Gone && p[P::PotentialOverall] > 0) chosen.push_back(static_cast<int>(i));
    }
    // stable_sort keeps table order among equal potentials, as the file order requires.
    std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
        return league.player(a)[P::PotentialOverall] > league.player(b)[P::PotentialOverall];
    });
    // More than 945 candidates are cut to the 945 highest.
    if (chosen.size() > kDraftPlayers) chosen.resize(kDraftPlayers);
    return chosen;
}

int DraftValueKind(int position, int n) {
    // An unknown position converts every field as kind 0.
    if (position < 1 || position > kPositionCount) return 0;
    const KindSets& sets = *kKindsByPosition[static_cast<std::size_t>(position)];
    if (Holds(sets.kind1, n)) return 1;
    if (Holds(sets.kind2, n)) return 2;
    if (Holds(sets.kind3, n)) return 3;
    return 0;
}

int ConvertDraftRating(const League& league, CLeagueEngine& engine, int player, int n) {
    AssertSameLeague(league, engine);
    // An out-of-range player index yields the bottom of the scale without reading anything.
    if (player < 0 || player >= static_cast<int>(league.players.size())) return kScaleBase;
    const PlayerRecord& p = league.player(player);
    // A field number outside the record counts as raw value 0.
    const int64_t v = (n >= 0 && n < PlayerRecord::kSize) ? p.raw(n, RecordCodec::kPass) : 0;
    const int e = TruncProduct(v, kScaleFactor);
    const int kind = DraftValueKind(p[P::Position], n);
    // Kind 0 compresses the value: raw 300 gives e = 250, then 50 + 375 = 425. Kind 2 adds the
    // base alone and is not clamped.
    if (kind == 0) return e / 5 + kScaleBase;
    if (kind == 2) return e + kScaleBase;
    // Only kind 1 draws; kind 3 follows the same curve with no adjustment.
    const int adjustment = kind == 1 ? RandomAdjustment(league, engine, p) : 0;
    // For e = 230 and kind 3 the result is 156 + 375 = 531. A kind 1 adjustment of +30 makes it
    // 561. Any sum outside 375..625 is clamped.
    return std::clamp(BandedValue(e) + kScaleBase + adjustment, kScaleBase, kScaleTop);
}

int DraftCollegeId(Draws& draws, int n, int version) {
    int code = (n >= 0 && n < static_cast<int>(kCollegeTable.size()))
                   ? kCollegeTable[static_cast<std::size_t>(n)]
                   : kDraftCollegeNone;
    // In version 1, code 110 is written as 174, one of the codes its random draws avoid.
    if (version == 1 && code == 110) code = 174;
    if (code != kDraftCollegeNone) return code;
    return RandomCollegeCode(draws, version);
}

DraftExportResult ExportDraftFile(const League& league, CLeagueEngine& engine, CheckedOutput& output,
                                  const DraftRequest& request, const DraftNameLookup& names) {
    AssertSameLeague(league, engine);
    using Outcome = DraftExportResult::Outcome;
    // Nothing is opened or written for an incomplete request.
    if (!request.requested()) return {};
    const DraftExportResult cannot_create{Outcome::CannotCreate, 0, kDraftCreateFailedMessage,
                                          kDraftCreateFailedCaption};
    AtomicFile file(request.path);
    // Writing goes to an AtomicFile, so the destination changes only when Commit succeeds.
    if (!file.is_open()) return cannot_create;

    // The players are chosen before the header because their count is written first.
    const std::vector<int> chosen = SelectDraftPlayers(league);
    DataFileWriter out(output, file.file());
    out.Tag(DraftTag(request.version));
    out.Word(static_cast<int32_t>(chosen.size()));
    EntryWriter entries(league, engine, out, names, request.version);
    for (int index : chosen) entries.Write(index);
    // Flushed before ok() is read, so buffered writes are included in the result.
    out.Flush();

    const bool written = out.ok();
    // If the writes were fine but the file could not be put in place, the create message is shown.
    // If a write failed, no message is returned because the output has already reported it.
    if (!file.Commit(written))
        return written ? cannot_create : DraftExportResult{Outcome::WriteFailed, 0, "", ""};
    return {Outcome::Written, static_cast<int>(chosen.size()), "", ""};
}

namespace {

DraftNameLookup::Lookup DraftLookup(const NameLibraries& libraries, NameLibraryKind kind) {
    const auto library = libraries.TryLibrary(kind);
    // A library that cannot be had answers nullopt for every id, so version 5 writes empty names.
    if (!library) return [](int) { return std::optional<std::string>(); };
    // `library` is captured by value for the lookup's later calls, and an empty text answers
    // nullopt.
    return [library](int id) -> std::optional<std::string> {
        std::string text = library->String(id);
        if (text.empty()) return std::nullopt;
        return text;
    };
}

}  // namespace

DraftNameLookup DraftNames(const NameLibraries& libraries) {
    DraftNameLookup names;
    names.last_name = DraftLookup(libraries, NameLibraryKind::LastNames);
    names.first_name = DraftLookup(libraries, NameLibraryKind::FirstNames);
    return names;
}

}  // namespace elm
