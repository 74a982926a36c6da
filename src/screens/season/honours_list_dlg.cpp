/*
 * Base dialog for the honours screens: a themed CTarnList sits between a subclass-filled layout
 * above (top_) and a row of buttons below, holding an optional Print button and Exit. SetColumns
 * records each column's part of a whole and SizeColumns reapplies those shares whenever the list's
 * viewport is resized, then widens the last column to fit its text. Print pulls lines from the
 * virtual PrintLines at the moment it is pressed. FillHonoursList is the shared way screens reload
 * the list from prepared rows.
 */
#include "screens/season/honours_list_dlg.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

CHonoursListDlg::CHonoursListDlg(const QString& caption, const CColorScheme* scheme, bool print,
                                 QWidget* parent)
    : QDialog(parent), scheme_(scheme) {
    setWindowTitle(caption);
    ApplyDialogColors(*this, scheme_);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("honours_list"));
    list_->SetColorScheme(scheme_);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    // Lowers the minimum section width to one pixel so the share-based widths can make narrow
    // columns smaller than the header's default minimum.
    list_->header()->setMinimumSectionSize(1);
    // The filter sends the viewport's resize events to eventFilter, which re-sizes the columns
    // each time.
    list_->viewport()->installEventFilter(this);
    top_ = new QVBoxLayout;
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    // Without `print`, print_ stays null and print_button() returns null.
    if (print) {
        print_ = MakeButton(QStringLiteral("&Print"));
        connect(print_, &QPushButton::clicked, this, &CHonoursListDlg::OnPrint);
        buttons_->addWidget(print_);
    }
    exit_ = MakeButton(QStringLiteral("E&xit"));
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    buttons_->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top_);
    // Stretch factor 1 gives all spare height to the list rather than to the controls or the
    // buttons.
    layout->addWidget(list_, 1);
    layout->addLayout(buttons_);
    resize(620, 440);
}

CTarnBtn* CHonoursListDlg::MakeButton(const QString& text) {
    CTarnBtn* b = MakeSchemeButton(this, text, scheme_);
    b->setMinimumSize(90, 26);
    return b;
}

// Each column's width is its part over `whole` of the list's width, so part 150 of whole 450 is a
// third.
void CHonoursListDlg::SetColumns(const std::vector<Column>& columns, int whole, bool keep_scroll_room) {
    columns_ = columns;
    whole_ = whole;
    keep_scroll_room_ = keep_scroll_room;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        list_->InsertColumn(static_cast<int>(c), QString::fromLatin1(columns[c].heading), columns[c].align);
        list_->SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
    SizeColumns();
}

void CHonoursListDlg::SizeColumns() {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        list_->SetColumnShare(static_cast<int>(c), columns_[c].part, whole_, keep_scroll_room_);
    FitLastColumn();
}

void CHonoursListDlg::FitLastColumn() {
    if (columns_.empty()) return;
    const int last = static_cast<int>(columns_.size()) - 1;
    const QFontMetrics m(list_->font());
    // The width to fit starts at the heading's text width plus 16 pixels; for example a 40-pixel
    // heading gives 56, and a 70-pixel cell below it raises that to 86.
    int widest = m.horizontalAdvance(QString::fromLatin1(columns_.back().heading)) + 16;
    for (int r = 0; r < list_->GetItemCount(); ++r)
        widest = std::max(widest, m.horizontalAdvance(list_->GetItemText(r, last)) + 16);
    // The column only ever grows here; a column already wider than its widest text keeps its
    // width.
    if (list_->columnWidth(last) < widest) list_->SetColumnWidth(last, widest);
    list_->UpdateStripeBackground();
}

bool CHonoursListDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only viewport resizes are handled, and the event is still passed to QDialog, so it is never
    // swallowed.
    if (watched == list_->viewport() && event->type() == QEvent::Resize) SizeColumns();
    return QDialog::eventFilter(watched, event);
}

void CHonoursListDlg::OnPrint() {
    // The lines are built inside the lambda handed to PrintGuarded, from the subclass's PrintLines
    // override.
    PrintGuarded(this, [this] {
        QStringList lines;
        for (const std::string& line : PrintLines()) lines << QString::fromStdString(line);
        return lines;
    });
}

void FillHonoursList(CTarnList& list, const std::vector<ListRowText>& rows) {
    // The list is cleared first, so each call replaces the rows instead of adding to them.
    list.DeleteAllItems();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ListRowText& row = rows[r];
        // A row with no cells still gets an item, with an empty first cell and its icon.
        const int i = list.InsertItem(
            static_cast<int>(r), QString::fromStdString(row.cells.empty() ? std::string() : row.cells[0]),
            row.icon);
        // Cells from index 1 onward fill the later columns; a row shorter than the columns leaves
        // the rest blank.
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            list.SetItemText(i, static_cast<int>(c), QString::fromStdString(row.cells[c]));
        list.SetItemData(i, row.data);
    }
}

}  // namespace elm
