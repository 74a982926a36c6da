/*
 * QtPrintDevice lets CTextPrinter write to a Qt page device by measuring and drawing through a
 * painter that is already active on it. PrintReportLines opens that painter, prints a page header
 * and then each line wrapped, stopping at the first step that returns zero or when the print
 * state's continue_printing is cleared. PrintReport asks for the printer first and turns a failed
 * print into PrintFailure.
 */
#include "ui/qt_print_device.h"

#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>

namespace elm {

QtPrintDevice::QtPrintDevice(QPainter& painter, QPagedPaintDevice& device)
    : painter_(painter), device_(device) {
    // Reports line up in columns, so they print in a fixed-pitch font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Every metric and line drawn below depends on this font, so it is set before any measuring.
    font.setPointSize(9);
    painter_.setFont(font);
}

int QtPrintDevice::HorizontalResolution() const { return device_.width(); }
int QtPrintDevice::VerticalResolution() const { return device_.height(); }
// Never below 1, even where the font reports a zero width.
int QtPrintDevice::AverageCharWidth() const { return std::max(1, painter_.fontMetrics().averageCharWidth()); }
int QtPrintDevice::TextHeight(std::string_view) const { return painter_.fontMetrics().height(); }

bool QtPrintDevice::DrawText(int x, int y, std::string_view text) {
    if (!painter_.isActive()) return false;
    // The text is drawn from its baseline, so the line's top `y` is moved down by the ascent; each
    // byte becomes one Latin-1 character.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(),
                      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

bool QtPrintDevice::StartPage() { return painter_.isActive() && device_.newPage(); }

bool PrintReportLines(QPagedPaintDevice& device, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QtPrintDevice page(painter, device);
    PrintPosition position;
    PrintState state;
    // The painter's begin already opened the first page, so it counts as page one.
    state.pages = 1;
    CTextPrinter printer(page, position, state);
    bool ok = printer.PrintPageHeader() > 0;
    for (const QString& line : lines) {
        if (!ok || state.continue_printing == 0) break;
        ok = printer.PrintWrapped(line.toLatin1().toStdString()) > 0;
    }
    // Ending the painter finishes the print job or file.
    painter.end();
    return ok && state.continue_printing != 0;
}

void PrintReport(QWidget* parent, const QStringList& lines) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // A cancelled dialog returns quietly; only a failed print throws.
    if (!PrintReportLines(printer, lines)) throw PrintFailure();
}

}  // namespace elm
