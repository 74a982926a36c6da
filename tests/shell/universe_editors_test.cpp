/*
 * Exercises the four universe editors (conference names, city information, bowl information and
 * team names) and the text helpers they share. The fixture builds a small universe in a scratch
 * folder tree. Each editor is built from the view's tables, tracks which entries a Change stored,
 * and enables Change and OK by its own field rules. The Store functions copy the changed entries
 * back into the view's tables and write the user copy into the universe folder. ChooseUniverseFile
 * must then pick that user copy, and the Read functions must read back what the view now holds.
 */
#include "shell/universe_editors.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/name_libraries.h"
#include "files/name_library.h"
#include "platform/fatal_error.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "support/scratch_universe.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

// A small universe: three states, four cities, three bowls, three schools, written into a
// scratch install and universe folder.
class UniverseEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so the template must be a writable array. TearDown
        // removes the folder and everything under it.
        char tmpl[] = "/tmp/elm_editors_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        folders_ = test::EmptyRunFolders(dir_);
        library_ = folders_.install / kStateNamesLibrary;
        libraries_ = NameLibraries(folders_.install);
        // Entries 1 to 3 are state names and 52 to 54 their abbreviations, so a city of state 1 is
        // listed with "AS".
        ASSERT_TRUE(WriteNameLibrary(
            output_, library_,
            {{1, "Ashland"}, {2, "Brook"}, {3, "Corvey"}, {52, "AS"}, {53, "BR"}, {54, "CV"}}));

        states_.resize(3);
        // State 1's box, as the city messages later quote it: 42.00 north, 39.00 south, 80.00 east
        // and 85.00 west.
        test::SetStateBox(states_[0], 4200, 3900, 8000, 8500);
        test::SetStateBox(states_[1], 3500, 3000, 9000, 9400);
        test::SetStateBox(states_[2], 4800, 4400, 11000, 11600);

        // Two cities are named Ashford, in states 2 and 1, so their list texts differ only by the
        // state abbreviation.
        cities_.names = {"Millbrook", "Ashford", "Kettering", "Ashford"};
        cities_.abbrevs = {"MILL", "ASHF", "KETT", "ASHB"};
        city_records_.resize(4);
        // City 0 sits at 40.56 north and 82.01 west, inside state 1's box. City 2 carries
        // kCityNeverElite, which the editor shows as kNoEliteAbbrev.
        AddCity(city_records_[0], 1, 78, 52, 40, 50, 50, 50, 4056, 8201, 0);
        AddCity(city_records_[1], 2, 88, 40, 55, 45, 60, 70, 3200, 9100, 0);
        AddCity(city_records_[2], 3, 70, 60, 30, 55, 40, 30, 4600, 11200, kCityNeverElite);
        AddCity(city_records_[3], 1, 75, 50, 38, 50, 50, 50, 4100, 8300, 0);

        bowl_names_ = {"Lantern Bowl", "Harvest Classic", "Granite Bowl"};
        bowls_.resize(3);
        // Host cities are city numbers counted from 1: host 1 is the city at index 0, and 0 means
        // no known host.
        bowls_[0][BowlRecord::HostCity] = 1;
        bowls_[1][BowlRecord::HostCity] = 2;
        bowls_[2][BowlRecord::HostCity] = 3;
        bowls_[2][BowlRecord::Payout] = 77;

        teams_.names = {"Wexford", "Carrow", "Pellham"};
        teams_.abbrevs = {"WEXF", "CARR", "PELL"};
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The arguments run September high, its volatility, December high, its volatility. The
    // editor's field texts instead put both highs before both volatilities.
    static void AddCity(CityRecord& c, int state, int sep, int sep_vol, int dec, int dec_vol, int precip,
                        int storms, int north, int west, int mark) {
        c[CityRecord::State] = state;
        c[CityRecord::SeptemberHigh] = sep;
        c[CityRecord::SeptemberVolatility] = sep_vol;
        c[CityRecord::DecemberHigh] = dec;
        c[CityRecord::DecemberVolatility] = dec_vol;
        c[CityRecord::Precipitation] = precip;
        c[CityRecord::Storms] = storms;
        c[CityRecord::Latitude] = north;
        c[CityRecord::Longitude] = west;
        c[CityRecord::Mark] = mark;
        c[CityRecord::SizeTier] = 3;
        c[CityRecord::Region] = 2;
    }
    static ConferenceNames Conferences() {
        ConferenceNames c;
        // Every abbreviation has three characters and every name is filled, so a fresh editor has
        // OK enabled.
        for (int i = 0; i < kConferenceRows; ++i) {
            c.names.push_back("Conference " + std::to_string(i + 1));
            c.abbrevs.push_back("C" + std::to_string(10 + i));
        }
        return c;
    }
    CityEditor MakeCityEditor() { return CityEditor(cities_, city_records_, states_, libraries_); }

    fs::path dir_;
    RunFolders folders_;
    fs::path library_;
    NameLibraries libraries_;
    LcgRandom rng_{7};
    ScriptedPrompt prompt_;
    // Members are built in declaration order, so prompt_ exists before output_ is built on it.
    // output_ in turn exists before SetUp writes the library with it.
    CheckedOutput output_{prompt_};
    std::vector<StateRecord> states_;
    CityNames cities_;
    std::vector<CityRecord> city_records_;
    std::vector<std::string> bowl_names_;
    std::vector<BowlRecord> bowls_;
    TeamNames teams_;
};

