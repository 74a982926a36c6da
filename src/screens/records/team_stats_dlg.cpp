/*
 * Builds the Team Statistics dialog from a row of category buttons, a school list, a conference
 * filter and Print/Exit buttons, all driven by a TeamStatistics object held as rules_. A category,
 * conference or column click goes to rules_ first. Then FillList takes fresh rows into rows_ and
 * rebuilds the list's columns for the current category. rows_ maps a list row back to its data,
 * both for printing and for the double-click that hands rules_' school to on_open_schedule.
 */
#include "screens/records/team_stats_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "screens/records/list_rows.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// The category buttons left to right: their ids and categories.
// The categories in the order their buttons stand.
constexpr int kButtonOrder[] = {1, 2, 6, 7, 3, 4, 5};

}  // namespace

// school_names is moved, but conference_names is passed without a move because the combo is filled
// from it later in this body.
CTeamStatsDlg::CTeamStatsDlg(const League& league, std::vector<std::string> school_names,
                             std::vector<std::string> conference_names, const CColorScheme* scheme,
                             QWidget* parent)
    : QDialog(parent),
      rules_(league, std::move(school_names), conference_names),
      conference_(new QComboBox(this)),
      list_(new CTarnList(this)) {
    setWindowTitle(QStringLiteral("Team Statistics"));
    setObjectName(QStringLiteral("team_statistics_dialog"));
    ApplyDialogColors(*this, scheme);
    resize(820, 480);
    conference_->setObjectName(QStringLiteral("conference_combo"));
    list_->setObjectName(QStringLiteral("teams_list"));
    // The scheme is optional here: with a null one the list's scheme is left unset.
    if (scheme != nullptr) list_->SetColorScheme(scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->InsertColumn(0, QStringLiteral("Team"), Qt::AlignLeft);
    // "Team" is the only fixed column; FillList drops and re-adds every column after it.
    list_->SetHeaderItemOwnerDraw(0);

    auto* categories = new QHBoxLayout;
    // Buttons are laid out in kButtonOrder, but buttons_ is a map keyed by category, so iterating
    // it later goes in category-number order, not visual order.
    for (const int category : kButtonOrder) {
        const char* caption = TeamStatCategory(category).button;
        CTarnBtn* button = MakeSchemeButton(this, QString::fromUtf8(caption), scheme,
                                            QStringLiteral("category_") + SnakeName(caption));
        buttons_[category] = button;
        categories->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, category] { OnCategory(category); });
    }
    conference_->addItem(QStringLiteral("All Conferences"));
    // At most 13 conferences follow the "All Conferences" entry at index 0, even if more names are
    // given.
    for (int k = 0; k < 13 && k < static_cast<int>(conference_names.size()); ++k)
        conference_->addItem(Q(conference_names[static_cast<std::size_t>(k)]));

    CTarnBtn* print =
        MakeSchemeButton(this, QStringLiteral("Pr&int"), scheme, QStringLiteral("print_button"));
    CTarnBtn* exit = MakeSchemeButton(this, QStringLiteral("E&xit"), scheme, QStringLiteral("exit_button"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(conference_);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categories);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    // Connected only after the combo is filled, so the items added above trigger no fill; the
    // first fill is the explicit call at the end.
    connect(conference_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectConference(StdStr(text))) FillList();
    });
    // A column click always refills, whatever rules_ does with it.
    connect(list_, &CTarnList::columnClicked, this, [this](int column) {
        rules_.OnColumnClick(column);
        FillList();
    });
    connect(list_, &CTarnList::rowActivated, this, &CTeamStatsDlg::OnDblClk);
    connect(print, &QPushButton::clicked, this, [this] {
        PrintGuarded(this, [this] {
            QStringList lines;
            for (const std::string& l : rules_.PrintReport(rows_)) lines << Q(l);
            return lines;
        });
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    for (auto& [category, button] : buttons_)
        button->state = category == 1 ? CTarnBtn::Pressed : CTarnBtn::Lit;
    FillList();
}

// Every button is repainted even when rules_ reports no change, so pressing the current category
// still redraws the row of buttons.
void CTeamStatsDlg::OnCategory(int category) {
    for (auto& [c, button] : buttons_) {
        button->state = c == category ? CTarnBtn::Pressed : CTarnBtn::Lit;
        button->update();
    }
    if (rules_.OnCategory(category)) FillList();
}

void CTeamStatsDlg::FillList() {
    rows_ = rules_.FillList();
    const teamstat::Category& cat = TeamStatCategory(rules_.category());
    list_->DeleteAllItems();
    while (list_->list_model().columnCount() > 1) list_->DeleteColumn(list_->list_model().columnCount() - 1);
    int c = 1;
    for (const teamstat::Column& col : cat.columns) {
        list_->InsertColumn(c, QString::fromLatin1(col.heading), Qt::AlignRight);
        list_->SetHeaderItemOwnerDraw(c);
        ++c;
    }
    // The Team column takes 130 parts of 546, while each category column uses its own share over
    // the category's whole, so the two are measured against different totals.
    list_->SetColumnShare(0, 130, 546, true);
    c = 1;
    for (const teamstat::Column& col : cat.columns) list_->SetColumnShare(c++, col.share, cat.whole, true);
    // Marks the heading of the column rules_ sorted by.
    list_->SetSortedColumn(rules_.sort_column());
    InsertListRows(*list_, rows_);
    list_->UpdateStripeBackground();
}

void CTeamStatsDlg::OnDblClk(int row) {
    // Rejects out-of-range rows, such as -1 when no row is under the click.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const int school = rules_.ScheduleSchool(rows_[static_cast<std::size_t>(row)]);
    // A negative school means the row names no school; the callback is optional.
    if (school >= 0 && on_open_schedule) on_open_schedule(school);
}

}  // namespace elm
