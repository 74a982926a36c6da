/*
 * Builds the parts the report screens share and carries a Print request from lines to printer.
 * ReportLines strips line ends from the core's strings. PrintGuarded makes the lines and hands
 * them to a ReportPrinter. RunGuardedPrint catches anything thrown along the way and shows it in a
 * message box, so a failed print never escapes the screen that asked for it.
 */
#include "ui/report_screen.h"

#include <algorithm>
#include <exception>

#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/qt_print_device.h"
#include "ui/qt_prompt.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

ReportPrinter DefaultReportPrinter() {
    // The default printer passes the lines straight to PrintReport, with the screen as the
    // dialog's parent.
    return [](QWidget* parent, const QStringList& lines) { PrintReport(parent, lines); };
}

CTarnBtn* MakeReportButton(const char* name, const QString& text, const CColorScheme* scheme,
                           QWidget* parent) {
    CTarnBtn* button = MakeSchemeButton(parent, text, scheme, QString::fromLatin1(name));
    button->setMinimumSize(80, 26);
    return button;
}

void PrepareReportList(CTarnList& list, const CColorScheme* scheme) {
    list.SetSmallImages(art::Picture(art::kIconStrip));
    if (scheme != nullptr) list.SetColorScheme(scheme);
}

void SizeReportColumns(CTarnList& list, const std::vector<int>& parts, int whole) {
    // The list keeps the shares as it is laid out and resized; its last column fills the rest.
    for (std::size_t c = 0; c < parts.size(); ++c)
        list.SetColumnShare(static_cast<int>(c), parts[c], whole, true);
}

QStringList ReportLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        // The printer ends every line itself.
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // By here "total\r\n" has become "total". A line made only of line ends is kept as an
        // empty entry, so the number of lines does not change.
        out << QString::fromStdString(text);
    }
    return out;
}

void RunGuardedPrint(QWidget* parent, const std::function<void()>& print) {
    std::string why;
    try {
        print();
        // Returning here skips the message box. A print that completes, or a dialog that is
        // cancelled without throwing, shows nothing.
        return;
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an error of unknown kind";
    }
    // The prompt is built only after a failure, on the caller's parent. The box reads
    // kPrintFailedText, then the exception's message, then a full stop.
    QtPrompt prompt(parent);
    prompt.Message(kPrintFailedText + why + ".", kPrintFailedCaption, PromptIcon::Exclamation);
}

void PrintGuarded(QWidget* parent, const std::function<QStringList()>& make_lines,
                  const ReportPrinter& printer) {
    RunGuardedPrint(parent, [&] {
        // An empty printer makes the call do nothing, and make_lines is then never called.
        // Exceptions from make_lines and from the printer both reach the catch blocks in
        // RunGuardedPrint.
        if (printer) printer(parent, make_lines());
    });
}

void PrintGuarded(const ReportPrinter& printer, QWidget* parent, const std::vector<std::string>& lines) {
    PrintGuarded(
        parent, [&lines] { return ReportLines(lines); }, printer);
}

}  // namespace elm
