/*
 * Shows a saved game's text read-only in a fixed-width-aligned box with Print and Exit buttons, in
 * the game screens' colour scheme. exec runs OnInitDialog first, which sets the tab stops from the
 * box's width and loads the text. When the text cannot be read, an error message is shown and the
 * dialog returns Rejected without ever appearing. Printing rereads the lines from the file rather
 * than taking them from the box.
 */
#include "sim/dialogs/game_text_dlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

#include "files/saved_game.h"
#include "sim/dialogs/game_screen_colors.h"
#include "sim/game_text_index.h"
#include "ui/qt_print_device.h"

namespace elm {

CGameTextDlg::CGameTextDlg(std::filesystem::path path, const QString& caption, const CColorScheme& scheme,
                           Prompt& prompt, QWidget* parent)
    : QDialog(parent), path_(std::move(path)), prompt_(prompt) {
    setWindowTitle(caption);
    ApplySchemeBackground(*this, scheme);
    box_ = new QPlainTextEdit(this);
    box_->setReadOnly(true);
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse);  // no caret in a text only to read
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetTextBoxColours(*box_, QColor(0, 0, 143));
    print_ = MakeSchemeButton(QStringLiteral("&Print"), scheme, this);
    auto* exit = MakeSchemeButton(QStringLiteral("E&xit"), scheme, this);
    print_->setMinimumSize(80, 26);
    exit->setMinimumSize(80, 26);
    connect(print_, &QPushButton::clicked, this, &CGameTextDlg::PrintText);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

bool CGameTextDlg::OnInitDialog() {
    // Twelve tab stops spread over the box, so the texts' columns line up. A dialog unit is a
    // quarter of the average character width.
    const int base = std::max(1, fontMetrics().averageCharWidth());
    // The width is converted to dialog units, and the pixel spacing is taken from the distance
    // between the first two stops. For example, a 640-pixel box with an 8-pixel average width is
    // 320 units; a 26-unit spacing becomes 52 pixels. The spacing is never under 8.
    const std::vector<int> stops = GameTextTabStops(box_->width() * 4 / base, base);
    const int spacing_units = stops.size() > 1 ? stops[1] - stops[0] : 0;
    box_->setTabStopDistance(std::max(8.0, spacing_units * base / 4.0));

    const auto text = ReadGameText(path_);
    if (!text) {
        prompt_.Message(kGameTextMissing, kGameLoadErrorCaption, PromptIcon::Error);
        return false;
    }
    box_->setPlainText(QString::fromStdString(*text));
    return true;
}

int CGameTextDlg::exec() {
    if (!OnInitDialog()) return QDialog::Rejected;
    return QDialog::exec();
}

// Prints straight to the given device and answers PrintReportLines' result, or false when the file
// cannot be read.
bool CGameTextDlg::PrintTo(QPagedPaintDevice& device) {
    const auto lines = ReadGameTextLines(path_);
    if (!lines) {
        prompt_.Message(kGameTextMissing, kGameLoadErrorCaption, PromptIcon::Error);
        return false;
    }
    QStringList list;
    for (const std::string& line : *lines) list << QString::fromStdString(line);
    return PrintReportLines(device, list);
}

void CGameTextDlg::PrintText() {
    // Printing never takes the viewer down: a failing printer only ends the printout.
    try {
        const auto lines = ReadGameTextLines(path_);
        if (!lines) {
            prompt_.Message(kGameTextMissing, kGameLoadErrorCaption, PromptIcon::Error);
            return;
        }
        QStringList list;
        for (const std::string& line : *lines) list << QString::fromStdString(line);
        PrintReport(this, list);
    } catch (...) {
    }
}

}  // namespace elm
