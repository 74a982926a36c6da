#include "files/program_settings.h"

#include <utility>

#include "platform/prompt.h"

namespace elm {

ProgramSettings::ProgramSettings(const Settings& read, std::filesystem::path path)
    : own_(read), on_disk_(read), path_(std::move(path)) {}

SettingsStored ProgramSettings::Store(const Settings& changed, CheckedOutput& output) {
    SettingsStore stored = StoreSettings(changed, on_disk_, path_, output);
    // A refused change stays in the program's settings until a later write takes it.
    kept_ = stored.outcome != SettingsStored::Written;
    if (!kept_) own_ = std::move(stored.settings);
    return stored.outcome;
}

bool ProgramSettings::Write(const Settings& changed, CheckedOutput& output, Prompt& prompt,
                            SettingsStored told) {
    const SettingsStored outcome = Store(changed, output);
    if (outcome != told) Tell(outcome, prompt);
    return outcome == SettingsStored::Written;
}

SettingsStored ProgramSettings::StoreKept(CheckedOutput& output) {
    return kept_ ? Store(output) : SettingsStored::Written;
}

bool ProgramSettings::WriteKept(CheckedOutput& output, Prompt& prompt, SettingsStored told) {
    return !kept_ || Write(output, prompt, told);
}

void ProgramSettings::Tell(SettingsStored outcome, Prompt& prompt) const {
    if (outcome == SettingsStored::Written) return;
    prompt.Message(RefusalText(outcome), kSettingsNotWrittenCaption, PromptIcon::Error);
}

std::string ProgramSettings::RefusalText(SettingsStored outcome) const {
    const std::string why = SettingsNotStoredText(outcome, path_);
    return kept_text_.empty() ? why : why + " " + kept_text_;
}

}  // namespace elm
