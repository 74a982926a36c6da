/*
 * Keeps working copies for four universe editors: conference names, cities, bowls and team names.
 * Each editor checks what is typed and turns its Change and OK buttons on or off by that. Accepted
 * values go into the copies, and the Store functions later copy them into the caller's tables and
 * write the user files. The city, bowl and team editors keep a marker per row that starts at 0 and
 * takes the stored name's length on Change. CopyBack and CopyToOpenGame copy only rows that
 * changed() reports. List texts are sorted case-insensitively for display, while rows keep their
 * stored index.
 */
#include "shell/universe_editors.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

#include "files/name_libraries.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

template <typename T>
T& At(std::vector<T>& v, int i) {
    // No range check: callers must pass an index inside the vector.
    return v[static_cast<std::size_t>(i)];
}
template <typename T>
const T& At(const std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

std::string Lower(const std::string& s) {
    std::string out = s;
    // The unsigned char cast keeps bytes above 127 valid for tolower.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A name is stored in a 30-byte slot with its terminator.
constexpr int kNameChars = kNameSlot - 1;
// The list text of a city in the city editor shares that slot.
constexpr int kCityListChars = kNameSlot - 1;
constexpr int kStateShortNameBuffer = 30;

std::string CityListText(const CityNames& names, const std::vector<CityRecord>& cities, int city,
                         const NameLibrary& state_names, int chars) {
    // A city index past the records takes state 0. The text is the name, a comma and the state's
    // short name, cut to chars.
    const int state = city < static_cast<int>(cities.size()) ? At(cities, city)[CityRecord::State] : 0;
    return CutText(
        At(names.names, city) + ", " + state_names.String(StateShortNameId(state), kStateShortNameBuffer),
        chars);
}

// Pads a table's abbreviations so that every name has one.
void PadAbbrevs(NameTable& t) {
    // Only grows, adding empty abbreviations; extra abbreviations are kept.
    if (t.abbrevs.size() < t.names.size()) t.abbrevs.resize(t.names.size());
}

}  // namespace

std::string CutText(const std::string& text, int limit) {
    return text.size() > static_cast<std::size_t>(limit) ? text.substr(0, static_cast<std::size_t>(limit))
                                                         : text;
}

std::vector<int> SortedListOrder(const std::vector<std::string>& texts) {
    std::vector<int> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const auto& t : texts) keys.push_back(Lower(t));
    // Indices are sorted by their lowercased text, and the stable sort keeps equal keys such as
    // "Ash" and "ash" in index order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return At(keys, a) < At(keys, b); });
    return order;
}

// ---- Conference names ---------------------------------------------------------------------

const std::array<ConferenceFixedColumns, kConferenceRows> kConferenceFixedColumns = {{
    {"9", "No"},
    {"11", "No"},
    {"12", "Yes"},
    {"8", "No"},
    {"10", "No"},
    {"12", "Yes"},
    {"8", "No"},
    {"10", "No"},
    {"10", "No"},
    {"13", "Yes"},
    {"7", "No"},
    {"7", "No"},
    {"8", "No"},
}};

ConferenceNamesEditor::ConferenceNamesEditor(const ConferenceNames& names) {
    // Names past kConferenceRows are ignored; a missing abbreviation starts empty.
    const int rows = std::min(names.count(), kConferenceRows);
    for (int i = 0; i < rows; ++i) {
        names_.push_back(At(names.names, i));
        abbrevs_.push_back(i < static_cast<int>(names.abbrevs.size()) ? At(names.abbrevs, i) : "");
    }
    // The names shown when the editor opens count as valid, whatever they are.
    name_error_.assign(names_.size(), false);
    abbrev_error_.assign(names_.size(), false);
}

void ConferenceNamesEditor::EditName(int row, const std::string& text) {
    if (row < 0 || row >= rows()) return;
    At(names_, row) = text;
    // An empty name is an error for its row.
    name_error_[static_cast<std::size_t>(row)] = text.empty();
}

