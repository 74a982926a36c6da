#pragma once
// Comparing output with a kept golden file. A mismatch reports where the two first part and a
// few lines of each from there, not both whole files (a report or a game log runs to hundreds
// of lines), and names the kept file and the command that writes it afresh.
//
//   EXPECT_TRUE(test::SameAsGolden(printed, kept, folder / "standings.txt")) << "report standings";

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace elm::test {

// The text cut into lines at '\n'; a "\r" before it stays with its line.
inline std::vector<std::string_view> GoldenLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// `file` as a reader of the failure finds it: from the source tree's root when it lies there.
inline std::string GoldenFileName(const std::filesystem::path& file) {
#ifdef ELMSWORTH_SOURCE_DIR
    const std::filesystem::path relative = file.lexically_relative(ELMSWORTH_SOURCE_DIR);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
#endif
    return file.generic_string();
}

// The command that writes the running test's golden files afresh.
inline std::string GoldenUpdateCommand() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test != nullptr
                                 ? std::string("'^") + test->test_suite_name() + "\\." + test->name() + "$'"
                                 : "'Golden|Cli'";
    return "ELMSWORTH_UPDATE_GOLDEN=1 ctest --test-dir build -R " + name;
}

// Success when `actual` equals `kept` (the contents of `file`) byte for byte; otherwise the
// file, the first differing line's number, up to `shown` lines of each side from there, and
// how to write the file afresh after a deliberate change.
inline ::testing::AssertionResult SameAsGolden(std::string_view actual, std::string_view kept,
                                               const std::filesystem::path& file, std::size_t shown = 6) {
    if (actual == kept) return ::testing::AssertionSuccess();
    const std::vector<std::string_view> a = GoldenLines(actual), k = GoldenLines(kept);
    std::size_t first = 0;
    while (first < a.size() && first < k.size() && a[first] == k[first]) ++first;
    auto show = [&](const char* label, const std::vector<std::string_view>& lines, std::string& out) {
        out += label;
        if (first >= lines.size()) out += "  (ends here)\n";
        for (std::size_t i = first; i < std::min(lines.size(), first + shown); ++i) {
            out += "  ";
            out += std::to_string(i + 1);
            out += ": ";
            std::string line(lines[i]);
            if (!line.empty() && line.back() == '\r') line.back() = '~';  // a CR shown, not obeyed
            out += line;
            out += '\n';
        }
    };
    std::string message = "differs from the golden file " + GoldenFileName(file) + " at line " +
                          std::to_string(first + 1) + " (" + std::to_string(a.size()) + " lines printed, " +
                          std::to_string(k.size()) + " kept; a '~' marks a carriage return)\n";
    show("printed:\n", a, message);
    show("kept:\n", k, message);
    message += "After a deliberate change, write the file afresh with\n  " + GoldenUpdateCommand() +
               "\nand read `git diff` of it before committing.\n";
    return ::testing::AssertionFailure() << message;
}

}  // namespace elm::test
