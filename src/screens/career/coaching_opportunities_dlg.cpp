/*
 * Lists the schools from CoachingOpportunities with their prestige, academic reputation and
 * amenable text, and lets the user take an offered post. The rules object works on the live
 * league: OnInitDialog prepares it, and each Fill rebuilds the list from its rows(). Clicking a
 * row selects it and enables Accept Job only for a school that offers. Sorting keeps the same
 * school selected. Accept Job hands the move to the rules with the prompt and closes the dialog
 * once the move is accepted.
 */
#include "screens/career/coaching_opportunities_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "engine/league.h"
#include "screens/career/career_dialog_parts.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The shares add up to 100 + 120 + 120 + 60 = 400, the whole they are measured against.
const std::vector<ColumnSpec> kColumns = {
    {"School", 100}, {"Prestige", 120, true}, {"Acedemic Reputation", 120, true}, {"Amenable", 60}};
constexpr int kWhole = 400;

}  // namespace

CCoachingOpportunitiesDlg::CCoachingOpportunitiesDlg(League& league, std::vector<std::string> school_names,
                                                     const CColorScheme* scheme, Prompt& prompt,
                                                     QWidget* parent)
    : QDialog(parent),
      league_(league),
      rules_(league),
      school_names_(std::move(school_names)),
      prompt_(prompt),
      list_(MakeCareerList("jobs_list", scheme, this)),
      accept_(MakeCareerButton(tr("&Accept Job"), "accept_job_button", scheme, this)),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("New Coaching Opportunities"));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(accept_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(DialogUnitsX(340), DialogUnitsY(203));

    AddColumns(*list_, kColumns);
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    list_->SetWidthFollowsContents(kListWidthLimit);
    connect(list_, &CTarnList::columnClicked, this, &CCoachingOpportunitiesDlg::OnColumnClick);
    connect(list_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OnClickRow(index.row()); });
    connect(accept_, &QPushButton::clicked, this, &CCoachingOpportunitiesDlg::OnAcceptJob);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);

    // The rules prepare their rows before the first Fill reads them.
    rules_.OnInitDialog();
    Fill();
    // Nothing is selected yet, so there is no school to accept.
    accept_->setEnabled(false);
}

void CCoachingOpportunitiesDlg::Fill() {
    list_->DeleteAllItems();
    int r = 0;
    for (const OpportunityRow& row : rules_.rows()) {
        // A school index outside the name table shows an empty name instead of indexing past the
        // table.
        const QString name = row.school >= 0 && row.school < static_cast<int>(school_names_.size())
                                 ? Q(school_names_[static_cast<std::size_t>(row.school)])
                                 : QString();
        list_->InsertItem(r, name, row.icon);
        list_->SetItemText(r, 1, QString::number(row.prestige));
        list_->SetItemText(r, 2, QString::number(row.academic));
        list_->SetItemText(r, 3, Q(row.amenable));
        // The school index rides along as item data; selection, sorting and acceptance all read
        // the school back from it.
        list_->SetItemData(r, row.school);
        ++r;
    }
    SizeColumns(*list_, kColumns, kWhole, true);
    list_->UpdateStripeBackground();
}

void CCoachingOpportunitiesDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*list_, kColumns, kWhole, true);
}

void CCoachingOpportunitiesDlg::OnColumnClick(int column) {
    // Read before sorting, since Fill deletes every row and with them the selection.
    const int selected = SelectedSchool();
    rules_.SortBy(static_cast<CoachingOpportunities::Column>(column), school_names_);
    Fill();
    // The selection follows its school, so Accept Job still means the school it shows.
    for (int r = 0; r < list_->GetItemCount(); ++r)
        if (list_->GetItemData(r) == selected) list_->SelectRow(r);
}

int CCoachingOpportunitiesDlg::SelectedSchool() const {
    const int row = list_->GetSelectedRow();
    // -1 when no row is selected.
    return row < 0 ? -1 : static_cast<int>(list_->GetItemData(row));
}

void CCoachingOpportunitiesDlg::OnClickRow(int row) {
    if (row >= 0 && row < list_->GetItemCount()) list_->SelectRow(row);
    const int school = SelectedSchool();
    // A click on a school with no offer disables the button again.
    accept_->setEnabled(school >= 0 && rules_.Offers(school));
}

void CCoachingOpportunitiesDlg::OnAcceptJob() {
    // Checked again here, as the slot can be called directly as well as from the button.
    if (list_->GetItemCount() == 0) return;
    const int school = SelectedSchool();
    if (school < 0 || !rules_.Offers(school)) return;
    // Read before AcceptJob, so that former_school_ keeps the school the user held when he took
    // the job.
    const int before = league_.header[CLeagueHeader::UserSchool];
    // Any outcome other than Accepted leaves the dialog open and former_school_ unchanged.
    if (rules_.AcceptJob(school, prompt_) != AcceptJobOutcome::Accepted) return;
    former_school_ = before;
    // Closes with Accepted, which tells the caller that a move happened.
    accept();
}

}  // namespace elm
