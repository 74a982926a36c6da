/*
 * Each record-book page is a widget with a scope combo, a category combo and a list. Its combos
 * and columns are built on the page's first show. Its list is refilled from RecordBookPage::Rows
 * on every show and after every selection change. RecordBookSheet puts five pages on one CTarnProp
 * sheet, and all five share one slot that can hold a FatalError. A page that cannot load the name
 * libraries stores the first error there and queues a close of the sheet. After Run returns,
 * ThrowIfFailed rethrows that error to the caller.
 */
#include "screens/records/record_book_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QShowEvent>
#include <algorithm>

#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_list.h"
#include "ui/tarn_prop.h"

namespace elm {

namespace {

// Icon index used for every record row.
constexpr int kRowIcon = 24;

QComboBox* MakeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaxVisibleItems(20);
    return combo;
}

}  // namespace

// Only the layout is built here. The combos' entries and the list's columns wait for SetUp on the
// first show, and the signals connected here are kept quiet by filling_.
CRecordBookPage::CRecordBookPage(RecordTable table, const RecordBookSources& sources,
                                 std::shared_ptr<std::optional<FatalError>> failure, QWidget* parent)
    : QWidget(parent),
      rules_(table),
      sources_(sources),
      failure_(std::move(failure)),
      category_combo_(MakeCombo(this, "category_combo")),
      scope_combo_(MakeCombo(this, "scope_combo")),
      list_(new CTarnList(this)) {
    list_->setObjectName(QStringLiteral("records_list"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(category_combo_, 0, 0);
    layout->addWidget(scope_combo_, 0, 1);
    layout->addWidget(list_, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    // 360 x 240 dialog units.
    setMinimumSize(540, 390);
    connect(scope_combo_, &QComboBox::currentIndexChanged, this, &CRecordBookPage::OnSelChangeScope);
    connect(category_combo_, &QComboBox::currentIndexChanged, this, &CRecordBookPage::OnSelChangeCategory);
}

void CRecordBookPage::SetUp() {
    if (sources_.scheme != nullptr) {
        ApplyDialogColors(*this, sources_.scheme);
        list_->SetColorScheme(sources_.scheme);
    }
    // While filling_ is set, adding the first item (which makes index 0 current) does not reach
    // FillList, so no fill runs before the columns exist.
    filling_ = true;
    for (const std::string& e :
         RecordBookPage::ScopeEntries(sources_.conference_names, sources_.school_names, sources_.schools))
        scope_combo_->addItem(Q(e));
    for (const std::string& e : rules_.CategoryEntries()) category_combo_->addItem(Q(e));
    filling_ = false;
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    // Column indices follow the order of Columns(), the same order the rows' cells use.
    int column = 0;
    for (const RecordColumn& c : rules_.Columns()) {
        list_->InsertColumn(column, QString::fromLatin1(c.heading), c.right ? Qt::AlignRight : Qt::AlignLeft);
        list_->SetHeaderItemOwnerDraw(column);
        ++column;
    }
    // A freshly set-up page starts on the first scope and the first category.
    scope_selection_ = 0;
    category_selection_ = 0;
    set_up_ = true;
}

void CRecordBookPage::OnInitDialog() {
    if (!set_up_) SetUp();
    // Only the Career page sets the sheet's title. window() returns the page itself when it has no
    // parent, and that case is skipped.
    if (rules_.table() == RecordTable::Career) {
        if (QWidget* sheet = window(); sheet != this)
            sheet->setWindowTitle(QString::fromLatin1(kRecordBookTitle));
    }
    // Setting both combos under filling_ avoids two separate fills; the one FillList below uses
    // both remembered selections.
    filling_ = true;
    scope_combo_->setCurrentIndex(scope_selection_);
    category_combo_->setCurrentIndex(category_selection_);
    filling_ = false;
    FillList();
}

void CRecordBookPage::FillList() {
    // The first- and last-name readers stay null unless the table holds individual records.
    RecordBookNames names{sources_.school_names, sources_.school_abbrevs, nullptr, nullptr};
    if (rules_.individual()) {
        try {
            names.first_name = sources_.libraries.Reader(NameLibraryKind::FirstNames);
            names.last_name = sources_.libraries.Reader(NameLibraryKind::LastNames);
        } catch (const FatalError& e) {
            // The program ends over a missing library; the sheet closes first and its opener
            // passes the error on, as it cannot leave through Qt's event loop. The close waits
            // for the sheet's own loop: the first fill runs while the sheet is still opening.
            if (failure_ && !failure_->has_value()) failure_->emplace(e);
            if (QWidget* sheet = window(); sheet != this)
                QMetaObject::invokeMethod(sheet, &QWidget::close, Qt::QueuedConnection);
            return;
        }
    }
    // The list is cleared only after the libraries have loaded, so a failed load leaves the
    // earlier rows on screen.
    list_->DeleteAllItems();
    // Without a record book the list stays empty.
    if (sources_.book == nullptr) return;
    const auto rows = rules_.Rows(*sources_.book, scope_selection_, category_selection_, names);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows[r][0]), kRowIcon);
        for (std::size_t c = 1; c < rows[r].size(); ++c)
            list_->SetItemText(row, static_cast<int>(c), Q(rows[r][c]));
        // The item data is the row's position in the result.
        list_->SetItemData(row, static_cast<qint64>(r));
    }
    SizeColumns();
    list_->UpdateStripeBackground();
}

