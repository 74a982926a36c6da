#pragma once
// How the data files store each int of a record: one declared list per record, walked by both
// the reader and the writer (ReadRecord and WriteRecord in files/data_file.h), so a record's
// file layout is written down once. A record not listed here stores every int as one word.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/history_records.h"
#include "engine/league_header.h"
#include "engine/player_record.h"
#include "engine/recruit_record.h"
#include "engine/team_plan_record.h"

namespace elm {

enum class StoredAs : uint8_t {
    Word,     // one PackedWord
    Clamped,  // one PackedWord; a value past its range is written at the nearest end
    Long,     // a PackedLong: two words
    Absent,   // not in the file: written as nothing, read as 0
};

// Ints `first` up to, but not including, `end` of a record, all stored the same way.
struct StoredRun {
    StoredAs how = StoredAs::Word;
    int first = 0;
    int end = 0;
};

template <int N>
struct StoredLayout {
    // A layout changes form at a few fields only; one with more runs than this does not compile.
    static constexpr int kMaxRuns = 16;

    std::array<StoredAs, N> ints{};  // every int a word
    std::size_t bytes = 2 * N;       // the bytes one record takes in the file
    // The same layout as its runs, in order: the reader and the writer decide once per run
    // how to store it, not once per int.
    std::array<StoredRun, kMaxRuns> runs{{{StoredAs::Word, 0, N}}};
    int run_count = 1;

    // Every int stored as `how`.
    static constexpr StoredLayout Every(StoredAs how) {
        StoredLayout out;
        out.ints.fill(how);
        out.Recount();
        return out;
    }

    // The same layout with the fields from `first` up to, but not including, `end` stored as
    // `how`; without `end`, field `first` alone.
    template <typename F>
    constexpr StoredLayout With(StoredAs how, F first, F end) const {
        StoredLayout out = *this;
        for (int i = static_cast<int>(first); i < static_cast<int>(end); ++i)
            out.ints[static_cast<std::size_t>(i)] = how;
        out.Recount();
        return out;
    }
    template <typename F>
    constexpr StoredLayout With(StoredAs how, F field) const {
        return With(how, field, static_cast<F>(static_cast<int>(field) + 1));
    }
    // The bytes one record takes in the file: counted once, when the layout is declared.
    constexpr std::size_t Bytes() const { return bytes; }
    // The runs, in the order of the record's ints.
    constexpr std::span<const StoredRun> Runs() const {
        return std::span<const StoredRun>(runs).first(static_cast<std::size_t>(run_count));
    }

private:
    // The bytes and the runs, from `ints`.
    constexpr void Recount() {
        bytes = 0;
        run_count = 0;
        for (int i = 0; i < N; ++i) {
            const StoredAs how = ints[static_cast<std::size_t>(i)];
            bytes += how == StoredAs::Long ? 4 : how == StoredAs::Absent ? 0 : 2;
            if (run_count > 0 && runs[static_cast<std::size_t>(run_count - 1)].how == how) {
                runs[static_cast<std::size_t>(run_count - 1)].end = i + 1;
                continue;
            }
            if (run_count == kMaxRuns) throw std::length_error("a stored layout of too many runs");
            runs[static_cast<std::size_t>(run_count++)] = {how, i, i + 1};
        }
    }
};

// The saved game's layout of each record.
template <typename Record>
inline constexpr StoredLayout<Record::kSize> kStoredLayout{};

// The id counter and the revenue pairs are longs; the spare int is never saved.
template <>
inline constexpr StoredLayout<CLeagueHeader::kSize> kStoredLayout<CLeagueHeader> =
    StoredLayout<CLeagueHeader::kSize>{}
        .With(StoredAs::Long, CLeagueHeader::PlayerIdCounter)
        .With(StoredAs::Absent, CLeagueHeader::Spare)
        .With(StoredAs::Long, CLeagueHeader::TvRevenue, CLeagueHeader::RegionalValues);

// The player's id and his earlier seasons' indexes are longs.
template <>
inline constexpr StoredLayout<PlayerRecord::kSize> kStoredLayout<PlayerRecord> =
    StoredLayout<PlayerRecord::kSize>{}
        .With(StoredAs::Long, PlayerRecord::Id)
        .With(StoredAs::Long, PlayerRecord::EarlierSeasons, PlayerRecord::SeasonYear);

// The depth chart holds player ids: longs.
template <>
inline constexpr StoredLayout<TeamPlanRecord::kSize> kStoredLayout<TeamPlanRecord> =
    StoredLayout<TeamPlanRecord::kSize>{}.With(StoredAs::Long, TeamPlanRecord::QB1,
                                               TeamPlanRecord::PlayingTimeQB);

// An award entry's player id is a long.
template <>
inline constexpr StoredLayout<AwardsEntry::kSize> kStoredLayout<AwardsEntry> =
    StoredLayout<AwardsEntry::kSize>{}.With(StoredAs::Long, AwardsEntry::PlayerId);

// The history keeps 32 bits in memory but 16 in the file. A value that does not fit is saved
// at the nearest end of the range: cut to its low bits it would come back with the wrong sign.
template <>
inline constexpr StoredLayout<SeasonHistoryRecord::kSize> kStoredLayout<SeasonHistoryRecord> =
    StoredLayout<SeasonHistoryRecord::kSize>::Every(StoredAs::Clamped);

// A high school's place comes from its own file (muchdata.fdt), not the saved game.
template <>
inline constexpr StoredLayout<HighSchoolRecord::kSize> kStoredLayout<HighSchoolRecord> =
    StoredLayout<HighSchoolRecord::kSize>{}.With(StoredAs::Absent, HighSchoolRecord::Latitude,
                                                 HighSchoolRecord::Strength);
// A game saved before the strength was kept has none either.
inline constexpr StoredLayout<HighSchoolRecord::kSize> kOldHighSchoolLayout =
    kStoredLayout<HighSchoolRecord>.With(StoredAs::Absent, HighSchoolRecord::Strength);

}  // namespace elm
