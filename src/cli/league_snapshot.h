#pragma once
// The league as it stood before one step of a `sim` run, set aside so that a step that stops on
// an error can be taken back and the run saved as it stood before that step.
//
// The tables go to a scratch file of their own, made in the universe folder without a name, or
// unlinked the moment it is open where the file system cannot make one without (its space goes
// back however the process ends), and written over in place at each
// step: a run keeps no second league in memory, and a step costs the system's copy of the tables
// into its file cache. The file is read back only when a step fails.

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/league.h"

namespace elm::cli {

class LeagueSnapshot {
public:
    // The scratch file's name on a file system that cannot make a file without one: a temporary
    // name of the universe folder's (IsOurTemporaryName), which the start-up removes when a process
    // was killed before it unlinked the file.
    static constexpr const char* kNamedScratchFile = ".zebrun.snp.XXXXXX";

    // Opens the scratch file in `folder`; error() says why when it could not be opened.
    explicit LeagueSnapshot(const std::filesystem::path& folder);
    ~LeagueSnapshot();
    LeagueSnapshot(const LeagueSnapshot&) = delete;
    LeagueSnapshot& operator=(const LeagueSnapshot&) = delete;

    // Sets `league` aside in place of what was set aside before. False (and error() says why)
    // when it could not be written whole: nothing is then held.
    bool Take(const League& league);
    // Puts every table back as Take found it. False when nothing is held or it could not be read
    // back whole (the league is then half put back and must not be saved).
    bool RestoreInto(League& league);

    bool held() const { return held_; }
    const std::string& error() const { return error_; }

private:
    bool Write(const void* data, std::size_t bytes);
    bool Read(void* data, std::size_t bytes);

    int fd_ = -1;
    bool held_ = false;
    long long offset_ = 0;
    std::string error_;
};

}  // namespace elm::cli