TEST(TextRulesTest, CutAndOrder) {
    // CutText keeps the first n characters and leaves a shorter text as it is.
    EXPECT_EQ(CutText("Millbrook", 4), "Mill");
    EXPECT_EQ(CutText("Mill", 4), "Mill");
    // The order ignores case and keeps equal texts in their given order: Alpha (1), alpha (2),
    // beta (0), Gamma (3).
    EXPECT_EQ(SortedListOrder({"beta", "Alpha", "alpha", "Gamma"}), (std::vector<int>{1, 2, 0, 3}));
}

TEST(TextRulesTest, LocationsParseAsDegreesAndHundredths) {
    // The value is the degrees times 100 plus the first two decimal digits. Later digits are
    // dropped, and a trailing "." or an empty text adds nothing.
    const std::pair<const char*, int> cases[] = {
        {"40", 4000},  {"40.5", 4050}, {"40.567", 4056}, {"40.05", 4005},      {"104.25", 10425},
        {"40.", 4000}, {"", 0},        {"7.5", 750},     {"123456", 12345600},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseLocation(text), value) << text;
    // Formatting always shows two decimals.
    EXPECT_EQ(FormatLocation(4056), "40.56");
    EXPECT_EQ(FormatLocation(4005), "40.05");
    EXPECT_EQ(FormatLocation(11600), "116.00");
    EXPECT_EQ(ParseFieldInteger("-21"), -21);
    // Only a leading integer is read; with no leading digit the result is 0.
    EXPECT_EQ(ParseFieldInteger("12x"), 12);
    EXPECT_EQ(ParseFieldInteger("x12"), 0);
}

// ---- Conference names ---------------------------------------------------------------------

TEST_F(UniverseEditorsTest, ConferenceOkFollowsEveryField) {
    ConferenceNamesEditor editor(Conferences());
    ASSERT_EQ(editor.rows(), kConferenceRows);
    EXPECT_TRUE(editor.ok_enabled());
    // A two-letter abbreviation disables OK. OK comes back only once the abbreviation has three
    // letters and row 9 has a name again.
    editor.EditAbbrev(4, "AB");
    EXPECT_FALSE(editor.ok_enabled());
    editor.EditName(9, "");
    editor.EditAbbrev(4, "ABC");
    EXPECT_FALSE(editor.ok_enabled());
    editor.EditName(9, "Ridge Conference");
    EXPECT_TRUE(editor.ok_enabled());
    // Row 9's team count and championship columns are fixed texts.
    EXPECT_EQ(kConferenceFixedColumns[9].teams, std::string("13"));
    EXPECT_EQ(kConferenceFixedColumns[9].championship, std::string("Yes"));
}