void ConferenceNamesEditor::EditAbbrev(int row, const std::string& text) {
    if (row < 0 || row >= rows()) return;
    At(abbrevs_, row) = text;
    // An abbreviation shorter than kConferenceAbbrevLimit is an error, so it must be at least that
    // long. Result cuts longer ones to the limit.
    abbrev_error_[static_cast<std::size_t>(row)] =
        text.size() < static_cast<std::size_t>(kConferenceAbbrevLimit);
}

bool ConferenceNamesEditor::ok_enabled() const {
    // OK needs no error in any row, for names and abbreviations alike.
    const auto set = [](bool b) { return b; };
    return std::none_of(name_error_.begin(), name_error_.end(), set) &&
           std::none_of(abbrev_error_.begin(), abbrev_error_.end(), set);
}

ConferenceNames ConferenceNamesEditor::Result() const {
    ConferenceNames out;
    for (int i = 0; i < rows(); ++i) {
        out.names.push_back(CutText(name(i), kConferenceNameLimit));
        out.abbrevs.push_back(CutText(abbrev(i), kConferenceAbbrevLimit));
    }
    return out;
}

// ---- City information -----------------------------------------------------------------------

const std::array<CityFieldSpec, kCityFields> kCityFieldSpecs = {{
    {"City Name", 24},
    {"Abbreviation when included in Tarnwick Eight", 4},
    {"Average September High Temperature", 3},
    {"Average December High Temperature", 3},
    {"Volitility in September (50=Average)", 3},
    {"Volitility in December (50=Average)", 3},
    {"Precipitation (50=Average)", 3},
    {"Stormy Weather (50=Average)", 3},
    {"Location North (Degrees)", 6},
    {"Location West (Degrees)", 6},
}};

namespace {

// The weather fields in the order Change checks them, with the record value each holds.
struct WeatherCheck {
    // field indexes the text array and value the record. low and high are inclusive bounds.
    CityField field;
    CityRecord::Field value;
    int low;
    int high;
    const char* message;
    const char* caption;
};
constexpr const char* kTemperatureMessage = "High temperatures can not be more than 140 or less than -20";
constexpr const char* kVolatilityMessage = "Temperature volatility can not be more than 120 or less than 0";
// This order is the order of the checks, so the first failing field is the one reported.
// FieldTexts shows the same fields from it.
constexpr WeatherCheck kWeatherChecks[] = {
    {CityField::SeptemberHigh, CityRecord::SeptemberHigh, -20, 140, kTemperatureMessage,
     "Temperature Invalid"},
    {CityField::DecemberHigh, CityRecord::DecemberHigh, -20, 140, kTemperatureMessage, "Temperature Invalid"},
    {CityField::SeptemberVolatility, CityRecord::SeptemberVolatility, 0, 120, kVolatilityMessage,
     "Volatility Invalid"},
    {CityField::DecemberVolatility, CityRecord::DecemberVolatility, 0, 120, kVolatilityMessage,
     "Volatility Invalid"},
    {CityField::Precipitation, CityRecord::Precipitation, 0, 150,
     "Precipitation volatility can not be more than 150 or less than 0", "Volatility Invalid"},
    {CityField::Storms, CityRecord::Storms, 0, 150,
     "Storm volatility can not be more than 150 or less than 0", "Volatility Invalid"},
};
constexpr const char* kLocationCaption = "Location Invalid";
constexpr const char* kLocationPrefix = "Cities in this state must be located in a square bounded by ";

std::size_t Index(CityField f) { return static_cast<std::size_t>(f); }

// Leading decimal integer of `text`, like the C library's conversion: blanks, a sign, digits.
int LeadingInteger(const std::string& text) {
    // "  -42abc" gives -42, and "abc" or "" gives 0. Digits stop being read once the value reaches
    // 100000000.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(negative ? -value : value);
}

}  // namespace

// Only the first 8 characters are read, so "123456789" gives 12345678.
int ParseFieldInteger(const std::string& text) { return LeadingInteger(CutText(text, 8)); }

