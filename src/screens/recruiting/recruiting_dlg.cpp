/*
 * Runs the recruiting board: filter and view controls at the top, the recruit list in the middle,
 * and the remaining-contact figures and action buttons below. A RecruitingBoard owns the settings
 * and produces the rows. Each control handler changes a setting on it and then calls FillList,
 * which re-latches the buttons from the settings, rebuilds the list widget with the board's
 * columns and rows, and selects the previous recruit again. The filling_ flag mutes the checkbox
 * and combo handlers while the code itself sets those controls. The action buttons go through Act,
 * which passes the selected recruit to a board method and then refreshes the list or the selection
 * according to the reply.
 */
#include "screens/recruiting/recruiting_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "screens/recruiting/column_shares.h"
#include "screens/recruiting/recruit_info_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The names are in combo order; combo index i stands for position i + 1, as the handlers and
// OpenBoard assume.
constexpr const char* kPositionNames[kPositionCount] = {"Quarterbacks",
                                                        "Running Backs",
                                                        "Fullbacks",
                                                        "Tight Ends",
                                                        "Wide Receivers",
                                                        "Centers",
                                                        "Offensive Guards",
                                                        "Offensive Tackles",
                                                        "Punters",
                                                        "Kickers",
                                                        "Defensive Ends",
                                                        "Defensive Tackles",
                                                        "Inside Linebackers",
                                                        "Outside Linebackers",
                                                        "Cornerbacks",
                                                        "Safeties"};

// Any alignment other than Right or Centre falls back to left.
Qt::Alignment AlignOf(ColumnAlign a) {
    return a == ColumnAlign::Right    ? Qt::AlignRight
           : a == ColumnAlign::Centre ? Qt::AlignHCenter
                                      : Qt::AlignLeft;
}

// Makes the read-only boxes that show the remaining-contact figures.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);  // no caret in the read-only figures
    edit->setMaximumWidth(70);
    return edit;
}

}  // namespace

// The controls are built and laid out before OpenBoard fills them. OpenBoard runs before
// ConnectFilters, so setting the saved values cannot trigger a handler. FillList comes last
// because it needs both the board and the layout.
CRecruitingDlg::CRecruitingDlg(const RecruitingScreenContext& context,
                               const RecruitingBoardSettings& settings, QWidget* parent)
    : QDialog(parent),
      context_(context),
      board_(std::make_unique<RecruitingBoard>(*context.engine, *context.prompt, context.names, settings)) {
    setWindowTitle(QStringLiteral("Scoutline High School Recruiting"));
    if (context_.scheme) ApplyDialogColors(*this, context_.scheme);
    BuildFilters();
    BuildActions();
    LayOut();
    resize(762, 455);  // 508 x 280 dialog units
    OpenBoard();
    ConnectFilters();
    ConnectActions();
    FillList();
}

