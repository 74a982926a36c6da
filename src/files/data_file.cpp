/*
 * The writer encodes into a growable heap buffer, and Flush hands everything to the checked output
 * in one write, recording any failure in ok_. The reader holds the whole file in memory and checks
 * each read with Need, which throws DataFileError before any byte past the end is touched.
 */
#include "files/data_file.h"

#include <algorithm>
#include <cstring>

namespace elm {

void DataFileWriter::Reallocate(std::size_t capacity) {
    auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_ > 0) std::memcpy(larger.get(), buffer_.get(), size_);
    buffer_ = std::move(larger);
    capacity_ = capacity;
}

void DataFileWriter::Reserve(std::size_t bytes) {
    // The buffer grows to exactly size_ + bytes, with no doubling. The room is taken as capacity_
    // - size_, which cannot underflow because size_ never passes capacity_.
    if (bytes > capacity_ - size_) Reallocate(size_ + bytes);
}

void DataFileWriter::Enlarge(std::size_t n) {
    // Doubling keeps a file of unknown length to a few moves.
    constexpr std::size_t kFirstCapacity = 4096;
    // For example, with capacity 4096 holding 4000 bytes, Grow(200) takes max(8192, 4200, 4096) =
    // 8192. A first Grow(10) on an empty writer takes 4096.
    Reallocate(std::max({2 * capacity_, size_ + n, kFirstCapacity}));
}

void DataFileWriter::Bytes(const char* data, std::size_t n) {
    if (n > 0) std::memcpy(Grow(n), data, n);
}

void DataFileWriter::Tag(std::string_view tag) {
    // A shorter tag is padded with zero bytes, and a longer one is cut to 16.
    for (int i = 0; i < kTagLength; ++i)
        Byte(i < static_cast<int>(tag.size()) ? static_cast<unsigned char>(tag[i]) : 0);
}

void DataFileWriter::SettingsCounter(int32_t value) {
    int32_t first = 0, second = 0;
    SplitSettingsCounter(value, first, second);
    Word(first);
    Word(second);
}

void DataFileWriter::String(std::string_view text) {
    Word(static_cast<int32_t>(text.size()));
    Bytes(text.data(), text.size());
}

void DataFileWriter::Flush() {
    if (size_ > 0) {
        // After a failed write the rest is not tried: the file is to be discarded anyway.
        if (ok_ && !output_.PutBytesChecked(buffer_.get(), size_, file_)) ok_ = false;
        size_ = 0;
    }
    // The stream is flushed even when nothing was buffered, and a failed flush also clears ok_.
    if (!output_.FlushChecked(file_)) ok_ = false;
}

std::optional<DataFileReader> DataFileReader::Open(const std::filesystem::path& path,
                                                   FileReadStatus* status) {
    FileContents contents = ReadWholeFile(path);
    if (status) *status = contents.status;
    if (!contents.ok()) return std::nullopt;
    return DataFileReader(std::move(contents.bytes));
}

void DataFileReader::Need(std::size_t n) const {
    // The check compares n with the room left rather than computing pos_ + n, so a huge n cannot
    // overflow.
    if (n > bytes_.size() - pos_) throw DataFileError("the file ends early");
}

std::string DataFileReader::ReadTag() {
    const std::size_t n = std::min<std::size_t>(kTagLength, bytes_.size() - pos_);
    std::string tag(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return tag;
}

int32_t DataFileReader::Word() {
    Need(2);
    const int low = bytes_[pos_];
    const int high = bytes_[pos_ + 1];
    pos_ += 2;
    return Join16(low, high);
}

int32_t DataFileReader::Long() {
    const int32_t first = Word();
    const int32_t second = Word();
    return JoinPackedLong(first, second);
}

int32_t DataFileReader::SettingsCounter() {
    const int32_t first = Word();
    Need(2);
    // For example, 70000 was split into 1 and 4464, so this reads 1 * 65536 + 4464 = 70000.
    const int32_t second = bytes_[pos_] + bytes_[pos_ + 1] * 256;  // unsigned
    pos_ += 2;
    return static_cast<int32_t>(static_cast<uint32_t>(first) * 65536u + static_cast<uint32_t>(second));
}

std::string DataFileReader::String(int slot) {
    const int32_t n = Word();
    if (n < 0) throw DataFileError("negative text length");
    Need(static_cast<std::size_t>(n));
    const std::size_t keep =
        std::min<std::size_t>(static_cast<std::size_t>(n), slot > 0 ? static_cast<std::size_t>(slot - 1) : 0);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), keep);
    pos_ += static_cast<std::size_t>(n);
    return text;
}

int DataFileReader::Byte() {
    Need(1);
    return bytes_[pos_++];
}

void DataFileReader::Bytes(char* out, std::size_t n) {
    Need(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(bytes_[pos_ + i]);
    pos_ += n;
}

void DataFileReader::Skip(std::size_t n) {
    Need(n);
    pos_ += n;
}

}  // namespace elm