// The result is in hundredths of a degree, read from the first 6 characters. "41.5" gives 4150,
// "41.25" gives 4125, "41" and "41." give 4100, and "41.256" reads only "25".
int ParseLocation(const std::string& text) {
    const std::string six = CutText(text, 6);
    const auto dot = six.find('.');
    const int degrees = LeadingInteger(six.substr(0, dot));
    if (dot == std::string::npos) return degrees * 100;
    std::string fraction = six.substr(dot + 1, 2);
    if (fraction.size() == 1) fraction += '0';
    return degrees * 100 + LeadingInteger(fraction);
}

std::string FormatLocation(int hundredths) {
    // 4105 gives "41.05" and -7350 gives "-73.50". abs keeps a negative remainder from printing a
    // second sign.
    const int part = std::abs(hundredths % 100);
    std::string out = std::to_string(hundredths / 100) + ".";
    if (part < 10) out += "0";
    return out + std::to_string(part);
}

CityEditor::CityEditor(const CityNames& names, const std::vector<CityRecord>& cities,
                       const std::vector<StateRecord>& states, const NameLibraries& libraries)
    : names_(names), cities_(cities), states_(states) {
    // The state-names library must be present, since its pointer is dereferenced.
    Init(*libraries.Library(NameLibraryKind::StateNames));
}

CityEditor::CityEditor(const CityNames& names, const std::vector<CityRecord>& cities,
                       const std::vector<StateRecord>& states, const NameLibrary& state_names)
    : names_(names), cities_(cities), states_(states) {
    Init(state_names);
}

void CityEditor::Init(const NameLibrary& state_names) {
    // Abbreviations are padded first, so the resize below leaves both vectors the same length.
    PadAbbrevs(names_);
    // Only cities that have both a name and a record can be edited.
    if (cities_.size() < names_.names.size()) {
        names_.names.resize(cities_.size());
        names_.abbrevs.resize(cities_.size());
    }
    for (int i = 0; i < count(); ++i)
        list_texts_.push_back(CityListText(names_, cities_, i, state_names, kCityListChars));
    // Every city starts unchanged.
    markers_.assign(names_.names.size(), 0);
    const auto order = ListOrder();
    // The first city in the sorted list is chosen when the editor opens.
    if (!order.empty()) ChooseCity(order.front());
}

std::vector<int> CityEditor::ListOrder() const { return SortedListOrder(list_texts_); }

bool CityEditor::abbrev_editable(int city) const {
    // A city marked kCityNeverElite shows kNoEliteAbbrev in place of its stored abbreviation.
    return At(cities_, city)[CityRecord::Mark] != kCityNeverElite;
}

CityFieldTexts CityEditor::FieldTexts(int city) const {
    const auto& c = At(cities_, city);
    CityFieldTexts t;
    t[Index(CityField::Name)] = At(names_.names, city);
    t[Index(CityField::Abbrev)] = abbrev_editable(city) ? At(names_.abbrevs, city) : kNoEliteAbbrev;
    for (const auto& check : kWeatherChecks) t[Index(check.field)] = std::to_string(c[check.value]);
    t[Index(CityField::North)] = FormatLocation(c[CityRecord::Latitude]);
    t[Index(CityField::West)] = FormatLocation(c[CityRecord::Longitude]);
    return t;
}

CityFieldTexts CityEditor::ChooseCity(int city) {
    // After a city is chosen every field counts as valid, and Change stays off until an edit.
    flags_.fill(true);
    current_ = city;
    change_enabled_ = false;
    return FieldTexts(city);
}

void CityEditor::EditField(CityField field, const std::string& text) {
    // The abbreviation needs at least 4 characters and any other field at least 1. Change is on
    // only while every field's flag holds.
    const std::size_t needed = field == CityField::Abbrev ? 4 : 1;
    flags_[Index(field)] = text.size() >= needed;
    change_enabled_ = std::all_of(flags_.begin(), flags_.end(), [](bool b) { return b; });
}

