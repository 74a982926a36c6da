/*
 * Builds three read-only list dialogs over the recruiting data. Each constructor makes a CTarnList
 * through MakeList, places it above a right-aligned Exit button that accepts the dialog, and sets
 * its columns and width shares. It then adds one row per entry of a league query and stores an
 * integer key in each row's item data. The All-Country and Top 100 dialogs connect a double-click
 * to a handler that reads that key back and opens a modal detail page. Those two hold the context
 * by reference, so it must outlive them; the rankings dialog uses the context only while it is
 * being built.
 */
#include "screens/recruiting/recruiting_lists_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "screens/recruiting/column_shares.h"
#include "screens/recruiting/high_school_dlg.h"
#include "screens/recruiting/recruit_info_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The list is created as a child of the given parent, so Qt deletes it with the dialog. The scheme
// is applied only when one is given.
CTarnList* MakeList(QWidget* parent, const char* name, const CColorScheme* scheme) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(name));
    if (scheme) list->SetColorScheme(scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    return list;
}

// Exit is wired to accept, so exec() on any of these dialogs returns Accepted when the person
// leaves through this button.
CTarnBtn* ExitButton(QDialog* dialog, const CColorScheme* scheme, const QString& caption) {
    CTarnBtn* exit = MakeSchemeButton(dialog, caption, scheme, QStringLiteral("exit_button"));
    QObject::connect(exit, &QPushButton::clicked, dialog, &QDialog::accept);
    return exit;
}

}  // namespace

CAllCountryTeamDlg::CAllCountryTeamDlg(const RecruitingScreenContext& context, QWidget* parent)
    : QDialog(parent), context_(context), list_(MakeList(this, "players_list", context.scheme)) {
    setWindowTitle(QStringLiteral("All-Country Team"));
    if (context_.scheme) ApplyDialogColors(*this, context_.scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(new QLabel(QStringLiteral("* - Player is committed to attend the school"), this));
    layout->addLayout(RightAlignedRow({ExitButton(this, context_.scheme, QStringLiteral("Exit"))}));
    resize(651, 425);  // 434 x 262 dialog units
    // With unclickable headers the list offers no column sorting, so rows keep the order
    // AllCountryTeam returned.
    list_->header()->setSectionsClickable(false);
    static constexpr struct {
        const char* heading;
        int share;
    } kColumns[3] = {{"Player", 140}, {"High School", 240}, {"Visiting", 220}};
    for (int c = 0; c < 3; ++c) {
        list_->InsertColumn(c, QString::fromLatin1(kColumns[c].heading));
        list_->SetHeaderItemOwnerDraw(c);
    }
    // The shares leave room for the scroll bar, so that the rows never scroll sideways; the
    // window widens, within a 1024-pixel screen, until they show their texts whole.
    KeepColumnShares(*list_, {{140, 600, true}, {240, 600, true}, {220, 600, true}});
    list_->SetWidthFollowsContents(kListWidthLimit);
    // The later cells use the index that InsertItem returns rather than r. The item data keeps the
    // recruit index that OnDblClkList reads back.
    int r = 0;
    for (const AllCountryRow& row : AllCountryTeam(*context_.league, context_.names)) {
        const int at = list_->InsertItem(r++, Q(row.player), row.icon);
        list_->SetItemText(at, 1, Q(row.high_school));
        list_->SetItemText(at, 2, Q(row.visiting));
        list_->SetItemData(at, row.recruit);
    }
    list_->UpdateStripeBackground();
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OnDblClkList(); });
}

// Returns without opening anything when no row is selected (-1).
void CAllCountryTeamDlg::OnDblClkList() {
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    // Every row's recruit is passed in list order, with the selected row as the starting position.
    // For example, double-clicking the third of ten rows passes ten recruits and position 2.
    std::vector<int> recruits;
    for (int r = 0; r < list_->GetItemCount(); ++r)
        recruits.push_back(static_cast<int>(list_->GetItemData(r)));
    CRecruitInfoDlg dlg(context_, recruits, row, this);
    dlg.exec();
}

