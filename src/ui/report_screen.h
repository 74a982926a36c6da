#pragma once
// Parts the read-only report screens share: their buttons, their report list and the Print
// button's path from the core's lines to the printer.

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "files/game_options.h"

class QWidget;

namespace elm {

class CTarnBtn;
class CTarnList;

// Where a screen's Print button sends its lines; the print dialog and printer by default.
using ReportPrinter = std::function<void(QWidget* parent, const QStringList& lines)>;
ReportPrinter DefaultReportPrinter();

// A button of a report screen named `name` (ui/widget_names.h), in the scheme's colours.
CTarnBtn* MakeReportButton(const char* name, const QString& text, const CColorScheme* scheme,
                           QWidget* parent);
// The shared 12 x 12 icon strip and the scheme's colours.
void PrepareReportList(CTarnList& list, const CColorScheme* scheme);
// Gives every column but the last its part of `whole`; the last takes what is left.
void SizeReportColumns(CTarnList& list, const std::vector<int>& parts, int whole);
QStringList ReportLines(const std::vector<std::string>& lines);
// Every screen's Print goes through here. Whatever the print throws stays inside: a print that
// fails (its lines cannot be made, the printer or PDF file cannot be written) is told to the
// player in a message box (kPrintFailedText), and the screen stays as it was. A cancelled
// print dialog says nothing.
inline constexpr const char* kPrintFailedCaption = "Print";
inline constexpr const char* kPrintFailedText = "The report could not be printed: ";
void RunGuardedPrint(QWidget* parent, const std::function<void()>& print);
// Prints the lines `make_lines` gives through `printer`.
void PrintGuarded(QWidget* parent, const std::function<QStringList()>& make_lines,
                  const ReportPrinter& printer = DefaultReportPrinter());
// The same for lines the core made (line ends are the printer's).
void PrintGuarded(const ReportPrinter& printer, QWidget* parent, const std::vector<std::string>& lines);

}  // namespace elm
