/*
 * Tests the save-file byte formats: DataFileWriter's words, packed longs, settings counters,
 * strings and tags, DataFileReader reading them back and throwing DataFileError on short or
 * damaged input, the Split16 and PutPackedWord byte formula, the StoredLayout runs that
 * WriteRecord and ReadRecord walk, and AtomicFile's commit or discard. WriterFixture sends each
 * writer through a real CheckedOutput into a temporary file, so every expected byte is what
 * actually reached a stream.
 */
#include "files/data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/record_codec.h"

namespace elm {
namespace {

// Writes through a real output into a temporary stream and hands back the bytes.
class WriterFixture : public ::testing::Test {
protected:
    // The writer is flushed before ftell, so the position counts every byte written; the file is
    // then rewound and read back whole.
    std::vector<uint8_t> Written(const std::function<void(DataFileWriter&)>& body) {
        std::FILE* f = std::tmpfile();
        DataFileWriter w(output_, f);
        body(w);
        w.Flush();
        EXPECT_TRUE(w.ok());
        std::vector<uint8_t> bytes(static_cast<std::size_t>(std::ftell(f)));
        std::rewind(f);
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        return bytes;
    }
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    // Declared after prompt_, so the prompt already exists when the output is built with it.
    CheckedOutput output_{prompt_};
};

using Bytes = std::vector<uint8_t>;

TEST_F(WriterFixture, PackedEncodingsHaveTheirBytes) {
    // The long's bytes split 40,000 as 1 × 32,768 + 7,232: the low word 0x1C40 comes first, then
    // the high word 1; -40,000 is -1 and -7,232 in the same order.
    EXPECT_EQ(Written([](auto& w) { w.Long(40000); }), (Bytes{0x40, 0x1C, 0x01, 0x00}));
    EXPECT_EQ(Written([](auto& w) { w.Long(-40000); }), (Bytes{0xC0, 0xE3, 0xFF, 0xFF}));
    EXPECT_EQ(Written([](auto& w) { w.Word(-1); }), (Bytes{0xFF, 0xFF}));
    // A settings counter of 70,000 is the words 1 and 4,464.
    EXPECT_EQ(Written([](auto& w) { w.SettingsCounter(70000); }), (Bytes{0x01, 0x00, 0x70, 0x11}));
    // A string is its length as a word followed by its characters, with no terminator.
    EXPECT_EQ(Written([](auto& w) { w.String(""); }), (Bytes{0x00, 0x00}));
    EXPECT_EQ(Written([](auto& w) { w.String("Ab"); }), (Bytes{0x02, 0x00, 'A', 'b'}));
}

TEST_F(WriterFixture, ValuesRoundTrip) {
    const auto bytes = Written([](auto& w) {
        w.Tag("GMRecsDataFile12");
        w.Word(-32768);
        w.Word(40000);
        w.Long(40000);
        w.Long(-40000);
        // 1,073,741,823 is 32,767 × 32,768 + 32,767, the top value that fits with both parts in
        // word range.
        w.Long(1073741823);
        w.SettingsCounter(40000);
        w.SettingsCounter(70000);
        w.String("Tarnwick");
        w.Byte(0xAB);
    });
    DataFileReader r(bytes);
    EXPECT_TRUE(r.MatchTag("GMRecsDataFile12"));
    EXPECT_EQ(r.Word(), -32768);
    EXPECT_EQ(r.Word(), -25536);  // why wide values use PackedLong
    EXPECT_EQ(r.Long(), 40000);
    EXPECT_EQ(r.Long(), -40000);
    EXPECT_EQ(r.Long(), 1073741823);
    EXPECT_EQ(r.SettingsCounter(), 40000);
    EXPECT_EQ(r.SettingsCounter(), 70000);
    // The number is the slot size; the test further down shows a slot of 32 keeps at most 31
    // characters.
    EXPECT_EQ(r.String(30), "Tarnwick");
    EXPECT_EQ(r.Byte(), 0xAB);
    // The reads used up exactly the bytes written, no more and no fewer.
    EXPECT_TRUE(r.AtEnd());
}

// A word's two bytes, as the game always formed them: the value (plus 65,536 when negative)
// divided by 256 toward zero. Split16 now shifts instead; every value must keep its bytes,
// including those a word cannot hold.
std::array<int, 2> DividedWordBytes(int value) {
    if (value < 0) value += 65536;
    // For values still negative, % and / give negative results, and the mask makes bytes of them:
    // -65,537 becomes -1, so the low byte is -1 & 0xFF = 0xFF and the high byte is -1 / 256 = 0.
    return {(value % 256) & 0xFF, (value / 256) & 0xFF};
}

TEST(PackedWord, EveryValueKeepsTheBytesOfTheDivisionFormula) {
    struct Case {
        int value, low, high;
    };
    const Case cases[] = {
        {0, 0x00, 0x00},
        {1, 0x01, 0x00},
        {-1, 0xFF, 0xFF},
        {255, 0xFF, 0x00},
        {256, 0x00, 0x01},
        {-256, 0x00, 0xFF},
        {-257, 0xFF, 0xFE},
        {32767, 0xFF, 0x7F},
        {-32768, 0x00, 0x80},
        {40000, 0x40, 0x9C},
        {65535, 0xFF, 0xFF},
        {65536, 0x00, 0x00},
        {-65535, 0x01, 0x00},
        {-65536, 0x00, 0x00},
        // Below -65,536 the sum stays negative and the division rounds toward zero.
        {-65537, 0xFF, 0x00},
        {-65792, 0x00, 0xFF},
        {-65793, 0xFF, 0xFF},
        {-100000, 0x60, 0x7A},
        {2147483647, 0xFF, 0xFF},
        {-2147483647 - 1, 0x00, 0x00},
        {-2147483647, 0x01, 0x01},
    };
    // Each case is checked three ways: against the table, against the division formula, and
    // through PutPackedWord into a buffer pre-filled with 0xAA so any byte left unwritten would
    // show.
    for (const auto& c : cases) {
        int low = -1, high = -1;
        Split16(c.value, low, high);
        EXPECT_EQ(low, c.low) << c.value;
        EXPECT_EQ(high, c.high) << c.value;
        EXPECT_EQ((std::array<int, 2>{low, high}), DividedWordBytes(c.value)) << c.value;
        uint8_t out[2] = {0xAA, 0xAA};
        PutPackedWord(out, c.value);
        EXPECT_EQ(out[0], c.low) << c.value;
        EXPECT_EQ(out[1], c.high) << c.value;
    }
    // Every value around the word's range, and a stride over all the rest.
    auto same_as_division = [](int64_t value) {
        int low = -1, high = -1;
        Split16(static_cast<int>(value), low, high);
        return std::array<int, 2>{low, high} == DividedWordBytes(static_cast<int>(value));
    };
    // The dense range covers more than two full wraps of the word on each side of zero.
    for (int64_t v = -140000; v <= 140000; ++v) ASSERT_TRUE(same_as_division(v)) << v;
    // An int64_t counter lets the stride pass INT32_MAX without overflow; a stride of 65,519
    // leaves 239 modulo 256, so the low byte changes at each step.
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 65519) ASSERT_TRUE(same_as_division(v)) << v;
}

// A layout of every kind of run, walked by WriteRecord and ReadRecord, against the same ints
// written one by one.
TEST_F(WriterFixture, RecordRunsWriteWhatEachIntWouldOnItsOwn) {
    using S = StoredAs;
    using F = HighSchoolRecord::Field;
    // Fields 0, 3 and 7 stay Clamped and each forms a run of its own between the overrides, which
    // gives seven runs; Clamped writes the value limited to the word range, Word writes only the
    // value's two bytes.
    constexpr auto layout = StoredLayout<HighSchoolRecord::kSize>::Every(S::Clamped)
                                .With(S::Long, F::Region, F::PlayingLevel)
                                .With(S::Word, F::AcademicPreparation)
                                .With(S::Absent, F::Latitude)
                                .With(S::Word, F::Longitude);
    ASSERT_EQ(layout.Runs().size(), 7u);
    EXPECT_EQ(layout.Runs()[1].how, S::Long);
    EXPECT_EQ(layout.Runs()[1].first, 1);
    EXPECT_EQ(layout.Runs()[1].end, 3);
    EXPECT_EQ(layout.Bytes(), 2u + 8 + 2 + 2 + 0 + 2 + 2);

    HighSchoolRecord school;
    const int32_t values[] = {40000, 70000, -70000, -40000, 90000, 12, -100000, 5};
    for (int k = 0; k < HighSchoolRecord::kSize; ++k) school.raw(k, RecordCodec::kPass) = values[k];
    const Bytes by_runs = Written([&](auto& w) { WriteRecord(w, school, layout); });
    const Bytes one_by_one = Written([&](auto& w) {
        w.Word(32767);  // clamped
        w.Long(70000);
        w.Long(-70000);
        w.Word(-32768);  // clamped
        w.Word(90000);
        // the latitude is left out
        w.Word(-100000);
        w.Word(5);  // clamped, in range
    });
    EXPECT_EQ(by_runs, one_by_one);

    DataFileReader r(by_runs);
    HighSchoolRecord back;
    // Set before reading so the test can see that an Absent field is reset to zero, not left as it
    // was.
    back.raw(5, RecordCodec::kPass) = 77;
    ReadRecord(r, back, layout);
    EXPECT_TRUE(r.AtEnd());
    // Wide words come back as their two bytes say: 90,000 as its low 16 bits, -100,000 as 0x7A60.
    const int32_t read[] = {32767, 70000, -70000, -32768, 24464, 0, 0x7A60, 5};
    for (int k = 0; k < HighSchoolRecord::kSize; ++k)
        EXPECT_EQ(back.raw(k, RecordCodec::kPass), read[k]) << k;
}

// MatchTag answers false, without throwing, both for a tag differing only in case and for input
// shorter than the tag.
TEST(DataFileReader, TagsCompareCaseSensitively) {
    const std::string tag = "GameInDataFile11";
    DataFileReader a(Bytes(tag.begin(), tag.end()));
    EXPECT_FALSE(a.MatchTag("GameINDataFile11"));
    DataFileReader b(Bytes(tag.begin(), tag.end()));
    EXPECT_TRUE(b.MatchTag("GameInDataFile11"));
    DataFileReader shorter(Bytes{'G', 'a'});
    EXPECT_FALSE(shorter.MatchTag("GameInDataFile11"));
}

TEST(DataFileReader, LongTextIsCutToItsSlotAndTheStreamStaysInStep) {
    Bytes bytes{40, 0};
    for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<uint8_t>('a' + i % 26));
    bytes.push_back(7);
    bytes.push_back(0);
    DataFileReader r(bytes);
    // The 40 bytes of text are all consumed even though only 31 are kept, so the next word is 7.
    EXPECT_EQ(r.String(32).size(), 31u);
    EXPECT_EQ(r.Word(), 7);
}

