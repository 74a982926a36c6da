/*
 * Tests the draft-file export against hand-built byte images. A fixture builds a small league of
 * player records, scripts the random draws and name lookups, and calls ExportDraftFile with a
 * version and path. The test then compares the file it reads back with bytes assembled by
 * Expected. Each file is a 16-character tag, a count word, then one fixed-layout entry per
 * departing player, in 16-bit little-endian words. Byte-exact tests must Push their draws before
 * exporting, because the adjusted ratings and unknown colleges consume them in file order. Later
 * tests check rating conversion, college codes, ordering and the dialog helpers on their own.
 */
#include "files/draft_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "files/record_codec.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so a
// comparison fails instead of throwing.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int WordAt(const Bytes& bytes, std::size_t offset) {
    // Low byte first, then cast through int16_t so that 0xFFFF reads back as -1. For example,
    // bytes 0xB1, 0x03 give 945.
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Builds the expected bytes of a file word by word.
struct Expected {
    // Grows in call order, so a chain of builder calls reads in the same order as the file.
    Bytes bytes;
    // Appends the characters with no length word and no terminator, as the 16-byte file tag needs.
    Expected& Tag(const std::string& tag) {
        bytes.insert(bytes.end(), tag.begin(), tag.end());
        return *this;
    }
    Expected& W(std::initializer_list<int> words) {
        for (int w : words) Word(w);
        return *this;
    }
    Expected& Word(int w) {
        // Turns negative words into two's complement: -15 becomes 65521, written as 0xF1 then
        // 0xFF.
        const int u = w < 0 ? w + 65536 : w;
        bytes.push_back(static_cast<uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<uint8_t>((u >> 8) & 0xFF));
        return *this;
    }
    Expected& Text(const std::string& text) {
        // A length word, then the characters unterminated. "Quill" is the word 5 followed by five
        // bytes, and an empty string is just the word 0.
        Word(static_cast<int>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The same value `count` times.
    Expected& Repeat(int value, int count) {
        for (int i = 0; i < count; ++i) Word(value);
        return *this;
    }
    // Ratings 375 + k for potentials k = from..to (all converted as a fifth).
    Expected& Fifths(int from, int to) {
        for (int k = from; k <= to; ++k) Word(375 + k);
        return *this;
    }
};

class DraftExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Adding the process id keeps concurrent test processes out of each other's folder.
        // TearDown removes the whole folder.
        dir_ = fs::temp_directory_path() / ("elm-draft-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        league_.header[CLeagueHeader::Year] = 2004;
        // Only last-name id 11 and first-name ids 21 and 22 resolve. The linebacker's last-name id
        // 12 gives nullopt, which version 5 writes as an empty text.
        names_.last_name = [](int id) -> std::optional<std::string> {
            if (id == 11) return "Quill";
            return std::nullopt;
        };
        names_.first_name = [](int id) -> std::optional<std::string> {
            if (id == 21) return "Abel";
            if (id == 22) return "Bo";
            return std::nullopt;
        };
    }
    void TearDown() override { fs::remove_all(dir_); }

    DraftExportResult Export(int version, const std::string& name = "draft.faf") {
        // The request pairs a version with a target path, and every export in a test writes to the
        // same file name unless one is given.
        return ExportDraftFile(league_, engine_, output_, {version, dir_ / name}, names_);
    }
    // Returns a reference into league_.players that the next emplace_back can invalidate.
    // BuildSmallLeague therefore finishes each player before adding the next.
    PlayerRecord& Add(int status, int potential_overall) {
        auto& p = league_.players.emplace_back();
        p[PlayerRecord::Status] = status;
        p[PlayerRecord::PotentialOverall] = potential_overall;
        return p;
    }

    // A small league: a staying star, a departing center (first in the file), a departing
    // outside linebacker whose school the professional game does not know, and a departing
    // player without a potential rating.
    void BuildSmallLeague() {
        // Active players are never exported, and neither is the departing player with potential 0
        // added last, so this league exports two entries.
        Add(Active, 500);
        // Potential 80 against the linebacker's 70 puts the center first, because entries are
        // sorted by descending potential.
        auto& center = Add(Gone, 80);
        center[PlayerRecord::LastName] = 11;
        center[PlayerRecord::FirstName] = 21;
        center[PlayerRecord::Position] = C;
        // Versions 1 to 4 write 604 as stored. Version 5 writes inches instead: 6*12+4 = 76, and
        // the linebacker's 511 becomes 71.
        center[PlayerRecord::Height] = 604;
        center[PlayerRecord::Weight] = 290;
        center[PlayerRecord::School] = 0;
        center[PlayerRecord::BirthYear] = 1983;
        center[PlayerRecord::HighSchool] = 57;
        center[PlayerRecord::Intelligence] = 66;
        center[PlayerRecord::ConductRisk] = 44;
        center[PlayerRecord::InjuryCount] = 3;
        center[PlayerRecord::DraftDraw] = 100;
        center[PlayerRecord::Endurance] = 120;
        for (int k = 1; k <= kDevelopedAttributes; ++k) center.potential(k) = 6 * k;  // converts to 375 + k
        center.season(PlayerSeasonRecord::KeyRunBlocks) = 31;
        center.season(PlayerSeasonRecord::SacksAllowed) = 2;
        center.season(PlayerSeasonRecord::BlockingChances) = 400;
        center.season(PlayerSeasonRecord::Tackles) = 9;  // not a statistic of his position

        auto& backer = Add(Gone, 70);
        backer[PlayerRecord::LastName] = 12;
        backer[PlayerRecord::FirstName] = 22;
        backer[PlayerRecord::Position] = OLB;
        backer[PlayerRecord::Height] = 511;
        backer[PlayerRecord::Weight] = 230;
        // An unknown school draws a college code. With the lowest draw that is 115, the word after
        // the birth year in the linebacker's entries.
        backer[PlayerRecord::School] = kNoSchool;
        backer[PlayerRecord::BirthYear] = 1982;
        backer[PlayerRecord::HighSchool] = 5;
        backer[PlayerRecord::Intelligence] = 40;
        backer[PlayerRecord::ConductRisk] = 10;
        backer[PlayerRecord::InjuryCount] = 1;
        backer.season(PlayerSeasonRecord::Tackles) = 55;
        backer.season(PlayerSeasonRecord::Assists) = 20;
        backer.season(PlayerSeasonRecord::SacksTenths) = 35;
        backer.season(PlayerSeasonRecord::Interceptions) = 2;
        backer.season(PlayerSeasonRecord::PassesDefended) = 7;

        Add(Gone, 0);
    }

    fs::path dir_;
    League league_;
    ScriptedRandom rng_;
    ScriptedPrompt prompt_;
    CLeagueEngine engine_{league_, rng_};
    CheckedOutput output_{prompt_};
    DraftNameLookup names_;
};

// The center's four randomly adjusted ratings, in file order, take the adjustments -15, 0,
// -7 and -11 (his hidden value puts him in the -15..0 band); everything random after them
// (the linebacker's college and ratings) draws the lowest value.
// Versions 1 and 2 write only the first two of them, version 3 the first three.
constexpr std::initializer_list<int> kCenterDraws = {0, 32767, 16384, 8192};
// These are the draws the expected values below were traced with, listed in the same order as the
// adjusted ratings they produce.
constexpr std::initializer_list<int> kCenterDrawsV12 = {0, 32767};
constexpr std::initializer_list<int> kCenterDrawsV3 = {0, 32767, 16384};
// The expected words for the center's adjusted ratings, in the same order as the draws that
// produce them.
constexpr int kCenter95 = 401, kCenter96 = 422, kCenter102 = 451, kCenter61 = 393;

TEST_F(DraftExportTest, VersionOneIsByteExact) {
    BuildSmallLeague();
    rng_.Push(kCenterDrawsV12);
    ASSERT_TRUE(Export(1).ok());
    Expected e;
    // The tag, then a count word of 2 for the two departing players with a potential.
    e.Tag("ADraftDataFile01").W({2});
    e.W({11, 21, 6, 604, 290, 1983, 1}).Fifths(1, 10).Fifths(12, 20).Fifths(23, 32);
    // Version 1 keeps one averaged word where version 2 writes 412 and 414. Integer division makes
    // (412+413)/2 equal 412.
    e.W({kCenter95, kCenter96}).Fifths(35, 36).W({(412 + 413) / 2});
    // With every draw at its lowest and no potentials set, each of the linebacker's 34 ratings
    // converts to 375.
    e.W({12, 22, 13, 511, 230, 1982, 115}).Repeat(375, 34);
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), e.bytes);
    // Each version-1 entry is 41 words: 7 fixed words, 29 fifths, 2 adjusted words, 2 more fifths
    // and 1 average. That makes 82 bytes per player.
    EXPECT_EQ(e.bytes.size(), 18u + 2 * 82);
}