// The view modes, committed toggles, filters, column views and colour toggles, in tab order.
void CRecruitingDlg::BuildFilters() {
    mode_buttons_ = {Button(QStringLiteral("View All Pla&yers"), "mode_all_players"),
                     Button(QStringLiteral("View Scoutline &Top 100"), "mode_top_100"),
                     Button(QStringLiteral("View &Contacted Only"), "mode_contacted_only")};
    committed_buttons_ = {Button(QStringLiteral("View &Uncommitted"), "commitment_uncommitted"),
                          Button(QStringLiteral("View Co&mmitted"), "commitment_committed")};
    state_check_ = new QCheckBox(QStringLiteral("&One State"), this);
    state_check_->setObjectName(QStringLiteral("one_state_check"));
    position_check_ = new QCheckBox(QStringLiteral("O&ne Position"), this);
    position_check_->setObjectName(QStringLiteral("one_position_check"));
    state_combo_ = new QComboBox(this);
    state_combo_->setObjectName(QStringLiteral("state_combo"));
    position_combo_ = new QComboBox(this);
    position_combo_->setObjectName(QStringLiteral("position_combo"));
    // Caption and object name are paired by index, and the index is the column_view value stored
    // in the settings.
    static constexpr const char* kViews[kBoardViews] = {"&Location",      "&Academic",       "Rankin&g",
                                                        "&Visit Summary", "&Worksheet View", "&Statistics"};
    static constexpr const char* kViewNames[kBoardViews] = {"view_location",  "view_academic",
                                                            "view_ranking",   "view_visit_summary",
                                                            "view_worksheet", "view_statistics"};
    for (int v = 0; v < kBoardViews; ++v)
        view_buttons_[static_cast<std::size_t>(v)] = Button(QString::fromLatin1(kViews[v]), kViewNames[v]);
    // Index c is the slot passed to ToggleHidden and read back from settings().hide.
    static constexpr const char* kColours[4] = {"Blk", "R", "Blu", "Grn"};
    static constexpr const char* kColourNames[4] = {"colour_black", "colour_red", "colour_blue",
                                                    "colour_green"};
    for (int c = 0; c < 4; ++c)
        colour_buttons_[static_cast<std::size_t>(c)] =
            Button(QString::fromLatin1(kColours[c]), kColourNames[c]);
    lowest_test_ = new QLineEdit(this);
    lowest_test_->setObjectName(QStringLiteral("lowest_test_score_edit"));
    highest_test_ = new QLineEdit(this);
    highest_test_->setObjectName(QStringLiteral("highest_test_score_edit"));
    for (QLineEdit* e : {lowest_test_, highest_test_}) {
        // Eight characters matches the left(8) that OnTestScores reads.
        e->setMaxLength(8);
        e->setMaximumWidth(60);
    }
}

// The six actions, the week's remaining contacts, Print and Exit.
void CRecruitingDlg::BuildActions() {
    action_buttons_ = {Button(QStringLiteral("Phon&e Recruit"), "phone_recruit_button"),
                       Button(QStringLiteral("Visit Recruit's &Home"), "visit_home_button"),
                       Button(QStringLiteral("&Request Visit"), "request_visit_button"),
                       Button(QStringLiteral("O&ffer Scholarship"), "offer_scholarship_button"),
                       Button(QStringLiteral("Offer &Bribe"), "offer_bribe_button"),
                       Button(QStringLiteral("Revo&ke Offer"), "revoke_offer_button")};
    static constexpr const char* kRemainingNames[5] = {
        "phone_calls_remaining_edit", "visit_requests_remaining_edit", "travel_budget_remaining_edit",
        "scholarships_remaining_edit", "class_size_edit"};
    // The order here must match the values in ShowRemaining and the labels in
    // kRemainingContactLabels.
    for (int i = 0; i < 5; ++i)
        remaining_[static_cast<std::size_t>(i)] = ReadOnlyEdit(this, kRemainingNames[i]);
    print_ = Button(QStringLiteral("&Print"), "print_button");
    exit_ = Button(QStringLiteral("E&xit"), "exit_button");
}

