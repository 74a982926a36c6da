/*
 * Tests the universe editor dialogs for conference names, cities, bowls, team names and the draft
 * export, and the commands that open them. The fixture builds a temporary run folder holding a
 * state name library, plus small tables of states, cities, bowls, teams and conferences. Each test
 * drives a dialog with Type and Click, then checks its buttons, its fields and the messages
 * recorded by prompt_. After OK, a test hands the dialog's editor to the matching Store function
 * and reads the written file back through ChooseUniverseFile. The command tests script each dialog
 * with WhenOpen, and expect the view tables and the files to change only when the dialog ends with
 * OK.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/name_libraries.h"
#include "files/name_library.h"
#include "platform/fatal_error.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "support/dialog_actions.h"
#include "support/readable_list.h"
#include "support/scratch_universe.h"
#include "ui/conference_names_dlg.h"
#include "ui/edit_bowl_dlg.h"
#include "ui/edit_city_dlg.h"
#include "ui/edit_team_names_dlg.h"
#include "ui/export_draft_dlg.h"
#include "ui/tarn_btn.h"
#include "ui/universe_editor_commands.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

using test::Type;
using test::WhenOpen;

// Sends a real left-button press and release through QTest, so the button's own click handling
// runs as it would for a user.
void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Every test gets a fresh temporary folder and fresh copies of the tables, so edits made by one
// test never reach another.
class EditorDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array and not a
        // string literal. A null return stops the test before any path is used.
        char tmpl[] = "/tmp/elm_editor_dlg_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The run folders sit under dir_, so every file the tests write is removed by TearDown.
        folders_ = test::EmptyRunFolders(dir_);
        library_ = folders_.install / kStateNamesLibrary;
        // The city dialog lists Ashford, whose state is 2, as "Ashford, BR", the text stored under
        // key 53. The test that removes this file expects both the city command and the bowl
        // command to end with FatalError.
        ASSERT_TRUE(
            WriteNameLibrary(output_, library_, {{1, "Ashland"}, {2, "Brook"}, {52, "AS"}, {53, "BR"}}));

        scheme_.colors = {0xDFFFFF, 0xCFFFFF, 0xBFFFFF, 0xCFFFFF, 0x9F0000, 0xDFDF9F};
        states_.resize(2);
        test::SetStateBox(states_[0], 4200, 3900, 8000, 8500);
        test::SetStateBox(states_[1], 3500, 3000, 9000, 9400);
        // The third city's "----" abbreviation goes with its kCityNeverElite mark; the city test
        // expects that text in a disabled field.
        city_names_.names = {"Millbrook", "Ashford", "Dunmore"};
        city_names_.abbrevs = {"MILL", "ASHF", "----"};
        cities_.resize(3);
        // Latitudes are kept in hundredths of a degree: 4056 is shown in the North field as
        // "40.56".
        AddCity(cities_[0], 1, 4056, 8201, 0);
        AddCity(cities_[1], 2, 3200, 9100, 0);
        AddCity(cities_[2], 1, 4100, 8300, kCityNeverElite);
        bowl_names_ = {"Lantern Bowl", "Harvest Classic"};
        bowls_.resize(2);
        // Host cities are one-based: bowl 0 hosts at city 1, and the bowl dialog reports that as
        // shown_city() 0.
        bowls_[0][BowlRecord::HostCity] = 1;
        bowls_[1][BowlRecord::HostCity] = 2;
        // The team list is sorted, so Carrow comes first on screen, yet SelectTeam(1) still means
        // teams_[1].
        teams_.names = {"Wexford", "Carrow", "Pellham"};
        teams_.abbrevs = {"WEXF", "CARR", "PELL"};
        // Each abbreviation is three characters, from "C10" up, so the conference dialog opens
        // with OK enabled.
        for (int i = 0; i < kConferenceRows; ++i) {
            conferences_.names.push_back("Conference " + std::to_string(i + 1));
            conferences_.abbrevs.push_back("C" + std::to_string(10 + i));
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The weather fields get values inside the dialog's accepted ranges, so only a field a test
    // types into can be refused. The highs of 80 and 40 are what the city dialog puts back after
    // refusing a temperature.
    static void AddCity(CityRecord& c, int state, int north, int west, int mark) {
        c[CityRecord::State] = state;
        c[CityRecord::SeptemberHigh] = 80;
        c[CityRecord::DecemberHigh] = 40;
        c[CityRecord::SeptemberVolatility] = 50;
        c[CityRecord::DecemberVolatility] = 50;
        c[CityRecord::Precipitation] = 50;
        c[CityRecord::Storms] = 50;
        c[CityRecord::Latitude] = north;
        c[CityRecord::Longitude] = west;
        c[CityRecord::Mark] = mark;
    }

    fs::path dir_;
    RunFolders folders_;
    fs::path library_;
    LcgRandom rng_{3};
    // prompt_ is declared before output_, and members are built in declaration order, so output_
    // is given a prompt that already exists.
    ScriptedPrompt prompt_;
    CheckedOutput output_{prompt_};
    CColorScheme scheme_;
    ConferenceNames conferences_;
    std::vector<StateRecord> states_;
    CityNames city_names_;
    std::vector<CityRecord> cities_;
    std::vector<std::string> bowl_names_;
    std::vector<BowlRecord> bowls_;
    TeamNames teams_;
};

TEST_F(EditorDialogsTest, ConferenceAbbreviationOfTwoLettersDisablesOk) {
    CConferenceNamesDlg dlg(conferences_, &scheme_);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Conference Names"));
    EXPECT_TRUE(dlg.ok_button()->isEnabled());
    // The teams and champion columns are computed by the dialog, not typed; teams_field(0) must
    // also be read only.
    EXPECT_EQ(dlg.teams_field(9)->text(), QStringLiteral("13"));
    EXPECT_EQ(dlg.champ_field(2)->text(), QStringLiteral("Yes"));
    EXPECT_TRUE(dlg.teams_field(0)->isReadOnly());
    EXPECT_EQ(dlg.ok_button()->face_color(), QColor(0xFF, 0xFF, 0xCF));

    // An abbreviation of only two characters makes the whole dialog invalid, so OK is turned off.
    Type(dlg.abbrev_edit(3), QStringLiteral("AB"));
    EXPECT_FALSE(dlg.ok_button()->isEnabled());
    Type(dlg.abbrev_edit(3), QStringLiteral("ABCD"));  // the field keeps three
    EXPECT_EQ(dlg.abbrev_edit(3)->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(dlg.ok_button()->isEnabled());
    // An empty name is refused in the same way as a short abbreviation.
    Type(dlg.name_edit(12), QString());
    EXPECT_FALSE(dlg.ok_button()->isEnabled());
    Type(dlg.name_edit(12), QStringLiteral("Summit League"));
    Click(dlg.ok_button());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_TRUE(dlg.was_accepted());

    // What the view does after OK; the next start reads the universe copy.
    ASSERT_TRUE(StoreConferenceNames(output_, folders_.universe, dlg.editor(), conferences_));
    // Reading through ChooseUniverseFile, not a fixed path, checks that the stored copy is the one
    // a later start would pick.
    const auto read = ReadConferenceNames(ChooseUniverseFile(folders_, UniverseFile::ConferenceNames));
    EXPECT_EQ(read.names[12], "Summit League");
    EXPECT_EQ(read.abbrevs[3], "ABC");
}

// The "No. Tms." and "Champ." fields are read only and drawn like the static texts around
// them: the screen text on the screen background, in every scheme. The grab is read where the
// field's text is painted: its commonest colour is the background, and the pixel that stands out
// most from it (the most covered pixel of a stroke) is the text colour, but for the smoothing of
// the font's edges.
TEST_F(EditorDialogsTest, ConferenceFixedColumnsArePaintedInTheScreenText) {
    // The check runs once per preset, with a local scheme rather than scheme_, because the
    // expected ink depends on each scheme's background.
    for (const ColorPreset& preset : kColorPresetTable) {
        const std::string name(preset.name);
        CColorScheme scheme;
        scheme.colors = preset.colors;
        const QColor screen = SchemeColor(scheme, CColorScheme::ScreenBackground);
        // The expected text colour is the scheme's screen text after ReadableOn has adjusted it
        // for the screen background.
        const QColor text = ReadableOn(screen, SchemeColor(scheme, CColorScheme::ScreenText));
        CConferenceNamesDlg dlg(conferences_, &scheme);
        dlg.show();
        // Waiting for exposure and then processing events makes the grab hold painted pixels
        // rather than an empty window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg)) << name;
        QApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        // The second preset's grab is saved only for inspection; nothing below reads the saved
        // file.
        if (preset.name == kColorPresetTable[1].name) {
            QDir().mkpath(QStringLiteral("artifacts"));
            shot.save(QStringLiteral("artifacts/conference_names_dark.png"));
        }
        for (QLineEdit* field : {dlg.teams_field(9), dlg.champ_field(2)}) {
            // Inside the field's frame.
            const QRect area = QRect(field->mapTo(&dlg, QPoint(0, 0)), field->size()).adjusted(3, 3, -3, -3);
            const test::CellInk ink = test::InkOf(shot, area);
            EXPECT_EQ(ink.row, screen) << name << ", " << field->text().toStdString();
            // Begins at the background so that, in a field with no text, strongest stays equal to
            // the background and the distance check fails.
            QColor strongest = ink.row;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    if (ContrastRatio(ToColorRef(ink.row), ToColorRef(c)) >
                        ContrastRatio(ToColorRef(ink.row), ToColorRef(strongest)))
                        strongest = c;
                }
            // Sums the colour distance over the channels. For example, ink of (10,10,10) against
            // text of (0,0,0) gives 30 and fails, while up to about 8 per channel passes for edge
            // smoothing.
            const int off = std::abs(strongest.red() - text.red()) +
                            std::abs(strongest.green() - text.green()) +
                            std::abs(strongest.blue() - text.blue());
            EXPECT_LE(off, 24) << name << ", " << field->text().toStdString() << ": ink "
                               << strongest.name().toStdString() << ", screen text "
                               << text.name().toStdString();
        }
    }
}

TEST_F(EditorDialogsTest, ConferenceCancelLeavesEverythingAlone) {
    CConferenceNamesDlg dlg(conferences_, &scheme_);
    dlg.show();
    Type(dlg.name_edit(0), QStringLiteral("Other"));
    // Cancel must reject the dialog even after a name was typed, so the caller stores nothing.
    Click(dlg.cancel_button());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.was_accepted());
}

TEST_F(EditorDialogsTest, CityEditorRefusesTemperaturesOutOfRangeAndStoresLocations) {
    // The dialog needs the install folder's name libraries to show state abbreviations in its
    // list.
    CEditCityDlg dlg(city_names_, cities_, states_, NameLibraries(folders_.install), &scheme_, prompt_);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Edit City Information"));
    // The list is sorted; the first entry is shown.
    ASSERT_EQ(dlg.city_list()->count(), 3);
    EXPECT_EQ(dlg.city_list()->item(0)->text(), QStringLiteral("Ashford, BR"));
    EXPECT_EQ(dlg.field(CityField::Name)->text(), QStringLiteral("Ashford"));
    // Nothing has changed yet, so neither OK nor Change has anything to do.
    EXPECT_FALSE(dlg.ok_button()->isEnabled());
    EXPECT_FALSE(dlg.change_button()->isEnabled());

    // SelectCity takes the record index, not the list row: index 0 is Millbrook, whose latitude is
    // 4056.
    dlg.SelectCity(0);
    EXPECT_EQ(dlg.field(CityField::North)->text(), QStringLiteral("40.56"));
    // -21 is one below the lower limit of -20. Change refuses it, records one prompt and restores
    // the stored 80.
    Type(dlg.field(CityField::SeptemberHigh), QStringLiteral("-21"));
    ASSERT_TRUE(dlg.change_button()->isEnabled());
    Click(dlg.change_button());
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "High temperatures can not be more than 140 or less than -20");
    EXPECT_EQ(prompt_.asked()[0].caption, "Temperature Invalid");
    EXPECT_EQ(prompt_.asked()[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(dlg.field(CityField::SeptemberHigh)->text(), QStringLiteral("80"));
    EXPECT_FALSE(dlg.ok_button()->isEnabled());

    // 141 is one past the upper limit of 140; the field goes back to the stored 40.
    Type(dlg.field(CityField::DecemberHigh), QStringLiteral("141"));
    Click(dlg.change_button());
    ASSERT_EQ(prompt_.asked().size(), 2u);
    EXPECT_EQ(prompt_.asked()[1].caption, "Temperature Invalid");
    EXPECT_EQ(dlg.field(CityField::DecemberHigh)->text(), QStringLiteral("40"));

    Type(dlg.field(CityField::Name), QStringLiteral("Millbrook Falls"));
    // A third decimal place draws no prompt, but the record keeps 4056 as the latitude.
    Type(dlg.field(CityField::North), QStringLiteral("40.567"));
    Click(dlg.change_button());
    EXPECT_EQ(prompt_.asked().size(), 2u);
    EXPECT_TRUE(dlg.ok_button()->isEnabled());
    // A successful Change turns itself off until the next edit and enables OK, since there is now
    // something to store.
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    EXPECT_EQ(dlg.editor().cities()[0][CityRecord::Latitude], 4056);

    // Choosing another city discards what was typed for this one.
    Type(dlg.field(CityField::Storms), QStringLiteral("120"));
    // Moving to another city and back reloads the fields from the editor, so the typed 120 storms
    // is lost while the name taken by Change stays.
    dlg.SelectCity(1);
    dlg.SelectCity(0);
    EXPECT_EQ(dlg.field(CityField::Storms)->text(), QStringLiteral("50"));
    EXPECT_EQ(dlg.field(CityField::Name)->text(), QStringLiteral("Millbrook Falls"));
    EXPECT_FALSE(dlg.change_button()->isEnabled());

    // A city that can never hold an elite school shows "----" in a disabled field.
    dlg.SelectCity(2);
    EXPECT_EQ(dlg.field(CityField::Abbrev)->text(), QStringLiteral("----"));
    EXPECT_FALSE(dlg.field(CityField::Abbrev)->isEnabled());

    Click(dlg.ok_button());
    ASSERT_TRUE(dlg.was_accepted());
    // Only after an accepted dialog does the test store; the read-back checks both the names file
    // and the information file.
    ASSERT_TRUE(StoreCityInformation(output_, folders_.universe, dlg.editor(), city_names_, cities_));
    const auto names = ReadCityNames(ChooseUniverseFile(folders_, UniverseFile::CityNames));
    const auto info = ReadCityInformation(ChooseUniverseFile(folders_, UniverseFile::CityInformation), 3);
    EXPECT_EQ(names.names[0], "Millbrook Falls");
    EXPECT_EQ(info[0][CityRecord::Latitude], 4056);
}

TEST_F(EditorDialogsTest, BowlEditorCopiesOnlyChangedBowlsAndStoresHostCities) {
    CEditBowlDlg dlg(bowl_names_, bowls_, city_names_, cities_, NameLibraries(folders_.install), &scheme_);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Edit Bowl Information"));
    EXPECT_EQ(dlg.name_edit()->text(), QStringLiteral("Lantern Bowl"));
    // The host city list index is zero-based, while the record's host city is one-based.
    EXPECT_EQ(dlg.shown_city(), 0);
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    EXPECT_FALSE(dlg.ok_button()->isEnabled());

    dlg.bowl_list()->setCurrentRow(1);
    EXPECT_EQ(dlg.name_edit()->text(), QStringLiteral("Harvest Classic"));
    EXPECT_EQ(dlg.shown_city(), 1);
    // Choosing the city that already hosts is not a change, so Change stays off.
    dlg.SelectCity(1);  // the present host: nothing to change
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    dlg.SelectCity(2);
    EXPECT_TRUE(dlg.change_button()->isEnabled());
    Type(dlg.name_edit(), QString());
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    // With the name empty a city is not taken, and the list goes back to the one that is.
    dlg.SelectCity(0);
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    EXPECT_EQ(dlg.shown_city(), 2);
    Type(dlg.name_edit(), QStringLiteral("Orchard Bowl"));
    Click(dlg.change_button());
    EXPECT_TRUE(dlg.ok_button()->isEnabled());
    Click(dlg.ok_button());
    ASSERT_TRUE(dlg.was_accepted());

    // The view's name for bowl 0 is changed before storing. Because the result keeps it, Store
    // copies only bowls edited in the dialog. Bowl 1 gets "Orchard Bowl" and host 3, which is list
    // row 2 plus one.
    auto view_names = bowl_names_;
    view_names[0] = "Kept By The View";
    ASSERT_TRUE(StoreBowlInformation(output_, folders_.universe, dlg.editor(), view_names, bowls_));
    const auto read = ReadBowlNames(ChooseUniverseFile(folders_, UniverseFile::BowlNames));
    EXPECT_EQ(read.names, (std::vector<std::string>{"Kept By The View", "Orchard Bowl"}));
    ASSERT_TRUE(read.host_cities.has_value());
    EXPECT_EQ(*read.host_cities, (std::vector<int32_t>{1, 3}));
}

// A bowl's name field takes 29 characters as typed, and 29 are what the change keeps.
TEST_F(EditorDialogsTest, BowlNameKeepsTwentyNineCharacters) {
    CEditBowlDlg dlg(bowl_names_, bowls_, city_names_, cities_, NameLibraries(folders_.install), &scheme_);
    dlg.show();
    // The name field cuts what is typed at 29 characters, so kept is the first 29 of the 35.
    const QString typed = QStringLiteral("Grand Lakeshore Citrus Classic Bowl");  // 35
    const QString kept = typed.left(29);
    Type(dlg.name_edit(), typed);
    EXPECT_EQ(dlg.name_edit()->text(), kept);
    Click(dlg.change_button());
    Click(dlg.ok_button());
    ASSERT_TRUE(dlg.was_accepted());
    auto names = bowl_names_;
    ASSERT_TRUE(StoreBowlInformation(output_, folders_.universe, dlg.editor(), names, bowls_));
    // Store writes the edited name back into the names vector it is given, as well as into the
    // file.
    EXPECT_EQ(names[0], kept.toStdString());
}

TEST_F(EditorDialogsTest, TeamAbbreviationOfThreeLettersDisablesChange) {
    CEditTeamNamesDlg dlg(teams_, &scheme_);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Edit Team Names"));
    EXPECT_EQ(dlg.team_list()->item(0)->text(), QStringLiteral("Carrow"));
    EXPECT_EQ(dlg.name_edit()->text(), QStringLiteral("Carrow"));
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    // Three letters are not accepted for a team abbreviation, but four are; this is the reverse of
    // the conference dialog.
    Type(dlg.abbrev_edit(), QStringLiteral("CAR"));
    EXPECT_FALSE(dlg.change_button()->isEnabled());
    Type(dlg.abbrev_edit(), QStringLiteral("CRTC"));
    EXPECT_TRUE(dlg.change_button()->isEnabled());
    Type(dlg.name_edit(), QStringLiteral("Carrow Tech"));
    Click(dlg.change_button());
    // Unlike the city dialog, Change stays enabled after a successful change.
    EXPECT_TRUE(dlg.change_button()->isEnabled());
    ASSERT_TRUE(dlg.ok_button()->isEnabled());
    // The list keeps the old name; choosing it again shows the new one.
    dlg.SelectTeam(2);
    dlg.SelectTeam(1);
    EXPECT_EQ(dlg.team_list()->currentItem()->text(), QStringLiteral("Carrow"));
    EXPECT_EQ(dlg.name_edit()->text(), QStringLiteral("Carrow Tech"));
    Click(dlg.ok_button());
    ASSERT_TRUE(dlg.was_accepted());
    ASSERT_TRUE(StoreTeamNames(output_, folders_.universe, dlg.editor(), teams_));
    const auto read = ReadTeamNames(ChooseUniverseFile(folders_, UniverseFile::TeamNames));
    EXPECT_EQ(read.names, (std::vector<std::string>{"Wexford", "Carrow Tech", "Pellham"}));
    EXPECT_EQ(read.abbrevs[1], "CRTC");
}

TEST_F(EditorDialogsTest, DraftDialogProposesTheFileNameAndKeepsTheRequest) {
    std::string proposed;
    // The callback is handed the proposed file name and returns where to write it; an empty
    // optional stands for a cancelled file choice.
    CExportDraftDlg dlg(2004, &scheme_, nullptr, [&](const std::string& name) {
        proposed = name;
        return std::optional<fs::path>(dir_ / name);
    });
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Export Draft File"));
    // Version 0 means no export has been chosen.
    EXPECT_EQ(dlg.version(), 0);
    Click(dlg.version_button(5));
    // The proposed name puts the chosen version before the year: version 5 and 2004 give
    // "bkw52004.faf".
    EXPECT_EQ(proposed, "bkw52004.faf");
    // One click on a version button is enough to accept the dialog, once the callback returns a
    // path.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.version(), 5);
    EXPECT_EQ(dlg.path(), dir_ / "bkw52004.faf");
}

TEST_F(EditorDialogsTest, DraftDialogWithTheFileChoiceCancelledAsksForNoExport) {
    int asked = 0;
    CExportDraftDlg dlg(2003, &scheme_, nullptr, [&](const std::string&) {
        ++asked;
        return std::optional<fs::path>();
    });
    dlg.show();
    // The file choice is cancelled, so the dialog stays open with no version set, and only Cancel
    // closes it.
    Click(dlg.version_button(2));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dlg.version(), 0);
    EXPECT_TRUE(dlg.isVisible());
    Click(dlg.cancel_button());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.version(), 0);
}

TEST_F(EditorDialogsTest, CommandsUpdateTheViewTablesAndTheUniverseFilesOnlyAfterOk) {
    const NameLibraries libraries(folders_.install);
    const EditorContext context{nullptr, output_, folders_, libraries, &scheme_};
    // Each WhenOpen script drives the dialog opened by the command call that follows it.
    WhenOpen<CConferenceNamesDlg>([](CConferenceNamesDlg& dlg) { Click(dlg.ok_button()); });
    // OK rewrites the file even when nothing was changed.
    EXPECT_TRUE(OnEditConferenceNames(context, conferences_));
    // After OK the conference names are read from the user copy in the universe folder.
    EXPECT_TRUE(ChooseUniverseFile(folders_, UniverseFile::ConferenceNames).user_copy);

    WhenOpen<CEditTeamNamesDlg>([](CEditTeamNamesDlg& dlg) {
        Type(dlg.name_edit(), QStringLiteral("Carrow Tech"));
        Click(dlg.change_button());
        Click(dlg.cancel_button());
    });
    // Cancel after a successful Change still returns false, leaves teams_ as it was and writes no
    // team names file.
    EXPECT_FALSE(OnEditCollegeNames(context, teams_));
    EXPECT_EQ(teams_.names[1], "Carrow");
    EXPECT_FALSE(fs::exists(folders_.universe / kUserTeamNamesFile));

    WhenOpen<CEditTeamNamesDlg>([](CEditTeamNamesDlg& dlg) {
        Type(dlg.name_edit(), QStringLiteral("Carrow Tech"));
        Click(dlg.change_button());
        Click(dlg.ok_button());
    });
    EXPECT_TRUE(OnEditCollegeNames(context, teams_));
    EXPECT_EQ(teams_.names[1], "Carrow Tech");
    // After OK the view table and the stored file must hold the same names.
    EXPECT_EQ(ReadTeamNames(ChooseUniverseFile(folders_, UniverseFile::TeamNames)), teams_);

    WhenOpen<CEditBowlDlg>([](CEditBowlDlg& dlg) {
        // The command opens on bowl 0, so list row 2 makes its host city 3.
        dlg.SelectCity(2);
        Click(dlg.change_button());
        Click(dlg.ok_button());
    });
    EXPECT_TRUE(OnEditBowlInformation(context, bowl_names_, bowls_, city_names_, cities_));
    EXPECT_EQ(bowls_[0][BowlRecord::HostCity], 3);

    WhenOpen<CEditCityDlg>([](CEditCityDlg& dlg) {
        Type(dlg.field(CityField::Storms), QStringLiteral("99"));
        Click(dlg.change_button());
        Click(dlg.ok_button());
    });
    EXPECT_TRUE(OnEditCityInformation(context, prompt_, city_names_, cities_, states_));
    EXPECT_EQ(cities_[1][CityRecord::Storms], 99);  // Ashford opens first
    const auto info = ReadCityInformation(ChooseUniverseFile(folders_, UniverseFile::CityInformation), 3);
    EXPECT_EQ(info[1][CityRecord::Storms], 99);
}

// With the state library gone, both commands throw before writing, which leaves the universe
// folder empty.
TEST_F(EditorDialogsTest, AMissingStateLibraryEndsTheCommandWithTheFatalMessage) {
    fs::remove(library_);
    const NameLibraries libraries(folders_.install);
    const EditorContext context{nullptr, output_, folders_, libraries, &scheme_};
    EXPECT_THROW(OnEditCityInformation(context, prompt_, city_names_, cities_, states_), FatalError);
    EXPECT_THROW(OnEditBowlInformation(context, bowl_names_, bowls_, city_names_, cities_), FatalError);
    EXPECT_TRUE(fs::is_empty(folders_.universe));
}

}  // namespace
}  // namespace elm