TEST_F(DraftExportTest, VersionTwoIsByteExact) {
    BuildSmallLeague();
    rng_.Push(kCenterDrawsV12);
    ASSERT_TRUE(Export(2).ok());
    Expected e;
    e.Tag("ADraftDataFile02").W({2});
    e.W({11, 21, 6, 604, 290, 1983, 1}).Fifths(1, 10).Fifths(12, 20).Fifths(23, 32);
    e.W({kCenter95, kCenter96}).Fifths(35, 36).W({412, 414});
    e.W({12, 22, 13, 511, 230, 1982, 115}).Repeat(375, 35);
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), e.bytes);
    EXPECT_EQ(e.bytes.size(), 18u + 2 * 84);
}

TEST_F(DraftExportTest, VersionThreeIsByteExact) {
    BuildSmallLeague();
    rng_.Push(kCenterDrawsV3);
    ASSERT_TRUE(Export(3).ok());
    Expected e;
    e.Tag("ADraftDataFile03").W({2});
    // Version 3 adds a word 0 after the weight and also writes potential 22, giving 46 words (92
    // bytes) per entry.
    e.W({11, 21, 6, 604, 290, 0, 1983, 1}).Fifths(1, 10).Fifths(12, 20).Fifths(22, 32);
    e.W({kCenter95, kCenter96}).Fifths(35, 36).W({412, 414, 413, kCenter102});
    e.W({12, 22, 13, 511, 230, 0, 1982, 115}).Repeat(375, 38);
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), e.bytes);
    EXPECT_EQ(e.bytes.size(), 18u + 2 * 92);
}