void CRecruitingDlg::LayOut() {
    // Layout: filters on top, the list, then the contacts and the actions.
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    for (int m = 0; m < 3; ++m) top->addWidget(mode_buttons_[static_cast<std::size_t>(m)], 0, m);
    top->addWidget(committed_buttons_[0], 0, 3);
    top->addWidget(committed_buttons_[1], 0, 4);
    top->addWidget(state_check_, 1, 0);
    top->addWidget(state_combo_, 1, 1);
    top->addWidget(position_check_, 1, 2);
    top->addWidget(position_combo_, 1, 3);
    auto* tests = new QHBoxLayout;
    tests->addWidget(new QLabel(QStringLiteral("Test Score"), this));
    tests->addWidget(lowest_test_);
    tests->addWidget(new QLabel(QStringLiteral("to"), this));
    tests->addWidget(highest_test_);
    top->addLayout(tests, 1, 4);
    layout->addLayout(top);
    auto* views = new QHBoxLayout;
    for (CTarnBtn* b : view_buttons_) views->addWidget(b);
    views->addSpacing(12);
    for (CTarnBtn* b : colour_buttons_) views->addWidget(b);
    layout->addLayout(views);
    // The holder starts empty; FillList puts the list in it, and stretch 1 gives the list all the
    // spare height.
    list_holder_ = new QVBoxLayout;
    layout->addLayout(list_holder_, 1);
    auto* bottom = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        // Figure i goes in row i % 3: figures 0–2 take label column 0 and box column 1, and
        // figures 3–4 take columns 2 and 3.
        bottom->addWidget(
            new QLabel(QString::fromLatin1(kRemainingContactLabels[static_cast<std::size_t>(i)]), this),
            i % 3, (i / 3) * 2);
        bottom->addWidget(remaining_[static_cast<std::size_t>(i)], i % 3, (i / 3) * 2 + 1);
    }
    // Action a goes in row a % 3 of column 4 or 5, so the six actions form a 3 × 2 block.
    for (int a = 0; a < 6; ++a)
        bottom->addWidget(action_buttons_[static_cast<std::size_t>(a)], a % 3, 4 + a / 3);
    bottom->addWidget(print_, 0, 6);
    bottom->addWidget(exit_, 2, 6);
    layout->addLayout(bottom);
}

void CRecruitingDlg::OpenBoard() {
    board_->Open();
    // States are numbered from 1, so state s lands at combo index s − 1. Without a name callback
    // the entries are empty but the indices still line up.
    for (int s = 1; s <= kStates; ++s) {
        std::string name = context_.names.state_name ? context_.names.state_name(s) : std::string();
        if (name.size() > 30) name.resize(30);
        state_combo_->addItem(Q(name));
    }
    for (const char* p : kPositionNames) position_combo_->addItem(QString::fromLatin1(p));
    // Mutes the toggled and index-changed handlers while the saved settings are copied into the
    // controls.
    filling_ = true;
    state_combo_->setCurrentIndex(board_->settings().state - 1);
    position_combo_->setCurrentIndex(board_->settings().position - 1);
    state_check_->setChecked(board_->settings().state_filter != 0);
    position_check_->setChecked(board_->settings().position_filter != 0);
    lowest_test_->setText(QString::number(board_->settings().lowest_test));
    highest_test_->setText(QString::number(board_->settings().highest_test));
    filling_ = false;
}

void CRecruitingDlg::ConnectFilters() {
    for (int m = 0; m < 3; ++m)
        connect(mode_buttons_[static_cast<std::size_t>(m)], &QPushButton::clicked, this, [this, m] {
            // A click on the current mode does nothing, and so does a mode the board refuses.
            if (board_->settings().view_mode == m || !board_->SetViewMode(m)) return;
            FillList();
        });
    for (int c = 0; c < 2; ++c)
        connect(committed_buttons_[static_cast<std::size_t>(c)], &QPushButton::clicked, this, [this, c] {
            if (board_->settings().committed == c) return;
            board_->SetCommitted(c);
            FillList();
        });
    for (int v = 0; v < kBoardViews; ++v)
        connect(view_buttons_[static_cast<std::size_t>(v)], &QPushButton::clicked, this, [this, v] {
            if (board_->settings().column_view == v) return;
            board_->SetColumnView(v);
            FillList();
        });
    for (int c = 0; c < 4; ++c)
        connect(colour_buttons_[static_cast<std::size_t>(c)], &QPushButton::clicked, this, [this, c] {
            // Colour toggles have no "already set" state, so every click flips the hidden flag and
            // refills.
            board_->ToggleHidden(c);
            FillList();
        });
    connect(state_check_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        // When the board refuses the filter, ApplyControls resets the checkbox from the settings
        // under filling_, so the box springs back without this handler running again.
        if (board_->SetStateFilter(on))
            FillList();
        else
            ApplyControls();
    });
    connect(position_check_, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) return;
        if (board_->SetPositionFilter(on))
            FillList();
        else
            ApplyControls();
    });
    connect(state_combo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index −1 arrives when a combo is emptied and is ignored.
        if (filling_ || i < 0) return;
        board_->SetState(i + 1);
        FillList();
    });
    connect(position_combo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_ || i < 0) return;
        board_->SetPosition(i + 1);
        FillList();
    });
    connect(lowest_test_, &QLineEdit::editingFinished, this, &CRecruitingDlg::OnTestScores);
    connect(highest_test_, &QLineEdit::editingFinished, this, &CRecruitingDlg::OnTestScores);
}

