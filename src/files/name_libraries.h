#pragma once
// The seven name libraries of the install folder behind one object. Each library file is
// opened at its first use and kept for the rest of the run, so every screen, report and rule
// reads the same tables and no caller opens a library file of its own. Copies share what has
// been loaded. The start-up load owns the one the program uses (StartupResult::name_libraries).
//
// A library that is missing or damaged is the game's fatal "Unable to Load Library" error, at
// the use that needs it; nothing is kept for it, so a later use tries the file again.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "files/name_library.h"

namespace elm {

enum class NameLibraryKind : int {
    FirstNames,
    LastNames,
    StateNames,
    InjuryNames,
    MajorNames,       // fields of study and course names
    HighSchoolTowns,  // by 1-based high school
    HighSchoolNames,  // by 1-based high school
};
inline constexpr int kNameLibraryKinds = 7;

class NameLibraries {
public:
    // A place holder until the start-up load's set is assigned.
    NameLibraries();
    explicit NameLibraries(std::filesystem::path install);

    const std::filesystem::path& install() const { return install_; }

    // The library, loaded now if it is not yet. Throws FatalError as NameLibrary::Load does.
    std::shared_ptr<const NameLibrary> Library(NameLibraryKind kind) const;
    // The same, or null when the library cannot be loaded (for texts that go on without names).
    std::shared_ptr<const NameLibrary> TryLibrary(NameLibraryKind kind) const;
    // A lookup by string id over one library, which it keeps alive. The library is loaded
    // here, so a missing one throws before the lookup is handed on.
    std::function<std::string(int)> Reader(NameLibraryKind kind, int buffer = kLibraryReadBuffer) const;

    std::string FirstName(int id) const { return Text(NameLibraryKind::FirstNames, id); }
    std::string LastName(int id) const { return Text(NameLibraryKind::LastNames, id); }
    std::string MajorName(int id) const { return Text(NameLibraryKind::MajorNames, id); }
    // A 1-based state's full name and its short form.
    std::string StateName(int state, int buffer = kLibraryReadBuffer) const {
        return Text(NameLibraryKind::StateNames, state, buffer);
    }
    std::string StateShortName(int state, int buffer = kLibraryReadBuffer) const {
        return Text(NameLibraryKind::StateNames, StateShortNameId(state), buffer);
    }

private:
    std::string Text(NameLibraryKind kind, int id, int buffer = kLibraryReadBuffer) const {
        return Library(kind)->String(id, buffer);
    }

    struct Loaded {
        std::array<std::shared_ptr<const NameLibrary>, kNameLibraryKinds> libraries;
    };
    std::filesystem::path install_;
    std::shared_ptr<Loaded> loaded_;
};

// The name-group sizes from the first- and last-name libraries (files/name_library.h).
NameCounts ReadNameCounts(const NameLibraries& libraries);
NameCounts ReadNameCounts(const std::filesystem::path& install_folder);

}  // namespace elm
