/*
 * Opens each name library from the install folder at its first request and keeps it in a slot that
 * every copy of the NameLibraries shares. TryLibrary and Reader build on Library, and the name
 * counts load the first- and last-name libraries through it.
 */
#include "files/name_libraries.h"

#include "platform/fatal_error.h"

namespace elm {

namespace {

// Indexed by NameLibraryKind's value, so this order must follow the enumerators' order.
constexpr std::array<const char*, kNameLibraryKinds> kFiles = {
    kFirstNamesLibrary, kLastNamesLibrary,       kStateNamesLibrary,     kInjuryNamesLibrary,
    kMajorNamesLibrary, kHighSchoolTownsLibrary, kHighSchoolNamesLibrary};

// The library's file name in the install folder.
const char* NameLibraryFile(NameLibraryKind kind) { return kFiles[static_cast<std::size_t>(kind)]; }

}  // namespace

NameLibraries::NameLibraries() : loaded_(std::make_shared<Loaded>()) {}

NameLibraries::NameLibraries(std::filesystem::path install)
    : install_(std::move(install)), loaded_(std::make_shared<Loaded>()) {}

std::shared_ptr<const NameLibrary> NameLibraries::Library(NameLibraryKind kind) const {
    auto& slot = loaded_->libraries[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = std::make_shared<const NameLibrary>(NameLibrary::Load(install_ / NameLibraryFile(kind)));
    return slot;
}

std::shared_ptr<const NameLibrary> NameLibraries::TryLibrary(NameLibraryKind kind) const {
    try {
        return Library(kind);
    } catch (const FatalError&) {
        return nullptr;
    }
}

std::function<std::string(int)> NameLibraries::Reader(NameLibraryKind kind, int buffer) const {
    // Library runs here, before the lambda exists, and the lambda holds the shared pointer so the
    // library outlives this object.
    return [library = Library(kind), buffer](int id) { return library->String(id, buffer); };
}

NameCounts ReadNameCounts(const NameLibraries& libraries) {
    const auto first = libraries.Library(NameLibraryKind::FirstNames);
    const auto last = libraries.Library(NameLibraryKind::LastNames);
    return ReadNameCounts(*first, *last);
}

NameCounts ReadNameCounts(const std::filesystem::path& install_folder) {
    return ReadNameCounts(NameLibraries(install_folder));
}

}  // namespace elm