const StateRecord* CityEditor::StateOf(int city) const {
    const int state = At(cities_, city)[CityRecord::State];
    // States are numbered from 1 into states_. 0 or a number past the table gives nullptr.
    if (state < 1 || state > static_cast<int>(states_.size())) return nullptr;
    return &At(states_, state - 1);
}

CityChangeResult CityEditor::Change(const CityFieldTexts& texts) {
    if (!has_current()) return {};
    // Names the refused field and gives back the stored value as restore text, with the message
    // and caption. Nothing is stored.
    const auto refuse = [&](CityField field, std::string message, const char* caption) {
        CityChangeResult r;
        r.field = field;
        r.restore = FieldTexts(current_)[Index(field)];
        r.message = std::move(message);
        r.caption = caption;
        return r;
    };
    const std::string name = CutText(texts[Index(CityField::Name)], kNameChars);
    // Values are parsed into this array first and written only after every check passes, so a
    // refused change leaves the record as it was.
    std::array<int, std::size(kWeatherChecks)> weather{};
    for (std::size_t k = 0; k < weather.size(); ++k) {
        const auto& check = kWeatherChecks[k];
        weather[k] = ParseFieldInteger(texts[Index(check.field)]);
        // Bounds are inclusive: a temperature of 140 is stored and 141 is refused.
        if (weather[k] < check.low || weather[k] > check.high)
            return refuse(check.field, check.message, check.caption);
    }
    const int north = ParseLocation(texts[Index(CityField::North)]);
    const int west = ParseLocation(texts[Index(CityField::West)]);
    // A city whose state is not in the table has no square to keep to.
    if (const StateRecord* s = StateOf(current_)) {
        // With a state South 3700 and North 4100, 4150 is refused. The message then names 41.00 to
        // the north and 37.00 to the south.
        if (north < (*s)[StateRecord::South] || north > (*s)[StateRecord::North])
            return refuse(CityField::North,
                          kLocationPrefix + FormatLocation((*s)[StateRecord::North]) +
                              " degrees to the north and " + FormatLocation((*s)[StateRecord::South]) +
                              " degrees to the south.",
                          kLocationCaption);
        // West is checked between the state's East and West values, in the same way as north.
        if (west < (*s)[StateRecord::East] || west > (*s)[StateRecord::West])
            return refuse(CityField::West,
                          kLocationPrefix + FormatLocation((*s)[StateRecord::East]) +
                              " degrees to the east and " + FormatLocation((*s)[StateRecord::West]) +
                              " degrees to the west.",
                          kLocationCaption);
    }
    auto& city = At(cities_, current_);
    // The name was already cut to 29 characters; the abbreviation is cut to kAbbrevLength.
    At(names_.abbrevs, current_) = CutText(texts[Index(CityField::Abbrev)], kAbbrevLength);
    At(names_.names, current_) = name;
    for (std::size_t k = 0; k < weather.size(); ++k) city[kWeatherChecks[k].value] = weather[k];
    city[CityRecord::Latitude] = north;
    city[CityRecord::Longitude] = west;
    At(markers_, current_) = static_cast<int>(name.size());
    // OK turns on after the first stored change, and Change turns off until the next edit.
    ok_enabled_ = true;
    change_enabled_ = false;
    CityChangeResult r;
    r.stored = true;
    return r;
}

void CityEditor::CopyBack(CityNames& names, std::vector<CityRecord>& cities) const {
    PadAbbrevs(names);
    for (int i = 0; i < count(); ++i) {
        // Rows that did not change, or that lie past the caller's tables, are skipped.
        if (!changed(i) || i >= names.count() || i >= static_cast<int>(cities.size())) continue;
        At(names.names, i) = At(names_.names, i);
        At(names.abbrevs, i) = At(names_.abbrevs, i);
        At(cities, i) = At(cities_, i);
    }
}

void CityEditor::CopyToOpenGame(std::vector<CityRecord>& game_cities) const {
    for (int i = 0; i < count() && i < static_cast<int>(game_cities.size()); ++i) {
        if (!changed(i)) continue;
        // Only the fields from SeptemberHigh to Longitude go into the open game's cities; names
        // and the other fields stay as they are.
        At(game_cities, i).CopyFields(At(cities_, i), CityRecord::SeptemberHigh, CityRecord::Longitude);
    }
}

