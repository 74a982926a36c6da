/*
 * Runs one scheduling session over a SchedulingPhase, which keeps the state and supplies the view
 * the dialog draws. A request is built step by step: choosing a school fills and enables the
 * weeks, choosing a week fills and enables the site types, choosing a site enables Submit. Each
 * combo locks after its choice. Every phase action (submit, reset, skip, skip the rest) is
 * followed by ShowView, which rebuilds the list, the combos and the button states and clears the
 * partial request. QtSchedulingScreen creates the dialog for one Run, copies its callbacks into it
 * and hands it to the runner.
 */
#include "screens/season/scheduling_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Week 50, Opponent 150, Scheduled 150.
constexpr int kColumnShares[] = {50, 150, 150};
// The shares add up to the whole: 50 + 150 + 150 = 350.
constexpr int kColumnWhole = 350;
// Icon index from the icon strip, shown only on weeks that have a game.
constexpr int kGameIcon = 80;

QComboBox* MakeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaxVisibleItems(20);
    return combo;
}

std::string SchoolName(const TeamNames& names, int school) {
    if (school >= 0 && school < names.count()) return names.names[static_cast<std::size_t>(school)];
    // An index outside the names falls back to a numbered label, for example school 120 with 100
    // names gives "School 120".
    return "School " + std::to_string(school);
}

}  // namespace