void CRecruitingDlg::ConnectActions() {
    connect(action_buttons_[0], &QPushButton::clicked, this,
            [this] { Act(&RecruitingBoard::OnPhoneRecruit); });
    connect(action_buttons_[1], &QPushButton::clicked, this, [this] { Act(&RecruitingBoard::OnVisitHome); });
    connect(action_buttons_[2], &QPushButton::clicked, this,
            [this] { Act(&RecruitingBoard::OnRequestVisit); });
    connect(action_buttons_[3], &QPushButton::clicked, this,
            [this] { Act(&RecruitingBoard::OnOfferScholarship); });
    connect(action_buttons_[4], &QPushButton::clicked, this, [this] { Act(&RecruitingBoard::OnOfferBribe); });
    connect(action_buttons_[5], &QPushButton::clicked, this,
            [this] { Act(&RecruitingBoard::OnRevokeOffer); });
    connect(print_, &QPushButton::clicked, this, &CRecruitingDlg::OnPrint);
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
}

CRecruitingDlg::~CRecruitingDlg() = default;

CTarnBtn* CRecruitingDlg::Button(const QString& caption, const char* name) {
    CTarnBtn* b = MakeSchemeButton(this, caption, context_.scheme, QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Brings every control in line with the board: the active button in each group is Pressed and the
// rest are Lit. Only the first mode button's enabled state is controlled here.
void CRecruitingDlg::ApplyControls() {
    const RecruitingBoardSettings& s = board_->settings();
    auto latch = [](CTarnBtn* b, bool down) {
        b->state = down ? CTarnBtn::Pressed : CTarnBtn::Lit;
        b->update();
    };
    for (int m = 0; m < 3; ++m) latch(mode_buttons_[static_cast<std::size_t>(m)], s.view_mode == m);
    for (int c = 0; c < 2; ++c) latch(committed_buttons_[static_cast<std::size_t>(c)], s.committed == c);
    for (int v = 0; v < kBoardViews; ++v)
        latch(view_buttons_[static_cast<std::size_t>(v)], s.column_view == v);
    for (int c = 0; c < 4; ++c)
        latch(colour_buttons_[static_cast<std::size_t>(c)], s.hide[static_cast<std::size_t>(c)] != 0);
    const BoardControls c = board_->Controls();
    // Setting the checkboxes would otherwise fire their handlers and ask the board again.
    filling_ = true;
    state_check_->setChecked(s.state_filter != 0);
    position_check_->setChecked(s.position_filter != 0);
    filling_ = false;
    mode_buttons_[0]->setEnabled(c.view_all);
    state_check_->setEnabled(c.state_check);
    position_check_->setEnabled(c.position_check);
    state_combo_->setEnabled(c.state_combo);
    position_combo_->setEnabled(c.position_combo);
}

void CRecruitingDlg::FillList() {
    ApplyControls();
    // The selection is taken before the rebuild, because the new list starts with nothing
    // selected.
    const int keep = selected_;
    const BoardList rows = board_->FillList();
    // Each view brings its own columns: the list is made anew in its place.
    auto* list = new CTarnList(this);
    list->setObjectName(QStringLiteral("recruits_list"));
    if (context_.scheme) list->SetColorScheme(context_.scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    // The old list is hidden and left to deleteLater rather than deleted at once, because FillList
    // can be running inside a signal from that very list, such as a column click.
    if (list_) {
        list_holder_->replaceWidget(list_, list);
        list_->hide();
        list_->deleteLater();
        list->show();  // a child made after its window is up starts hidden
    } else {
        list_holder_->addWidget(list);
    }
    list_ = list;
    std::vector<ColumnShare> shares;
    for (std::size_t c = 0; c < rows.columns.size(); ++c) {
        const BoardColumn& column = rows.columns[c];
        list_->InsertColumn(static_cast<int>(c), Q(column.heading), AlignOf(column.align));
        list_->SetHeaderItemOwnerDraw(static_cast<int>(c));
        // Each column's share is out of 655.
        shares.push_back({column.share, 655, true});
        // Position-tile columns from index 1 on are drawn as wide pictures; the index is clamped
        // to the last slot of column_kinds.
        if (column.position_tile && c >= 1)
            list_->column_kinds[std::min<std::size_t>(c, kColumnKindSlots - 1)] = kWidePicture;
    }
    int r = 0;
    for (const BoardListRow& row : rows.rows) {
        // A row with no cells still gets an item, with empty text.
        const int at = list_->InsertItem(r++, Q(row.cells.empty() ? std::string() : row.cells[0]), row.icon);
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            list_->SetItemText(at, static_cast<int>(c), Q(row.cells[c]));
        list_->SetItemData(at, row.recruit);
    }
    // The last column is widened to fill the list; the window widens, within a 1024-pixel
    // screen, until the shares show their texts whole.
    KeepColumnShares(*list_, shares, LastColumn::FillsTheList);
    list_->SetWidthFollowsContents(kListWidthLimit);
    list_->UpdateStripeBackground();
    connect(list_, &CTarnList::columnClicked, this, &CRecruitingDlg::OnColumnClick);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OnDblClkList(); });
    // The buttons follow the selection itself: a click moves the current row before it
    // selects, so the current-row signal would still see the old selection.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        selected_ = SelectedRecruit();
        UpdateActionButtons();
    });
    // The new list takes its place at once, so the selection scrolls into its real view.
    if (layout() != nullptr) layout()->activate();
    // selected_ is cleared first, so it stays −1 if the kept recruit is no longer in the rows.
    selected_ = -1;
    SelectRecruit(keep);
    ShowRemaining();
    UpdateActionButtons();
}

