#pragma once
// The four editors of the league's universe: conference names, city information, bowl names
// and host cities, and the names of the regular schools. Each editor works on its own copy
// of the tables, remembers which records the person stored with Change, and after OK hands
// back only those; the view copies them into its tables and rewrites the universe copy of
// the file (never the shipped one). The new names are read at the next start and used by
// every league built afterwards.
//
// The Qt dialogs hold the fields and buttons; everything that decides whether a button is
// enabled, whether a value is accepted and what is stored lives here.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/school_record.h"
#include "files/universe_files.h"

namespace elm {

class CheckedOutput;
class NameLibrary;
class NameLibraries;

// Cuts `text` to at most `limit` characters: names typed into a field never run past the
// slot they are stored in.
std::string CutText(const std::string& text, int limit);

// Indexes of `texts` in the order a sorted list box shows them: alphabetical ignoring case,
// equal texts in table order.
std::vector<int> SortedListOrder(const std::vector<std::string>& texts);

// ---- Conference names ---------------------------------------------------------------------

inline constexpr const char* kConferenceNamesCaption = "Conference Names";
inline constexpr int kConferenceRows = 13;
inline constexpr int kConferenceNameLimit = 30;
inline constexpr int kConferenceAbbrevLimit = 3;

// The read-only columns: the number of schools and whether the conference plays a
// championship game. They describe the league the game builds and never change.
struct ConferenceFixedColumns {
    const char* teams;
    const char* championship;
};
extern const std::array<ConferenceFixedColumns, kConferenceRows> kConferenceFixedColumns;

class ConferenceNamesEditor {
public:
    explicit ConferenceNamesEditor(const ConferenceNames& names);

    int rows() const { return static_cast<int>(names_.size()); }
    const std::string& name(int row) const { return names_[static_cast<std::size_t>(row)]; }
    const std::string& abbrev(int row) const { return abbrevs_[static_cast<std::size_t>(row)]; }

    // A name must not be empty; an abbreviation needs all three letters.
    void EditName(int row, const std::string& text);
    void EditAbbrev(int row, const std::string& text);
    bool ok_enabled() const;

    // Every row, names cut to 30 and abbreviations to 3 characters.
    ConferenceNames Result() const;

private:
    std::vector<std::string> names_;
    std::vector<std::string> abbrevs_;
    std::vector<bool> name_error_;
    std::vector<bool> abbrev_error_;
};

// ---- City information -------------------------------------------------------------------

inline constexpr const char* kEditCityCaption = "Edit City Information";

enum class CityField : int {
    Name,
    Abbrev,
    SeptemberHigh,
    DecemberHigh,
    SeptemberVolatility,
    DecemberVolatility,
    Precipitation,
    Storms,
    North,
    West,
};
inline constexpr int kCityFields = 10;

struct CityFieldSpec {
    const char* caption;
    int limit;  // characters the field accepts
};
extern const std::array<CityFieldSpec, kCityFields> kCityFieldSpecs;
using CityFieldTexts = std::array<std::string, kCityFields>;

inline constexpr const char* kNoEliteAbbrev = "----";

// A city's CityRecord::Mark holds this for a city that can never receive an elite-conference school.
inline constexpr int kCityNeverElite = 1;

// "40.567" is 40 degrees and 56 hundredths: 4056. Only the first six characters count; a
// single digit after the point counts as tens (40.5 is 4050).
int ParseLocation(const std::string& text);
// 4056 as "40.56", 4005 as "40.05".
std::string FormatLocation(int hundredths);
// A leading decimal integer of the first eight characters, 0 when there is none.
int ParseFieldInteger(const std::string& text);

// What Change answers: stored, or the first refused field with the message to show (an
// exclamation box) and the stored value the field gets back.
struct CityChangeResult {
    bool stored = false;
    CityField field = CityField::Name;
    std::string restore;
    std::string message;
    std::string caption;
};

class CityEditor {
public:
    // Reads the state-names library for the list texts (FatalError "Unable to Load Library"
    // when it is missing).
    CityEditor(const CityNames& names, const std::vector<CityRecord>& cities,
               const std::vector<StateRecord>& states, const NameLibraries& libraries);
    CityEditor(const CityNames& names, const std::vector<CityRecord>& cities,
               const std::vector<StateRecord>& states, const NameLibrary& state_names);

    int count() const { return static_cast<int>(names_.count()); }
    // "Name, ST" of every city in table order; the dialog's list sorts them.
    const std::vector<std::string>& list_texts() const { return list_texts_; }
    // City indexes in the order the list shows them: alphabetical, ignoring case, ties in
    // table order. The dialog opens on the first.
    std::vector<int> ListOrder() const;

    // Makes `city` the current one and answers the texts its fields show.
    CityFieldTexts ChooseCity(int city);
    int current() const { return current_; }
    CityFieldTexts FieldTexts(int city) const;
    // The abbreviation field is read-only for a city that cannot receive an elite school.
    bool abbrev_editable(int city) const;

    void EditField(CityField field, const std::string& text);
    // An empty table has no current city and nothing to change.
    bool has_current() const { return current_ >= 0 && current_ < count(); }
    bool change_enabled() const { return change_enabled_ && has_current(); }
    bool ok_enabled() const { return ok_enabled_; }

    CityChangeResult Change(const CityFieldTexts& texts);

    bool changed(int city) const { return markers_[static_cast<std::size_t>(city)] > 0; }
    const CityNames& names() const { return names_; }
    const std::vector<CityRecord>& cities() const { return cities_; }

