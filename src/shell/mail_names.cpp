/*
 * Builds the MailNameLookup functions that the mail texts use for names. Five of them wrap a name
 * library from NameLibraries. The school lookup calls SchoolName with the league, school and city
 * tables captured by reference, so those tables must outlive the object.
 */
#include "shell/mail_names.h"

#include "shell/new_league_files.h"

namespace elm {

namespace {

// An id the library lacks is no name at all, which the mail texts tell from an empty one.
MailNameLookup::Lookup From(const NameLibraries& libraries, NameLibraryKind kind) {
    // The lambda keeps the library returned for that kind, so each call asks that library
    // directly.
    return [library = libraries.Library(kind)](int id) -> std::optional<std::string> {
        if (!library->Has(id)) return std::nullopt;
        return library->String(id);
    };
}

}  // namespace

LibraryMailNames::LibraryMailNames(const NameLibraries& libraries, const League& league,
                                   const TeamNames& schools, const CityNames& cities) {
    lookup_.last_name = From(libraries, NameLibraryKind::LastNames);
    lookup_.first_name = From(libraries, NameLibraryKind::FirstNames);
    lookup_.high_school_name = From(libraries, NameLibraryKind::HighSchoolNames);
    lookup_.high_school_town = From(libraries, NameLibraryKind::HighSchoolTowns);
    lookup_.state_name = From(libraries, NameLibraryKind::StateNames);
    // An index out of range and an empty name both give nullopt, which the formatter shows as its
    // unknown-name text.
    lookup_.school_name = [&league, &schools, &cities](int index) -> std::optional<std::string> {
        if (index < 0 || index >= league.num_schools()) return std::nullopt;
        std::string name = SchoolName(league, schools, cities, index);
        if (name.empty()) return std::nullopt;
        return name;
    };
}

}  // namespace elm