// ---- Bowl information -----------------------------------------------------------------------

namespace {

// A bowl without an information row has no host yet.
std::vector<int> HostCities(std::size_t count, const std::vector<BowlRecord>& bowls) {
    std::vector<int> hosts(count, 0);
    // Bowls past the records take host 0.
    for (std::size_t i = 0; i < count && i < bowls.size(); ++i) hosts[i] = bowls[i][BowlRecord::HostCity];
    return hosts;
}

}  // namespace

BowlEditor::BowlEditor(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
                       const CityNames& city_names, const std::vector<CityRecord>& cities,
                       const NameLibraries& libraries)
    : names_(bowl_names), hosts_(HostCities(bowl_names.size(), bowls)) {
    Init(city_names, cities, *libraries.Library(NameLibraryKind::StateNames));
}

BowlEditor::BowlEditor(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
                       const CityNames& city_names, const std::vector<CityRecord>& cities,
                       const NameLibrary& state_names)
    : names_(bowl_names), hosts_(HostCities(bowl_names.size(), bowls)) {
    Init(city_names, cities, state_names);
}

void BowlEditor::Init(const CityNames& city_names, const std::vector<CityRecord>& cities,
                      const NameLibrary& state_names) {
    markers_.assign(names_.size(), 0);
    for (int i = 0; i < city_names.count(); ++i)
        city_texts_.push_back(CityListText(city_names, cities, i, state_names, kBowlCityTextSlot - 1));
    if (!names_.empty()) ChooseBowl(0);
    // OK stays off even after the first bowl is chosen.
    ok_enabled_ = false;
}

std::vector<int> BowlEditor::CityListOrder() const { return SortedListOrder(city_texts_); }

void BowlEditor::ChooseBowl(int bowl) {
    current_ = bowl;
    name_valid_ = true;
    const int host = host_city(bowl);
    // Hosts are numbered from 1, so host 3 selects row 2. 0 or a host past the list selects
    // nothing (-1).
    selected_city_ = host >= 1 && host <= static_cast<int>(city_texts_.size()) ? host - 1 : -1;
    change_enabled_ = false;
}

void BowlEditor::ChooseCity(int city) {
    if (city < 0 || city >= static_cast<int>(city_texts_.size())) return;
    // Picking the city already selected, or picking while the name is empty, does nothing.
    if (city == selected_city_ || !name_valid_) return;
    selected_city_ = city;
    change_enabled_ = true;
}

void BowlEditor::EditName(const std::string& text) {
    name_valid_ = !text.empty();
    change_enabled_ = name_valid_;
}

void BowlEditor::Change(const std::string& name) {
    if (!has_current()) return;
    const std::string stored = CutText(name, kBowlNameLimit);
    At(names_, current_) = stored;
    // No selected city stores host 0.
    At(hosts_, current_) = selected_city_ + 1;
    At(markers_, current_) = static_cast<int>(stored.size());
    ok_enabled_ = true;
    change_enabled_ = false;
}

void BowlEditor::CopyBack(std::vector<std::string>& names, std::vector<BowlRecord>& bowls) const {
    for (int b = 0; b < count(); ++b) {
        if (!changed(b)) continue;
        const auto i = static_cast<std::size_t>(b);
        // The caller's tables grow to hold a changed row, with a default BowlRecord for the new
        // slot.
        if (names.size() <= i) names.resize(i + 1);
        if (bowls.size() <= i) bowls.resize(i + 1);
        names[i] = At(names_, b);
        bowls[i][BowlRecord::HostCity] = At(hosts_, b);
    }
}

void BowlEditor::CopyToOpenGame(std::vector<BowlRecord>& game_bowls) const {
    for (int b = 0; b < count() && b < static_cast<int>(game_bowls.size()); ++b)
        if (changed(b)) At(game_bowls, b)[BowlRecord::HostCity] = At(hosts_, b);
}