void CRecordBookPage::SizeColumns() {
    const auto columns = rules_.Columns();
    const int whole = rules_.WholeWidth();
    int used = 0;
    // Every column except the last takes its share of WholeWidth, and the widths used so far are
    // added up.
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        list_->SetColumnShare(static_cast<int>(c), columns[c].share, whole, true);
        // A narrow number column still shows its heading ("Record") and its figures whole.
        if (columns[c].right) list_->SetColumnFitsContents(static_cast<int>(c));
        used += list_->columnWidth(static_cast<int>(c));
    }
    // The last column fills what is left.
    const int last = static_cast<int>(columns.size()) - 1;
    // For example, a client width of 500 with 380 already used leaves 120 for the last column; if
    // the others take more than the client width, the last still gets 10.
    list_->SetColumnWidth(last, std::max(list_->ClientWidth() - used, 10));
}

void CRecordBookPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The show handler runs on each showing, so the list is rebuilt from the book every time the
    // page appears.
    OnInitDialog();
}

void CRecordBookPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before SetUp there are no columns to size.
    if (set_up_) SizeColumns();
}

void CRecordBookPage::OnSelChangeScope(int index) {
    // Programmatic changes under filling_ and an index of -1 do not refill.
    if (filling_ || index < 0) return;
    scope_selection_ = index;
    FillList();
}

void CRecordBookPage::OnSelChangeCategory(int index) {
    if (filling_ || index < 0) return;
    category_selection_ = index;
    FillList();
}

// The failure slot is created before the pages, and each page holds a copy of the same shared
// pointer.
RecordBookSheet::RecordBookSheet(const RecordBookSources& sources, QWidget* parent)
    : failure_(std::make_shared<std::optional<FatalError>>()),
      sheet_(std::make_unique<CTarnProp>(QString(), parent)) {
    sheet_->color_scheme = sources.scheme;
    sheet_->hide_buttons = true;
    QWidget* host = sheet_.get();
    // The pages are created with the sheet as their Qt parent. pages_ holds plain pointers for
    // page() and does not own them.
    pages_ = {new CRecsC(sources, failure_, host), new CRecsS(sources, failure_, host),
              new CRecsTS(sources, failure_, host), new CRecsG(sources, failure_, host),
              new CRecsTG(sources, failure_, host)};
    // Each tab's caption comes from that page's own table rules.
    for (CRecordBookPage* p : pages_) sheet_->AddPage(p, QString::fromLatin1(p->rules().TabCaption()));
}

// Defined here, where CTarnProp is a complete type, because the header only forward-declares it
// for the unique_ptr.
RecordBookSheet::~RecordBookSheet() = default;

int RecordBookSheet::Run() { return sheet_->exec(); }

void RecordBookSheet::ThrowIfFailed() const {
    // Throws a copy of the stored error; the slot keeps its value.
    if (failure_->has_value()) throw **failure_;
}

}  // namespace elm
