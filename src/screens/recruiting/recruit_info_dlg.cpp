/*
 * Shows one recruit at a time from the list the opener passes in: his name, biography, the schools
 * recruiting him, a statistics page and an information page. RecruitBrowser keeps the current
 * position; Prev and Next move it, and ShowRecruit refills every panel for the new recruit. Lists
 * whose columns change are not edited but rebuilt by Remake, which swaps a fresh CTarnList into
 * the same holder layout. Because of this, the member pointers for those lists change on each
 * rebuild and their signal connections must be made again. The statistics and information buttons
 * act as latched groups in which the Pressed button marks the page shown.
 */
#include "screens/recruiting/recruit_info_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

#include "screens/recruiting/column_shares.h"
#include "screens/recruiting/high_school_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Applies the setup every list here shares: object name, optional colour scheme, the icon strip,
// and an optional header.
CTarnList* MakeList(QWidget* parent, const char* name, const CColorScheme* scheme, bool header) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(name));
    if (scheme) list->SetColorScheme(scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    list->suppress_highlight = true;
    if (!header) list->header()->hide();
    return list;
}

// A list whose columns change (each page brings its own) is made again in its place.
CTarnList* Remake(CTarnList* old, const CColorScheme* scheme, bool header) {
    // The new list copies the old list's object name and height limits, so lookups by name and the
    // layout's sizing stay the same. The old list must sit in a holder whose layout contains it,
    // which Holder provides.
    QWidget* holder = old->parentWidget();
    auto* list = MakeList(holder, old->objectName().toLatin1().constData(), scheme, header);
    list->setMaximumHeight(old->maximumHeight());
    list->setMinimumHeight(old->minimumHeight());
    holder->layout()->replaceWidget(old, list);
    delete old;
    list->show();  // a child made after its window is up starts hidden
    return list;
}

// Wraps a replaceable list in its own zero-margin widget so Remake has a layout to swap the list
// in. The new list is returned through the list reference.
QWidget* Holder(QWidget* parent, CTarnList*& list, const char* name, const CColorScheme* scheme,
                bool header) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    list = MakeList(holder, name, scheme, header);
    layout->addWidget(list);
    return holder;
}

// Clears the list, then writes one row per entry: label and icon in column 0, value in column 1,
// and row.data as the item data that OnDblClkInfo reads back.
void FillRows(CTarnList& list, const std::vector<InfoRow>& rows) {
    list.DeleteAllItems();
    int r = 0;
    for (const InfoRow& row : rows) {
        const int at = list.InsertItem(r++, Q(row.label), row.icon);
        list.SetItemText(at, 1, Q(row.value));
        list.SetItemData(at, row.data);
    }
    list.UpdateStripeBackground();
}

}  // namespace

