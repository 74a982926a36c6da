#include "engine/roster_index.h"

#include <algorithm>

namespace elm {

void RosterIndex::Rebuild(const std::vector<PlayerRecord>& players) const {
    lists_.resize(kSchoolNumbers + 1);
    for (auto& list : lists_) list.clear();
    filed_.clear();
    built_size_ = 0;
    Extend(players);
    built_data_ = players.data();
    valid_ = true;
}

void RosterIndex::Extend(const std::vector<PlayerRecord>& players) const {
    filed_.resize(players.size());
    for (std::size_t i = built_size_; i < players.size(); ++i) {
        const int bucket = BucketOf(players[i][PlayerRecord::School]);
        lists_[static_cast<std::size_t>(bucket)].push_back(static_cast<int32_t>(i));
        filed_[i] = bucket;
    }
    built_size_ = players.size();
}

void RosterIndex::Refresh(const std::vector<PlayerRecord>& players) const {
    // Players appended to the same storage keep everyone before them where they were; any
    // other change to the table's size or storage means a new table.
    if (valid_ && players.data() == built_data_ && players.size() >= built_size_) {
        if (players.size() > built_size_) Extend(players);
        return;
    }
    Rebuild(players);
}

bool RosterIndex::Holds(const std::vector<PlayerRecord>& players, int school) const {
    for (const int32_t i : lists_[static_cast<std::size_t>(BucketOf(school))])
        if (players[static_cast<std::size_t>(i)][PlayerRecord::School] != school) return false;
    return true;
}

const std::vector<int32_t>& RosterIndex::Of(const std::vector<PlayerRecord>& players, int school) const {
    if (BucketOf(school) == kSchoolNumbers) {
        // No rule asks for such a school; a scan keeps the answer right if one ever does.
        std::vector<int32_t>& list = odd_[school];
        list.clear();
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i][PlayerRecord::School] == school) list.push_back(static_cast<int32_t>(i));
        return list;
    }
    Refresh(players);
    // A player moved out of the school without word is caught here, and the lists are made again.
    if (!Holds(players, school)) Rebuild(players);
    return lists_[static_cast<std::size_t>(school)];
}

void RosterIndex::Moved(const std::vector<PlayerRecord>& players, int index) const {
    if (!valid_) return;  // the next question builds the lists from the table as it is then
    if (index < 0 || static_cast<std::size_t>(index) >= players.size() || players.data() != built_data_ ||
        players.size() < built_size_) {
        valid_ = false;
        return;
    }
    if (static_cast<std::size_t>(index) >= built_size_) return;  // filed when the table is extended
    const auto at = static_cast<std::size_t>(index);
    const int to = BucketOf(players[at][PlayerRecord::School]);
    const int from = filed_[at];
    if (to == from) return;
    auto& old_list = lists_[static_cast<std::size_t>(from)];
    const auto it = std::lower_bound(old_list.begin(), old_list.end(), index);
    if (it != old_list.end() && *it == index) old_list.erase(it);
    auto& new_list = lists_[static_cast<std::size_t>(to)];
    new_list.insert(std::lower_bound(new_list.begin(), new_list.end(), index), index);
    filed_[at] = to;
}

bool RosterIndex::Agrees(const std::vector<PlayerRecord>& players) const {
    std::vector<std::vector<int32_t>> scanned(kSchoolNumbers + 1);
    for (std::size_t i = 0; i < players.size(); ++i)
        scanned[static_cast<std::size_t>(BucketOf(players[i][PlayerRecord::School]))].push_back(
            static_cast<int32_t>(i));
    // What a rule would be handed now: the lists as the table's own changes leave them, without
    // the repair a question makes when it finds a player gone.
    Refresh(players);
    return scanned == lists_;
}

}  // namespace elm
