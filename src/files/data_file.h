#pragma once
// The container every binary data file uses: a 16-byte tag ("ConferDataFile11"), then a
// flat stream of little-endian signed 16-bit words, 32-bit values split into two words,
// length-prefixed texts and a few raw bytes. There is no table of contents: each file's
// reader knows the order of its fields.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_read.h"

namespace elm {

class CLeagueEngine;

constexpr int kTagLength = 16;

// PackedLong: v mod 32,768 (sign of v), then v / 32,768 (toward zero).
constexpr void SplitPackedLong(int32_t v, int32_t& first, int32_t& second) {
    first = v % 32768;
    second = v / 32768;
}
constexpr int32_t JoinPackedLong(int32_t first, int32_t second) { return first + second * 32768; }

// Settings-file counter: v / 65,536, then v mod 65,536 read back unsigned.
constexpr void SplitSettingsCounter(int32_t v, int32_t& first, int32_t& second) {
    first = v / 65536;
    second = v % 65536;
}

// Writes through the engine's checked output, so a full disk is reported once per engine;
// ok() tells the caller whether every byte reached the file.
class DataFileWriter {
public:
    DataFileWriter(CLeagueEngine& engine, std::FILE* file) : engine_(engine), file_(file) {}

    void Tag(std::string_view tag);  // exactly 16 bytes
    void Word(int32_t value);        // PackedWord
    void Long(int32_t value);        // PackedLong
    void SettingsCounter(int32_t value);
    void String(std::string_view text);  // PackedString
    void Byte(int value);
    void Bytes(const char* data, std::size_t n);
    void Flush();
    bool ok() const { return ok_; }

private:
    CLeagueEngine& engine_;
    std::FILE* file_;
    bool ok_ = true;
};

// A file that is shorter than its layout, or holds a field it cannot, is a data error.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole file into memory and walks it. Nothing is ever read past the end: a short
// file throws DataFileError, so a loader can read into fresh tables and keep its old state
// when a file turns out to be damaged.
class DataFileReader {
public:
    explicit DataFileReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // nullopt when the file cannot be opened or read; `status` (when given) says whether it is
    // missing or there but unreadable, for the readers whose messages tell the two apart.
    static std::optional<DataFileReader> Open(const std::filesystem::path& path,
                                              FileReadStatus* status = nullptr);

    // Reads the 16 tag bytes (fewer when the file is shorter) and returns them.
    std::string ReadTag();
    // True when the next 16 bytes are exactly `tag` (case matters); consumes them either way.
    bool MatchTag(std::string_view tag) { return ReadTag() == tag; }

    int32_t Word();
    int32_t Long();
    int32_t SettingsCounter();
    // A PackedString loaded into a fixed slot of `slot` bytes: at most slot - 1 characters
    // are kept (a longer text is cut, never overruns), the rest of its bytes are skipped.
    std::string String(int slot);
    int Byte();
    void Bytes(char* out, std::size_t n);
    void Skip(std::size_t n);

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }

private:
    void Need(std::size_t n) const;
    std::vector<uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Record helpers: a record is read and written int by int, as PackedLong where the
// record's IsLong predicate says so and as PackedWord otherwise.
template <typename Record, typename IsLong>
void WriteRecord(DataFileWriter& w, const Record& rec, IsLong is_long) {
    for (int i = 0; i < Record::kSize; ++i) {
        if (is_long(i))
            w.Long(rec.raw(i));
        else
            w.Word(rec.raw(i));
    }
}
template <typename Record>
void WriteRecord(DataFileWriter& w, const Record& rec) {
    WriteRecord(w, rec, [](int) { return false; });
}

template <typename Record, typename IsLong>
void ReadRecord(DataFileReader& r, Record& rec, IsLong is_long) {
    for (int i = 0; i < Record::kSize; ++i) rec.raw(i) = is_long(i) ? r.Long() : r.Word();
}
template <typename Record>
void ReadRecord(DataFileReader& r, Record& rec) {
    ReadRecord(r, rec, [](int) { return false; });
}

// Reads `count` records into a new table. The caller's table is untouched when the file
// ends early, because the exception leaves before anything is handed back.
template <typename Record, typename IsLong>
std::vector<Record> ReadTable(DataFileReader& r, int count, IsLong is_long) {
    if (count < 0) throw DataFileError("negative record count");
    // Refuse counts that the rest of the file cannot hold before allocating for them.
    const std::size_t min_bytes = static_cast<std::size_t>(count) * Record::kSize * 2;
    if (min_bytes > r.size() - r.position()) throw DataFileError("file ends inside a table");
    std::vector<Record> table(static_cast<std::size_t>(count));
    for (auto& rec : table) ReadRecord(r, rec, is_long);
    return table;
}
template <typename Record>
std::vector<Record> ReadTable(DataFileReader& r, int count) {
    return ReadTable<Record>(r, count, [](int) { return false; });
}

}  // namespace elm