// Only biography_ is made in the initializer list; information_, schools_ and statistics_ are made
// by Holder at the start of the body, before anything uses them.
CRecruitInfoDlg::CRecruitInfoDlg(const RecruitingScreenContext& context, std::vector<int> recruits,
                                 int position, QWidget* parent)
    : QDialog(parent),
      context_(context),
      engine_(*context.engine),
      info_(*context.league, engine_, context.names),
      browser_(std::move(recruits), position),
      name_(new QLineEdit(this)),
      biography_(MakeList(this, "biography_list", context.scheme, false)) {
    QWidget* information_holder = Holder(this, information_, "information_list", context.scheme, false);
    QWidget* schools_holder = Holder(this, schools_, "schools_list", context.scheme, true);
    QWidget* statistics_holder = Holder(this, statistics_, "statistics_list", context.scheme, true);
    setWindowTitle(QStringLiteral("Recruit Information"));
    if (context_.scheme) ApplyDialogColors(*this, context_.scheme);
    name_->setObjectName(QStringLiteral("name_edit"));
    name_->setReadOnly(true);
    name_->setAlignment(Qt::AlignCenter);
    name_->setFocusPolicy(Qt::NoFocus);  // no caret in the name box
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    name_->setFont(font);

    // Each button's caption (with "&" marking its shortcut) is paired with its object name; button
    // i shows statistics page i + 1.
    static constexpr const char* kStats[5][2] = {{"&Passing", "category_passing"},
                                                 {"&Rushing", "category_rushing"},
                                                 {"Re&ceiving", "category_receiving"},
                                                 {"&Defense", "category_defense"},
                                                 {"&Kicking", "category_kicking"}};
    for (int i = 0; i < 5; ++i) {
        stats_buttons_[static_cast<std::size_t>(i)] = Button(kStats[i][0], kStats[i][1]);
        connect(stats_buttons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { ShowStatisticsPage(i + 1); });
    }
    // The first button opens AdditionalInfoPage and the second opens ScoutsOpinionPage;
    // FillInformation latches the button at index page − 1.
    info_buttons_[0] = Button("&Additional Info", "additional_info_button");
    info_buttons_[1] = Button("&Scout's Opinion", "scouts_opinion_button");
    connect(info_buttons_[0], &QPushButton::clicked, this,
            [this] { ShowInformationPage(AdditionalInfoPage); });
    connect(info_buttons_[1], &QPushButton::clicked, this,
            [this] { ShowInformationPage(ScoutsOpinionPage); });
    high_school_ = Button("View &High School", "view_high_school_button");
    prev_ = Button("Pre&v", "prev_button");
    next_ = Button("&Next", "next_button");
    exit_ = Button("E&xit", "exit_button");
    connect(high_school_, &QPushButton::clicked, this, &CRecruitInfoDlg::OnViewHighSchool);
    connect(prev_, &QPushButton::clicked, this, &CRecruitInfoDlg::OnPrev);
    connect(next_, &QPushButton::clicked, this, &CRecruitInfoDlg::OnNext);
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);

    // Layout: name and biography left, the information page right, schools and statistics below.
    auto* layout = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(name_);
    left->addWidget(biography_);
    layout->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    auto* info_row = new QHBoxLayout;
    info_row->addWidget(info_buttons_[0]);
    info_row->addWidget(info_buttons_[1]);
    right->addLayout(info_row);
    right->addWidget(information_holder);
    layout->addLayout(right, 0, 1);
    layout->addWidget(schools_holder, 1, 0, 1, 2);
    auto* group = new QGroupBox(QStringLiteral("High School Statistics this Season"), this);
    auto* group_layout = new QVBoxLayout(group);
    auto* stats_row = new QHBoxLayout;
    for (CTarnBtn* b : stats_buttons_) stats_row->addWidget(b);
    group_layout->addLayout(stats_row);
    group_layout->addWidget(statistics_holder);
    // Limits the statistics list, which holds one row, to 60 pixels.
    statistics_->setMaximumHeight(60);
    // The biography and the information page show their ten rows without scrolling.
    biography_->setMinimumHeight(180);
    information_->setMinimumHeight(180);
    layout->setRowStretch(1, 1);
    layout->addWidget(group, 2, 0, 1, 2);
    layout->addLayout(RightAlignedRow({high_school_, prev_, next_, exit_}), 3, 0, 1, 2);
    resize(651, 600);  // 434 x 262 dialog units, and room for the ten-row pages and six schools

    // Biography columns (35 and 65 of 100) and the school list's (of 530).
    biography_->InsertColumn(0, QString());
    biography_->InsertColumn(1, QString());
    // Splits the biography 35 to 65 between label and value.
    KeepColumnShares(*biography_, {{35, 100, false}, {65, 100, false, true}});
    // Prev and Next start enabled only if the browser can move that way from the chosen row.
    prev_->setEnabled(browser_.can_prev());
    next_->setEnabled(browser_.can_next());
    ShowRecruit();
}

CRecruitInfoDlg::~CRecruitInfoDlg() = default;