CSchedulingDlg::CSchedulingDlg(SchedulingPhase& phase, const League& league, const TeamNames& names,
                               Prompt& prompt, const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent),
      phase_(phase),
      league_(league),
      names_(names),
      prompt_(prompt),
      scheme_(scheme),
      buttons_(*this, scheme) {
    // This title lasts only until ShowView at the end of the constructor sets the title from the
    // view.
    setWindowTitle(QStringLiteral("Scheduling, Year 2001, Stage 1 of 10"));
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("schedule_list"));
    list_->SetColorScheme(&scheme_);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->suppress_highlight = true;
    list_->InsertColumn(0, QStringLiteral("Week"), Qt::AlignLeft);
    list_->InsertColumn(1, QStringLiteral("Opponent"), Qt::AlignLeft);
    list_->InsertColumn(2, QStringLiteral("Scheduled"), Qt::AlignLeft);
    for (int c = 0; c < 3; ++c) list_->SetHeaderItemOwnerDraw(c);
    list_->setMinimumSize(360, 280);
    // The window widens, beside the request's choices and within a 1024-pixel screen, until
    // every opponent shows whole.
    SizeColumns();
    list_->SetWidthFollowsContents(kListWidthLimit / 2);

    school_ = MakeCombo(this, "school_combo");
    week_ = MakeCombo(this, "week_combo");
    site_ = MakeCombo(this, "site_combo");
    auto* request = new QGroupBox(QStringLiteral("Create Schedule Request"), this);
    auto* form = new QGridLayout(request);
    form->addWidget(school_, 0, 0, 1, 2);
    form->addWidget(week_, 1, 0);
    form->addWidget(site_, 1, 1);
    // buttons_.Add registers each button under its id; button(id) later looks it up by that id for
    // connections and enabling.
    form->addWidget(buttons_.Add(kSubmitRequest, "submit_request_button", "&Submit Request"), 2, 0);
    form->addWidget(buttons_.Add(kResetOffer, "reset_offer_button", "Reset &Offer"), 2, 1);
    form->addWidget(buttons_.Add(kViewSchedule, "view_schedule_button", "&View Schedule"), 3, 0);

    auto* notes_box = new QGroupBox(QStringLiteral("Notes"), this);
    auto* notes_layout = new QVBoxLayout(notes_box);
    notes_ = new QLabel(notes_box);
    notes_->setObjectName(QStringLiteral("notes_label"));
    notes_->setWordWrap(true);
    notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes_->setMinimumSize(300, 140);
    notes_layout->addWidget(notes_);

    auto* right = new QVBoxLayout;
    right->addWidget(request);
    right->addWidget(notes_box, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(right);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buttons_.Add(kSkipStage, "skip_stage_button", "S&kip Stage"));
    bottom->addWidget(
        buttons_.Add(kSkipRemainingStages, "skip_remaining_stages_button", "Skip &Remaining Stages"));
    bottom->addWidget(buttons_.Add(kPeek, "peek_button", "Peek"));
    bottom->addStretch(1);
    bottom->addWidget(buttons_.Add(kExit, "exit_button", "E&xit"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(school_, &QComboBox::activated, this, &CSchedulingDlg::OnSelectSchool);
    connect(week_, &QComboBox::activated, this, &CSchedulingDlg::OnSelectWeek);
    connect(site_, &QComboBox::activated, this, &CSchedulingDlg::OnSelectSite);
    // Maps each button id to its handler so that one loop makes all the connections; Exit is
    // connected apart from these because it accepts the dialog.
    const std::pair<int, void (CSchedulingDlg::*)()> handlers[] = {
        {kSubmitRequest, &CSchedulingDlg::OnSubmitRequest},
        {kResetOffer, &CSchedulingDlg::OnResetOffer},
        {kViewSchedule, &CSchedulingDlg::OnViewSchedule},
        {kSkipStage, &CSchedulingDlg::OnSkipStage},
        {kSkipRemainingStages, &CSchedulingDlg::OnSkipRemainingStages},
        {kPeek, &CSchedulingDlg::OnPeek},
    };
    for (const auto& [id, handler] : handlers) connect(button(id), &QPushButton::clicked, this, handler);
    connect(button(kExit), &QPushButton::clicked, this, &QDialog::accept);
    ApplyDialogColors(*this, scheme_);

    // Peek is a look behind the scenes that the game keeps hidden.
    button(kPeek)->hide();
    // The phase is initialised before the first ShowView, so the first drawing reflects that
    // setup.
    phase_.OnInitDialog();
    ShowView();
}

CTarnBtn* CSchedulingDlg::button(int id) const { return buttons_.find(id); }

void CSchedulingDlg::ShowView() {
    const SchedulingView& v = phase_.view();
    setWindowTitle(Q(v.title));
    list_->DeleteAllItems();
    for (const SchedulingWeekRow& w : v.weeks) {
        // A week counts as a game unless its opponent is "OPEN" or it is marked "Reserved"; only
        // games get the icon.
        const bool game = w.opponent != "OPEN" && w.scheduled != "Reserved";
        const int row =
            list_->InsertItem(list_->GetItemCount(), QString::number(w.week), game ? kGameIcon : -1);
        list_->SetItemText(row, 1, Q(w.opponent));
        list_->SetItemText(row, 2, Q(w.scheduled));
        // Item data holds the week number itself, not the row index.
        list_->SetItemData(row, w.week);
    }
    // Column widths are reapplied after each refill.
    SizeColumns();
    list_->UpdateStripeBackground();

    // School -1, week 0 and site -1 mean "not chosen", the values OnSubmitRequest refuses.
    school_choice_ = -1;
    week_choice_ = 0;
    site_choice_ = -1;
    school_->clear();
    week_->clear();
    site_->clear();
    // Each item carries its school index, which OnSelectSchool reads back instead of the position.
    for (const int s : v.available_schools) school_->addItem(Q(SchoolName(names_, s)), s);
    // No school starts selected, so the first pick is always a user action that fires `activated`.
    school_->setCurrentIndex(-1);
    school_->setEnabled(v.school_choice_enabled);
    week_->setEnabled(false);
    site_->setEnabled(false);
    // Submit and View Schedule stay off until the steps that enable them are done.
    button(kSubmitRequest)->setEnabled(false);
    button(kViewSchedule)->setEnabled(false);
    button(kSkipStage)->setEnabled(v.skip_enabled);
    button(kSkipRemainingStages)->setEnabled(v.skip_enabled);
    // Line breaks written as "\r\n" become "\n" before the text reaches the label.
    notes_->setText(Q(v.notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The callback is optional and runs after every redraw.
    if (on_league_moved) on_league_moved();
}

void CSchedulingDlg::SizeColumns() {
    for (int c = 0; c < 3; ++c) list_->SetColumnShare(c, kColumnShares[c], kColumnWhole, true);
}

void CSchedulingDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Reapplies the shares so the columns follow the new width of the window.
    SizeColumns();
}

void CSchedulingDlg::OnSelectSchool(int index) {
    if (index < 0 || index >= school_->count()) return;
    school_choice_ = school_->itemData(index).toInt();
    // The school combo stays locked until the next ShowView, so changing the school means an
    // action such as Reset Offer.
    school_->setEnabled(false);
    button(kViewSchedule)->setEnabled(true);
    week_->clear();
    // Only the weeks the phase offers for this school are listed; each item carries its week
    // number.
    for (const int w : phase_.RequestWeeks(school_choice_))
        week_->addItem(QStringLiteral("Week %1").arg(w), w);
    week_->setCurrentIndex(-1);
    week_->setEnabled(true);
}

void CSchedulingDlg::OnSelectWeek(int index) {
    if (index < 0 || index >= week_->count()) return;
    week_choice_ = week_->itemData(index).toInt();
    week_->setEnabled(false);
    site_->clear();
    const int year = league_.header[CLeagueHeader::Year];
    // Site types 0 to 3 in order: home, away, home then away, away then home.
    for (int type = 0; type < 4; ++type) site_->addItem(Q(ScheduledText(type + 1, year)), type);
    site_->setCurrentIndex(-1);
    site_->setEnabled(true);
}

void CSchedulingDlg::OnSelectSite(int index) {
    if (index < 0 || index >= site_->count()) return;
    site_choice_ = site_->itemData(index).toInt();
    site_->setEnabled(false);
    // Submit becomes available only once school, week and site are all chosen.
    button(kSubmitRequest)->setEnabled(true);
}

void CSchedulingDlg::OnSubmitRequest() {
    // Guards against a call before all three choices are made.
    if (school_choice_ < 0 || week_choice_ <= 0 || site_choice_ < 0) return;
    phase_.OnSubmitRequest(school_choice_, week_choice_, site_choice_);
    // Redrawing also clears the choices, ready for the next request.
    ShowView();
}

void CSchedulingDlg::OnResetOffer() {
    // Refresh, then ShowView, drops the half-built request and unlocks the school combo.
    phase_.Refresh();
    ShowView();
}

void CSchedulingDlg::OnViewSchedule() {
    // Does nothing until a school is chosen or when no callback is set.
    if (school_choice_ >= 0 && on_view_schedule) on_view_schedule(this, school_choice_);
}

void CSchedulingDlg::OnSkipStage() {
    phase_.OnSkipStage();
    ShowView();
}

void CSchedulingDlg::OnSkipRemainingStages() {
    phase_.OnSkipRemainingStages();
    ShowView();
}

void CSchedulingDlg::OnPeek() { prompt_.Message(phase_.PeekText(), kPeekCaption, PromptIcon::Information); }

QtSchedulingScreen::QtSchedulingScreen(const League& league, const TeamNames& names, Prompt& prompt,
                                       const CColorScheme& scheme, QWidget* parent, Runner runner)
    : league_(league),
      names_(names),
      prompt_(prompt),
      scheme_(scheme),
      parent_(parent),
      runner_(runner ? std::move(runner) : Runner([](CSchedulingDlg& d) { d.exec(); })) {}

void QtSchedulingScreen::Run(SchedulingPhase& phase) {
    // The dialog exists only for this Run; both callbacks are copied into it before the runner
    // starts.
    CSchedulingDlg dialog(phase, league_, names_, prompt_, scheme_, parent_);
    dialog.on_view_schedule = on_view_schedule;
    dialog.on_league_moved = on_league_moved;
    runner_(dialog);
}

}  // namespace elm
