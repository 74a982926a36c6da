/*
 * Builds the Individual Statistics screen. It has a row of category buttons, a scope group (all
 * teams, one conference, one team) holding the conference and team combos, the player list, and a
 * qualifiers/all-players pair with Print and Exit. rules_ holds every choice. Each handler passes
 * the user's action to rules_ and rebuilds through FillList only when a change is reported; a
 * column click always rebuilds. FillList replaces rows_ and recreates every column for the current
 * category, and Print and double-click read rows_. A double-click hands the rows' data and the row
 * to on_open_player, and the list refills when that returns true.
 */
#include "screens/records/individual_stats_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/records/list_rows.h"
#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// One scope radio: its object name, its caption and the scope it selects.
struct ScopeButton {
    const char* name;
    const char* text;
    IndStatScope scope;
};
constexpr ScopeButton kScopes[] = {{"scope_all_teams", "&All Teams", IndStatScope::AllTeams},
                                   {"scope_one_conference", "&One Conference", IndStatScope::OneConference},
                                   {"scope_one_team", "One &Team", IndStatScope::OneTeam}};

QRadioButton* Radio(const char* text, const char* name, QWidget* parent) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// The names of a combo box, sorted alphabetically.
void FillSorted(QComboBox& combo, std::vector<std::string> names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) < 0;
    });
    for (const std::string& name : names) combo.addItem(Q(name));
}

}  // namespace

// The combos are filled before BuildScopeBox places them, and their signals are connected only
// afterwards. This way the initial setCurrentText calls never reach OnSelectConference or
// OnSelectTeam.
CIndividualStatsDlg::CIndividualStatsDlg(const League& league, const IndividualStatsNames& names,
                                         const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent),
      rules_(league, names),
      qualifiers_(Radio("View &Qualifiers Only", "qualifiers_only_radio", this)),
      all_players_(Radio("View All &Players", "all_players_radio", this)),
      conference_(new QComboBox(this)),
      team_(new QComboBox(this)),
      list_(new CTarnList(this)) {
    setWindowTitle(QStringLiteral("Individual Statistics"));
    setObjectName(QStringLiteral("individual_statistics_dialog"));
    ApplyDialogColors(*this, scheme);
    resize(900, 560);
    conference_->setObjectName(QStringLiteral("conference_combo"));
    team_->setObjectName(QStringLiteral("team_combo"));
    list_->setObjectName(QStringLiteral("players_list"));
    if (scheme != nullptr) list_->SetColorScheme(scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));

    QHBoxLayout* categories = BuildCategoryButtons(scheme);
    FillCombos();
    QGroupBox* scope_box = BuildScopeBox();
    QHBoxLayout* bottom = BuildBottomRow(scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categories);
    layout->addWidget(scope_box);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    connect(conference_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectConference(StdStr(text))) FillList();
    });
    connect(team_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectTeam(StdStr(text))) FillList();
    });
    connect(list_, &CTarnList::columnClicked, this, [this](int column) {
        rules_.OnColumnClick(column);
        FillList();
    });
    connect(list_, &CTarnList::rowActivated, this, &CIndividualStatsDlg::OnDblClkPlayer);
    // At start only category 1's button is lit.
    for (auto& [category, button] : buttons_) SetLamp(*button, category == 1);
    FillList();
}

QHBoxLayout* CIndividualStatsDlg::BuildCategoryButtons(const CColorScheme* scheme) {
    auto* categories = new QHBoxLayout;
    // Categories are numbered 1 through kIndStatCategories, and buttons_ is keyed by that number.
    for (int category = 1; category <= kIndStatCategories; ++category) {
        const char* caption = IndStatCategory(category).button;
        CTarnBtn* button = MakeSchemeButton(this, QString::fromUtf8(caption), scheme,
                                            QStringLiteral("category_") + SnakeName(caption));
        buttons_[category] = button;
        categories->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, category] { OnCategory(category); });
    }
    return categories;
}

void CIndividualStatsDlg::FillCombos() {
    // The combos list the names alphabetically and start on the user's school and conference.
    FillSorted(*conference_, rules_.conference_names());
    FillSorted(*team_, rules_.school_names());
    conference_->setCurrentText(
        Q(rules_.conference_names()[static_cast<std::size_t>(rules_.chosen_conference())]));
    // The team is preselected only when chosen_school indexes the school names.
    if (rules_.chosen_school() < static_cast<int>(rules_.school_names().size()))
        team_->setCurrentText(Q(rules_.school_names()[static_cast<std::size_t>(rules_.chosen_school())]));
    // Both combos stay disabled until OnScope picks the scope that uses them.
    conference_->setEnabled(false);
    team_->setEnabled(false);
}

QGroupBox* CIndividualStatsDlg::BuildScopeBox() {
    auto* scope_box = new QGroupBox(this);
    auto* scope_layout = new QHBoxLayout(scope_box);
    for (const ScopeButton& s : kScopes) {
        QRadioButton* radio = Radio(s.text, s.name, scope_box);
        // scopes_ maps each scope to its radio, so OnScope can check it by scope. Each combo is
        // placed right after the radio that enables it.
        scopes_[s.scope] = radio;
        scope_layout->addWidget(radio);
        if (s.scope == IndStatScope::OneConference) scope_layout->addWidget(conference_);
        if (s.scope == IndStatScope::OneTeam) scope_layout->addWidget(team_);
        const IndStatScope scope = s.scope;
        connect(radio, &QRadioButton::clicked, this, [this, scope] { OnScope(scope); });
    }
    scopes_[IndStatScope::AllTeams]->setChecked(true);
    return scope_box;
}

