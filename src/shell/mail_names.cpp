#include "shell/mail_names.h"

#include "files/new_league_files.h"

namespace elm {

struct LibraryMailNames::Libraries {
    NameLibrary last, first, high_school, town, state;
};

namespace {

MailNameLookup::Lookup From(const NameLibrary& library) {
    return [&library](int id) -> std::optional<std::string> {
        if (!library.Has(id)) return std::nullopt;
        return library.String(id);
    };
}

}  // namespace

LibraryMailNames::LibraryMailNames(const std::filesystem::path& install, const League& league,
                                   const TeamNames& schools, const CityNames& cities)
    : libraries_(std::make_shared<Libraries>(Libraries{NameLibrary::Load(install / kLastNamesLibrary),
                                                       NameLibrary::Load(install / kFirstNamesLibrary),
                                                       NameLibrary::Load(install / kHighSchoolNamesLibrary),
                                                       NameLibrary::Load(install / kHighSchoolTownsLibrary),
                                                       NameLibrary::Load(install / kStateNamesLibrary)})) {
    lookup_.last_name = From(libraries_->last);
    lookup_.first_name = From(libraries_->first);
    lookup_.high_school_name = From(libraries_->high_school);
    lookup_.high_school_town = From(libraries_->town);
    lookup_.state_name = From(libraries_->state);
    lookup_.school_name = [&league, &schools, &cities](int index) -> std::optional<std::string> {
        if (index < 0 || index >= league.num_schools()) return std::nullopt;
        std::string name = SchoolName(league, schools, cities, index);
        if (name.empty()) return std::nullopt;
        return name;
    };
}

}  // namespace elm
