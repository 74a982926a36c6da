#include "files/settings_file.h"

#include <span>
#include <string_view>
#include <vector>

#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/data_file.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/file_read.h"
#include "platform/test_fault.h"

namespace elm {
namespace {

void WriteRecord(DataFileWriter& w, const GMRecord& r) {
    w.String(r.coach_name);
    w.Word(r.score);
    w.Word(r.year);
    w.Word(r.difficulty);
    w.Word(r.wins);
    w.Word(r.losses);
    w.Word(r.game_id);
    w.String(r.school_name);
    w.String(r.date);
}

GMRecord ReadRecord(DataFileReader& r) {
    GMRecord rec;
    rec.coach_name = r.String(GMRecord::kNameSlot);
    rec.score = r.Word();
    rec.year = r.Word();
    rec.difficulty = r.Word();
    rec.wins = r.Word();
    rec.losses = r.Word();
    rec.game_id = r.Word();
    rec.school_name = r.String(GMRecord::kSchoolSlot);
    rec.date = r.String(GMRecord::kDateSlot);
    return rec;
}

// Bytes added after a settings file read for the parts it holds whole: more than any text or
// value can take, so that a read of the padded file fails only on damage, never on the cut.
constexpr std::size_t kReadPadding = 65536;

// Reads the settings after the tag from `r`, a file of `size` bytes padded with zeros. A file
// cut short keeps every setting it holds whole; the ones after the cut (and one the cut goes
// through) keep their defaults, and `cut_short` says so. Damage a padding cannot explain (a
// negative text length) throws DataFileError.
Settings ReadBody(DataFileReader& r, std::size_t size, bool with_time_management, bool& cut_short) {
    Settings s;
    // Each value is taken only when it ended inside the file; from the cut on, nothing is.
    auto take = [&](auto& into, auto read) {
        auto value = read();
        if (r.position() > size) {
            cut_short = true;
            return false;
        }
        into = std::move(value);
        return true;
    };
    auto body = [&] {
        for (auto& rec : s.gm_records)
            if (!take(rec, [&r] { return ReadRecord(r); })) return;
        for (int32_t* counter : {&s.saved_game_counter, &s.game_log_counter, &s.box_score_counter})
            if (!take(*counter, [&r] { return r.SettingsCounter(); })) return;
        // The option words, the colours and (from version 12) the time-management values.
        std::vector<std::span<int32_t>> word_runs = {s.options.words, s.custom_colors.components};
        if (with_time_management) word_runs.emplace_back(s.time_management);
        for (const std::span<int32_t> run : word_runs)
            for (int32_t& word : run)
                if (!take(word, [&r] { return r.Word(); })) return;
    };
    body();
    KeepOptionsInRange(s.options, s.custom_colors);
    return s;
}

}  // namespace

std::string SettingsNotWrittenText(const std::filesystem::path& path) {
    return "The settings file " + path.string() + " could not be written.";
}

std::string RecordDateText(const Clock& clock) {
    const std::string now = clock.CtimeText();  // "Www Mmm dd hh:mm:ss yyyy"
    return now.substr(0, 10) + ", " + now.substr(20, 4);
}

SettingsRead ReadSettingsFile(const std::filesystem::path& path) {
    return ReadSettingsContents(ReadWholeFile(path));
}

SettingsRead ReadSettingsContents(FileContents contents) {
    if (contents.status == FileReadStatus::Unreadable)
        throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    if (!contents.ok()) return {};
    std::vector<uint8_t>& bytes = contents.bytes;
    const std::size_t size = bytes.size();
    SettingsRead result;
    result.existed = true;
    // A file cut inside its tag (or empty) is a settings file cut short; any other bytes there
    // are another file's tag.
    const std::string_view tag = kSettingsTag;
    const bool current = BeginsWithTag(bytes, tag);
    if (!current && (size < tag.size() || !BeginsWithTag(bytes, kSettingsTagV11)))
        throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    if (size < tag.size()) {
        result.cut_short = true;
        return result;
    }
    bytes.resize(size + kReadPadding, 0);
    DataFileReader reader(std::move(bytes));
    reader.ReadTag();
    try {
        result.settings = ReadBody(reader, size, current, result.cut_short);
    } catch (const DataFileError&) {
        throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    }
    return result;
}

bool WriteSettingsFile(const Settings& settings, const std::filesystem::path& path, CheckedOutput& output) {
    AtomicFile file(path);
    if (!file.is_open()) throw FatalError(fatal::kCannotCreate, fatal::kCreationCaption);
    DataFileWriter w(output, file.file());
    w.Tag(kSettingsTag);
    for (const auto& rec : settings.gm_records) WriteRecord(w, rec);
    w.SettingsCounter(settings.saved_game_counter);
    w.SettingsCounter(settings.game_log_counter);
    w.SettingsCounter(settings.box_score_counter);
    for (const auto word : settings.options.words) w.Word(word);
    for (const auto c : settings.custom_colors.components) w.Word(c);
    for (const auto t : settings.time_management) w.Word(t);
    w.Flush();
    // A test stops the file taking its name here, as a refused sync or rename would. A new name
    // not known to be on the disk (the folder's sync refused) is no write either.
    return file.Commit(w.ok() && !TestFaultFires("settings-file")) && file.synced();
}

}  // namespace elm
