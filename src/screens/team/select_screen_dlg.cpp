/*
 * Presents the team-plan editors as rows of a list and runs the clicked one. Each row carries its
 * editor kind as item data; OnClickList sends kinds above 3 to EditPlanB and the rest to
 * EditPlanA, and both hand TeamPlanEditing a callback into RunEditor, which builds the matching
 * dialog, runs it modally and reports whether it was accepted. A FatalError raised during a click
 * is kept in failure_ and ends the dialog with reject, and the opener later calls ThrowIfFailed to
 * raise it again.
 */
#include "screens/team/select_screen_dlg.h"

#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>

#include "screens/team/depth_chart_dlg.h"
#include "screens/team/percent_plan_dlg.h"
#include "screens/team/primary_formations_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

constexpr int kRowIcon = 84;

}  // namespace

CSelectScreenDlg::CSelectScreenDlg(TeamPlanEditing& editing, SelectScreenInputs inputs, Prompt& prompt,
                                   QWidget* parent)
    : QDialog(parent), editing_(editing), inputs_(std::move(inputs)), prompt_(prompt) {
    setObjectName(QStringLiteral("select_screen_dialog"));
    setWindowTitle(QString::fromLatin1(kSelectScreenCaption));
    ApplyDialogColors(*this, inputs_.scheme);
    auto* top = new QVBoxLayout(this);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("editors_list"));
    list_->SetColorScheme(inputs_.scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->setHeaderHidden(true);
    list_->InsertColumn(0, QStringLiteral("1"));
    list_->InsertColumn(1, QStringLiteral("2"));
    list_->SetHeaderItemOwnerDraw(0);
    list_->SetHeaderItemOwnerDraw(1);
    for (const SelectScreenRow& row : SelectScreenRows()) {
        const int r = list_->GetItemCount();
        list_->InsertItem(r, QString::fromLatin1(row.text), kRowIcon);
        // The row's kind is stored as item data, and OnClickList reads it back to choose the
        // editor.
        list_->SetItemData(r, static_cast<int>(row.kind));
    }
    list_->UpdateStripeBackground();
    list_->setMinimumSize(260, 150);
    top->addWidget(list_);
    connect(list_, &QAbstractItemView::clicked, this, [this] { OnClickList(); });

    ok_ = MakeSchemeButton(this, tr("OK"), inputs_.scheme, QStringLiteral("ok_button"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    top->addLayout(RightAlignedRow({ok_}));

    editing_.OpenSelectScreen();
}

void CSelectScreenDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // 95 parts of 100 of the list's width, with room kept for a scroll bar.
    list_->SetColumnShare(0, 95, 100, true);
}

void CSelectScreenDlg::OnClickList() {
    // An empty list, or a click that leaves no row selected, does nothing.
    if (list_->GetItemCount() == 0) return;
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    const int kind = static_cast<int>(list_->GetItemData(row));
    // Qt does not let exceptions pass through its event loop, so the error is caught here, stored,
    // and the dialog closed with reject; ThrowIfFailed rethrows it once exec has returned.
    try {
        if (kind > 3)
            EditPlanB(kind);
        else
            EditPlanA(kind);
    } catch (const FatalError& e) {
        failure_ = e;
        reject();
    }
}

bool CSelectScreenDlg::EditPlanA(int kind) {
    return editing_.EditPlanA(kind, [this](PlanEditorKind k, TeamPlanRecord& w) { return RunEditor(k, w); });
}

bool CSelectScreenDlg::EditPlanB(int kind) {
    return editing_.EditPlanB(kind, [this](PlanEditorKind k, TeamPlanRecord& w) { return RunEditor(k, w); });
}

bool CSelectScreenDlg::RunEditor(PlanEditorKind kind, TeamPlanRecord& working) {
    // The editors are large; each lives only for its own run.
    const CColorScheme* scheme = inputs_.scheme;
    const std::string& school = inputs_.school_name;
    std::unique_ptr<QDialog> dlg;
    std::function<bool()> accepted;
    // Evaluated only in the four depth-chart cases, so the name lists are built only for the
    // editors that read them.
    const auto names = [&] { return LibraryNames(inputs_.libraries); };
    // The raw pointer is taken before ownership moves into dlg; the accepted callback reads the
    // editor's flag through it after exec, while dlg still keeps the editor alive.
    const auto hold = [&](auto editor) {
        auto* raw = editor.get();
        accepted = [raw] { return raw->accepted_flag(); };
        dlg = std::move(editor);
    };
    switch (kind) {
        case PlanEditorKind::OffensivePlan:
            hold(std::make_unique<COffensePlanDlg>(editing_, working, school, scheme, prompt_, this));
            break;
        case PlanEditorKind::DefensivePlan:
            hold(std::make_unique<CDefensePlanDlg>(editing_, working, school, scheme, prompt_, this));
            break;
        case PlanEditorKind::RunDetails:
            hold(std::make_unique<CRunDetailsDlg>(editing_, working, school, scheme, prompt_, this));
            break;
        case PlanEditorKind::DepthQbRbRcv:
            hold(std::make_unique<CDepthChartQbRbRcvDlg>(editing_, working, names(), scheme, prompt_, this));
            break;
        case PlanEditorKind::DepthOlKicking:
            hold(std::make_unique<CDepthChartOlKickDlg>(editing_, working, names(), scheme, prompt_, this));
            break;
        case PlanEditorKind::DepthDlLb:
            hold(std::make_unique<CDepthChartDlLbDlg>(editing_, working, names(), scheme, prompt_, this));
            break;
        case PlanEditorKind::DepthSecondary:
            hold(
                std::make_unique<CDepthChartSecondaryDlg>(editing_, working, names(), scheme, prompt_, this));
            break;
        // Primary formations edits only the two formation fields: it runs here and copies them
        // into working only when accepted, leaving the rest of the plan as it was.
        case PlanEditorKind::PrimaryFormations: {
            auto f = std::make_unique<CPrimaryFormationsDlg>(
                working[TeamPlanRecord::PrimaryOffense], working[TeamPlanRecord::PrimaryDefense],
                editing_.league().header[CLeagueHeader::Stage], school, scheme, this);
            f->exec();
            if (!f->accepted_flag()) return false;
            working[TeamPlanRecord::PrimaryOffense] = f->offense();
            working[TeamPlanRecord::PrimaryDefense] = f->defense();
            return true;
        }
    }
    // dlg stays empty for a kind the switch does not handle, which counts as not accepted.
    if (!dlg) return false;
    dlg->exec();
    // The editor is destroyed when dlg goes out of scope, right after its flag is read.
    return accepted();
}

void CSelectScreenDlg::ThrowIfFailed() const {
    // Throws a copy of the stored error; does nothing when no click failed.
    if (failure_) throw *failure_;
}

}  // namespace elm
