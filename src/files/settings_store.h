#pragma once
// Every change of the settings file goes through here: one universe's settings file is shared by
// all its games, and two programs may run two of them at once. A change is made under the
// settings lock, on the file as it stands on the disk then: the program keeps beside its settings
// the copy it last read from or wrote to the disk (the settings "on the disk"), and what it
// changed since is laid over what the file holds now. So a program never takes back what another
// wrote meanwhile: a season another added to the hall, an option another set, counters another
// moved on.
//
//   const SettingsStore stored = StoreSettings(settings, on_disk, path, output);
//   if (stored.outcome == SettingsStored::Written) settings = stored.settings;

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/settings_file.h"

namespace elm {

class CheckedOutput;

// The hidden file whose lock stands for the settings file (".zebrun.fgr.lck" beside it). The lock
// is held only around one read, merge and write of the file, and no other lock is taken under it.
std::filesystem::path SettingsLockPath(const std::filesystem::path& settings_file);

// What a program is told when another still holds the settings file after the wait
// ("The settings file .../zebrun.fgr is in use by another program.").
std::string SettingsInUseText(const std::filesystem::path& settings_file);

// The hall's rules for a finished season and a career (entries 0..7 and 8..15). A season of the
// same game, year and coach takes that entry's place; a career of the same game takes its game's
// entry; else either takes the place of the lowest of its half (the first of equals) when it scores
// higher. Returns whether the records changed.
using GMRecords = std::array<GMRecord, kGMRecords>;
bool PlaceSeasonRecord(GMRecords& records, const GMRecord& season);
bool PlaceCareerRecord(GMRecords& records, const GMRecord& career);

// How far `to` is ahead of `from` on a counter that goes on from 1 after the eight digits' last
// number: 99999999 -> 1 is one forward. A move of more than half the round is taken as one back
// (a negative distance).
int64_t CounterDistance(int32_t from, int32_t to);

// The settings this program writes when it changed `base` (what it last read from or wrote to the
// disk) into `mine` and the file holds `disk` now:
// - each option word, colour component and time-management value: this program's where it
//   changed it, else the disk's;
// - each counter: the disk's when this program did not move it, this program's when nobody else
//   did (a counter it kept ahead and takes back too), else the one further forward;
// - the hall: the disk's, less the entries this program took out of `base` (replaced, updated or
//   erased), with the entries this program added placed by the hall's own rules.
Settings MergeSettings(const Settings& base, const Settings& mine, const Settings& disk);

enum class SettingsStored {
    Written,     // the merged settings replaced the file and are on the disk
    NotWritten,  // the system did not replace the file (a full disk has been said by the output)
    InUse,       // another program still held the settings file after the wait (SettingsInUseText)
    Unreadable,  // the file could not be read again under the lock (SettingsUnreadableText)
};

// What a program is told when the system refused to read the settings file again before writing
// it: what other programs wrote there cannot be kept, so it is not written over.
std::string SettingsUnreadableText(const std::filesystem::path& settings_file);

// What the player is told of a settings write that did not reach the file: SettingsInUseText
// for a file another program held, SettingsUnreadableText for one that could not be read, else
// SettingsNotWrittenText.
std::string SettingsNotStoredText(SettingsStored outcome, const std::filesystem::path& settings_file);

struct SettingsStore {
    SettingsStored outcome = SettingsStored::NotWritten;
    Settings settings;  // what was written: this program's settings from now on
};

// Under the settings lock, reads the file again and writes MergeSettings(on_disk, mine, that)
// over it (WriteSettingsFile, fatal when no file can be created). When it was written, `on_disk`
// becomes the merged settings, which the caller takes as its own. A file that is missing, cut short
// or damaged at that moment has nothing to merge: `mine` is written whole, as it was before any
// other program shared the file. A file the system would not read (an I/O error) may hold what
// another program wrote: nothing is written (Unreadable). A folder where no lock file can be made
// is written without one. A full disk is said through `output` once the lock is let go, so no
// other program's write waits while the player reads it.
SettingsStore StoreSettings(const Settings& mine, Settings& on_disk, const std::filesystem::path& path,
                            CheckedOutput& output);

}  // namespace elm
