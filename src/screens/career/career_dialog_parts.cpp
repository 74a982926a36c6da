/*
 * Shared builders for the career screens: buttons and report lists in a scheme's colours, columns
 * added and sized from ColumnSpec tables, text rows inserted from a list of strings, and the
 * read-only name field. CRecordBrowser owns a list of record numbers and a position in it. Start
 * connects its Prev and Next buttons and shows the first record. Every later step sets both
 * buttons for the new position before calling the show function back.
 */
#include "screens/career/career_dialog_parts.h"

#include <QFont>
#include <QLineEdit>
#include <algorithm>

#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

// Integer scaling that truncates: 422 units across give 633 pixels, and 216 down give 2808 / 8 =
// 351.
int DialogUnitsX(int units) { return units * 3 / 2; }
int DialogUnitsY(int units) { return units * 13 / 8; }

CTarnBtn* MakeCareerButton(const QString& text, const char* name, const CColorScheme* scheme,
                           QWidget* parent) {
    CTarnBtn* button = MakeSchemeButton(parent, text, scheme, QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

CTarnList* MakeCareerList(const char* name, const CColorScheme* scheme, QWidget* parent) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(name));
    if (scheme != nullptr) list->SetColorScheme(scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    return list;
}

void AddColumns(CTarnList& list, const std::vector<ColumnSpec>& columns) {
    int c = 0;
    for (const ColumnSpec& spec : columns) {
        // Right alignment wins when a spec sets both flags; a spec that sets neither is left
        // aligned.
        const Qt::Alignment align = spec.right     ? Qt::AlignRight
                                    : spec.centred ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
        list.InsertColumn(c, QString::fromLatin1(spec.heading), align);
        list.SetHeaderItemOwnerDraw(c);
        ++c;
    }
}

void SizeColumns(CTarnList& list, const std::vector<ColumnSpec>& columns, int whole, bool keep_scroll_room) {
    // The list keeps the shares as it is laid out and resized; its last column fills the rest.
    for (std::size_t c = 0; c < columns.size(); ++c)
        list.SetColumnShare(static_cast<int>(c), columns[c].share, whole, keep_scroll_room);
}

void InsertTextRow(CTarnList& list, int row, int icon, std::initializer_list<std::string_view> texts,
                   qint64 data) {
    int column = 0;
    for (const std::string_view text : texts) {
        // The first text creates the row, so it must come before the others; each later text fills
        // the next column of that row.
        if (column == 0)
            list.InsertItem(row, Q(text), icon);
        else
            list.SetItemText(row, column, Q(text));
        ++column;
    }
    list.SetItemData(row, data);
}

QLineEdit* MakeNameField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    field->setFont(font);
    // Nothing to type here: the caret would only suggest otherwise.
    field->setFocusPolicy(Qt::NoFocus);
    field->setCursor(Qt::ArrowCursor);
    return field;
}

// An index past either end is clamped to the nearest record, so 7 with five records opens at 4.
// With no records the position stays 0 and record() gives -1.
CRecordBrowser::CRecordBrowser(std::vector<int> records, int index, const CColorScheme* scheme,
                               QWidget* parent)
    : records_(std::move(records)),
      position_(records_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(records_.size()) - 1)),
      prev_(MakeCareerButton(QObject::tr("&Prev"), "prev_button", scheme, parent)),
      next_(MakeCareerButton(QObject::tr("&Next"), "next_button", scheme, parent)) {}

void CRecordBrowser::Start(std::function<void()> show) {
    show_ = std::move(show);
    // Each button is its own connection context, so the link goes with the button; the lambdas
    // call through this pointer, so the browser must outlive both buttons.
    QObject::connect(prev_, &QPushButton::clicked, prev_, [this] { Prev(); });
    QObject::connect(next_, &QPushButton::clicked, next_, [this] { Next(); });
    // A step of 0 moves nowhere, but it sets both buttons for the starting position and shows its
    // record; with an empty list both buttons end up disabled.
    Step(0);
}

int CRecordBrowser::record() const {
    return records_.empty() ? -1 : records_[static_cast<std::size_t>(position_)];
}

void CRecordBrowser::Next() {
    // Guarded as well as disabled at the end, so a direct call can never step past the last
    // record.
    if (position_ + 1 < static_cast<int>(records_.size())) Step(1);
}

void CRecordBrowser::Prev() {
    if (position_ > 0) Step(-1);
}

void CRecordBrowser::Step(int by) {
    position_ += by;
    // After the move, Prev is on unless at the first record, and Next is on unless at the last.
    prev_->setEnabled(position_ > 0);
    next_->setEnabled(position_ + 1 < static_cast<int>(records_.size()));
    if (show_) show_();
}

}  // namespace elm
