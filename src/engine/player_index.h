#pragma once
// Finds a player's table index from his id without scanning the whole table.
//
// Depth charts, mail and awards refer to players by id. A league holds some 10,000 players
// and the rules look ids up thousands of times a week, so the index keeps an id -> index map
// beside the table. When several players carry the same id the last of them wins, as a scan
// from the front that keeps the last match would.
//
// Keeping it in step: the map notices by itself when the table was resized or reallocated,
// when the slot it remembers no longer holds the id, and when an id newer than any it has seen
// is asked for (new players always get a larger id from the league's counter). Code that
// rewrites ids of existing records in place without changing the table's size must call
// Invalidate().

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/player_record.h"

namespace elm {

class PlayerIdIndex {
public:
    static constexpr int kNotFound = -1;

    // Ids 0 and -1 mark an empty depth-chart slot: they never name a player.
    static constexpr bool IsEmptyId(int32_t id) { return id == 0 || id == -1; }

    // Index of the last player whose id is `id`, or kNotFound.
    int Find(const std::vector<PlayerRecord>& players, int32_t id) const;

    void Rebuild(const std::vector<PlayerRecord>& players) const;
    void Invalidate() const { valid_ = false; }

private:
    static constexpr std::size_t kDenseSlack = 1 << 20;
    int Lookup(int32_t id) const;
    bool Stale(const std::vector<PlayerRecord>& players) const {
        return !valid_ || players.size() != built_size_ || players.data() != built_data_;
    }

    // Ids from 1 up to a bound near the table size sit in a dense vector; anything else (a
    // negative id from a damaged file, an id far above the counter) in a hash map.
    mutable std::vector<int32_t> dense_;
    mutable std::unordered_map<int32_t, int32_t> sparse_;
    mutable int32_t max_id_ = 0;
    mutable std::size_t built_size_ = 0;
    mutable const PlayerRecord* built_data_ = nullptr;
    mutable bool valid_ = false;
};

}  // namespace elm
