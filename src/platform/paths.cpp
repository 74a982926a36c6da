/*
 * Works out the install folder and the universe folder by trying, in turn, an explicit override,
 * then environment variables, then a fallback, and makes sure the universe folder exists. Env
 * treats an unset variable the same as an empty one, so an empty setting falls through to the next
 * choice.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/fatal_error.h"

namespace elm {
namespace fs = std::filesystem;

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

fs::path InstallFolder(const std::string& data_override) {
    if (!data_override.empty()) return fs::path(data_override);
    if (auto data = Env("ELMSWORTH_DATA"); !data.empty()) return fs::path(data);
    std::error_code ec;
    // On Linux /proc/self/exe links to the running executable; when that link cannot be read, the
    // current working folder is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path();
}

fs::path UniverseFolder(const std::string& home_override) {
    if (!home_override.empty()) return fs::path(home_override) / "universe";
    if (auto home = Env("ELMSWORTH_HOME"); !home.empty()) return fs::path(home) / "universe";
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return fs::path(xdg) / "elmsworth" / "universe";
    if (auto home = Env("HOME"); !home.empty())
        return fs::path(home) / ".local" / "share" / "elmsworth" / "universe";
    return fs::current_path() / "universe";
}

RunFolders ResolveRunFolders(const std::string& home_override, const std::string& data_override) {
    RunFolders folders{InstallFolder(data_override), UniverseFolder(home_override)};
    std::error_code ec;
    fs::create_directories(folders.universe, ec);
    // The is_directory check makes sure a folder is really there, not just that creation reported
    // no error.
    if (ec || !fs::is_directory(folders.universe))
        throw FatalError(fatal::kCannotCreate, fatal::kCreationCaption);
    return folders;
}

}  // namespace elm
