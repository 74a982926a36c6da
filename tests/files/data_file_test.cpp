#include "files/data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/record_codec.h"

namespace elm {
namespace {

// Writes through a real engine into a temporary stream and hands back the bytes.
class WriterFixture : public ::testing::Test {
protected:
    std::vector<uint8_t> Written(const std::function<void(DataFileWriter&)>& body) {
        std::FILE* f = std::tmpfile();
        DataFileWriter w(engine_, f);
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
    CLeagueEngine engine_{nullptr, rng_, prompt_};
};

using Bytes = std::vector<uint8_t>;

TEST_F(WriterFixture, PackedEncodingsHaveTheirBytes) {
    EXPECT_EQ(Written([](auto& w) { w.Long(40000); }), (Bytes{0x40, 0x1C, 0x01, 0x00}));
    EXPECT_EQ(Written([](auto& w) { w.Long(-40000); }), (Bytes{0xC0, 0xE3, 0xFF, 0xFF}));
    EXPECT_EQ(Written([](auto& w) { w.Word(-1); }), (Bytes{0xFF, 0xFF}));
    // A settings counter of 70,000 is the words 1 and 4,464.
    EXPECT_EQ(Written([](auto& w) { w.SettingsCounter(70000); }), (Bytes{0x01, 0x00, 0x70, 0x11}));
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
    EXPECT_EQ(r.String(30), "Tarnwick");
    EXPECT_EQ(r.Byte(), 0xAB);
    EXPECT_TRUE(r.AtEnd());
}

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
    EXPECT_EQ(r.String(32).size(), 31u);
    EXPECT_EQ(r.Word(), 7);
}

TEST(DataFileReader, ShortOrDamagedInputIsAnErrorNeverGarbage) {
    EXPECT_THROW(DataFileReader(Bytes{1}).Word(), DataFileError);
    EXPECT_THROW(DataFileReader(Bytes{5, 0, 'a'}).String(30), DataFileError);
    EXPECT_THROW(DataFileReader(Bytes{0xFF, 0xFF}).String(30), DataFileError);  // negative length
    char raw[3];
    EXPECT_THROW(DataFileReader(Bytes{0, 0}).Bytes(raw, 3), DataFileError);
}

TEST_F(WriterFixture, TableCutAnywhereLeavesTheCallersTableAlone) {
    std::vector<PlayerRecord> players(3);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < PlayerRecord::kSize; ++k) players[i].raw(k, RecordCodec::kPass) = i * 1000 + k;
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
    DataFileReader r(Bytes{0xFF, 0x7F, 0, 0});
    EXPECT_THROW(ReadTable<RecruitRecord>(r, r.Word()), DataFileError);
    DataFileReader neg(Bytes{0xFF, 0xFF});
    EXPECT_THROW(ReadTable<RecruitRecord>(neg, neg.Word()), DataFileError);
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("elm-atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto target = dir / "zebrun.fgr";
    std::ofstream(target) << "good";

    {
        AtomicFile file(target);
        ASSERT_TRUE(file.is_open());
        std::fputs("broken", file.file());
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
    CLeagueEngine engine(nullptr, rng, prompt);
    std::FILE* f = std::fopen("/dev/full", "wb");
    ASSERT_NE(f, nullptr);
    DataFileWriter w(engine, f);
    w.Tag("ConfnaDataFile11");
    w.Flush();
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(prompt.asked().size(), 1u);
    std::fclose(f);
}

}  // namespace
}  // namespace elm
