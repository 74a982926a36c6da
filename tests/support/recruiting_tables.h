#pragma once
// What the recruiting passes leave standing in an engine: the tables a pass rebuilds when it
// opens, read by tests that follow them from one pass to the next.

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/league_engine.h"

namespace elm {

struct RecruitingTablesForTests {
    // Where each table's storage is (null when the engine holds none) and the copy's size.
    struct Held {
        const void* standings = nullptr;
        std::size_t standings_size = 0;
        const void* class_rows = nullptr;
        const void* week_views = nullptr;
        // The counts of former classmates and the spare the next pass counts into trade places
        // when it does: the two, lower address first, and whether there is a spare.
        std::array<const void*, 2> classmate_tables{};
        bool spare_classmates = false;
        bool operator==(const Held&) const = default;
        // None of what a pass rebuilds when it opens (the kept interest's classmates may stand).
        bool none() const { return !standings && !class_rows && !week_views && !spare_classmates; }
    };
    static Held Of(const CLeagueEngine& engine) {
        const auto& c = engine.recruiting_;
        const void* low = c.classmates.data();
        const void* high = c.classmates_spare.data();
        if (std::less<const void*>()(high, low)) std::swap(low, high);
        return {c.standings.get(),   c.standings_size, c.class_rows.data(),
                c.week_views.data(), {low, high},      c.classmates_spare.capacity() > 0};
    }
};

}  // namespace elm
