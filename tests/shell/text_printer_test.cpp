/*
 * Drives CTextPrinter through a fake device whose cells are fixed, so widths and positions can be
 * checked as exact numbers. FakeDevice records every DrawText with the page it was drawn on and
 * counts EndPage calls. It refuses StartPage while fail_next_page is set. The tests cover
 * characters per line, tab expansion, wrapping, page breaks with a header, and a page that fails
 * to start.
 */
#include "shell/text_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elm {
namespace {

// A page of fixed-size cells: every character is 10 units wide, every line 20 high.
class FakeDevice final : public PrintDevice {
public:
    // One recorded draw; page is the count of pages started so far, and 0 before any StartPage.
    struct Drawn {
        int page;
        int x;
        int y;
        std::string text;
    };
    FakeDevice(int width, int height) : width_(width), height_(height) {}

    int HorizontalResolution() const override { return width_; }
    int VerticalResolution() const override { return height_; }
    int AverageCharWidth() const override { return 10; }
    int TextHeight(std::string_view) const override { return 20; }
    bool DrawText(int x, int y, std::string_view text) override {
        drawn.push_back({page, x, y, std::string(text)});
        return true;
    }
    bool StartPage() override {
        // The flag is never cleared, so every later StartPage fails too, and page does not
        // advance.
        if (fail_next_page) return false;
        ++page;
        return true;
    }
    void EndPage() override { ++ended; }

    std::vector<Drawn> drawn;
    int page = 0;
    int ended = 0;
    bool fail_next_page = false;

private:
    int width_;
    int height_;
};

// The count is the width over the 10-unit character, less two, with ten as the floor. 800 gives
// 78, 120 gives 12 - 2 = 10, and 110 gives 10 as well.
TEST(TextPrinter, CharactersPerLineFromTheDevice) {
    PrintPosition pos;
    PrintState state;
    FakeDevice wide(800, 1000);  // 80 characters
    EXPECT_EQ(CTextPrinter(wide, pos, state).CharsPerLine(), 78);
    FakeDevice narrow(110, 1000);  // 11 characters: too narrow, use 10
    EXPECT_EQ(CTextPrinter(narrow, pos, state).CharsPerLine(), 10);
    FakeDevice twelve(120, 1000);
    EXPECT_EQ(CTextPrinter(twelve, pos, state).CharsPerLine(), 10);
}

TEST(TextPrinter, TabsGoToTheReportColumns) {
    // The first tab stop is column 18, so "A" followed by a tab puts B there.
    EXPECT_EQ(CTextPrinter::ExpandLine("A\tB").find('B'), 18u);
    const std::string long_first = std::string(20, 'x') + "\tB\tC";
    const std::string out = CTextPrinter::ExpandLine(long_first);
    EXPECT_EQ(out.find('B'), 21u);  // first tab past its stop: a single blank
    EXPECT_EQ(out.find('C'), 25u);  // second tab: column 25
    // From the ninth tab on the last stop (74) is used again.
    EXPECT_EQ(CTextPrinter::ExpandLine("\t\t\t\t\t\t\t\t\tZ").find('Z'), 74u);
    // After nine tabs the position is 74. A tenth tab is past that last stop and adds one blank,
    // so Z lands at 75.
    EXPECT_EQ(CTextPrinter::ExpandLine("\t\t\t\t\t\t\t\t\t\tZ").find('Z'), 75u);
    // Control characters such as 0x01 and 0x7f print as blanks. The literal is split because
    // "\x01b" would be read as a single hex escape.
    EXPECT_EQ(CTextPrinter::ExpandLine("a\x01"
                                       "b\x7f"),
              "a b ");
}

TEST(TextPrinter, WrapsAtTheLastBlank) {
    // 220 / 10 = 22 characters, less two, gives 20.
    FakeDevice dev(220, 10000);  // 22 characters -> 20 per line
    PrintPosition pos;
    PrintState state;
    CTextPrinter printer(dev, pos, state);
    ASSERT_EQ(printer.CharsPerLine(), 20);

    const std::string exact = "aaaa bbbb cccc dddd!";  // 20 characters
    EXPECT_EQ(printer.PrintWrapped(exact), 1);
    ASSERT_EQ(dev.drawn.size(), 1u);
    EXPECT_EQ(dev.drawn[0].text, exact);

    dev.drawn.clear();
    // At 21 characters the break goes at the last blank and that blank is dropped. PrintWrapped
    // still returns 1, however many lines it draws.
    EXPECT_EQ(printer.PrintWrapped("aaaa bbbb cccc dddd!!"), 1);  // one more
    ASSERT_EQ(dev.drawn.size(), 2u);
    EXPECT_EQ(dev.drawn[0].text, "aaaa bbbb cccc");
    EXPECT_EQ(dev.drawn[1].text, "dddd!!");

    dev.drawn.clear();
    // With no blank the text is cut every 20 characters: 45 becomes 20, 20 and 5.
    EXPECT_EQ(printer.PrintWrapped(std::string(45, 'z')), 1);  // no blank: cut at the limit
    ASSERT_EQ(dev.drawn.size(), 3u);
    EXPECT_EQ(dev.drawn[0].text.size(), 20u);
    EXPECT_EQ(dev.drawn[2].text.size(), 5u);
}

TEST(TextPrinter, LinesMoveDownAndBreakPagesWithAHeader) {
    // Lines are 20 high, so four lines sit at y 0, 20, 40 and 60 and pos.y ends at 80. A fifth
    // line would reach 100, so it goes to a new page.
    FakeDevice dev(800, 100);  // room for lines at y 0..79
    PrintPosition pos{5, 0};
    PrintState state;
    CTextPrinter printer(dev, pos, state);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(printer.PrintLine("line " + std::to_string(i)), 1);
    EXPECT_EQ(pos.y, 80);
    EXPECT_EQ(state.pages, 0);
    // The page break ends the page (ended becomes 1) and counts it in state.pages. It draws
    // kPrintHeaderName at the top left, then puts the line at x 5, taken from pos.
    EXPECT_EQ(printer.PrintLine("next page"), 1);
    EXPECT_EQ(state.pages, 1);
    EXPECT_EQ(dev.ended, 1);
    ASSERT_EQ(dev.drawn.size(), 6u);
    EXPECT_EQ(dev.drawn[4].text, kPrintHeaderName);
    EXPECT_EQ(dev.drawn[4].y, 0);
    EXPECT_EQ(dev.drawn[4].x, 0);
    EXPECT_EQ(dev.drawn[5].text, "next page");
    EXPECT_EQ(dev.drawn[5].y, 40);  // the header takes two lines
    EXPECT_EQ(dev.drawn[5].x, 5);
    EXPECT_EQ(state.continue_printing, 1);
}

TEST(TextPrinter, APageThatCannotStartEndsTheReport) {
    // Height 60 holds lines at y 0 and 20, so the wrapped text needs a new page. StartPage fails,
    // PrintWrapped returns -1 and clears continue_printing, and none of its lines are drawn.
    FakeDevice dev(800, 60);
    PrintPosition pos;
    PrintState state;
    CTextPrinter printer(dev, pos, state);
    EXPECT_EQ(printer.PrintLine("one"), 1);
    EXPECT_EQ(printer.PrintLine("two"), 1);
    dev.fail_next_page = true;
    EXPECT_EQ(printer.PrintWrapped("three four five six seven eight nine ten eleven twelve thirteen fourteen "
                                   "fifteen sixteen seventeen eighteen"),
              -1);
    EXPECT_EQ(state.continue_printing, 0);
    EXPECT_EQ(dev.drawn.size(), 2u);
}

}  // namespace
}  // namespace elm
