// A bad edit of a data table stops the packer with a message that names the file and line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace elm {
namespace {
namespace fs = std::filesystem;

// The tests use the data tables from the source tree and the packer built into the build tree,
// through these two compile-time macros.
const fs::path kSourceData = fs::path(ELMSWORTH_SOURCE_DIR) / "data";
const fs::path kPacker = fs::path(ELMSWORTH_BUILD_DIR) / "data" / "elmsworth-packer";

std::vector<std::string> ReadLines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A build without the packer skips these tests instead of failing them.
        if (!fs::exists(kPacker)) GTEST_SKIP() << "the packer is not built";
        char tmpl[] = "/tmp/elm_packer_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Each test edits its own copy, so the source tables are never changed.
        fs::copy(kSourceData, dir_ / "data");
    }
    void TearDown() override {
        // dir_ stays empty when SetUp skipped before making the folder.
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Sets column `column` of the `row`-th data row (0-based, after the header) of `file`
    // and returns the row's 1-based line number.
    int Edit(const std::string& file, int row, const std::string& column, const std::string& value) {
        auto lines = ReadLines(dir_ / "data" / file);
        std::vector<std::string> header;
        int seen = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Blank lines and # lines are not data rows, but they are kept and written back, so
            // the returned line number matches the file.
            if (lines[i].empty() || lines[i][0] == '#') continue;
            std::vector<std::string> cells;
            std::stringstream ss(lines[i]);
            for (std::string c; std::getline(ss, c, '\t');) cells.push_back(c);
            // The first line that is not blank or a comment is the header that names the columns.
            if (header.empty()) {
                header = cells;
                continue;
            }
            // seen counts data rows from 0, so the header line itself is never edited.
            if (++seen != row) continue;
            for (std::size_t k = 0; k < header.size(); ++k)
                if (header[k] == column) cells[k] = value;
            std::string joined;
            for (std::size_t k = 0; k < cells.size(); ++k) joined += (k ? "\t" : "") + cells[k];
            lines[i] = joined;
            std::ofstream out(dir_ / "data" / file);
            for (const auto& l : lines) out << l << "\n";
            // i is a 0-based index, so adding 1 gives the line number the packer reports.
            return static_cast<int>(i) + 1;
        }
        // Returning 0 makes the caller look for "file:0: ", which no message carries, so the case
        // fails.
        ADD_FAILURE() << file << " has no row " << row;
        return 0;
    }

    // Runs the packer and returns its exit status and error output.
    std::pair<int, std::string> Pack() {
        const fs::path err = dir_ / "stderr.txt";
        // Each path is single-quoted for the shell, and the packer's error output goes to a file
        // that is read back.
        const std::string cmd = "'" + kPacker.string() + "' '" + (dir_ / "data").string() + "' '" +
                                (dir_ / "out").string() + "' 2> '" + err.string() + "'";
        // The status is only compared with 0, so its exact encoding does not matter.
        const int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return {status, text};
    }

    fs::path dir_;
};

TEST_F(PackerTest, UntouchedSourcesPack) {
    const auto [status, text] = Pack();
    EXPECT_EQ(status, 0) << text;
    // schedu.fdt is one of the files a good pack writes.
    EXPECT_TRUE(fs::exists(dir_ / "out" / "schedu.fdt"));
}

TEST_F(PackerTest, BadRowsAreNamed) {
    struct Case {
        const char* file;
        int row;
        const char* column;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"cities.tsv", 0, "north", "12.00", "the city lies outside its state's box"},
        {"cities.tsv", 3, "sep_high", "141", "sep_high 141 is outside -20..140"},
        {"conferences.tsv", 0, "teams", "10", "conference 1 must have 9 teams"},
        {"schools.tsv", 5, "rival", "Nowhere College", "rival 'Nowhere College' is not a school"},
        {"schools.tsv", 2, "city", "Atlantis", "no city 'Atlantis'"},
        {"courses.tsv", 1, "kind", "2", "kind 2 is outside 1..1"},
        {"bowls.tsv", 4, "tie_in1", "0", "tie_in1 0 is outside 1..14"},
        {"injuries.tsv", 0, "follow_up", "1", "an injury cannot worsen into itself"},
        {"first_names.tsv", 3, "id", "6", "ids of a group must follow each other without gaps"},
        {"high_schools.tsv", 2, "city", "Elsewhere", "must be in city 3"},
        {"last_names.tsv", 7, "name", "Strm", "name 'Strm' has no vowel"},
        {"last_names.tsv", 8, "name", "S\xC3\xB8rensen", "has a character outside printable ASCII"},
        {"first_names.tsv", 9, "name", "Chrls", "name 'Chrls' has no vowel"},
    };
    for (const auto& c : cases) {
        // Each case starts from an untouched copy, so an earlier edit cannot cause or hide the
        // next case's error.
        fs::remove_all(dir_ / "data");
        fs::copy(kSourceData, dir_ / "data");
        const int line = Edit(c.file, c.row, c.column, c.value);
        const auto [status, text] = Pack();
        EXPECT_NE(status, 0) << c.file << " " << c.column;
        // The message must start with "file:line: " for the edited row.
        EXPECT_NE(text.find(std::string(c.file) + ":" + std::to_string(line) + ": "), std::string::npos)
            << "the message should name " << c.file << " line " << line << ": " << text;
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace elm