TEST_F(UniverseEditorsTest, ConferenceOkWritesTheUniverseCopyWhichTheNextStartReads) {
    ConferenceNames view = Conferences();
    ConferenceNamesEditor editor(view);
    // Once stored, the 40-character name is kept as its first kConferenceNameLimit characters.
    editor.EditName(0, std::string(40, 'N'));
    editor.EditAbbrev(0, "XYZ");
    ASSERT_TRUE(StoreConferenceNames(output_, folders_.universe, editor, view));
    EXPECT_EQ(view.names[0], std::string(kConferenceNameLimit, 'N'));
    EXPECT_EQ(view.abbrevs[0], "XYZ");
    EXPECT_EQ(view.names[1], "Conference 2");

    // The written file is the user copy in the universe folder, and reading it gives the same
    // names as the view.
    const auto source = ChooseUniverseFile(folders_, UniverseFile::ConferenceNames);
    ASSERT_TRUE(source.user_copy);
    EXPECT_EQ(ReadConferenceNames(source), view);
}

// ---- City information ------------------------------------------------------------------------

TEST_F(UniverseEditorsTest, CityListTextsCarryTheStateAndSortWithoutCase) {
    const auto editor = MakeCityEditor();
    // Each list text is the city name, a comma and its state's abbreviation from the library.
    EXPECT_EQ(editor.list_texts(),
              (std::vector<std::string>{"Millbrook, AS", "Ashford, BR", "Kettering, CV", "Ashford, AS"}));
    // Sorting is on the whole list text, so "Ashford, AS" (3) comes before "Ashford, BR" (1), and
    // Millbrook (0) comes last.
    EXPECT_EQ(editor.ListOrder(), (std::vector<int>{3, 1, 2, 0}));
    // The editor opens on the first city of the list, with Change and OK disabled.
    EXPECT_EQ(editor.current(), 3);
    EXPECT_FALSE(editor.change_enabled());
    EXPECT_FALSE(editor.ok_enabled());
}

TEST_F(UniverseEditorsTest, CityFieldsShowTheRecord) {
    auto editor = MakeCityEditor();
    const auto t = editor.ChooseCity(0);
    // The field order is name, abbreviation, September high, December high, September volatility,
    // December volatility, precipitation, storms, north and west. Locations show as degrees with
    // two decimals.
    const CityFieldTexts expected = {"Millbrook", "MILL", "78", "40",    "52",
                                     "50",        "50",   "50", "40.56", "82.01"};
    EXPECT_EQ(t, expected);
    EXPECT_TRUE(editor.abbrev_editable(0));
    // A city marked never elite shows kNoEliteAbbrev, and its abbreviation cannot be edited.
    EXPECT_EQ(editor.ChooseCity(2)[1], kNoEliteAbbrev);
    EXPECT_FALSE(editor.abbrev_editable(2));
}

TEST_F(UniverseEditorsTest, CityChangeNeedsEveryFieldFilled) {
    auto editor = MakeCityEditor();
    editor.ChooseCity(0);
    editor.EditField(CityField::Name, "Millbrook Falls");
    EXPECT_TRUE(editor.change_enabled());
    // The abbreviation needs four characters, so "MIL" disables Change. "MILF" does not bring
    // Change back while Storms is empty.
    editor.EditField(CityField::Abbrev, "MIL");
    EXPECT_FALSE(editor.change_enabled());
    editor.EditField(CityField::Abbrev, "MILF");
    editor.EditField(CityField::Storms, "");
    EXPECT_FALSE(editor.change_enabled());
    // Choosing a city starts over.
    editor.ChooseCity(1);
    // ChooseCity drops the pending edits, so Change starts disabled. Any edit that leaves every
    // field filled then enables it, even one that sets the same name.
    EXPECT_FALSE(editor.change_enabled());
    editor.EditField(CityField::Name, "Ashford");
    EXPECT_TRUE(editor.change_enabled());
}

