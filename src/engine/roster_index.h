#pragma once
// The players of each school, kept beside the player table so that a rule about one school
// reads its eighty-odd players instead of the whole table.
//
// Rosters, uniform numbers, scholarships, dressing a team and wear after a game each looked
// at every one of the league's 10,000-odd players for one school; a season does that many
// thousands of times. The index lists, for every school number, the table indexes of the
// players whose School is that number, in table order, so a rule walking a roster sees the
// players in the same order a full scan would.
//
// Keeping it in step: it notices by itself when the table was resized or reallocated (a load,
// a rebuilt table, new players appended), and every roster it hands out is first checked to
// hold only players who still carry that school. A player who joins a school in place cannot
// be noticed that way: code that changes a player's School in place (or writes another record
// over him) calls League::PlayerSchoolChanged for him.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/player_record.h"

namespace elm {

class RosterIndex {
public:
    // School numbers the index keeps a list for: every school and the unsigned players' 999.
    static constexpr int kSchoolNumbers = 1000;
    // Passed to Moved when more players than anyone cares to list changed school.
    static constexpr int kEveryPlayer = -1;

    // Table indexes of the players whose School is `school`, in table order. The list is the
    // school's own object: a later question (even one that rebuilds the index) keeps it the
    // school's list, but a change of school through Moved may change it.
    const std::vector<int32_t>& Of(const std::vector<PlayerRecord>& players, int school) const;

    // The player at table index `index` may carry another school than when he was filed.
    void Moved(const std::vector<PlayerRecord>& players, int index) const;
    void Invalidate() const { valid_ = false; }

    // True when every list matches a scan of the whole table (a check for the tests).
    bool Agrees(const std::vector<PlayerRecord>& players) const;

private:
    static int BucketOf(int32_t school) {
        return school >= 0 && school < kSchoolNumbers ? school : kSchoolNumbers;
    }
    void Rebuild(const std::vector<PlayerRecord>& players) const;
    void Extend(const std::vector<PlayerRecord>& players) const;
    void Refresh(const std::vector<PlayerRecord>& players) const;
    bool Holds(const std::vector<PlayerRecord>& players, int school) const;

    // One list per school number, and a last one for any other value (a damaged file's).
    mutable std::vector<std::vector<int32_t>> lists_;
    // The list each player is filed in.
    mutable std::vector<int32_t> filed_;
    // Lists made by a scan for school numbers outside the kept range, one per number asked.
    mutable std::map<int32_t, std::vector<int32_t>> odd_;
    mutable std::size_t built_size_ = 0;
    mutable const PlayerRecord* built_data_ = nullptr;
    mutable bool valid_ = false;
};

}  // namespace elm
