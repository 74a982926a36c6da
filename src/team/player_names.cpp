#include "team/player_names.h"

#include <array>
#include <memory>

#include "files/name_library.h"

namespace elm {

namespace {

constexpr std::array<std::string_view, 17> kPositionLabels = {
    "", "QB", "RB", "FB", "TE", "WR", "C", "G", "T", "P", "K", "DE", "DT", "ILB", "OLB", "CB", "S"};

// High-school names and towns are read through the wider buffer.
constexpr int kHighSchoolBuffer = 200;

std::string At(const std::vector<std::string>& names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)]
                                                                : std::string();
}

NameLookup Library(const std::filesystem::path& path, int buffer = kLibraryReadBuffer) {
    auto library = std::make_shared<NameLibrary>(NameLibrary::Load(path));
    return [library, buffer](int id) { return library->String(id, buffer); };
}

}  // namespace

std::string PlayerNameBook::School(int school) const { return At(school_names, school); }
std::string PlayerNameBook::Abbrev(int school) const { return At(school_abbrevs, school); }
std::string PlayerNameBook::Conference(int conference) const { return At(conference_abbrevs, conference); }

PlayerNameBook LoadPlayerNameBook(const std::filesystem::path& install, std::vector<std::string> school_names,
                                  std::vector<std::string> school_abbrevs,
                                  std::vector<std::string> conference_abbrevs) {
    PlayerNameBook book;
    book.injury_name = Library(install / kInjuryNamesLibrary);
    book.first_name = Library(install / kFirstNamesLibrary);
    book.last_name = Library(install / kLastNamesLibrary);
    book.state_name = Library(install / kStateNamesLibrary);
    book.major_name = Library(install / kMajorNamesLibrary);
    book.high_school_name = Library(install / kHighSchoolNamesLibrary, kHighSchoolBuffer);
    book.high_school_town = Library(install / kHighSchoolTownsLibrary, kHighSchoolBuffer);
    book.school_names = std::move(school_names);
    book.school_abbrevs = std::move(school_abbrevs);
    book.conference_abbrevs = std::move(conference_abbrevs);
    return book;
}

std::string_view PositionLabel(int position) {
    return position >= 1 && position <= 16 ? kPositionLabels[static_cast<std::size_t>(position)] : "";
}

}  // namespace elm