TEST_F(UniverseEditorsTest, CityChangeRefusesValuesOutOfRange) {
    struct Case {
        CityField field;
        const char* text;
        bool stored;
        const char* caption;
    };
    // Bounds are inclusive. Highs run from -20 to 140, September volatility up to 120 and December
    // volatility from 0; precipitation 151 is refused while storms 150 is taken. North must lie
    // from 39.00 to 42.00 and west from 80.00 to 85.00, state 1's box.
    const Case cases[] = {
        {CityField::SeptemberHigh, "-21", false, "Temperature Invalid"},
        {CityField::SeptemberHigh, "-20", true, ""},
        {CityField::DecemberHigh, "141", false, "Temperature Invalid"},
        {CityField::DecemberHigh, "140", true, ""},
        {CityField::SeptemberVolatility, "121", false, "Volatility Invalid"},
        {CityField::DecemberVolatility, "-1", false, "Volatility Invalid"},
        {CityField::Precipitation, "151", false, "Volatility Invalid"},
        {CityField::Storms, "150", true, ""},
        {CityField::North, "42.01", false, "Location Invalid"},
        {CityField::North, "42", true, ""},
        {CityField::North, "39", true, ""},
        {CityField::West, "79.99", false, "Location Invalid"},
        {CityField::West, "85.00", true, ""},
    };
    for (const auto& c : cases) {
        auto editor = MakeCityEditor();
        auto texts = editor.ChooseCity(0);
        texts[static_cast<std::size_t>(c.field)] = c.text;
        // Change takes the whole set of texts. A refusal names the failing field and gives back
        // that field's stored text to put in it, while the city stays unchanged and OK stays off.
        const auto r = editor.Change(texts);
        EXPECT_EQ(r.stored, c.stored) << c.text;
        EXPECT_EQ(r.caption, c.caption) << c.text;
        EXPECT_EQ(editor.changed(0), c.stored) << c.text;
        if (!c.stored) {
            EXPECT_EQ(r.field, c.field);
            EXPECT_EQ(r.restore, editor.FieldTexts(0)[static_cast<std::size_t>(c.field)]);
            EXPECT_FALSE(editor.ok_enabled());
        }
    }
}

TEST_F(UniverseEditorsTest, CityMessagesNameTheirBounds) {
    auto editor = MakeCityEditor();
    auto texts = editor.ChooseCity(0);
    texts[static_cast<std::size_t>(CityField::SeptemberHigh)] = "141";
    texts[static_cast<std::size_t>(CityField::North)] = "50";
    // Both the high and the north are out of range. The temperature check comes first, so only it
    // is reported, with restore "78".
    auto r = editor.Change(texts);
    // The first failing check is the one reported.
    EXPECT_EQ(r.message, "High temperatures can not be more than 140 or less than -20");
    EXPECT_EQ(r.restore, "78");
    // With the high back at 80, the north check reports, quoting the state's north and south
    // bounds.
    texts[static_cast<std::size_t>(CityField::SeptemberHigh)] = "80";
    r = editor.Change(texts);
    EXPECT_EQ(r.message,
              "Cities in this state must be located in a square bounded by 42.00 degrees to the north and "
              "39.00 degrees to the south.");
    EXPECT_EQ(r.restore, "40.56");
    texts[static_cast<std::size_t>(CityField::North)] = "40";
    // 86 is west of 85.00, so the east and west bounds give their own message under the same
    // caption.
    texts[static_cast<std::size_t>(CityField::West)] = "86";
    r = editor.Change(texts);
    EXPECT_EQ(r.message,
              "Cities in this state must be located in a square bounded by 80.00 degrees to the east and "
              "85.00 degrees to the west.");
    EXPECT_EQ(r.caption, "Location Invalid");
    // Nothing is stored until every check passes.
    EXPECT_EQ(editor.cities()[0], city_records_[0]);
    EXPECT_EQ(editor.names(), cities_);
}