TEST_F(DraftExportTest, VersionFourIsByteExact) {
    BuildSmallLeague();
    rng_.Push(kCenterDraws);
    ASSERT_TRUE(Export(4).ok());
    Expected e;
    e.Tag("ADraftDataFile04").W({2});
    // Version 4 writes potentials 1 to 32 without gaps and ends with the high school,
    // intelligence, conduct and injury words. Each entry is 52 words.
    e.W({11, 21, 6, 604, 290, 1983, 1}).Fifths(1, 32);
    e.W({kCenter95, kCenter96}).Fifths(35, 39).W({kCenter102, kCenter61, 57, 66, 44, 3});
    e.W({12, 22, 13, 511, 230, 1982, 115}).Repeat(375, 41).W({5, 40, 10, 1});
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), e.bytes);
    EXPECT_EQ(e.bytes.size(), 18u + 2 * 104);
}

TEST_F(DraftExportTest, VersionFiveIsByteExact) {
    BuildSmallLeague();
    rng_.Push(kCenterDraws);
    ASSERT_TRUE(Export(5).ok());
    Expected e;
    e.Tag("ADraftDataFile05").W({2});
    e.Text("Quill").Text("Abel").W({6, 76, 290, 1983, 1}).Fifths(1, 32);
    e.W({kCenter95, kCenter96}).Fifths(35, 39).W({kCenter102, kCenter61, 57, 66, 44, 3});
    // The center's blocking statistics come after his ratings. His tackles are left out, so the
    // two trailing words are 0.
    e.W({31, 2, 400, 0, 0});
    // The linebacker's last name is missing from the library: an empty name.
    e.Text("").Text("Bo").W({14, 71, 230, 1982, 115}).Repeat(375, 41).W({5, 40, 10, 1});
    // The linebacker's statistics in order: tackles, assists, sacks in tenths, interceptions and
    // passes defended.
    e.W({55, 20, 35, 2, 7});
    // No size check here, because version 5 entries vary with the lengths of the names.
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), e.bytes);
}