// Returns the item data of the selected row, that is the recruit, or −1 when there is no list or
// no selection.
int CRecruitingDlg::SelectedRecruit() const {
    if (!list_) return -1;
    const int row = list_->GetSelectedRow();
    return row < 0 ? -1 : static_cast<int>(list_->GetItemData(row));
}

// Searches the rows for the recruit and selects and scrolls to the first match. If he is not
// found, nothing is selected and selected_ is left alone.
void CRecruitingDlg::SelectRecruit(int recruit) {
    if (!list_ || recruit < 0) return;
    for (int r = 0; r < list_->GetItemCount(); ++r) {
        if (list_->GetItemData(r) != recruit) continue;
        list_->SelectRow(r);
        list_->scrollTo(list_->list_model().index(r, 0));
        selected_ = recruit;
        return;
    }
}

void CRecruitingDlg::UpdateActionButtons() {
    // The board decides which actions apply to the recruit, who may be −1 when none is selected.
    const ActionButtons a = board_->UpdateActionButtons(SelectedRecruit());
    const bool on[6] = {a.phone, a.visit, a.request, a.offer, a.bribe, a.revoke};
    for (int i = 0; i < 6; ++i) action_buttons_[static_cast<std::size_t>(i)]->setEnabled(on[i]);
}

void CRecruitingDlg::ShowRemaining() {
    const RemainingContacts r = board_->Remaining();
    const int values[5] = {r.phone_calls, r.visit_requests, r.travel_budget, r.scholarships, r.class_size};
    for (int i = 0; i < 5; ++i) remaining_[static_cast<std::size_t>(i)]->setText(QString::number(values[i]));
}