// Turning off autoDefault keeps a focused button from becoming the dialog's default and firing on
// Enter.
CTarnBtn* CRecruitInfoDlg::Button(const char* caption, const char* name) {
    CTarnBtn* b =
        MakeSchemeButton(this, QString::fromLatin1(caption), context_.scheme, QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A negative recruit means there is no one to show, and every panel is left as it is.
void CRecruitInfoDlg::ShowRecruit() {
    const int recruit = browser_.recruit();
    if (recruit < 0) return;
    name_->setText(Q(info_.NameBox(recruit)));
    FillRows(*biography_, info_.Biography(recruit));
    // The Major column is headed by his major, so the list is made again for each recruit.
    schools_ = Remake(schools_, context_.scheme, true);
    // The rebuilt list is a new widget, so its column-click connection is made again.
    connect(schools_, &CTarnList::columnClicked, this, &CRecruitInfoDlg::OnColumnClickSchools);
    static constexpr struct {
        const char* heading;
        int width;
        bool right;
    } kSchoolColumns[7] = {{"School", 110, false},   {"Dist.", 40, true},    {"Major", 110, false},
                           {"Prestige", 110, false}, {"From HS", 50, false}, {"Offer", 40, false},
                           {"Status", 70, false}};
    std::vector<ColumnShare> school_shares;
    for (int c = 0; c < 7; ++c) {
        // Widths are shares of 530, so School gets 110/530, about 21 percent of the width; only
        // the last column, Status, gets the final flag.
        school_shares.push_back({kSchoolColumns[c].width, 530, true, c == 6});
        // Column 2's heading is the recruit's major name instead of a fixed word.
        schools_->InsertColumn(
            c, c == 2 ? Q(info_.MajorName(recruit)) : QString::fromLatin1(kSchoolColumns[c].heading),
            kSchoolColumns[c].right ? Qt::AlignRight : Qt::AlignLeft);
        schools_->SetHeaderItemOwnerDraw(c);
    }
    KeepColumnShares(*schools_, school_shares);
    // The window widens, within a 1024-pixel screen, until the shares show the schools whole,
    // and the list shows six schools without scrolling.
    schools_->SetWidthFollowsContents(kListWidthLimit);
    // The height is the header, plus six rows of font height plus 4, plus both frame edges. For
    // example, a 20-pixel header, a 13-pixel font and a 1-pixel frame give 20 + 6 × 17 + 2 = 124.
    schools_->setMinimumHeight(schools_->header()->sizeHint().height() + 6 * (fontMetrics().height() + 4) +
                               2 * schools_->frameWidth());

    // Major and Prestige are drawn as rating swatches; this is set after the columns exist.
    schools_->column_kinds[2] = kRatingSwatch;
    schools_->column_kinds[3] = kRatingSwatch;
    school_rows_ = info_.Schools(recruit);
    FillSchools();
    stats_page_ = 0;  // the page is chosen again for his position
    // The page comes from the recruit's position field in the league record.
    ShowStatisticsPage(
        RecruitInfo::StatisticsPageFor(context_.league->recruit(recruit)[RecruitRecord::Position]));
    // The information page is rebuilt last, on whichever page is currently chosen.
    FillInformation();
}

void CRecruitInfoDlg::FillSchools() {
    schools_->DeleteAllItems();
    int r = 0;
    for (const RecruitSchoolRow& row : school_rows_) {
        const std::vector<std::string> cells = row.Cells();
        // The first cell goes in with the row; the remaining cells fill columns 1 onward, and the
        // school value is stored as item data.
        const int at = schools_->InsertItem(r++, Q(cells[0]), 81);
        for (std::size_t c = 1; c < cells.size(); ++c)
            schools_->SetItemText(at, static_cast<int>(c), Q(cells[c]));
        schools_->SetItemData(at, row.school);
    }
    schools_->UpdateStripeBackground();
}

void CRecruitInfoDlg::OnColumnClickSchools(int column) {
    RecruitInfo::SortSchools(school_rows_, column);
    FillSchools();
}

// Re-latches all five buttons on every call, so the chosen one shows Pressed even when the page
// itself does not change.
void CRecruitInfoDlg::ShowStatisticsPage(int page) {
    for (int i = 0; i < 5; ++i) {
        stats_buttons_[static_cast<std::size_t>(i)]->state =
            i + 1 == page ? CTarnBtn::Pressed : CTarnBtn::Lit;
        stats_buttons_[static_cast<std::size_t>(i)]->update();
    }
    // Rebuilding is skipped when the page is already shown; ShowRecruit resets stats_page_ so a
    // new recruit is never skipped.
    if (page == stats_page_) return;
    stats_page_ = page;
    const StatsTable table = info_.Statistics(browser_.recruit(), page);
    statistics_ = Remake(statistics_, context_.scheme, true);
    int c = 0;
    std::vector<ColumnShare> shares;
    for (const StatsColumn& column : table.columns) {
        statistics_->InsertColumn(c, Q(column.heading), Qt::AlignRight);
        statistics_->SetHeaderItemOwnerDraw(c);
        // Widths are shares of 540, and only the last column is flagged.
        shares.push_back({column.width, 540, false, c + 1 == static_cast<int>(table.columns.size())});
        ++c;
    }
    KeepColumnShares(*statistics_, shares);
    // The table is one row; with no values, the row still appears with an empty first cell.
    const int at = statistics_->InsertItem(0, Q(table.values.empty() ? std::string() : table.values[0]), 80);
    for (std::size_t v = 1; v < table.values.size(); ++v)
        statistics_->SetItemText(at, static_cast<int>(v), Q(table.values[v]));
    statistics_->UpdateStripeBackground();
}

void CRecruitInfoDlg::ShowInformationPage(int page) {
    if (page == info_page_) {
        FillInformation();  // the buttons still show the page
        return;
    }
    info_page_ = page;
    FillInformation();
}

// Rebuilds the list on every call, so the double-click connection is made again each time.
void CRecruitInfoDlg::FillInformation() {
    for (int i = 0; i < 2; ++i) {
        info_buttons_[static_cast<std::size_t>(i)]->state =
            i + 1 == info_page_ ? CTarnBtn::Pressed : CTarnBtn::Lit;
        info_buttons_[static_cast<std::size_t>(i)]->update();
    }
    information_ = Remake(information_, context_.scheme, false);
    connect(information_, &QAbstractItemView::doubleClicked, this, [this] { OnDblClkInfo(); });
    information_->InsertColumn(0, QString());
    information_->InsertColumn(1, QString());
    const bool additional = info_page_ == AdditionalInfoPage;
    // Additional info splits the width 50 to 50; the scout's page gives the text 85 and the value
    // 15.
    KeepColumnShares(*information_,
                     {{additional ? 50 : 85, 100, false}, {additional ? 50 : 15, 100, false, true}});
    const int recruit = browser_.recruit();
    FillRows(*information_, additional ? info_.AdditionalInfo(recruit) : info_.ScoutsOpinion(recruit));
}

// Next returns false at the end of the list. After a step forward, Prev is always possible.
void CRecruitInfoDlg::OnNext() {
    if (!browser_.Next()) return;
    next_->setEnabled(browser_.can_next());
    prev_->setEnabled(true);
    ShowRecruit();
}

// After a step back, Next is always possible.
void CRecruitInfoDlg::OnPrev() {
    if (!browser_.Prev()) return;
    prev_->setEnabled(browser_.can_prev());
    next_->setEnabled(true);
    ShowRecruit();
}

// A negative value means the recruit has no high school to show. The dialog is modal and lives
// only until exec returns.
void CRecruitInfoDlg::OnViewHighSchool() {
    const int hs = info_.HighSchoolOf(browser_.recruit());
    if (hs < 0) return;
    CHighSchoolDlg dlg(context_, HighSchoolInputsOf(*context_.league, hs, context_.names), this);
    dlg.exec();
}

void CRecruitInfoDlg::OnDblClkInfo() {
    // Only the scout's report opens anything, and only when it names a scout.
    if (info_page_ != ScoutsOpinionPage || information_->GetItemCount() == 0 || !context_.open_scout) return;
    // The scout number is read from the first row's item data, which FillRows set from row.data.
    const int scout = static_cast<int>(information_->GetItemData(0));
    // open_scout is an optional callback supplied by the context; a negative number names no
    // scout.
    if (scout >= 0) context_.open_scout(this, scout);
}

}  // namespace elm
