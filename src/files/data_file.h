#pragma once
// The container every binary data file uses: a 16-byte tag ("ConferDataFile11"), then a
// flat stream of little-endian signed 16-bit words, 32-bit values split into two words,
// length-prefixed texts and a few raw bytes. There is no table of contents: each file's
// reader knows the order of its fields.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/checked_output.h"
#include "files/record_codec.h"
#include "files/record_layouts.h"
#include "platform/file_read.h"

namespace elm {

constexpr int kTagLength = 16;

// Whether `bytes` begin with `tag`, or, when they end inside it (a file cut short there), with
// as much of it as they hold.
inline bool BeginsWithTag(const std::vector<uint8_t>& bytes, std::string_view tag) {
    const std::size_t n = std::min(bytes.size(), tag.size());
    return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), tag.begin());
}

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

// The bytes of value (plus 65,536 when negative) divided by 256 toward zero, low byte first.
// From -65,536 up that is the value's low 16 bits, taken here by shifting; below it the sum
// stays negative, and its rounding toward zero puts one more in the high byte whenever the low
// byte is not 0.
constexpr void Split16(int value, int& low, int& high) {
    low = value & 0xFF;
    high = (value >> 8) & 0xFF;
    if (value < -65536 && low != 0) [[unlikely]]
        high = (high + 1) & 0xFF;
}
constexpr int Join16(int low, int high) { return low + (high < 128 ? high : high - 256) * 256; }

// The two bytes of a PackedWord, low byte first.
inline void PutPackedWord(uint8_t* out, int32_t value) {
    int low = 0, high = 0;
    Split16(value, low, high);
    out[0] = static_cast<uint8_t>(low);
    out[1] = static_cast<uint8_t>(high);
}
inline int32_t GetPackedWord(const uint8_t* in) { return Join16(in[0], in[1]); }
// A PackedWord of a value kept in 32 bits: one past the word's range is written at its nearest
// end, as cut to its low bits it would come back with the wrong sign.
inline void PutClampedWord(uint8_t* out, int32_t value) {
    PutPackedWord(out, std::clamp(value, -32768, 32767));
}

// The four bytes of a PackedLong: its two words.
inline void PutPackedLong(uint8_t* out, int32_t value) {
    int32_t first = 0, second = 0;
    SplitPackedLong(value, first, second);
    PutPackedWord(out, first);
    PutPackedWord(out + 2, second);
}
inline int32_t GetPackedLong(const uint8_t* in) {
    return JoinPackedLong(GetPackedWord(in), GetPackedWord(in + 2));
}

// Encodes into memory and hands the file everything at Flush() in one write through the
// checked output, so a full disk is reported once per output; ok() (after Flush)
// tells the caller whether every byte reached the file. A save was a few million one-byte
// writes; now it is one.
class DataFileWriter {
public:
    DataFileWriter(CheckedOutput& output, std::FILE* file) : output_(output), file_(file) {}

    // Room for `bytes` more, so a large file is built without the buffer moving.
    void Reserve(std::size_t bytes);

    void Tag(std::string_view tag);  // exactly 16 bytes
    void Word(int32_t value) { PutPackedWord(Grow(2), value); }
    void WordClamped(int32_t value) { PutClampedWord(Grow(2), value); }
    void Long(int32_t value) { PutPackedLong(Grow(4), value); }
    void SettingsCounter(int32_t value);
    void String(std::string_view text);  // PackedString
    void Byte(int value) { *Grow(1) = static_cast<uint8_t>(value & 0xFF); }
    void Bytes(const char* data, std::size_t n);
    // Writes what is buffered and flushes the stream.
    void Flush();
    bool ok() const { return ok_; }

    // `n` more bytes at the end of the buffer for the caller to fill: every one of them, as
    // they hold whatever the memory held before.
    uint8_t* Grow(std::size_t n) {
        if (n > capacity_ - size_) Enlarge(n);
        uint8_t* at = buffer_.get() + size_;
        size_ += n;
        return at;
    }

private:
    void Reallocate(std::size_t capacity);
    void Enlarge(std::size_t n);