// ---- Team names ---------------------------------------------------------------------------

TeamNamesEditor::TeamNamesEditor(const TeamNames& names) : names_(names) {
    PadAbbrevs(names_);
    // The sorted order stays that of the names at construction, since Change does not touch
    // list_texts_.
    list_texts_ = names_.names;
    markers_.assign(names_.names.size(), 0);
    const auto order = ListOrder();
    if (!order.empty()) ChooseTeam(order.front());
}

std::vector<int> TeamNamesEditor::ListOrder() const { return SortedListOrder(list_texts_); }

void TeamNamesEditor::ChooseTeam(int team) {
    // After a team is chosen both fields count as valid, and Change is off until an edit.
    name_ok_ = abbrev_ok_ = true;
    current_ = team;
    change_enabled_ = false;
}

void TeamNamesEditor::EditName(const std::string& text) {
    name_ok_ = !text.empty();
    UpdateChange();
}

void TeamNamesEditor::EditAbbrev(const std::string& text) {
    // The abbreviation must be at least kAbbrevLength characters.
    abbrev_ok_ = text.size() >= static_cast<std::size_t>(kAbbrevLength);
    UpdateChange();
}

void TeamNamesEditor::Change(const std::string& name, const std::string& abbrev) {
    if (!has_current()) return;
    const std::string stored = CutText(name, kNameChars);
    At(names_.names, current_) = stored;
    At(names_.abbrevs, current_) = CutText(abbrev, kAbbrevLength);
    At(markers_, current_) = static_cast<int>(stored.size());
    ok_enabled_ = true;
}

void TeamNamesEditor::CopyBack(TeamNames& names) const {
    PadAbbrevs(names);
    for (int t = 0; t < count() && t < names.count(); ++t) {
        if (!changed(t)) continue;
        At(names.names, t) = name(t);
        At(names.abbrevs, t) = abbrev(t);
    }
}

// ---- Writing ------------------------------------------------------------------------------

bool StoreConferenceNames(CheckedOutput& output, const fs::path& universe_folder,
                          const ConferenceNamesEditor& editor, ConferenceNames& names) {
    const ConferenceNames edited = editor.Result();
    // Result has already cut the texts; rows past the caller's count are not copied, and
    // abbreviations grow to fit.
    for (int i = 0; i < edited.count() && i < names.count(); ++i) {
        At(names.names, i) = At(edited.names, i);
        if (names.abbrevs.size() <= static_cast<std::size_t>(i))
            names.abbrevs.resize(static_cast<std::size_t>(i) + 1);
        At(names.abbrevs, i) = At(edited.abbrevs, i);
    }
    // The whole table is written to the user file in the universe folder, and the writer's result
    // is returned.
    return WriteConferenceNames(output, universe_folder / kUserConferenceNamesFile, names);
}

bool StoreCityInformation(CheckedOutput& output, const fs::path& universe_folder, const CityEditor& editor,
                          CityNames& names, std::vector<CityRecord>& cities) {
    // Changed rows are copied in first, so the files get the edited values.
    editor.CopyBack(names, cities);
    return WriteCityFiles(output, universe_folder / kUserCityNamesFile,
                          universe_folder / kUserCityInformationFile, names, cities);
}

bool StoreBowlInformation(CheckedOutput& output, const fs::path& universe_folder, const BowlEditor& editor,
                          std::vector<std::string>& names, std::vector<BowlRecord>& bowls) {
    editor.CopyBack(names, bowls);
    // Names and host cities are written together.
    return WriteBowlNames(output, universe_folder / kUserBowlNamesFile, names, bowls);
}

bool StoreTeamNames(CheckedOutput& output, const fs::path& universe_folder, const TeamNamesEditor& editor,
                    TeamNames& names) {
    editor.CopyBack(names);
    // Writes the team names after CopyBack has put in the changed rows.
    return WriteTeamNames(output, universe_folder / kUserTeamNamesFile, names);
}

}  // namespace elm