void CRecruitingDlg::OnColumnClick(int column) {
    // The sort changes the order, so the recruit is kept by value and found again by FillList.
    const int keep = SelectedRecruit();
    board_->SortByColumn(column);
    selected_ = keep;
    FillList();
}

// The action is a pointer to a board method that takes the selected recruit. A reply with text is
// shown as a message before the list is refreshed.
void CRecruitingDlg::Act(RecruitReply (RecruitingBoard::*action)(int)) {
    const int recruit = SelectedRecruit();
    const RecruitReply reply = ((*board_).*action)(recruit);
    if (!reply.text.empty()) context_.prompt->Message(reply.text, reply.caption, PromptIcon::None);
    // selected_ is set first, so a refill selects the same recruit again.
    selected_ = recruit;
    if (reply.refill)
        FillList();
    else
        SelectRecruit(recruit);
    ShowRemaining();
    UpdateActionButtons();
}

// Text that is empty or not a number counts as 0; for example, "12x" fails toInt and becomes 0. If
// neither value changes, the list is not rebuilt.
void CRecruitingDlg::OnTestScores() {
    bool ok_low = false, ok_high = false;
    const int low = lowest_test_->text().left(8).toInt(&ok_low);
    const int high = highest_test_->text().left(8).toInt(&ok_high);
    const RecruitingBoardSettings& s = board_->settings();
    const int new_low = ok_low ? low : 0, new_high = ok_high ? high : 0;
    if (new_low == s.lowest_test && new_high == s.highest_test) return;
    board_->SetTestScores(new_low, new_high);
    FillList();
}

// The info dialog gets the whole list in its shown order and the clicked row, so Prev and Next
// follow the board's order. Afterwards the recruit it showed last is selected here.
void CRecruitingDlg::OnDblClkList() {
    const int row = list_ ? list_->GetSelectedRow() : -1;
    if (row < 0) return;
    std::vector<int> recruits;
    for (int r = 0; r < list_->GetItemCount(); ++r)
        recruits.push_back(static_cast<int>(list_->GetItemData(r)));
    CRecruitInfoDlg dlg(context_, recruits, row, this);
    dlg.exec();
    SelectRecruit(dlg.recruit());
    UpdateActionButtons();
}

void CRecruitingDlg::OnPrint() {
    PrintGuarded(this, [this] {
        QStringList lines;
        // The report is made from a fresh FillList of the board, not from the widget.
        for (std::string line : board_->PrintReport(board_->FillList())) {
            // Removes a trailing CRLF, so "Name\r\n" becomes "Name".
            if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
                line.erase(line.size() - 2);
            lines << Q(line);
        }
        return lines;
    });
}

// Up and Down move the selection here, so they still work when the list does not have focus.
void CRecruitingDlg::keyPressEvent(QKeyEvent* event) {
    if (list_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int count = list_->GetItemCount();
        const int row = list_->GetSelectedRow();
        int next = row;
        // Down with no selection goes to row 0 and stops at the last row; Up stops at row 0 and
        // does nothing with no selection. For example, with 5 rows and row 4 selected, Down gives
        // min(5, 4) = 4, so nothing moves.
        if (event->key() == Qt::Key_Down)
            next = row < 0 ? 0 : std::min(row + 1, count - 1);
        else if (row > 0)
            next = row - 1;
        if (count > 0 && next >= 0 && next != row) {
            list_->SelectRow(next);
            list_->scrollTo(list_->list_model().index(next, 0));
            selected_ = SelectedRecruit();
            UpdateActionButtons();
        }
        // Up and Down are consumed even when the selection does not move; every other key goes to
        // QDialog.
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace elm
