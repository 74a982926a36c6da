#include "engine/player_index.h"

#include <algorithm>

namespace elm {

void PlayerIdIndex::Rebuild(const std::vector<PlayerRecord>& players) const {
    // Ids come from a counter that only grows, so after some seasons they run well past the
    // table's size; the dense part covers them up to a bound that keeps its memory modest.
    max_id_ = 0;
    for (const PlayerRecord& p : players) max_id_ = std::max(max_id_, p[PlayerRecord::Id]);
    const std::size_t bound = players.size() * 8 + kDenseSlack;
    const std::size_t dense = std::min(static_cast<std::size_t>(max_id_) + 1, bound);
    dense_.assign(dense, kNotFound);
    sparse_.clear();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const int32_t id = players[i][PlayerRecord::Id];
        if (IsEmptyId(id)) continue;
        if (id > 0 && static_cast<std::size_t>(id) < dense_.size())
            dense_[static_cast<std::size_t>(id)] = static_cast<int32_t>(i);
        else
            sparse_[id] = static_cast<int32_t>(i);
    }
    built_size_ = players.size();
    built_data_ = players.data();
    valid_ = true;
}

int PlayerIdIndex::Lookup(int32_t id) const {
    if (id > 0 && static_cast<std::size_t>(id) < dense_.size()) return dense_[static_cast<std::size_t>(id)];
    const auto it = sparse_.find(id);
    return it == sparse_.end() ? kNotFound : it->second;
}

int PlayerIdIndex::Find(const std::vector<PlayerRecord>& players, int32_t id) const {
    if (IsEmptyId(id)) return kNotFound;
    if (Stale(players)) Rebuild(players);
    int index = Lookup(id);
    const bool moved = index != kNotFound && players[static_cast<std::size_t>(index)][PlayerRecord::Id] != id;
    const bool newer = index == kNotFound && id > max_id_;
    if (moved || newer) {
        Rebuild(players);
        index = Lookup(id);
    }
    return index;
}

}  // namespace elm
