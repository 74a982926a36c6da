/*
 * Builds a percentage-plan editor from a PercentEditorSpec. Each field gets a line edit with up
 * and down arrows inside a box for its group; the boxes are split into two balanced columns, and
 * each share group gets a Rebalance button after its last field. The editor editor_ holds the
 * fields' text. Every action copies all edits into it (ReadFields), lets it act, then copies its
 * text back (WriteFields). OK copies the editor's working record into the caller's working_ only
 * once the editor reports accepted; Cancel rejects and leaves working_ as it was.
 */
#include "screens/team/percent_plan_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// The edit and its two spin arrows in one cell.
QWidget* FieldCell(QLineEdit* edit, QToolButton* up, QToolButton* down) {
    // Zero margins keep the cell the height of a grid row. The trailing stretch holds the edit and
    // its arrows to the left.
    auto* cell = new QWidget;
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    row->addWidget(edit);
    row->addLayout(arrows);
    row->addStretch();
    return cell;
}

// The groups in two columns, in their order, split where the two columns come out nearest in
// rows: one column of every group would run off a 768-pixel screen.
QHBoxLayout* BoxColumns(const std::vector<QGroupBox*>& boxes) {
    // Each box is assumed to have a QGridLayout, which the constructor always gives it. Example:
    // rows 3, 4 and 5 (total 12) give taller sides of 9, 7 and 12 for splits after boxes 1, 2 and
    // 3. Split 2 wins, so the columns hold 7 and 5 rows.
    std::vector<int> rows;
    int total = 0;
    for (QGroupBox* b : boxes) {
        const auto* grid = static_cast<QGridLayout*>(b->layout());
        rows.push_back(grid->rowCount());
        total += rows.back();
    }
    std::size_t split = boxes.size();
    int best = total;
    int left = 0;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        left += rows[k];
        const int taller = std::max(left, total - left);
        // Strict < keeps the earliest split on a tie. A single box never beats best = total, so
        // split stays at size and the boxes form one column.
        if (taller < best) {
            best = taller;
            split = k + 1;
        }
    }
    auto* columns = new QHBoxLayout;
    QVBoxLayout* column = nullptr;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (k == 0 || k == split) {
            // The closing stretch keeps each column's boxes at its top.
            if (column != nullptr) column->addStretch();
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        column->addWidget(boxes[k]);
    }
    if (column != nullptr) column->addStretch();
    return columns;
}

// A field's name: its label, after its down inside a grid ("first_down_1_2_yds_to_go").
QString FieldName(const PercentField& f) {
    return f.row != nullptr ? SnakeName(f.row) + QLatin1Char('_') + SnakeName(f.label) : SnakeName(f.label);
}

}  // namespace