TEST_F(UniverseEditorsTest, CityChangeStoresTheCityAndOkWritesBothFiles) {
    auto editor = MakeCityEditor();
    auto texts = editor.ChooseCity(0);
    // The locations parse as 4056 and 8450: 40.567 drops its third decimal, and 84.5 becomes
    // 84.50.
    texts = {"Millbrook Falls", "MFAL", "80", "41", "60", "45", "55", "65", "40.567", "84.5"};
    const auto r = editor.Change(texts);
    ASSERT_TRUE(r.stored);
    EXPECT_TRUE(editor.ok_enabled());
    // A stored change disables Change until the next edit, unlike the team editor.
    EXPECT_FALSE(editor.change_enabled());
    EXPECT_EQ(editor.cities()[0][CityRecord::Latitude], 4056);
    EXPECT_EQ(editor.cities()[0][CityRecord::Longitude], 8450);
    // A city that can never hold an elite school keeps "----".
    texts = editor.ChooseCity(2);
    // Renaming city 2 is stored without touching its abbreviation, which stays kNoEliteAbbrev.
    texts[0] = "Kettering Springs";
    ASSERT_TRUE(editor.Change(texts).stored);

    CityNames view_names = cities_;
    auto view_cities = city_records_;
    // Economy is not an editor field and city 1 was never changed, so this value must still be
    // there after the store.
    view_cities[1][CityRecord::Economy] = 42;
    // Only cities stored with Change are copied into the view's tables. Both the names file and
    // the information file are written as user copies.
    ASSERT_TRUE(StoreCityInformation(output_, folders_.universe, editor, view_names, view_cities));
    EXPECT_EQ(view_names.names,
              (std::vector<std::string>{"Millbrook Falls", "Ashford", "Kettering Springs", "Ashford"}));
    EXPECT_EQ(view_names.abbrevs[0], "MFAL");
    EXPECT_EQ(view_names.abbrevs[2], kNoEliteAbbrev);
    const CityRecord& c = view_cities[0];
    EXPECT_EQ(c[CityRecord::SeptemberHigh], 80);
    EXPECT_EQ(c[CityRecord::DecemberHigh], 41);
    EXPECT_EQ(c[CityRecord::SeptemberVolatility], 60);
    EXPECT_EQ(c[CityRecord::DecemberVolatility], 45);
    EXPECT_EQ(c[CityRecord::Precipitation], 55);
    EXPECT_EQ(c[CityRecord::Storms], 65);
    EXPECT_EQ(c[CityRecord::Latitude], 4056);
    // Records not stored with Change are left as the view had them.
    EXPECT_EQ(view_cities[1][CityRecord::Economy], 42);

    const auto names_src = ChooseUniverseFile(folders_, UniverseFile::CityNames);
    const auto info_src = ChooseUniverseFile(folders_, UniverseFile::CityInformation);
    ASSERT_TRUE(names_src.user_copy && info_src.user_copy);
    EXPECT_EQ(ReadCityNames(names_src), view_names);
    // The information file holds four records, one per city, and keeps the never-elite mark.
    const auto read = ReadCityInformation(info_src, 4);
    EXPECT_EQ(read[0][CityRecord::Latitude], 4056);
    EXPECT_EQ(read[2][CityRecord::Mark], kCityNeverElite);
}

