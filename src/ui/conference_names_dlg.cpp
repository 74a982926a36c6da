/*
 * Builds the conference-names dialog as a grid with one line per conference, split into a left and
 * a right half under repeated headings. Each line has an editable name and abbreviation, plus two
 * read-only fields taken from kConferenceFixedColumns. Every edit the person types goes straight
 * into the ConferenceNamesEditor copy, and after each edit the OK button is re-enabled or disabled
 * from editor_.ok_enabled(). OnOK sets accepted_ and closes, so the caller reads was_accepted()
 * and editor() only after the dialog returns.
 */
#include "ui/conference_names_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

// Rows 1 to 7 fill the left half of the grid, 8 to 13 the right half.
constexpr int kLeftRows = 7;
// Placed twice in grid row 0, at columns 0 to 3 for the left half and 5 to 8 for the right; column
// 4 stays empty as a gap.
constexpr const char* kHeadings[] = {"Conference Name", "Abbrev.", "No. Tms.", "Champ."};

// Makes a field that cannot be edited or focused, so Tab skips it, and that is capped at 48 pixels
// wide.
QLineEdit* ReadOnlyField(const char* text, QWidget* parent) {
    auto* field = new QLineEdit(QString::fromLatin1(text), parent);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setMaximumWidth(48);
    // Read-only fields are drawn like static text: the screen text on the screen background,
    // not the edit fields' text, which is chosen to read on the button colour.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    pal.setColor(QPalette::Text, pal.color(QPalette::WindowText));
    field->setPalette(pal);
    return field;
}

}  // namespace

CConferenceNamesDlg::CConferenceNamesDlg(const ConferenceNames& names, const CColorScheme* scheme,
                                         QWidget* parent)
    : QDialog(parent), editor_(names) {
    setWindowTitle(QString::fromLatin1(kConferenceNamesCaption));
    ApplyDialogColors(*this, scheme);

    auto* grid = new QGridLayout;
    for (int half = 0; half < 2; ++half)
        for (int h = 0; h < 4; ++h)
            grid->addWidget(new QLabel(QString::fromLatin1(kHeadings[h]), this), 0, half * 5 + h);
    for (int row = 0; row < kConferenceRows; ++row) {
        // Conference row 0 goes to grid row 1, column 0; row 6 goes to grid row 7, column 0; row 7
        // starts the right half at grid row 1, column 5.
        const int r = row < kLeftRows ? row + 1 : row - kLeftRows + 1;
        const int c = row < kLeftRows ? 0 : 5;
        const auto i = static_cast<std::size_t>(row);
        // The editor may hold fewer rows than the grid has; the extra lines get empty, disabled
        // edit fields but still show their fixed columns.
        const bool present = row < editor_.rows();
        names_[i] = new QLineEdit(present ? Q(editor_.name(row)) : QString(), this);
        names_[i]->setObjectName(QStringLiteral("conference_%1_name_edit").arg(row + 1));
        names_[i]->setMaxLength(kConferenceNameLimit);
        names_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
        abbrevs_[i] = new QLineEdit(present ? Q(editor_.abbrev(row)) : QString(), this);
        abbrevs_[i]->setObjectName(QStringLiteral("conference_%1_abbrev_edit").arg(row + 1));
        abbrevs_[i]->setMaxLength(kConferenceAbbrevLimit);
        abbrevs_[i]->setMaximumWidth(56);
        // Shows the start of a long name rather than its end.
        names_[i]->setCursorPosition(0);
        names_[i]->setEnabled(present);
        abbrevs_[i]->setEnabled(present);
        teams_[i] = ReadOnlyField(kConferenceFixedColumns[i].teams, this);
        champs_[i] = ReadOnlyField(kConferenceFixedColumns[i].championship, this);
        grid->addWidget(names_[i], r, c);
        grid->addWidget(abbrevs_[i], r, c + 1);
        grid->addWidget(teams_[i], r, c + 2);
        grid->addWidget(champs_[i], r, c + 3);
        // textEdited fires only on the person's typing, not on the setText-free initial fill
        // above, so the editor hears only real edits; row is captured by value.
        connect(names_[i], &QLineEdit::textEdited, this, [this, row](const QString& text) {
            editor_.EditName(row, StdStr(text));
            UpdateOkButton();
        });
        connect(abbrevs_[i], &QLineEdit::textEdited, this, [this, row](const QString& text) {
            editor_.EditAbbrev(row, StdStr(text));
            UpdateOkButton();
        });
    }
    // Keeps the empty column 4 at least 16 pixels wide between the two halves.
    grid->setColumnMinimumWidth(4, 16);

    ok_ = new CTarnBtn(tr("OK"), this);
    ok_->setObjectName(QStringLiteral("ok_button"));
    cancel_ = new CTarnBtn(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel_button"));
    StyleTarnButton(*ok_, scheme);
    StyleTarnButton(*cancel_, scheme);
    // Enter presses OK, but only while it is enabled.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CConferenceNamesDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = RightAlignedRow({ok_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Sets OK's starting state from the names the editor was given, before any edit.
    UpdateOkButton();
}

void CConferenceNamesDlg::UpdateOkButton() { ok_->setEnabled(editor_.ok_enabled()); }

void CConferenceNamesDlg::OnOK() {
    // Checked again so accepted_ is set only when the editor allows it.
    if (!editor_.ok_enabled()) return;
    accepted_ = 1;
    accept();
}

}  // namespace elm
