#include "cli/league_snapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/roster_index.h"

namespace elm::cli {
namespace {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Every table of the league, in one order for setting aside and for putting back. The indexes
// League keeps by player id and by school are not tables: they are worked out again.
template <class L, class Visit>
void ForEachTable(L& lg, Visit&& visit) {
    visit(lg.header);
    visit(lg.conferences);
    visit(lg.schools);
    visit(lg.players);
    visit(lg.player_seasons);
    visit(lg.recruits);
    visit(lg.high_schools);
    visit(lg.head_coaches);
    visit(lg.scouts);
    visit(lg.offensive_coords);
    visit(lg.defensive_coords);
    visit(lg.syndicate_coords);
    visit(lg.staff_slots);
    visit(lg.team_plans);
    visit(lg.schedule);
    visit(lg.team_histories);
    visit(lg.season_history);
    visit(lg.awards_history);
    visit(lg.hall_of_fame);
    visit(lg.players_of_week);
    visit(lg.schedule_requests);
    visit(lg.record_book.career);
    visit(lg.record_book.season);
    visit(lg.record_book.game);
    visit(lg.record_book.team_season);
    visit(lg.record_book.team_game);
    visit(lg.job_offers.cells);
    visit(lg.coach_performance);
    visit(lg.social_values);
    visit(lg.season_figure_marks.year);
    visit(lg.season_figure_marks.ids);
    visit(lg.season_figure_marks.schools);
    visit(lg.season_figure_marks.changed);
    visit(lg.coach_name);
    visit(lg.fixed.cities);
    visit(lg.fixed.states);
    visit(lg.fixed.courses);
    visit(lg.fixed.injuries);
    visit(lg.fixed.bowls);
}

// A table League gains must be added to ForEachTable above, or a step that fails would be put
// back without it: the size of League on this build is checked here so that the list is looked
// at again whenever League changes.
constexpr std::size_t kLeagueBytes = 30136;
static_assert(sizeof(League) == kLeagueBytes, "League changed: bring ForEachTable up to date");

}  // namespace

LeagueSnapshot::LeagueSnapshot(const std::filesystem::path& folder) {
    // A file that never has a name: nothing is left behind however the process ends.
    fd_ = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ >= 0) return;
    // A file system without such files: the name is unlinked at once, and a process killed before
    // that leaves a name the next start's sweep of stale temporary files removes.
    std::string name = (folder / kNamedScratchFile).string();
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    unlink(name.c_str());
}

LeagueSnapshot::~LeagueSnapshot() {
    if (fd_ >= 0) close(fd_);
}

bool LeagueSnapshot::Write(const void* data, std::size_t bytes) {
    const auto* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = pwrite(fd_, at, bytes, static_cast<off_t>(offset_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? std::strerror(errno) : "nothing could be written";
            return false;
        }
        at += n;
        offset_ += n;
        bytes -= static_cast<std::size_t>(n);
    }
    return true;
}

bool LeagueSnapshot::Read(void* data, std::size_t bytes) {
    auto* at = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t n = pread(fd_, at, bytes, static_cast<off_t>(offset_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? std::strerror(errno) : "the file ended early";
            return false;
        }
        at += n;
        offset_ += n;
        bytes -= static_cast<std::size_t>(n);
    }
    return true;
}

bool LeagueSnapshot::Take(const League& league) {
    held_ = false;
    if (fd_ < 0) return false;
    offset_ = 0;
    bool ok = true;
    ForEachTable(league, [&](const auto& table) {
        using T = std::remove_cvref_t<decltype(table)>;
        if (!ok) return;
        if constexpr (IsVector<T>::value) {
            static_assert(std::is_trivially_copyable_v<typename T::value_type>);
            const uint64_t count = table.size();
            ok = Write(&count, sizeof count) &&
                 Write(table.data(), table.size() * sizeof(typename T::value_type));
        } else {
            static_assert(std::is_trivially_copyable_v<T>);
            ok = Write(&table, sizeof table);
        }
    });
    held_ = ok;
    return ok;
}

bool LeagueSnapshot::RestoreInto(League& league) {
    if (!held_) return false;
    offset_ = 0;
    bool ok = true;
    ForEachTable(league, [&](auto& table) {
        using T = std::remove_cvref_t<decltype(table)>;
        if (!ok) return;
        if constexpr (IsVector<T>::value) {
            uint64_t count = 0;
            ok = Read(&count, sizeof count);
            if (!ok) return;
            table.resize(static_cast<std::size_t>(count));
            ok = Read(table.data(), table.size() * sizeof(typename T::value_type));
        } else {
            ok = Read(&table, sizeof table);
        }
    });
    // Players may have come, gone or moved since the tables were set aside.
    league.PlayerIdsChanged();
    league.PlayerSchoolChanged(RosterIndex::kEveryPlayer);
    return ok;
}

}  // namespace elm::cli
