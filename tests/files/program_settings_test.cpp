#include "files/program_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"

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

}  // namespace
}  // namespace elm