TEST(DataFileReader, ShortOrDamagedInputIsAnErrorNeverGarbage) {
    EXPECT_THROW(DataFileReader(Bytes{1}).Word(), DataFileError);
    EXPECT_THROW(DataFileReader(Bytes{5, 0, 'a'}).String(30), DataFileError);
    // Length bytes 0xFF 0xFF read as -1.
    EXPECT_THROW(DataFileReader(Bytes{0xFF, 0xFF}).String(30), DataFileError);  // negative length
    char raw[3];
    EXPECT_THROW(DataFileReader(Bytes{0, 0}).Bytes(raw, 3), DataFileError);
}

TEST_F(WriterFixture, TableCutAnywhereLeavesTheCallersTableAlone) {
    std::vector<PlayerRecord> players(3);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < PlayerRecord::kSize; ++k) players[i].raw(k, RecordCodec::kPass) = i * 1000 + k;
    // An id above 32,767; the round-trip equality below shows the default player layout keeps it
    // whole.
    players[1][PlayerRecord::Id] = 40000;
    const auto bytes = Written([&](auto& w) {
        w.Word(3);
        for (const auto& p : players) WriteRecord(w, p);
    });

    {
        DataFileReader r(bytes);
        auto table = ReadTable<PlayerRecord>(r, r.Word());
        EXPECT_EQ(table, players);
        EXPECT_TRUE(r.AtEnd());
    }
    // Every shorter prefix must throw, and because the throw comes before the assignment, target
    // keeps its single default record; at cut 0 and 1 the count word itself throws.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<PlayerRecord> target(1);
        DataFileReader r(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        try {
            target = ReadTable<PlayerRecord>(r, r.Word());
            ADD_FAILURE() << "cut at " << cut << " was accepted";
        } catch (const DataFileError&) {
            ASSERT_EQ(target.size(), 1u);
            ASSERT_EQ(target[0], PlayerRecord{});
        }
    }
}