TEST_F(DraftExportTest, FullFilesHaveTheirSizesAndOrder) {
    // 1,000 departing players; potentials repeat so that ties must keep table order.
    for (int i = 0; i < 1000; ++i) {
        // Potentials cycle through 1 to 90, so records i and i+90 tie. Each tie must then come out
        // in ascending table index.
        auto& p = Add(Gone, 1 + (i * 7) % 90);
        p[PlayerRecord::LastName] = i;
        p[PlayerRecord::Position] = 1 + i % kPositionCount;
        p[PlayerRecord::School] = i % 130;
    }
    // Highest potential of all but Active, so it must never appear. Its status is checked
    // unchanged at the end.
    Add(Active, 99);
    // Each size is 18 + entry size × 945. For example, 18 + 82*945 = 77508 for version 1.
    const std::map<int, std::size_t> sizes = {{1, 77508}, {2, 79398}, {3, 86958}, {4, 98298}};
    const std::map<int, std::size_t> entry = {{1, 82}, {2, 84}, {3, 92}, {4, 104}};
    for (const auto& [version, size] : sizes) {
        SCOPED_TRACE(version);
        const auto result = Export(version);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.players, kDraftPlayers);
        const Bytes bytes = ReadAll(dir_ / "draft.faf");
        ASSERT_EQ(bytes.size(), size);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16),
                  "ADraftDataFile0" + std::to_string(version));
        EXPECT_EQ(WordAt(bytes, 16), 945);
        // Starts above any potential and below any index, so the first entry always passes.
        int previous_potential = 1000, previous_index = -1;
        for (int n = 0; n < kDraftPlayers; ++n) {
            const std::size_t at = 18 + entry.at(version) * static_cast<std::size_t>(n);
            const int index = WordAt(bytes, at);  // the last-name id is the table index here
            const int potential =
                league_.players[static_cast<std::size_t>(index)][PlayerRecord::PotentialOverall];
            // Entries must be ordered by descending potential, with ties in ascending table index.
            ASSERT_TRUE(potential < previous_potential ||
                        (potential == previous_potential && index > previous_index))
                << "entry " << n;
            previous_potential = potential;
            previous_index = index;
            // The third word of each entry holds the position.
            EXPECT_LE(WordAt(bytes, at + 4), 15);  // position code
        }
    }
    for (const auto& p : league_.players) {
        // The export leaves every player's status as it was.
        EXPECT_EQ(p[PlayerRecord::Status], p[PlayerRecord::PotentialOverall] == 99 ? Active : Gone);
    }
}

TEST_F(DraftExportTest, FewerDepartingPlayersWriteTheTrueCount) {
    BuildSmallLeague();
    for (int version = 1; version <= kDraftVersions; ++version) {
        const auto result = Export(version);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.players, 2);
        // The count word at offset 16 holds the true number of entries, not a fixed list length.
        EXPECT_EQ(WordAt(ReadAll(dir_ / "draft.faf"), 16), 2);
    }
    EXPECT_EQ(league_.players[0][PlayerRecord::Status], Active);
    EXPECT_EQ(league_.players[1][PlayerRecord::Status], Gone);
    EXPECT_EQ(league_.players[2][PlayerRecord::Status], Gone);
}

TEST_F(DraftExportTest, NoDepartingPlayersWriteAnEmptyList) {
    Add(Active, 80);
    ASSERT_TRUE(Export(4).ok());
    // An empty export is still a complete file: the tag and a count of 0, 18 bytes in all.
    EXPECT_EQ(ReadAll(dir_ / "draft.faf"), Expected{}.Tag("ADraftDataFile04").W({0}).bytes);
}