TEST_F(UniverseEditorsTest, AnOpenGameTakesWeatherAndLocationButKeepsItsMarks) {
    auto editor = MakeCityEditor();
    auto texts = editor.ChooseCity(1);
    texts[static_cast<std::size_t>(CityField::Storms)] = "99";
    texts[static_cast<std::size_t>(CityField::North)] = "33.5";
    ASSERT_TRUE(editor.Change(texts).stored);
    auto game = city_records_;
    for (auto& c : game) {
        c[CityRecord::Mark] = 2;
        c[CityRecord::Economy] = 61;
    }
    const auto before = game;
    // CopyToOpenGame copies a changed city's weather and location into the game's table but keeps
    // its Mark and Economy. City 0 was never changed, so it is left exactly as it was.
    editor.CopyToOpenGame(game);
    EXPECT_EQ(game[1][CityRecord::Storms], 99);
    EXPECT_EQ(game[1][CityRecord::Latitude], 3350);
    EXPECT_EQ(game[1][CityRecord::Mark], 2);
    EXPECT_EQ(game[1][CityRecord::Economy], 61);
    EXPECT_EQ(game[0], before[0]);
}

TEST_F(UniverseEditorsTest, CityNamesAreCutToTheirSlot) {
    auto editor = MakeCityEditor();
    auto texts = editor.ChooseCity(1);
    texts[0] = std::string(60, 'Q');
    texts[1] = "ABCDEFG";
    ASSERT_TRUE(editor.Change(texts).stored);
    // Names are cut to kNameSlot - 1 characters and abbreviations to four, so "ABCDEFG" becomes
    // "ABCD".
    EXPECT_EQ(editor.names().names[1], std::string(kNameSlot - 1, 'Q'));
    EXPECT_EQ(editor.names().abbrevs[1], "ABCD");
}

TEST_F(UniverseEditorsTest, AMissingStateLibraryIsFatal) {
    try {
        // The constructor loads the state library, so a missing install folder throws FatalError
        // there with this caption and message.
        CityEditor editor(cities_, city_records_, states_, NameLibraries(dir_ / "nowhere"));
        FAIL() << "no error";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.caption(), "Unable to Load Library");
        EXPECT_EQ(e.message(), "Check to ensure there is adequate hard disk space available.");
    }
}

TEST_F(UniverseEditorsTest, EmptyTablesOfferNothingToChange) {
    // With empty tables no entry is current. Edits never enable Change, Change stores nothing, and
    // OK stays off in each editor.
    CityEditor cities(CityNames{}, {}, states_, libraries_);
    cities.EditField(CityField::Name, "Somewhere");
    EXPECT_FALSE(cities.change_enabled());
    EXPECT_FALSE(cities.Change({}).stored);
    BowlEditor bowls({}, {}, cities_, city_records_, libraries_);
    bowls.EditName("Some Bowl");
    EXPECT_FALSE(bowls.change_enabled());
    bowls.Change("Some Bowl");
    EXPECT_FALSE(bowls.ok_enabled());
    TeamNamesEditor teams(TeamNames{});
    teams.EditName("Some School");
    EXPECT_FALSE(teams.change_enabled());
    teams.Change("Some School", "SOME");
    EXPECT_FALSE(teams.ok_enabled());
}

// ---- Bowl information -----------------------------------------------------------------------

