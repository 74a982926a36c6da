/*
 * Checks the engine's checked output calls against /dev/full, which fails every write, and against
 * a temporary file. A failed character, string or flush write reports failure and raises a Disk
 * Full error prompt once per engine. Good writes leave both the prompt and disk_full() untouched.
 * Each test keeps its own ScriptedPrompt, which records every prompt asked, so prompt counts can
 * be compared across engines that share it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/league_engine.h"

namespace elm {
namespace {

// /dev/full refuses every write; unbuffered, each fputc fails at once.
std::FILE* OpenFull() {
    std::FILE* f = std::fopen("/dev/full", "wb");
    // Without buffering, the failure appears on the first fputc, not later at a flush or close.
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

TEST(CheckedOutput, DiskFullShowsOncePerEngine) {
    ScriptedPrompt prompt;
    LcgRandom rng;
    std::FILE* f = OpenFull();
    ASSERT_NE(f, nullptr);

    CLeagueEngine one(nullptr, rng, prompt);
    EXPECT_FALSE(one.PutCharChecked('a', f));
    EXPECT_FALSE(one.PutCharChecked('b', f));
    // The string form reports failure as EOF, the way fputs does.
    EXPECT_EQ(one.PutStringChecked("text", f), EOF);
    EXPECT_TRUE(one.disk_full());
    // Three failed writes give a single prompt: once the engine has marked the disk full, it says
    // nothing more.
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Disk Full");
    EXPECT_EQ(prompt.asked()[0].text,
              "Your hard disk is full. Saved data will not be readable. Please make room on the "
              "disk before trying to save again");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);

    // A second engine starts without the flag, so its first failure adds a second prompt to the
    // shared record.
    CLeagueEngine two(nullptr, rng, prompt);
    EXPECT_FALSE(two.PutCharChecked('c', f));
    EXPECT_EQ(prompt.asked().size(), 2u);
    std::fclose(f);
}

TEST(CheckedOutput, BufferedFailureSurfacesAtFlush) {
    ScriptedPrompt prompt;
    LcgRandom rng;
    CLeagueEngine engine(nullptr, rng, prompt);
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    // This stream keeps its default buffer, so the character is accepted here and the failure only
    // appears when the flush forces the write.
    EXPECT_TRUE(engine.PutCharChecked('x', f));  // still in the buffer
    EXPECT_FALSE(engine.FlushChecked(f));
    EXPECT_EQ(prompt.asked().size(), 1u);
    std::fclose(f);
}

TEST(CheckedOutput, GoodWritesSayNothing) {
    ScriptedPrompt prompt;
    LcgRandom rng;
    CLeagueEngine engine(nullptr, rng, prompt);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(engine.PutCharChecked(0x41, f));
    EXPECT_NE(engine.PutStringChecked("bc", f), EOF);
    EXPECT_TRUE(engine.FlushChecked(f));
    EXPECT_FALSE(engine.disk_full());
    EXPECT_TRUE(prompt.asked().empty());
    std::fclose(f);
}

}  // namespace
}  // namespace elm
