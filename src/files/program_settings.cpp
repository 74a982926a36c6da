#include "files/program_settings.h"

#include <utility>

#include "platform/prompt.h"

namespace elm {

ProgramSettings::ProgramSettings(const Settings& read, std::filesystem::path path)
    : own_(read), on_disk_(read), path_(std::move(path)) {}

SettingsStored ProgramSettings::Store(const Settings& changed, CheckedOutput& output) {
    // The write merges what this program changed since `base` over the file, and the wait for
    // the lock lets the window run its events: a write run meanwhile (the quit's, a timer's) may
    // take in what other programs wrote and replace the program's settings and the copy of the
    // file. Against that newer copy, what the inner write took from the disk would look like
    // this write's own change and be set back; against the copy it began from, and with the
    // settings it was given as they were then, it lays only its own change over the file.
    Settings mine = changed;
    Settings base = on_disk_;
    SettingsStore stored = StoreSettings(mine, base, path_, output);
    // A refused change stays in the program's settings until a later write takes it.
    kept_ = stored.outcome != SettingsStored::Written;
    if (!kept_) {
        on_disk_ = std::move(base);
        own_ = std::move(stored.settings);
    }
    return stored.outcome;
}

bool ProgramSettings::Write(const Settings& changed, CheckedOutput& output, Prompt& prompt,
                            SettingsStored told) {
    const SettingsStored outcome = Store(changed, output);
    if (held_back_ != nullptr)
        held_back_->outcome_ = outcome;
    else if (outcome != told)
        Tell(outcome, prompt);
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
