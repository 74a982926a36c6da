#pragma once
// The e-mail texts' names from the five name libraries and the school names. The libraries are
// loaded when the window rebuilds its content and freed with this object.

#include <filesystem>
#include <memory>

#include "engine/league_fwd.h"
#include "files/name_library.h"
#include "files/universe_files.h"
#include "shell/mail_text.h"

namespace elm {

class LibraryMailNames {
public:
    // Throws FatalError ("Unable to Load Library") when a library is missing. The tables must
    // outlive this object.
    LibraryMailNames(const std::filesystem::path& install, const League& league, const TeamNames& schools,
                     const CityNames& cities);
    const MailNameLookup& lookup() const { return lookup_; }

private:
    struct Libraries;
    std::shared_ptr<Libraries> libraries_;
    MailNameLookup lookup_;
};

}  // namespace elm