    // Copies every city stored with Change into the view's tables.
    void CopyBack(CityNames& names, std::vector<CityRecord>& cities) const;
    // An open game keeps its own copy of the cities: it takes the weather and location of each
    // stored city, and keeps its elite-school marks and economy values.
    void CopyToOpenGame(std::vector<CityRecord>& game_cities) const;

private:
    void Init(const NameLibrary& state_names);
    const StateRecord* StateOf(int city) const;

    CityNames names_;
    std::vector<CityRecord> cities_;
    std::vector<StateRecord> states_;
    std::vector<std::string> list_texts_;
    std::vector<int> markers_;
    std::array<bool, kCityFields> flags_{};
    int current_ = -1;
    bool change_enabled_ = false;
    bool ok_enabled_ = false;
};

// ---- Bowl information ---------------------------------------------------------------------

inline constexpr const char* kEditBowlCaption = "Edit Bowl Information";
inline constexpr const char* kBowlNamesNote =
    "Bowl names are only used when you've selected a post-season bowl system.";
inline constexpr int kBowlNameLimit = 29;
inline constexpr int kBowlCityTextSlot = 40;

class BowlEditor {
public:
    BowlEditor(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
               const CityNames& city_names, const std::vector<CityRecord>& cities,
               const NameLibraries& libraries);
    BowlEditor(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
               const CityNames& city_names, const std::vector<CityRecord>& cities,
               const NameLibrary& state_names);

    int count() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& names() const { return names_; }
    // 1-based host city of each bowl.
    int host_city(int bowl) const { return hosts_[static_cast<std::size_t>(bowl)]; }
    const std::vector<std::string>& city_texts() const { return city_texts_; }
    // City indexes in the order the sorted city list shows them.
    std::vector<int> CityListOrder() const;

    void ChooseBowl(int bowl);
    int current() const { return current_; }
    // 0-based; -1 when the bowl's host is no city of the table.
    int selected_city() const { return selected_city_; }
    void ChooseCity(int city);
    void EditName(const std::string& text);
    // Stores the typed name and the selected city for the current bowl.
    void Change(const std::string& name);

    bool has_current() const { return current_ >= 0 && current_ < count(); }
    bool change_enabled() const { return change_enabled_ && has_current(); }
    bool ok_enabled() const { return ok_enabled_; }
    bool changed(int bowl) const { return markers_[static_cast<std::size_t>(bowl)] > 0; }

    // Copies each bowl stored with Change (name and host city) into the view's tables.
    void CopyBack(std::vector<std::string>& names, std::vector<BowlRecord>& bowls) const;
    // The open game's copy of the bowl rows takes each stored bowl's host city.
    void CopyToOpenGame(std::vector<BowlRecord>& game_bowls) const;

private:
    void Init(const CityNames& city_names, const std::vector<CityRecord>& cities,
              const NameLibrary& state_names);

    std::vector<std::string> names_;
    std::vector<int> hosts_;
    std::vector<int> markers_;
    std::vector<std::string> city_texts_;
    int current_ = -1;
    int selected_city_ = -1;
    bool name_valid_ = true;
    bool change_enabled_ = false;
    bool ok_enabled_ = false;
};

// ---- Team names ---------------------------------------------------------------------------

inline constexpr const char* kEditTeamNamesCaption = "Edit Team Names";
inline constexpr int kTeamNameLimit = 25;

class TeamNamesEditor {
public:
    explicit TeamNamesEditor(const TeamNames& names);

    int count() const { return names_.count(); }
    // The names as they were when the editor opened: the list keeps showing them.
    const std::vector<std::string>& list_texts() const { return list_texts_; }
    // Team indexes in the order the sorted list shows them; the editor opens on the first.
    std::vector<int> ListOrder() const;

    void ChooseTeam(int team);
    int current() const { return current_; }
    const std::string& name(int team) const { return names_.names[static_cast<std::size_t>(team)]; }
    const std::string& abbrev(int team) const { return names_.abbrevs[static_cast<std::size_t>(team)]; }

    void EditName(const std::string& text);
    void EditAbbrev(const std::string& text);
    void Change(const std::string& name, const std::string& abbrev);

    bool has_current() const { return current_ >= 0 && current_ < count(); }
    bool change_enabled() const { return change_enabled_ && has_current(); }
    bool ok_enabled() const { return ok_enabled_; }
    bool changed(int team) const { return markers_[static_cast<std::size_t>(team)] > 0; }

    void CopyBack(TeamNames& names) const;

private:
    void UpdateChange() { change_enabled_ = name_ok_ && abbrev_ok_; }

    TeamNames names_;
    std::vector<std::string> list_texts_;
    std::vector<int> markers_;
    int current_ = -1;
    bool name_ok_ = true;
    bool abbrev_ok_ = true;
    bool change_enabled_ = false;
    bool ok_enabled_ = false;
};

// ---- Writing the universe copies after OK -------------------------------------------------
// Each copies the editor's result into the view's tables and writes the universe copy of
// the file in `universe_folder`. Returns false after a failed write (the output has shown
// "Disk Full" and the old file is kept); throws FatalError when the file cannot be created.

bool StoreConferenceNames(CheckedOutput& output, const std::filesystem::path& universe_folder,
                          const ConferenceNamesEditor& editor, ConferenceNames& names);
bool StoreCityInformation(CheckedOutput& output, const std::filesystem::path& universe_folder,
                          const CityEditor& editor, CityNames& names, std::vector<CityRecord>& cities);
bool StoreBowlInformation(CheckedOutput& output, const std::filesystem::path& universe_folder,
                          const BowlEditor& editor, std::vector<std::string>& names,
                          std::vector<BowlRecord>& bowls);
bool StoreTeamNames(CheckedOutput& output, const std::filesystem::path& universe_folder,
                    const TeamNamesEditor& editor, TeamNames& names);

}  // namespace elm
