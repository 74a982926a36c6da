#pragma once
// Items grouped by player position, for rules that look at a few positions of a roster at a
// time: one array holds every group, each group keeping the items' order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/player_record.h"

namespace elm {

template <class T>
struct PositionGroups {
    std::vector<T> all;
    // Position p's group runs from all[first[p]] up to all[first[p + 1]].
    std::array<std::size_t, kPositionCount + 2> first{};

    std::span<T> operator[](std::size_t position) {
        return {all.data() + first[position], first[position + 1] - first[position]};
    }
    std::span<const T> operator[](std::size_t position) const {
        return {all.data() + first[position], first[position + 1] - first[position]};
    }
};

// Groups `items` by `position_of(item)` (an item whose position lies outside 1..kPositionCount
// is left out), each group holding `make(item)` for at most `limit` items, the first ones.
template <class T, class Items, class PositionOf, class Make>
PositionGroups<T> GroupByPosition(const Items& items, PositionOf position_of, Make make,
                                  std::size_t limit = SIZE_MAX) {
    auto grouped = [](int position) { return position >= 1 && position <= kPositionCount; };
    std::array<std::size_t, kPositionCount + 1> size{};
    for (const auto& item : items)
        if (const int p = position_of(item); grouped(p) && size[static_cast<std::size_t>(p)] < limit)
            ++size[static_cast<std::size_t>(p)];
    PositionGroups<T> groups;
    for (std::size_t p = 1; p <= kPositionCount; ++p) groups.first[p + 1] = groups.first[p] + size[p];
    groups.all.resize(groups.first[kPositionCount + 1]);
    std::array<std::size_t, kPositionCount + 1> filled{};
    for (const auto& item : items) {
        const int p = position_of(item);
        if (!grouped(p)) continue;
        const auto at = static_cast<std::size_t>(p);
        if (filled[at] == size[at]) continue;
        groups.all[groups.first[at] + filled[at]++] = make(item);
    }
    return groups;
}

}  // namespace elm