TEST_F(UniverseEditorsTest, BowlChangeFollowsNameAndCity) {
    BowlEditor editor(bowl_names_, bowls_, cities_, city_records_, libraries_);
    // The bowl editor lists cities with the same texts as the city editor. Bowl 0 (host 1) opens
    // with city 0 selected.
    EXPECT_EQ(editor.city_texts()[1], "Ashford, BR");
    EXPECT_EQ(editor.current(), 0);
    EXPECT_EQ(editor.selected_city(), 0);
    EXPECT_FALSE(editor.change_enabled());
    // The present host again does not enable Change.
    editor.ChooseCity(0);
    EXPECT_FALSE(editor.change_enabled());
    // Choosing a city other than the present host enables Change.
    editor.ChooseCity(3);
    EXPECT_TRUE(editor.change_enabled());
    // An empty name disables Change, and a city chosen then does not enable it.
    editor.EditName("");
    EXPECT_FALSE(editor.change_enabled());
    // While the name is empty a chosen city is ignored, so the selection stays on city 3.
    editor.ChooseCity(1);
    EXPECT_FALSE(editor.change_enabled());
    EXPECT_EQ(editor.selected_city(), 3);
    editor.EditName("L");
    EXPECT_TRUE(editor.change_enabled());
    // Another bowl discards what was chosen for this one.
    editor.ChooseBowl(1);
    // ChooseBowl drops what was chosen: bowl 1 (host 2) selects city 1, and nothing is marked
    // changed.
    EXPECT_EQ(editor.selected_city(), 1);
    EXPECT_FALSE(editor.change_enabled());
    EXPECT_FALSE(editor.changed(0));
}

TEST_F(UniverseEditorsTest, OnlyChangedBowlsAreCopiedBackAndTheFileCarriesHostCities) {
    BowlEditor editor(bowl_names_, bowls_, cities_, city_records_, libraries_);
    editor.ChooseBowl(1);
    // City 3 is stored as host 4, one more than its index.
    editor.ChooseCity(3);
    editor.EditName("Orchard Bowl");
    editor.Change("Orchard Bowl");
    EXPECT_TRUE(editor.ok_enabled());
    EXPECT_FALSE(editor.change_enabled());

    // The view's copy of bowl 0 differs from what the editor was given: it must survive.
    auto view_names = bowl_names_;
    auto view_bowls = bowls_;
    view_names[0] = "Renamed Elsewhere";
    view_bowls[0][BowlRecord::HostCity] = 4;
    // Only bowl 1 is copied back. The view's own name and host for bowl 0 stay, and so does the
    // payout of bowl 2.
    ASSERT_TRUE(StoreBowlInformation(output_, folders_.universe, editor, view_names, view_bowls));
    EXPECT_EQ(view_names, (std::vector<std::string>{"Renamed Elsewhere", "Orchard Bowl", "Granite Bowl"}));
    EXPECT_EQ(view_bowls[0][BowlRecord::HostCity], 4);
    EXPECT_EQ(view_bowls[1][BowlRecord::HostCity], 4);
    EXPECT_EQ(view_bowls[2][BowlRecord::HostCity], 3);
    EXPECT_EQ(view_bowls[2][BowlRecord::Payout], 77);

    const auto source = ChooseUniverseFile(folders_, UniverseFile::BowlNames);
    ASSERT_TRUE(source.user_copy);
    const auto read = ReadBowlNames(source);
    EXPECT_EQ(read.names, view_names);
    ASSERT_TRUE(read.host_cities.has_value());
    // The bowl names file also carries each bowl's host city. ApplyBowlHostCities writes those
    // hosts into the bowl records read at start.
    EXPECT_EQ(*read.host_cities, (std::vector<int32_t>{4, 4, 3}));
    auto start_bowls = bowls_;
    ApplyBowlHostCities(read, start_bowls);
    EXPECT_EQ(start_bowls[1][BowlRecord::HostCity], 4);
}

TEST_F(UniverseEditorsTest, ABowlWithoutAKnownHostSelectsNoCity) {
    bowls_[2][BowlRecord::HostCity] = 0;
    BowlEditor editor(bowl_names_, bowls_, cities_, city_records_, libraries_);
    editor.ChooseBowl(2);
    // Host 0 is no city, so no city is selected, and choosing any city then enables Change.
    EXPECT_EQ(editor.selected_city(), -1);
    editor.ChooseCity(2);
    EXPECT_TRUE(editor.change_enabled());
    // The city list is ordered as in the city editor, on the full list texts.
    EXPECT_EQ(editor.CityListOrder(), (std::vector<int>{3, 1, 2, 0}));
}

