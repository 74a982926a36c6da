#include "files/program_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"
#include "support/inside_lock_wait.h"
#include "support/settings_held_elsewhere.h"

namespace elm {
namespace {

// A write that tells the player of a refusal keeps quiet only about the refusal he was told of
// just before (the year end's, at the autosave that follows): another refusal, a first one, and
// the kept change written again by a save are told as ever.
TEST(ProgramSettings, ARefusalIsToldUnlessItIsTheOneJustTold) {
    const struct {
        const char* what;
        SettingsStored told;
        const char* fault;  // of the write, or empty: written
        bool says;
    } cases[] = {
        {"a first refusal", SettingsStored::Written, "settings-file", true},
        {"the refusal just told", SettingsStored::NotWritten, "settings-file", false},
        {"another refusal than the one told", SettingsStored::NotWritten, "settings-read", true},
        {"the unread file just told", SettingsStored::Unreadable, "settings-read", false},
        {"written after a refusal", SettingsStored::NotWritten, "", false},
    };
    for (const bool kept_change : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (kept_change ? ", the kept change" : ", a change"));
            test::TempFolder folder;
            ProgramSettings settings(Settings{}, folder.path() / kSettingsFileName);
            ScriptedPrompt prompt;
            CheckedOutput output(prompt);
            settings.own().options[GameOptions::ColorSchemeChoice] = 4;
            if (kept_change) {
                ArmTestFault("settings-file");
                ASSERT_EQ(settings.Store(output), SettingsStored::NotWritten);
            }
            ArmTestFault(c.fault);
            const bool written = kept_change ? settings.WriteKept(output, prompt, c.told)
                                             : settings.Write(output, prompt, c.told);
            ArmTestFault("");
            EXPECT_EQ(written, *c.fault == '\0');
            EXPECT_EQ(settings.kept(), !written);
            EXPECT_EQ(prompt.asked().size(), c.says ? 1u : 0u);
            if (c.says && !prompt.asked().empty()) {
                const SettingsStored refused = std::string(c.fault) == "settings-read"
                                                   ? SettingsStored::Unreadable
                                                   : SettingsStored::NotWritten;
                EXPECT_EQ(prompt.asked()[0].text, settings.RefusalText(refused));
                EXPECT_EQ(prompt.asked()[0].caption, kSettingsNotWrittenCaption);
            }
        }
    }
}

// The window runs its events while a write waits for the lock another program holds, and a write
// may run among them (the kept settings written at a quit from outside, a timer's). Whatever that
// inner write took in from the disk is no change of the outer write's: another program's hall
// season and option, written meanwhile, stay on the disk beside this program's kept change and
// the counters the outer write was given.
TEST(ProgramSettings, AWriteRunInsideAnothersWaitUndoesNoOtherProgramsChange) {
    GMRecord season;
    season.coach_name = "Other";
    season.game_id = 9;
    season.year = 2031;
    season.score = 77;
    season.school_name = "School";
    season.date = "Tue Sep 14, 2004";
    for (const bool inner_write : {false, true}) {
        SCOPED_TRACE(inner_write ? "a write inside the wait" : "no write inside the wait");
        test::TempFolder folder;
        const std::filesystem::path path = folder.path() / kSettingsFileName;
        ScriptedPrompt prompt;
        CheckedOutput output(prompt);
        ASSERT_TRUE(WriteSettingsFile(Settings{}, path, output));
        ProgramSettings settings(Settings{}, path);
        // A change the file refused, kept to be written again.
        settings.own().options.words[GameOptions::ColorSchemeChoice] = 4;
        ArmTestFault("settings-file");
        ASSERT_EQ(settings.Store(output), SettingsStored::NotWritten);
        ArmTestFault("");
        // Another program adds a season to the hall and sets an option, then holds the file.
        Settings other = ReadSettingsFile(path).settings;
        PlaceSeasonRecord(other.gm_records, season);
        other.options.words[GameOptions::Difficulty] = 3;
        ASSERT_TRUE(WriteSettingsFile(other, path, output));
        auto held = std::make_unique<test::SettingsHeldElsewhere>(path);
        // The week's counters kept ahead: a copy of the program's settings as they are now.
        Settings counters = settings.own();
        counters.game_log_counter = 7;
        SettingsStored inner = SettingsStored::NotWritten;
        SettingsStored outer = SettingsStored::NotWritten;
        {
            const test::InsideNextLockWait inside([&] {
                held.reset();
                if (inner_write) inner = settings.StoreKept(output);
            });
            outer = settings.Store(counters, output);
            EXPECT_TRUE(inside.ran());  // the write did wait
        }
        ASSERT_EQ(outer, SettingsStored::Written);
        if (inner_write) {
            EXPECT_EQ(inner, SettingsStored::Written);
        }

        const Settings disk = ReadSettingsFile(path).settings;
        EXPECT_EQ(std::count(disk.gm_records.begin(), disk.gm_records.end(), season), 1);
        EXPECT_EQ(disk.options.words[GameOptions::Difficulty], 3);
        EXPECT_EQ(disk.options.words[GameOptions::ColorSchemeChoice], 4);
        EXPECT_EQ(disk.game_log_counter, 7);
        // The program plays on with the file as written, and nothing is kept.
        EXPECT_EQ(settings.own(), disk);
        EXPECT_EQ(settings.on_disk(), disk);
        EXPECT_FALSE(settings.kept());
    }
}

}  // namespace
}  // namespace elm
