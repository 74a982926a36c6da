#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/patterned_league.h"
#include "platform/text_cut.h"

namespace elm {
namespace {

TEST(ReadWholeFile, TellsMissingFromUnreadable) {
    test::TempFolder folder;
    const auto file = folder.path() / "file.fdt";
    test::WriteBytes(file, {1, 2, 3});
    const auto fifo = folder.path() / "pipe.fdt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        FileReadStatus status;
    };
    const std::vector<Case> cases = {
        {file, FileReadStatus::Ok},
        {folder.path() / "absent.fdt", FileReadStatus::Missing},
        {file / "below-a-file.fdt", FileReadStatus::Missing},
        {folder.path(), FileReadStatus::Unreadable},  // a directory opens but cannot be read
        {fifo, FileReadStatus::Unreadable},           // never waits for a writer
        {"/dev/zero", FileReadStatus::Unreadable},    // would never end
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWholeFile(c.path).status, c.status) << c.path;
    EXPECT_EQ(ReadWholeFile(file).bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(ReadWholeFile(folder.path()).bytes.empty());
}

TEST(CutToCharacters, NeverEndsInsideAUtf8Sequence) {
    struct Case {
        std::string_view text;
        std::size_t max;
        std::string_view kept;
    };
    const Case cases[] = {
        {"Quince", 10, "Quince"},
        {"Quince", 6, "Quince"},
        {"Quince", 3, "Qui"},
        {"Ren\u00e9e", 4, "Ren"},        // the cut falls after the first byte of e-acute
        {"Ren\u00e9e", 5, "Ren\u00e9"},  // right after it
        {"ab\u20ac", 4, "ab"},           // inside a three-byte character
        {"ab\U0001F3C8", 5, "ab"},       // inside a four-byte character
        {"\u00e9", 1, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CutToCharacters(c.text, c.max), c.kept) << c.text << " " << c.max;
}

}  // namespace
}  // namespace elm
