#pragma once
// The e-mail texts' names from the five name libraries and the school names.

#include <memory>

#include "engine/league_fwd.h"
#include "files/name_libraries.h"
#include "files/universe_files.h"
#include "shell/mail_text.h"

namespace elm {

class LibraryMailNames {
public:
    // Throws FatalError ("Unable to Load Library") when a library is missing. The tables must
    // outlive this object.
    LibraryMailNames(const NameLibraries& libraries, const League& league, const TeamNames& schools,
                     const CityNames& cities);
    const MailNameLookup& lookup() const { return lookup_; }

private:
    MailNameLookup lookup_;
};

}  // namespace elm