CPercentPlanDlg::CPercentPlanDlg(const PercentEditorSpec& spec, TeamPlanEditing& editing,
                                 TeamPlanRecord& working, const std::string& school_name,
                                 const CColorScheme* scheme, Prompt& prompt, QWidget* parent)
    : QDialog(parent), editor_(spec, working), editing_(editing), working_(working), prompt_(prompt) {
    setObjectName(SnakeName(spec.title_prefix) + QStringLiteral("_dialog"));
    ApplyDialogColors(*this, scheme);
    auto* top = new QVBoxLayout(this);
    // Typing is limited to the field's digits; a longer value already in the plan still shows whole
    // (a length limit on the edit would cut it when the field is written).
    QRegularExpressionValidator* validators[4] = {};
    // Index 0 is never made; validators[c] accepts up to c digits, including an empty field.
    for (int chars = 1; chars <= 3; ++chars)
        validators[chars] = new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(chars)), this);

    const int n = static_cast<int>(spec.fields.size());
    std::vector<QGroupBox*> boxes;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    int row = 0;
    for (int k = 0; k < n; ++k) {
        const PercentField& f = spec.fields[static_cast<std::size_t>(k)];
        // A new box starts whenever the group name differs from the previous field's, so a group's
        // fields must be consecutive in the spec.
        if (box == nullptr || box->title() != QString::fromLatin1(f.group)) {
            box = new QGroupBox(QString::fromLatin1(f.group), this);
            grid = new QGridLayout(box);
            boxes.push_back(box);
            row = 0;
            // The headers are the labels of this field and the next three, so a grid group's first
            // four fields must carry the four distance captions.
            if (f.row != nullptr)  // the distance bands head the grid's columns
                for (int b = 0; b < 4; ++b)
                    grid->addWidget(
                        new QLabel(QString::fromLatin1(spec.fields[static_cast<std::size_t>(k + b)].label)),
                        0, b + 1);
        }
        auto* edit = new QLineEdit(box);
        edit->setObjectName(FieldName(f) + QStringLiteral("_edit"));
        // Any max_chars outside 1..3 falls back to the three-digit validator.
        edit->setValidator(validators[f.max_chars >= 1 && f.max_chars <= 3 ? f.max_chars : 3]);
        edit->setFixedWidth(40);
        QToolButton* up = MakeArrowButton(box, Qt::UpArrow, scheme, FieldName(f) + QStringLiteral("_up"));
        QToolButton* down =
            MakeArrowButton(box, Qt::DownArrow, scheme, FieldName(f) + QStringLiteral("_down"));
        up->setFixedSize(16, 11);
        down->setFixedSize(16, 11);
        connect(up, &QToolButton::clicked, this, [this, k] { OnSpin(k, true); });
        connect(down, &QToolButton::clicked, this, [this, k] { OnSpin(k, false); });
        edits_.push_back(edit);
        ups_.push_back(up);
        downs_.push_back(down);
        if (f.row != nullptr) {
            // Cell k goes to row 1 + k/4 and column 1 + k%4; for example, k = 6 lands in row 2,
            // column 3. The down caption is written once, at the first cell of each row.
            const int cell = k;  // the grid's sixteen cells lead the table, by down and distance
            if (cell % 4 == 0) grid->addWidget(new QLabel(QString::fromLatin1(f.row)), 1 + cell / 4, 0);
            grid->addWidget(FieldCell(edit, up, down), 1 + cell / 4, 1 + cell % 4);
        } else {
            grid->addWidget(new QLabel(QString::fromLatin1(f.label)), row, 0);
            grid->addWidget(FieldCell(edit, up, down), row, 1);
            ++row;
        }
        for (std::size_t g = 0; g < spec.groups.size(); ++g) {
            const ShareGroup& group = spec.groups[g];
            // The button goes in after the group's last field, at index first + count - 1.
            if (k != group.first + group.count - 1) continue;
            CTarnBtn* button = MakeSchemeButton(
                box, tr("Rebalance"), scheme,
                QStringLiteral("rebalance_") + SnakeName(f.group) + QStringLiteral("_button"));
            connect(button, &QPushButton::clicked, this, [this, g] { OnRebalance(static_cast<int>(g)); });
            grid->addWidget(button, row++, 1);
            rebalance_.push_back(button);
        }
    }

    top->addLayout(BoxColumns(boxes));

    recommend_ = MakeSchemeButton(this, tr("Scout Recommendations"), scheme,
                                  QStringLiteral("scout_recommendations_button"));
    ok_ = MakeSchemeButton(this, tr("OK"), scheme, QStringLiteral("ok_button"));
    cancel_ = MakeSchemeButton(this, tr("Cancel"), scheme, QStringLiteral("cancel_button"));
    ok_->setDefault(true);
    connect(recommend_, &QPushButton::clicked, this, &CPercentPlanDlg::OnScoutRecommendations);
    connect(ok_, &QPushButton::clicked, this, &CPercentPlanDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    top->addLayout(RightAlignedRow({recommend_, ok_, cancel_}));

    // Fills every edit from the editor before the dialog is shown.
    WriteFields();
    setWindowTitle(QString::fromLatin1(spec.title_prefix) + Q(school_name));
}

// Sends all fields, not only the one that changed, so the editor sees everything typed before it
// acts.
void CPercentPlanDlg::ReadFields() {
    for (std::size_t k = 0; k < edits_.size(); ++k)
        editor_.SetText(static_cast<int>(k), StdStr(edits_[k]->text()));
}

void CPercentPlanDlg::WriteFields() {
    for (std::size_t k = 0; k < edits_.size(); ++k) edits_[k]->setText(Q(editor_.text(static_cast<int>(k))));
}

// Only the spun field is rewritten; other fields keep their text as typed.
void CPercentPlanDlg::OnSpin(int field, bool up) {
    ReadFields();
    editor_.Spin(field, up);
    edits_[static_cast<std::size_t>(field)]->setText(Q(editor_.text(field)));
}

void CPercentPlanDlg::OnRebalance(int group) {
    ReadFields();
    // A message from the editor is shown before the fields are rewritten, whether or not the group
    // changed.
    if (const auto m = editor_.RebalanceGroup(group))
        prompt_.Message(m->text, m->caption, PromptIcon::Exclamation);
    WriteFields();
}

void CPercentPlanDlg::OnScoutRecommendations() {
    editor_.ScoutRecommendations(editing_);
    WriteFields();
}

void CPercentPlanDlg::OnOK() {
    ReadFields();
    const std::vector<EditorMessage> messages = editor_.Ok();
    // Every message is shown in order, and the fields are rewritten, before the accepted check; a
    // refused OK leaves the dialog open showing the editor's text.
    for (const EditorMessage& m : messages) prompt_.Message(m.text, m.caption, PromptIcon::Exclamation);
    WriteFields();
    if (!editor_.accepted()) return;
    working_ = editor_.working();
    accept();
}

}  // namespace elm
