#pragma once
// The foul rolls: after a scrimmage play one draw over ranges of foul codes, block after block,
// each range as wide as its factor at the rate of the side it is charged to; before a kick the
// bands of the kicking game.

#include <cstddef>
#include <span>

#include "sim/penalty_table.h"

namespace elm {

// A kick's fouls before the snap, by a draw 0..999: bands one after another from 0, each
// `per_50` fiftieths of the fouling side's kick rate wide.
struct SnapFoulBand {
    int per_50;
    bool by_receivers;
    foul::Code kind;
};

struct FoulEntry {
    int code;
    int factor;
};

// A table of fouls and its factors added up.
struct FoulTable {
    std::span<const FoulEntry> entries;
    int factor_sum;
};

template <std::size_t N>
constexpr FoulTable MakeFoulTable(const FoulEntry (&entries)[N]) {
    int sum = 0;
    for (const FoulEntry& e : entries) sum += e.factor;
    return {entries, sum};
}

// One block of ranges: its table, the rate (a factor of 50 is one value at rate 1) and the side
// a foul of the block is charged to.
struct FoulBlock {
    FoulTable table;
    int rate;
    int side;
};

struct FoulPick {
    int code = foul::kNone;
    int side = 0;
    int block = -1;      // the block the foul came from
    int first_end = -1;  // where the first block's ranges end: a draw just there hits none of them
};

// The first block's ranges run from 0, each up to but not including its end; every later
// block's run from one above the previous end up to and including their own. An entry of code
// `skipped` takes no range. A draw beyond every range hits no foul.
inline FoulPick RollFoul(int draw, std::span<const FoulBlock> blocks, int skipped = foul::kNone) {
    FoulPick pick;
    if (blocks.empty()) return pick;
    pick.side = blocks[0].side;
    // No range ends above the factors summed at their rates (a share cut to a whole number is
    // never above its exact value, a negative rate or a skipped entry only lowers the ends).
    int most = 0;
    for (const FoulBlock& b : blocks) most += (b.rate > 0 ? b.rate : 0) * b.table.factor_sum;
    if (draw > most / 50) return pick;
    int end = 0;
    const FoulBlock& first = blocks[0];
    for (const FoulEntry& e : first.table.entries) {
        if (e.code == skipped) continue;
        end += first.rate * e.factor / 50;
        if (draw < end) return {e.code, first.side, 0, -1};
    }
    pick.first_end = end;
    for (std::size_t k = 1; k < blocks.size(); ++k) {
        const FoulBlock& b = blocks[k];
        for (const FoulEntry& e : b.table.entries) {
            if (e.code == skipped) continue;
            const int from = end;
            end += b.rate * e.factor / 50;
            if (draw > from && draw <= end) return {e.code, b.side, static_cast<int>(k), pick.first_end};
        }
    }
    return pick;
}

}  // namespace elm
