#pragma once
// Printed reports are plain lines of text. CTextPrinter keeps the vertical position, breaks
// pages, expands tabs to the report's fixed columns and heads each new page with the program's
// name. It draws through PrintDevice, so the layout is the same on paper, in a PDF and in tests.

#include <string>
#include <string_view>

namespace elm {

// What the printer needs of a page device; all sizes in device units.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual int HorizontalResolution() const = 0;  // printable width
    virtual int VerticalResolution() const = 0;    // printable height
    virtual int AverageCharWidth() const = 0;
    virtual int TextHeight(std::string_view text) const = 0;
    virtual bool DrawText(int x, int y, std::string_view text) = 0;  // false on a device failure
    virtual bool StartPage() = 0;                                    // false when the page cannot be started
    virtual void EndPage() = 0;
};

struct PrintPosition {
    int x = 0;
    int y = 0;  // top of the next line
};

struct PrintState {
    int pages = 0;
    int continue_printing = 1;  // cleared when a page cannot be started
};

inline constexpr std::string_view kPrintHeaderName = "Brackwater Football: Elmsworth";

class CTextPrinter {
public:
    CTextPrinter(PrintDevice& device, PrintPosition& position, PrintState& state);

    int PageHeight() const;
    int LineHeight() const;
    int CharsPerLine() const { return chars_per_line_; }

    int PrintLine(std::string_view text);
    int PrintWrapped(std::string_view text);
    int PrintPageHeader();

    // The line as printed: unprintable characters as blanks, tabs expanded to the fixed stops.
    static std::string ExpandLine(std::string_view text);

private:
    PrintDevice& device_;
    PrintPosition& position_;
    PrintState& state_;
    int chars_per_line_;
};

}  // namespace elm
