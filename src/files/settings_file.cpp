#include "files/settings_file.h"

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/data_file.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"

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

Settings ReadBody(DataFileReader& r, bool with_time_management) {
    Settings s;
    for (auto& rec : s.gm_records) rec = ReadRecord(r);
    s.saved_game_counter = r.SettingsCounter();
    s.game_log_counter = r.SettingsCounter();
    s.box_score_counter = r.SettingsCounter();
    for (auto& word : s.options.words) word = r.Word();
    for (auto& c : s.custom_colors.components) c = r.Word();
    KeepOptionsInRange(s.options, s.custom_colors);
    if (with_time_management)
        for (auto& t : s.time_management) t = r.Word();
    return s;
}

}  // namespace

std::string RecordDateText(const Clock& clock) {
    const std::string now = clock.CtimeText();  // "Www Mmm dd hh:mm:ss yyyy"
    return now.substr(0, 10) + ", " + now.substr(20, 4);
}

SettingsRead ReadSettingsFile(const std::filesystem::path& path) {
    FileReadStatus status = FileReadStatus::Ok;
    auto reader = DataFileReader::Open(path, &status);
    if (status == FileReadStatus::Unreadable) throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    if (!reader) return {};
    const std::string tag = reader->ReadTag();
    if (tag != kSettingsTag && tag != kSettingsTagV11)
        throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    try {
        return {ReadBody(*reader, tag == kSettingsTag), true};
    } catch (const DataFileError&) {
        // A cut-off settings file is as damaged as one with the wrong tag.
        throw FatalError(kSettingsCorrupted, fatal::kReinstallCaption);
    }
}

bool WriteSettingsFile(const Settings& settings, const std::filesystem::path& path, CLeagueEngine& engine) {
    AtomicFile file(path);
    if (!file.is_open()) throw FatalError(fatal::kCannotCreate, fatal::kCreationCaption);
    DataFileWriter w(engine, file.file());
    w.Tag(kSettingsTag);
    for (const auto& rec : settings.gm_records) WriteRecord(w, rec);
    w.SettingsCounter(settings.saved_game_counter);
    w.SettingsCounter(settings.game_log_counter);
    w.SettingsCounter(settings.box_score_counter);
    for (const auto word : settings.options.words) w.Word(word);
    for (const auto c : settings.custom_colors.components) w.Word(c);
    for (const auto t : settings.time_management) w.Word(t);
    w.Flush();
    return file.Commit(w.ok());
}

}  // namespace elm