QHBoxLayout* CIndividualStatsDlg::BuildBottomRow(const CColorScheme* scheme) {
    // Each of the two stands in a group of its own; the screen keeps them exclusive.
    qualifiers_->setAutoExclusive(false);
    all_players_->setAutoExclusive(false);
    // The screen opens on qualifiers only. All Players stays disabled until the One Team scope is
    // chosen.
    qualifiers_->setChecked(true);
    all_players_->setEnabled(false);
    connect(qualifiers_, &QRadioButton::clicked, this, [this] { OnQualifiers(true); });
    connect(all_players_, &QRadioButton::clicked, this, [this] { OnQualifiers(false); });

    CTarnBtn* print =
        MakeSchemeButton(this, QStringLiteral("Pr&int"), scheme, QStringLiteral("print_button"));
    CTarnBtn* exit = MakeSchemeButton(this, QStringLiteral("E&xit"), scheme, QStringLiteral("exit_button"));
    // The report is built from rows_ when the button is clicked, so it matches the list as last
    // filled.
    connect(print, &QPushButton::clicked, this, [this] {
        PrintGuarded(this, [this] {
            QStringList lines;
            for (const std::string& l : rules_.PrintReport(rows_)) lines << Q(l);
            return lines;
        });
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(qualifiers_);
    bottom->addWidget(all_players_);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addWidget(exit);
    return bottom;
}

// The lamps move to the clicked button even when the list does not change.
void CIndividualStatsDlg::OnCategory(int category) {
    for (auto& [c, button] : buttons_) SetLamp(*button, c == category);
    if (rules_.OnCategory(category)) FillList();
}

// The clicked radio is checked before rules_ is asked. When rules_ declines, nothing else changes.
// The radio pair is resynced because OnScope may change qualifiers_only.
void CIndividualStatsDlg::OnScope(IndStatScope scope) {
    scopes_.at(scope)->setChecked(true);
    if (!rules_.OnScope(scope)) return;
    conference_->setEnabled(scope == IndStatScope::OneConference);
    team_->setEnabled(scope == IndStatScope::OneTeam);
    all_players_->setEnabled(scope == IndStatScope::OneTeam);
    qualifiers_->setChecked(rules_.qualifiers_only());
    all_players_->setChecked(!rules_.qualifiers_only());
    FillList();
}

// Both radios are always reset from rules_. Since auto-exclusion is off, clicking an already
// checked radio would otherwise uncheck it.
void CIndividualStatsDlg::OnQualifiers(bool only) {
    const bool changed = only ? rules_.OnQualifiersOnly() : rules_.OnAllPlayers();
    qualifiers_->setChecked(rules_.qualifiers_only());
    all_players_->setChecked(!rules_.qualifiers_only());
    if (changed) FillList();
}

void CIndividualStatsDlg::FillList() {
    rows_ = rules_.FillList();
    const indstat::Category& cat = IndStatCategory(rules_.category());
    list_->DeleteAllItems();
    while (list_->list_model().columnCount() > 0) list_->DeleteColumn(list_->list_model().columnCount() - 1);
    list_->InsertColumn(0, QStringLiteral("Player"), Qt::AlignLeft);
    list_->InsertColumn(1, QStringLiteral("Team"), Qt::AlignLeft);
    list_->InsertColumn(2, QStringLiteral("GP"), Qt::AlignRight);
    list_->InsertColumn(3, QStringLiteral("GS"), Qt::AlignRight);
    int c = kIndStatFixedColumns;
    for (const indstat::Column& col : cat.columns)
        list_->InsertColumn(c++, QString::fromLatin1(col.heading), Qt::AlignRight);
    // Each width is a share of cat.whole. GP and GS take 30 each, and the category's columns
    // follow from index kIndStatFixedColumns.
    list_->SetColumnShare(0, cat.player_share, cat.whole, true);
    list_->SetColumnShare(1, cat.team_share, cat.whole, true);
    list_->SetColumnShare(2, 30, cat.whole, true);
    list_->SetColumnShare(3, 30, cat.whole, true);
    c = kIndStatFixedColumns;
    for (const indstat::Column& col : cat.columns) list_->SetColumnShare(c++, col.share, cat.whole, true);
    // After the loop, c counts every column, so each header is drawn by the list.
    for (int k = 0; k < c; ++k) list_->SetHeaderItemOwnerDraw(k);
    list_->SetSortedColumn(rules_.sort_column());
    InsertListRows(*list_, rows_);
    list_->UpdateStripeBackground();
}

void CIndividualStatsDlg::OnDblClkPlayer(int row) {
    // Nothing happens for a row outside rows_ or when no callback is set. players holds each row's
    // data in shown order, so row indexes into it directly.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || !on_open_player) return;
    std::vector<int> players;
    players.reserve(rows_.size());
    for (const IndividualStatistics::Row& r : rows_) players.push_back(r.data);
    if (on_open_player(this, players, row)) FillList();
}

}  // namespace elm