// No context reference is kept here; the context is read only during construction.
CRecruitRankingsDlg::CRecruitRankingsDlg(const RecruitingScreenContext& context, QWidget* parent)
    : QDialog(parent), list_(MakeList(this, "rankings_list", context.scheme)) {
    setWindowTitle(QStringLiteral("ELM Today Recruiting Rankings"));
    if (context.scheme) ApplyDialogColors(*this, context.scheme);
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(QStringLiteral("Every year, ELM Today, the country's foremost college football magazine, "
                                  "ranks the nation's recruiting classes."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addLayout(RightAlignedRow({ExitButton(this, context.scheme, QStringLiteral("Exit"))}));
    resize(321, 390);  // 214 x 240 dialog units
    list_->InsertColumn(0, QStringLiteral("Rank"));
    list_->InsertColumn(1, QStringLiteral("Team"));
    // The Team column is widened to fill the list.
    KeepColumnShares(*list_, {{100, 600, false}, {500, 600, false}}, LastColumn::FillsTheList);
    // ranking.order holds school indices, best first, and row k shows rank k+1. For example, order
    // {7, 2} puts school 7 at "1" and school 2 at "2".
    const ClassRanking ranking = RankRecruitingClasses(*context.league);
    for (std::size_t k = 0; k < ranking.order.size(); ++k) {
        const int rank = static_cast<int>(k) + 1;
        const int school = ranking.order[k];
        const int at = list_->InsertItem(static_cast<int>(k), QString::number(rank), ClassRankingIcon(rank));
        // A school index at or past the end of the name table gets an empty Team cell instead of
        // indexing past the vector.
        list_->SetItemText(at, 1,
                           school < static_cast<int>(context.names.school_names.size())
                               ? Q(context.names.school_names[static_cast<std::size_t>(school)])
                               : QString());
        list_->SetItemData(at, school);
    }
    list_->UpdateStripeBackground();
}

CTopHighSchoolsDlg::CTopHighSchoolsDlg(const RecruitingScreenContext& context, QWidget* parent)
    : QDialog(parent), context_(context), list_(MakeList(this, "high_schools_list", context.scheme)) {
    setWindowTitle(QStringLiteral("Scoutline Top 100 High Schools"));
    if (context_.scheme) ApplyDialogColors(*this, context_.scheme);
    auto* layout = new QVBoxLayout(this);
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("banner_picture"));
    banner->setPixmap(art::Picture(art::kTopHighSchoolsBanner));
    banner->setAlignment(Qt::AlignCenter);
    layout->addWidget(banner);
    layout->addWidget(list_, 1);
    layout->addLayout(RightAlignedRow({ExitButton(this, context_.scheme, QStringLiteral("E&xit"))}));
    resize(452, 377);  // 301 x 232 dialog units
    list_->InsertColumn(0, QStringLiteral("High School"));
    list_->InsertColumn(1, QStringLiteral("Rank"), Qt::AlignHCenter);
    list_->InsertColumn(2, QStringLiteral("Home City"));
    // The Home City column is widened to fill the list.
    KeepColumnShares(*list_, {{40, 100, true}, {10, 100, true}, {50, 100, true}}, LastColumn::FillsTheList);
    list_->SetWidthFollowsContents(kListWidthLimit);
    // Only the three name tables that TopHighSchools reads are copied into its own names
    // structure.
    HighSchoolNames names;
    names.name = context_.names.high_school;
    names.home_town = context_.names.home_town;
    names.state_name = context_.names.state_name;
    int r = 0;
    for (const TopHighSchoolRow& row : TopHighSchools(*context_.league, names)) {
        const int at = list_->InsertItem(r++, Q(row.name), 100);
        list_->SetItemText(at, 1, QString::number(row.rank));
        list_->SetItemText(at, 2, Q(row.home_city));
        // The item data is the high school index, which OnDblClkList passes to HighSchoolInputsOf.
        list_->SetItemData(at, row.high_school);
    }
    list_->UpdateStripeBackground();
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OnDblClkList(); });
}

void CTopHighSchoolsDlg::OnDblClkList() {
    // Returns without opening a page when no row is selected.
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    // The page shows the row's own texts; the rest comes from the high school's record.
    HighSchoolInputs in =
        HighSchoolInputsOf(*context_.league, static_cast<int>(list_->GetItemData(row)), context_.names);
    // These assignments must come after HighSchoolInputsOf, because they replace the home town and
    // name it filled in with columns 2 and 0 of the clicked row.
    in.home_town = StdStr(list_->GetItemText(row, 2));
    in.name = StdStr(list_->GetItemText(row, 0));
    CHighSchoolDlg dlg(context_, in, this);
    dlg.exec();
}

}  // namespace elm
