// scripts/check_fields.sh over a scratch source folder: every way a scratch file once reached a
// record field by its number is reported, and a file that names its fields passes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace elm {
namespace {

namespace fs = std::filesystem;

// Code stays -1 when the pipe cannot be opened or the script does not exit normally; out holds
// stdout and stderr merged.
struct ScriptRun {
    int code = -1;
    std::string out;
};

// A scratch source folder holding one file, `relative`, with `text`.
class ScratchFolder {
public:
    ScratchFolder(const std::string& relative, const std::string& text) {
        // The process id and a counter shared by every folder in the process keep roots apart
        // across parallel test processes and across folders in one test; a leftover root of the
        // same name is removed first.
        root_ = fs::temp_directory_path() /
                ("elm_check_fields_" + std::to_string(::getpid()) + "_" + std::to_string(next_++));
        fs::remove_all(root_);
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    // The error_code overload of remove_all, so a folder that cannot be removed does not throw
    // from the destructor.
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // Copies are deleted: each copy's destructor would remove the same root.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    ScriptRun Check() const {
        // 2>&1 merges the script's stderr into the captured text, so the reported file name is
        // found whichever stream the script prints it on.
        const std::string command =
            "bash " + (fs::path(ELMSWORTH_SOURCE_DIR) / "scripts" / "check_fields.sh").string() + " " +
            root_.string() + " 2>&1";
        ScriptRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A script killed by a signal has no exit status, so the code is -1 and no expected code
        // matches.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

private:
    // Shared by every ScratchFolder in the process and only ever increased, so each folder made
    // gets its own suffix.
    static inline int next_ = 0;
    fs::path root_;
};

// One source form the check must flag; what labels the failure messages.
struct Bypass {
    const char* what;
    const char* line;
};

// The ten forms that once compiled with -Werror and passed the check.
constexpr Bypass kBypasses[] = {
    {"functional cast", "int a(PlayerRecord& p) { return p[PlayerRecord::Field(57)]; }"},
    {"brace initialisation", "int a(PlayerRecord& p) { return p[PlayerRecord::Field{57}]; }"},
    {"C cast", "int a(PlayerRecord& p) { return p[(PlayerRecord::Field)57]; }"},
    {"static_cast of a variable",
     "int a(PlayerRecord& p, int k) { return p[static_cast<PlayerRecord::Field>(k)]; }"},
    {"static_cast with spaces",
     "int a(PlayerRecord& p) { return p[static_cast< PlayerRecord :: Field >(57)]; }"},
    {"include with two spaces", "#include  \"files/record_codec.h\""},
    {"unbounded statistic", "int a(const PlayerSeasonRecord& s) { return s.stat(200); }"},
    {"season statistic by number", "int a(const PlayerRecord& p) { return p.season(3); }"},
    {"a copy indexed by number",
     "int a(const PlayerRecord& p) { std::vector<int32_t> v; p.AppendTo(v); return v[57]; }"},
    {"a forged pass", "int a(const PlayerRecord& p) { return p.raw(57, std::bit_cast<IntPass>(char{})); }"},
};

// The thirteen forms a later review found passing the check. Those marked (compiler) no longer
// compile either (RecordAccess in record_access_test.cpp pins that); the check reports them all
// the same, as a backstop.
constexpr Bypass kLaterBypasses[] = {
    {"a cast through a type alias",
     "using F = PlayerRecord::Field;\nint a(PlayerRecord& p) { return p[static_cast<F>(57)]; }"},
    {"a cast to a decltype",
     "int a(PlayerRecord& p) { return p[static_cast<decltype(PlayerRecord::Position)>(57)]; }"},
    {"a template's typename",
     "template <typename R>\nint32_t& a(R& r, int k) { return r[static_cast<typename R::Field>(k)]; }"},
    {"a generic enum helper",
     "template <typename E>\nconstexpr E As(int k) { return static_cast<E>(k); }\n"
     "int a(PlayerRecord& p) { return p[As<PlayerRecord::Field>(57)]; }"},
    {"a cast split over two lines",
     "int a(PlayerRecord& p) {\n    return p[static_cast<\n        PlayerRecord::Field>(57)];\n}"},
    {"the codec header through a macro", "#define CODEC \"files/record_codec.h\"\n#include CODEC"},
    {"a member pointer on the int array (compiler)",
     "int a(PlayerRecord& p) { auto m = &IntRecord<210>::v; return (p.*m)[57]; }"},
    {"pointer arithmetic from a field", "int a(PlayerRecord& p) { return (&p[PlayerRecord::Id])[57]; }"},
    {"memcpy of the int array",
     "int a(const PlayerRecord& p) { int32_t out[210]; std::memcpy(out, &p, sizeof out); return out[57]; }"},
    {"season(0x3) (compiler)", "int a(const PlayerRecord& p) { return p.season(0x3); }"},
    {"option(16)", "int a(const CLeagueHeader& h) { return h.option(16); }"},
    {"rating(0)", "int a(HeadCoachRecord& c) { return c.rating(0); }"},
    {"a named constant (compiler)",
     "constexpr int kTackles = 42;\nint a(const PlayerRecord& p) { return p.season(kTackles); }"},
};

// Each form is reported on its own, in a file of its own.
void ExpectReported(const Bypass& b) {
    // Each line is wrapped in an include of engine/league.h and namespace elm, in a file under
    // season/, unlike the files/ path of the last test; the script must exit 1 and name the file.
    const ScratchFolder folder("season/scratch.cpp", std::string("#include \"engine/league.h\"\n") +
                                                         "namespace elm {\n" + b.line + "\n}\n");
    const ScriptRun run = folder.Check();
    EXPECT_EQ(run.code, 1) << b.what << "\n" << run.out;
    EXPECT_NE(run.out.find("season/scratch.cpp"), std::string::npos) << b.what << "\n" << run.out;
}

TEST(CheckFieldsScript, ReportsEveryWayOfReachingAFieldByNumber) {
    // Each form gets a folder of its own, so a form the script misses cannot hide behind another
    // form it reports.
    for (const Bypass& b : kBypasses) ExpectReported(b);
}

TEST(CheckFieldsScript, ReportsTheFormsALaterReviewFound) {
    // The same rule applies to the second table: one folder and one run per form.
    for (const Bypass& b : kLaterBypasses) ExpectReported(b);
}

TEST(CheckFieldsScript, ReportsASplitCastOnTheLineItStarts) {
    const ScratchFolder folder("season/scratch.cpp",
                               "namespace elm {\nint a(PlayerRecord& p) {\n    return p[static_cast<\n"
                               "        PlayerRecord::Field>(57)];\n}\n}\n");
    const ScriptRun run = folder.Check();
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find("season/scratch.cpp:3:"), std::string::npos) << run.out;
}

TEST(CheckFieldsScript, PassesCodeThatNamesItsFields) {
    // Text that only resembles the flagged forms: a cast inside a comment, Field inside a string
    // literal, a quote char, a cast from a named field to int, FieldRun between named bounds, and
    // a member pointer into another struct. The script must exit 0.
    const ScratchFolder folder("season/clean.cpp", R"src(#include "engine/league.h"
namespace elm {
// A comment may say static_cast<PlayerRecord::Field>(57) or Field(57).
using S = PlayerSeasonRecord;
int Clean(League& lg, PlayerRecord& p, const TeamHistoryRecord& h, const HeadCoachRecord& c, int k) {
    const char* label = "Practice Field (all players)";
    const char quote = '"';
    int total = p[PlayerRecord::LastName] + p.season(S::Tackles) + c.style(k) + (quote == 0 ? 1 : 0);
    total += static_cast<int>(p[PlayerRecord::Position]) + (label != nullptr ? 1 : 0);
    for (const auto f : FieldRun(TeamHistoryRecord::Rushes, TeamHistoryRecord::PenaltyYards)) total += h.stat(f);
    const ScoutRecord* scout = &lg.scout(k);
    int SchoolEvaluation::*member = nullptr;
    return total + h.opponent_stat(TeamHistoryRecord::Touchdowns) + (scout && member ? 1 : 0);
}
}
)src");
    const ScriptRun run = folder.Check();
    EXPECT_EQ(run.code, 0) << run.out;
}

// The file readers and writers may walk a record int by int.
TEST(CheckFieldsScript, LetsTheFileReadersIncludeTheCodec) {
    // The codec include and a raw(57, RecordCodec::kPass) read pass when the file's path is
    // files/saved_game.cpp, so the script judges these forms by where the file sits.
    const ScratchFolder folder("files/saved_game.cpp",
                               "#include \"files/record_codec.h\"\n"
                               "namespace elm {\n"
                               "int Read(const PlayerRecord& p) { return p.raw(57, RecordCodec::kPass); }\n"
                               "}\n");
    const ScriptRun run = folder.Check();
    EXPECT_EQ(run.code, 0) << run.out;
}

}  // namespace
}  // namespace elm
