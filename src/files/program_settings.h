#pragma once
// The program's settings and everything their writing needs, in one place: the settings the
// program plays with, the copy of the file it last read from or wrote to the disk (StoreSettings
// lays what the program changed over what other programs wrote meanwhile), the file's path, and
// whether a change the file refused is kept to be written again. The window's view and the
// command line's game each hold one, and every write of the settings file goes through it.
//
//   ProgramSettings& settings = view.program_settings();
//   settings.own().options = chosen;
//   settings.Write(output, prompt);      // a refusal is told; the change is kept
//   ...
//   settings.WriteKept(output, prompt);  // the next Save, Save As, Load, new game or Exit

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "files/settings_file.h"
#include "files/settings_store.h"

namespace elm {

class CheckedOutput;
class Prompt;

class ProgramSettings {
public:
    ProgramSettings() = default;
    // The settings file at `path` as start-up read it: the program's settings begin as the same,
    // and start-up may move their counters on.
    ProgramSettings(const Settings& read, std::filesystem::path path);

    // The program's settings, with any change not written yet.
    Settings& own() { return own_; }
    const Settings& own() const { return own_; }
    // The settings file as this program last read or wrote it.
    const Settings& on_disk() const { return on_disk_; }
    const std::filesystem::path& path() const { return path_; }
    // The program's settings hold a change a write refused (a full disk, another program holding
    // the file, a read again that failed) and no write took since.
    bool kept() const { return kept_; }

    // Writes `changed` (the program's own settings, or a copy with a change they do not hold yet,
    // such as the counters a week keeps ahead) through StoreSettings, without a word to the
    // player: once written, what was written is the program's settings; refused, the program's
    // settings stay as they are and are kept to be written again. A full disk is said through
    // `output`.
    SettingsStored Store(const Settings& changed, CheckedOutput& output);
    SettingsStored Store(CheckedOutput& output) { return Store(own_, output); }
    // The same, telling the player of a refusal (RefusalText, caption kSettingsNotWrittenCaption)
    // unless it is `told`, the refusal he was told of just before. True when written.
    bool Write(const Settings& changed, CheckedOutput& output, Prompt& prompt,
               SettingsStored told = SettingsStored::Written);
    bool Write(CheckedOutput& output, Prompt& prompt, SettingsStored told = SettingsStored::Written) {
        return Write(own_, output, prompt, told);
    }
    // The program's settings written again when a change is kept (Written when none is).
    SettingsStored StoreKept(CheckedOutput& output);
    bool WriteKept(CheckedOutput& output, Prompt& prompt, SettingsStored told = SettingsStored::Written);

    // Tells the player of a write that did not reach the file; nothing for Written.
    void Tell(SettingsStored outcome, Prompt& prompt) const;
    // What the player is told of a refused write: why (SettingsNotStoredText), then when the
    // program writes its kept settings again.
    std::string RefusalText(SettingsStored outcome) const;
    // The second sentence of RefusalText, for a program that writes its kept settings at other
    // moments than the window does (kSettingsKeptText).
    void SetKeptText(std::string text) { kept_text_ = std::move(text); }

    // While one lives, Write and WriteKept tell the player nothing of a refusal: the caller asks
    // about it itself, once (Exit's question, after the save that went before it). Its outcome()
    // is the last write's meanwhile, nullopt when none was made.
    class RefusalsHeldBack {
    public:
        explicit RefusalsHeldBack(ProgramSettings& settings)
            : settings_(settings), before_(std::exchange(settings.held_back_, this)) {}
        ~RefusalsHeldBack() { settings_.held_back_ = before_; }
        RefusalsHeldBack(const RefusalsHeldBack&) = delete;
        RefusalsHeldBack& operator=(const RefusalsHeldBack&) = delete;
        const std::optional<SettingsStored>& outcome() const { return outcome_; }

    private:
        friend class ProgramSettings;
        ProgramSettings& settings_;
        RefusalsHeldBack* before_;
        std::optional<SettingsStored> outcome_;
    };

private:
    Settings own_;
    Settings on_disk_;
    std::filesystem::path path_;
    bool kept_ = false;
    std::string kept_text_ = kSettingsKeptText;
    RefusalsHeldBack* held_back_ = nullptr;
};

}  // namespace elm
