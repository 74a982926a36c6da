/*
 * Tests CheckedOutput, which wraps character writes, string writes and flushes to a stdio stream
 * and turns their first failure into one "Disk Full" prompt per CheckedOutput object, also
 * latching disk_full. The Linux device /dev/full makes every real write fail.
 */
#include "files/checked_output.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace elm {
namespace {

// /dev/full refuses every write; unbuffered, each fputc fails at once.
std::FILE* OpenFull() {
    std::FILE* f = std::fopen("/dev/full", "wb");
    // Without a buffer each fputc reaches the device and fails on the spot instead of at a later
    // flush.
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

TEST(CheckedOutput, DiskFullShowsOncePerOutput) {
    ScriptedPrompt prompt;
    std::FILE* f = OpenFull();
    ASSERT_NE(f, nullptr);

    CheckedOutput one(prompt);
    EXPECT_FALSE(one.PutCharChecked('a', f));
    EXPECT_FALSE(one.PutCharChecked('b', f));
    EXPECT_EQ(one.PutStringChecked("text", f), EOF);
    EXPECT_TRUE(one.disk_full());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Disk Full");
    EXPECT_EQ(prompt.asked()[0].text,
              "Your hard disk is full. Saved data will not be readable. Please make room on the "
              "disk before trying to save again");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);

    // A second CheckedOutput on the same prompt and stream asks again, so the once-only rule is
    // kept per object, not per prompt or stream.
    CheckedOutput two(prompt);
    EXPECT_FALSE(two.PutCharChecked('c', f));
    EXPECT_EQ(prompt.asked().size(), 2u);
    std::fclose(f);
}

TEST(CheckedOutput, BufferedFailureSurfacesAtFlush) {
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(output.PutCharChecked('x', f));  // still in the buffer
    // The buffered byte only fails when the flush pushes it out, and that still counts as the
    // object's one prompt.
    EXPECT_FALSE(output.FlushChecked(f));
    EXPECT_EQ(prompt.asked().size(), 1u);
    std::fclose(f);
}

TEST(CheckedOutput, GoodWritesSayNothing) {
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(output.PutCharChecked(0x41, f));
    EXPECT_NE(output.PutStringChecked("bc", f), EOF);
    EXPECT_TRUE(output.FlushChecked(f));
    EXPECT_FALSE(output.disk_full());
    EXPECT_TRUE(prompt.asked().empty());
    std::fclose(f);
}

}  // namespace
}  // namespace elm