    CheckedOutput& output_;
    std::FILE* file_;
    // The encoded bytes, size_ of them so far. The room past them is left uninitialised: each
    // word is written over it at once, and clearing it first cost a memset per word.
    std::unique_ptr<uint8_t[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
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
    // The next `n` bytes, checked once and passed over; throws DataFileError when the file
    // ends first.
    const uint8_t* Take(std::size_t n) {
        Need(n);
        const uint8_t* at = bytes_.data() + pos_;
        pos_ += n;
        return at;
    }

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }

private:
    void Need(std::size_t n) const;
    std::vector<uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Record helpers: a record is read and written as its declared layout says
// (files/record_layouts.h), a run of alike ints at a time. Each record is encoded into or
// decoded from one stretch of bytes, with one check of the room per record.

// Puts each of `values` with `Put`, kWidth bytes apart; returns where the next one goes.
template <std::size_t kWidth, void (*Put)(uint8_t*, int32_t)>
uint8_t* PutEach(uint8_t* out, std::span<const int32_t> values) {
    for (const int32_t value : values) {
        Put(out, value);
        out += kWidth;
    }
    return out;
}
// Gets each of `values` with `Get`, kWidth bytes apart; returns where the next one is.
template <std::size_t kWidth, int32_t (*Get)(const uint8_t*)>
const uint8_t* GetEach(const uint8_t* in, std::span<int32_t> values) {
    for (int32_t& value : values) {
        value = Get(in);
        in += kWidth;
    }
    return in;
}

template <typename Record>
void WriteRecord(DataFileWriter& w, const Record& rec,
                 const StoredLayout<Record::kSize>& layout = kStoredLayout<Record>) {
    uint8_t* out = w.Grow(layout.Bytes());
    const std::span<const int32_t> ints(rec.ints(RecordCodec::kPass));
    for (const StoredRun& run : layout.Runs()) {
        const auto values =
            ints.subspan(static_cast<std::size_t>(run.first), static_cast<std::size_t>(run.end - run.first));
        switch (run.how) {
            case StoredAs::Word:
                out = PutEach<2, PutPackedWord>(out, values);
                break;
            case StoredAs::Clamped:
                out = PutEach<2, PutClampedWord>(out, values);
                break;
            case StoredAs::Long:
                out = PutEach<4, PutPackedLong>(out, values);
                break;
            case StoredAs::Absent:
                break;
        }
    }
}

template <typename Record>
void ReadRecord(DataFileReader& r, Record& rec,
                const StoredLayout<Record::kSize>& layout = kStoredLayout<Record>) {
    const uint8_t* in = r.Take(layout.Bytes());
    const std::span<int32_t> ints(rec.ints(RecordCodec::kPass));
    for (const StoredRun& run : layout.Runs()) {
        const auto values =
            ints.subspan(static_cast<std::size_t>(run.first), static_cast<std::size_t>(run.end - run.first));
        switch (run.how) {
            case StoredAs::Word:
            case StoredAs::Clamped:
                in = GetEach<2, GetPackedWord>(in, values);
                break;
            case StoredAs::Long:
                in = GetEach<4, GetPackedLong>(in, values);
                break;
            case StoredAs::Absent:
                std::fill(values.begin(), values.end(), 0);
                break;
        }
    }
}

// Reads `count` records into a new table. The caller's table is untouched when the file
// ends early, because the exception leaves before anything is handed back.
template <typename Record>
std::vector<Record> ReadTable(DataFileReader& r, int count) {
    if (count < 0) throw DataFileError("negative record count");
    // Refuse counts that the rest of the file cannot hold before allocating for them.
    const std::size_t min_bytes = static_cast<std::size_t>(count) * Record::kSize * 2;
    if (min_bytes > r.size() - r.position()) throw DataFileError("file ends inside a table");
    std::vector<Record> table(static_cast<std::size_t>(count));
    for (auto& rec : table) ReadRecord(r, rec);
    return table;
}

}  // namespace elm