TEST(DataFileReader, AbsurdCountIsRefusedBeforeAllocating) {
    // A count of 32,767 with only two bytes behind it, and below a count of -1, must both throw.
    DataFileReader r(Bytes{0xFF, 0x7F, 0, 0});
    EXPECT_THROW(ReadTable<RecruitRecord>(r, r.Word()), DataFileError);
    DataFileReader neg(Bytes{0xFF, 0xFF});
    EXPECT_THROW(ReadTable<RecruitRecord>(neg, neg.Word()), DataFileError);
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    // The folder name carries the process id so that runs at the same time do not share a target.
    const auto dir = std::filesystem::temp_directory_path() / ("elm-atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto target = dir / "zebrun.fgr";
    std::ofstream(target) << "good";

    {
        AtomicFile file(target);
        ASSERT_TRUE(file.is_open());
        std::fputs("broken", file.file());
        // Commit(false) gives up the temporary file and leaves the old target as it was.
        EXPECT_FALSE(file.Commit(false));
    }
    std::ifstream in(target);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "good");

    {
        AtomicFile file(target);
        std::fputs("new", file.file());
        EXPECT_TRUE(file.Commit(true));
    }
    std::ifstream again(target);
    std::string fresh((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(fresh, "new");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

TEST(AtomicFile, DiskFullWriterReportsFailure) {
    ScriptedPrompt prompt;
    LcgRandom rng;
    CheckedOutput output(prompt);
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    DataFileWriter w(output, f);
    w.Tag("ConfnaDataFile11");
    // The tag sits in the stream's buffer until this flush, where the failure shows and brings one
    // prompt.
    w.Flush();
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(prompt.asked().size(), 1u);
    std::fclose(f);
}

TEST(Packing, Split16AndJoin16) {
    struct Case {
        int value, low, high, joined;
    };
    const Case cases[] = {
        {-1, 255, 255, -1}, {-32768, 0, 128, -32768}, {40000, 64, 156, -25536},
        {0, 0, 0, 0},       {32767, 255, 127, 32767}, {256, 0, 1, 256},
    };
    for (const auto& c : cases) {
        int low = -1, high = -1;
        Split16(c.value, low, high);
        EXPECT_EQ(low, c.low) << c.value;
        EXPECT_EQ(high, c.high) << c.value;
        // Join16 rebuilds the signed 16-bit value from the two bytes, so 40,000 comes back as
        // -25,536, the same as the word read in the round-trip test.
        EXPECT_EQ(Join16(low, high), c.joined) << c.value;
    }
}

}  // namespace
}  // namespace elm
