#pragma once
// The page device of printed reports on a Qt printer (a real printer or a PDF file), and the
// routine that asks the person where to print and feeds a report's lines to CTextPrinter.

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <stdexcept>

#include "shell/text_printer.h"

class QPagedPaintDevice;
class QWidget;

namespace elm {

class QtPrintDevice final : public PrintDevice {
public:
    // `painter` is active on `device`; the first page is already started.
    QtPrintDevice(QPainter& painter, QPagedPaintDevice& device);

    int HorizontalResolution() const override;
    int VerticalResolution() const override;
    int AverageCharWidth() const override;
    int TextHeight(std::string_view text) const override;
    bool DrawText(int x, int y, std::string_view text) override;
    bool StartPage() override;
    void EndPage() override {}

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
};

// Prints the lines on `device` (wrapped to the page). Returns false when printing stopped early.
bool PrintReportLines(QPagedPaintDevice& device, const QStringList& lines);

// A print that could not be made: the printer or PDF file cannot be written, or a page failed.
class PrintFailure : public std::runtime_error {
public:
    PrintFailure() : std::runtime_error("the printer or file could not be written") {}
};

// Opens the print dialog (printer or PDF file) and prints the lines; a cancelled dialog prints
// nothing. Throws PrintFailure when the print fails. Screens print through PrintGuarded
// (ui/report_screen.h), which tells the player.
void PrintReport(QWidget* parent, const QStringList& lines);

}  // namespace elm