TEST_F(DraftExportTest, WithoutAVersionOrAFileNothingIsWritten) {
    BuildSmallLeague();
    for (const DraftRequest& request :
         {DraftRequest{0, dir_ / "a.faf"}, DraftRequest{6, dir_ / "a.faf"}, DraftRequest{3, fs::path()}}) {
        // Versions 0 and 6 fall outside 1 to kDraftVersions, and an empty path names no file. Each
        // of these gives NotRequested with no message.
        const auto result = ExportDraftFile(league_, engine_, output_, request, names_);
        EXPECT_EQ(result.outcome, DraftExportResult::Outcome::NotRequested);
        EXPECT_TRUE(result.message.empty());
    }
    EXPECT_TRUE(fs::is_empty(dir_));
    // The request is rejected before any random draw is made.
    EXPECT_EQ(rng_.calls(), 0);
}

TEST_F(DraftExportTest, AFolderThatCannotBeWrittenIsReported) {
    BuildSmallLeague();
    // A missing subfolder is not created. The outcome carries the message and caption to show the
    // user.
    const auto result =
        ExportDraftFile(league_, engine_, output_, {2, dir_ / "missing" / "draft.faf"}, names_);
    EXPECT_EQ(result.outcome, DraftExportResult::Outcome::CannotCreate);
    EXPECT_EQ(result.message,
              "Unable to save draft file. Can't write to chosen directory. Game will proceed without "
              "creating draft file.");
    EXPECT_EQ(result.caption, "Draft File Creation Error");
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(DraftExportTest, AnExistingFileIsReplacedWhole) {
    BuildSmallLeague();
    // A longer file already at the path must be truncated rather than overwritten in part. The
    // directory count shows nothing else is left beside it.
    std::ofstream(dir_ / "draft.faf") << std::string(5000, 'x');
    ASSERT_TRUE(Export(1).ok());
    EXPECT_EQ(ReadAll(dir_ / "draft.faf").size(), 18u + 2 * 82);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// --- The pieces of the writer ---------------------------------------------------------------

class DraftRatingTest : public DraftExportTest {
protected:
    // Resets the league to one default player, sets only the position and the raw field n, and
    // converts that player's field.
    int Convert(int position, int n, int value) {
        league_.players.assign(1, PlayerRecord{});
        auto& p = league_.players[0];
        p[PlayerRecord::Position] = position;
        p.raw(n, RecordCodec::kPass) = value;
        return ConvertDraftRating(league_, engine_, 0, n);
    }
};

TEST_F(DraftRatingTest, KindsFollowPositionAndField) {
    struct Case {
        int position, n, kind;
    };
    const Case cases[] = {
        {QB, 61, 1},  {QB, 63, 1}, {QB, 69, 2}, {QB, 68, 3},   {QB, 87, 3},   {QB, 74, 0},
        {RB, 78, 2},  {FB, 95, 1}, {TE, 78, 0}, {WR, 86, 1},   {G, 96, 1},    {T, 63, 0},
        {P, 90, 3},   {K, 94, 1},  {DT, 98, 1}, {ILB, 101, 3}, {OLB, 100, 1}, {S, 87, 3},
        {CB, 101, 3}, {0, 61, 0},  {17, 61, 0}, {-1, 102, 0},
    };
    // Positions outside the known codes, here 0, 17 and -1, give kind 0 for any field.
    for (const auto& c : cases)
        EXPECT_EQ(DraftValueKind(c.position, c.n), c.kind) << c.position << "/" << c.n;
}

TEST_F(DraftRatingTest, ConversionBands) {
    // A seasoned player with a top hidden value draws +90 at the highest random value, so a
    // kind-1 rating that reaches the top stays at 625.
    rng_.SetFallback(32767);
    auto seasoned = [&](int position, int n, int value) {
        league_.players.assign(1, PlayerRecord{});
        auto& p = league_.players[0];
        p[PlayerRecord::Position] = position;
        p[PlayerRecord::DraftDraw] = 199;
        p[PlayerRecord::CareerCount] = 20;
        p.raw(n, RecordCodec::kPass) = value;
        return ConvertDraftRating(league_, engine_, 0, n);
    };
    // 300 scales to 250.
    EXPECT_EQ(Convert(C, 63, 300), 425);
    EXPECT_EQ(Convert(QB, 69, 300), 625);
    EXPECT_EQ(Convert(QB, 68, 300), 625);
    EXPECT_EQ(seasoned(QB, 63, 300), 625);
    // Kind 3 across the bands: scaled 242, 241, 217, 216, 160, 159, 60, 59, 25, 24, 0.
    struct Band {
        int value, expected;
    };
    const Band bands[] = {
        {291, 581}, {290, 577}, {261, 476}, {260, 477}, {192, 410}, {191, 408},
        {72, 400},  {71, 400},  {30, 389},  {29, 387},  {0, 375},   {400, 625},
    };
    // Each band edge is tested from both sides. The 400 case shows that kind 3 stops at 625.
    for (const auto& b : bands) EXPECT_EQ(Convert(QB, 68, b.value), b.expected) << b.value;
    // Kinds 0 and 2 are never clamped; kinds 1 and 3 are.
    EXPECT_EQ(Convert(C, 63, -12), 373);
    EXPECT_EQ(Convert(QB, 69, -12), 365);
    EXPECT_EQ(Convert(QB, 68, -12), 375);
    EXPECT_EQ(Convert(C, 63, 1200), 575);
}

TEST_F(DraftRatingTest, RandomAdjustmentBands) {
    // Scaled 160 gives 410 before the adjustment; every draw takes the band's lowest value.
    struct Case {
        int year, games, hidden, expected;
    };
    const Case cases[] = {
        // Seasoned: ten games, or four before 2006.
        {2010, 10, 198, 440},
        {2010, 10, 197, 420},
        {2010, 10, 193, 420},
        {2010, 10, 192, 413},
        {2010, 10, 145, 413},
        {2010, 10, 144, 404},
        {2010, 10, 56, 404},
        {2010, 10, 55, 396},
        {2010, 10, 11, 396},
        {2010, 10, 10, 375},
        {2005, 4, 198, 440},
        // Green.
        {2006, 4, 198, 415},
        {2010, 9, 197, 415},
        {2010, 9, 196, 410},
        {2010, 9, 131, 410},
        {2010, 9, 130, 395},
        {2010, 9, 51, 395},
        {2010, 9, 50, 385},
        {2010, 9, 15, 385},
        {2010, 9, 14, 375},
        {2005, 3, 198, 415},
    };
    for (const auto& c : cases) {
        league_.header[CLeagueHeader::Year] = c.year;
        league_.players.assign(1, PlayerRecord{});
        auto& p = league_.players[0];
        p[PlayerRecord::Position] = QB;
        p[PlayerRecord::DraftDraw] = c.hidden;
        p[PlayerRecord::CareerCount] = c.games;
        p.potential(1) = 192;
        // Seasoned means ten games, or four games when the year is before 2006. The 2005 and 2006
        // rows with four games land in different tables.
        EXPECT_EQ(ConvertDraftRating(league_, engine_, 0, PlayerRecord::kPotentialBase + 1), c.expected)
            << c.year << "/" << c.games << "/" << c.hidden;
    }
    // Each conversion makes exactly one draw, whatever band its hidden value picks.
    EXPECT_EQ(rng_.calls(), static_cast<int>(std::size(cases)));
}

TEST_F(DraftExportTest, CollegeCodesFromTheTable) {
    const std::map<int, int> table = {{1, 1},     {40, 40},   {41, 66},  {62, 87},   {63, 96},
                                      {64, 88},   {80, 53},   {81, 41},  {111, 106}, {113, 108},
                                      {115, 203}, {116, 221}, {117, 46}, {126, 0},   {127, 0}};
    for (int version = 1; version <= kDraftVersions; ++version) {
        // Tabled schools map to fixed codes with no draw, and 126 and 127 map to 0. School 114 is
        // the one entry that differs in version 1.
        for (const auto& [n, code] : table) EXPECT_EQ(DraftCollegeId(engine_, n, version), code) << n;
        EXPECT_EQ(DraftCollegeId(engine_, 114, version), version == 1 ? 174 : 110);
    }
    EXPECT_EQ(rng_.calls(), 0);
}

TEST_F(DraftExportTest, UnknownCollegesDrawACode) {
    // Versions 2-5: the first draw picks the band of the second.
    struct Case {
        int band_draw, code_draw, expected;
    };
    const Case cases[] = {
        {0, 0, 115},     {20552, 32767, 235}, {20553, 0, 252}, {30828, 32767, 399},
        {30829, 0, 400}, {32380, 32767, 615}, {32767, 0, 616},
    };
    for (const auto& c : cases) {
        // Traced bands: a first draw of 0 to 20552 gives codes 115 to 235, and 20553 to 30828
        // gives 252 to 399. A first draw of 30829 to 32380 gives 400 to 615, and 32767 gives 616.
        rng_.Push({c.band_draw, c.code_draw});
        EXPECT_EQ(DraftCollegeId(engine_, 0, 3), c.expected) << c.band_draw;
    }
    EXPECT_EQ(rng_.remaining(), 0u);
    // Version 1 redraws the reserved codes 174, 203 and 221.
    rng_.Push({32767, 15978, 23831, 28706, 0});
    EXPECT_EQ(DraftCollegeId(engine_, 118, 1), 115);
    EXPECT_EQ(rng_.remaining(), 0u);
    // Schools outside the table, including negative and very large numbers, all fall through to a
    // drawn code.
    for (int n : {0, 118, 125, 128, 1000, -5}) {
        rng_.Push({0, 0});
        EXPECT_EQ(DraftCollegeId(engine_, n, 2), 115) << n;
    }
}

TEST(DraftCollegeIdTest, VersionOneNeverDrawsAReservedCode) {
    // A fixed seed makes the 20,000 version-1 codes repeat from run to run.
    LcgRandom rng(7);
    ScriptedPrompt prompt;
    Draws draws(rng);
    for (int i = 0; i < 20000; ++i) {
        const int code = DraftCollegeId(draws, 120, 1);
        ASSERT_TRUE(code >= 115 && code <= 235 && code != 174 && code != 203 && code != 221) << code;
    }
}

TEST(DraftDialogTest, DefaultNameAndRequest) {
    // The pattern is "bkw" followed by the version digit, the four-digit year and ".faf". Versions
    // outside 1 to 5 give an empty name.
    EXPECT_EQ(DraftDefaultFileName(5, 2004), "bkw52004.faf");
    EXPECT_EQ(DraftDefaultFileName(1, 2031), "bkw12031.faf");
    EXPECT_EQ(DraftDefaultFileName(0, 2004), "");
    EXPECT_EQ(DraftDefaultFileName(6, 2004), "");
    // A cancelled file dialog asks for no export at all.
    EXPECT_FALSE(ChooseDraftFile(3, std::nullopt).requested());
    EXPECT_EQ(ChooseDraftFile(3, std::nullopt).version, 0);
    EXPECT_FALSE(ChooseDraftFile(3, fs::path()).requested());
    const DraftRequest chosen = ChooseDraftFile(3, fs::path("/home/coach/bkw32004.faf"));
    EXPECT_TRUE(chosen.requested());
    EXPECT_EQ(chosen.version, 3);
    EXPECT_EQ(chosen.path, fs::path("/home/coach/bkw32004.faf"));
    for (int v = 1; v <= kDraftVersions; ++v) {
        EXPECT_EQ(DraftVersionButtonCaption(v), "Brackwater Football Version " + std::to_string(v));
    }
}

}  // namespace
}  // namespace elm