// ---- Team names ---------------------------------------------------------------------------

TEST_F(UniverseEditorsTest, TeamChangeNeedsANameAndFourLetters) {
    TeamNamesEditor editor(teams_);
    EXPECT_EQ(editor.current(), 1);  // Carrow comes first in the list
    EXPECT_FALSE(editor.change_enabled());
    // The abbreviation needs four letters, and the name must not be empty.
    editor.EditAbbrev("CAR");
    EXPECT_FALSE(editor.change_enabled());
    editor.EditAbbrev("CARW");
    EXPECT_TRUE(editor.change_enabled());
    editor.EditName("");
    EXPECT_FALSE(editor.change_enabled());
    editor.EditName("Carrow Tech");
    editor.Change("Carrow Tech", "CART");
    // Change stays enabled and OK becomes enabled.
    EXPECT_TRUE(editor.change_enabled());
    EXPECT_TRUE(editor.ok_enabled());
    // The list keeps the old name; choosing it shows the new one.
    EXPECT_EQ(editor.list_texts()[1], "Carrow");
    editor.ChooseTeam(0);
    editor.ChooseTeam(1);
    EXPECT_EQ(editor.name(1), "Carrow Tech");
    EXPECT_EQ(editor.abbrev(1), "CART");
}

TEST_F(UniverseEditorsTest, TeamOkWritesOnlyChangedTeams) {
    TeamNamesEditor editor(teams_);
    editor.ChooseTeam(2);
    // When written, the name is cut to 29 characters, and the five-letter abbreviation ends as
    // "PELL" in the view.
    editor.Change(std::string(50, 'P'), "PELLX");
    TeamNames view = teams_;
    view.names[0] = "Wexford State";
    // Only team 2 was changed, so the view's own rename of team 0 survives. The user copy read
    // back equals the view.
    ASSERT_TRUE(StoreTeamNames(output_, folders_.universe, editor, view));
    EXPECT_EQ(view.names, (std::vector<std::string>{"Wexford State", "Carrow", std::string(29, 'P')}));
    EXPECT_EQ(view.abbrevs[2], "PELL");
    const auto source = ChooseUniverseFile(folders_, UniverseFile::TeamNames);
    ASSERT_TRUE(source.user_copy);
    EXPECT_EQ(ReadTeamNames(source), view);
}

// The view's tables one bowl short of the editor's: the changed last bowl is added to both, the
// others stay as they were.
TEST_F(UniverseEditorsTest, ACopyIntoTablesOneShortAddsTheLastBowl) {
    BowlEditor editor(bowl_names_, bowls_, cities_, city_records_, libraries_);
    const int last = editor.count() - 1;
    ASSERT_GE(last, 1);
    editor.ChooseBowl(last);
    editor.ChooseCity(1);
    editor.EditName("Harbour Bowl");
    editor.Change("Harbour Bowl");
    std::vector<std::string> names(bowl_names_.begin(), bowl_names_.end() - 1);
    std::vector<BowlRecord> bowls(bowls_.begin(), bowls_.end() - 1);
    editor.CopyBack(names, bowls);
    ASSERT_EQ(names.size(), bowl_names_.size());
    ASSERT_EQ(bowls.size(), bowls_.size());
    EXPECT_EQ(names[static_cast<std::size_t>(last)], "Harbour Bowl");
    // City 1 is stored as host 2, one more than its index.
    EXPECT_EQ(bowls[static_cast<std::size_t>(last)][BowlRecord::HostCity], 2);
    for (int b = 0; b < last; ++b) {
        EXPECT_EQ(names[static_cast<std::size_t>(b)], bowl_names_[static_cast<std::size_t>(b)]);
        EXPECT_TRUE(bowls[static_cast<std::size_t>(b)] == bowls_[static_cast<std::size_t>(b)]);
    }
}

}  // namespace
}  // namespace elm
