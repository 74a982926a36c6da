/*
 * Shows one saved game text file in a read-only, non-wrapping box and prints it on request. The
 * constructor builds the window and sizes it from the tab stops. exec() calls OnInitDialog()
 * first, which sets the tab stops and loads the file, and it returns Rejected without showing the
 * window when the file cannot be read. PrintText and PrintTo each read the file again at print
 * time, and both report a missing file with the same prompt message.
 */
#include "screens/sim/game_text_dlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>

#include "files/saved_game.h"
#include "screens/sim/game_screen_colors.h"
#include "sim/game_text_index.h"
#include "ui/dialog_look.h"
#include "ui/qt_print_device.h"
#include "ui/report_screen.h"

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
    // Dark blue ink on the white base that SetTextBoxColours sets.
    SetTextBoxColours(*box_, QColor(0, 0, 143));
    print_ = MakeSchemeButton(this, QStringLiteral("&Print"), &scheme);
    auto* exit = MakeSchemeButton(this, QStringLiteral("E&xit"), &scheme);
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
    // Wide enough for the first nine stops (the widest box-score table) in the box's font.
    const std::vector<double> stops = GameTextTabPixels(std::max(1, box_->fontMetrics().averageCharWidth()));
    // The window is as wide as the ninth stop's x plus 60 pixels of margin; std::max keeps the
    // stops from being computed from a zero character width.
    resize(static_cast<int>(stops[8]) + 60, 520);
}

bool CGameTextDlg::OnInitDialog() {
    // Twelve tab stops at 3a, 4a, ..., 14a, eight average characters apart in the box's font,
    // so the columns of a box score line up however the window is sized.
    QTextOption option = box_->document()->defaultTextOption();
    QList<QTextOption::Tab> tabs;
    for (const double x : GameTextTabPixels(std::max(1, box_->fontMetrics().averageCharWidth())))
        tabs.append(QTextOption::Tab(x, QTextOption::LeftTab));
    option.setTabs(tabs);
    box_->document()->setDefaultTextOption(option);

    // When the file can't be read, ReadGameText gives an empty optional; the box then stays empty
    // and exec() does not open the window.
    const auto text = ReadGameText(path_);
    if (!text) {
        prompt_.Message(kGameTextMissing, kGameLoadErrorCaption, PromptIcon::Error);
        return false;
    }
    box_->setPlainText(QString::fromStdString(*text));
    return true;
}

// Loading here rather than in the constructor lets the missing-file message appear before any
// window is shown.
int CGameTextDlg::exec() {
    if (!OnInitDialog()) return QDialog::Rejected;
    return QDialog::exec();
}

bool CGameTextDlg::PrintTo(QPagedPaintDevice& device) {
    // The lines come from the file, not from the box, so printing does not depend on exec() having
    // loaded anything.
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
    const auto lines = ReadGameTextLines(path_);
    if (!lines) {
        prompt_.Message(kGameTextMissing, kGameLoadErrorCaption, PromptIcon::Error);
        return;
    }
    // PrintGuarded is given a lambda that builds the QStringList; it captures lines by reference,
    // and lines lives only until this call returns.
    PrintGuarded(this, [&lines] {
        QStringList list;
        for (const std::string& line : *lines) list << QString::fromStdString(line);
        return list;
    });
}

}  // namespace elm
