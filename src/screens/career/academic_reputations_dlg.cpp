/*
 * Shows the academic reputations report either by subject or by school. rules_ produces the rows,
 * sort order and print lines, and the dialog only displays them. There are two lists, one per
 * view. ShowView makes the chosen one visible and points list_ at it, so Fill must follow
 * ShowView. Each control change updates rules_ first and then refills list_ from rules_.Rows(),
 * keeping that copy in rows_ for printing.
 */
#include "screens/career/academic_reputations_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "engine/league.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

CAcademicReputationsDlg::CAcademicReputationsDlg(const League& league, const CColorScheme& scheme,
                                                 std::vector<std::string> school_names,
                                                 std::vector<std::string> subject_names, QWidget* parent)
    : QDialog(parent), rules_(league, school_names, std::move(subject_names)) {
    setWindowTitle(QStringLiteral("Academic Reputations"));
    ApplyDialogColors(*this, &scheme);
    // One list per view, each with its own first heading; the chosen view's list is shown.
    for (std::size_t v = 0; v < lists_.size(); ++v) {
        CTarnList* list = new CTarnList(this);
        list->setObjectName(QString::fromLatin1(v == 0 ? "schools_list" : "subjects_list"));
        PrepareReportList(*list, &scheme);
        // List 0's first column is headed School, and list 1's is headed Subject.
        const char* first = v == 0 ? "School" : "Subject";
        const char* headings[] = {first, "GPA", "Overall Reputation", "Ranking in Subject"};
        for (int c = 0; c < 4; ++c) {
            list->InsertColumn(c, QString::fromLatin1(headings[c]));
            list->SetHeaderItemOwnerDraw(c);
        }
        // Header clicks from both lists go to SortBy, which refills whichever list is current.
        connect(list, &CTarnList::columnClicked, this, &CAcademicReputationsDlg::SortBy);
        lists_[v] = list;
    }
    // Provisional: ShowView below points list_ at the list for the chosen view.
    list_ = lists_[0];
    schools_ = new QComboBox(this);
    schools_->setObjectName(QStringLiteral("school_combo"));
    subjects_ = new QComboBox(this);
    subjects_->setObjectName(QStringLiteral("subject_combo"));
    by_subject_ = MakeReportButton("by_subject_button", QStringLiteral("&By Subject"), &scheme, this);
    by_school_ = MakeReportButton("by_school_button", QStringLiteral("By &School"), &scheme, this);
    auto* print = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, this);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, this);
    auto* top = new QGridLayout;
    top->addWidget(by_subject_, 0, 0);
    top->addWidget(subjects_, 0, 1);
    top->addWidget(by_school_, 1, 0);
    top->addWidget(schools_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lists_[0], 1);
    layout->addWidget(lists_[1], 1);
    layout->addLayout(RightAlignedRow({print, exit}));
    resize(620, 520);

    // Both combos keep their entries sorted; each opens on its entry by text.
    for (const std::string& e : rules_.SubjectEntries()) subjects_->addItem(Q(e));
    // Selects by text. If no entry matches, the combo keeps its current entry.
    subjects_->setCurrentText(Q(AcademicReputations::OpeningSubjectEntry()));
    QStringList sorted;
    // Stops at the shorter of the league's school count and the name list.
    for (int s = 0; s < league.num_schools() && s < static_cast<int>(school_names.size()); ++s)
        sorted << Q(school_names[static_cast<std::size_t>(s)]);
    // After this case-insensitive sort, combo positions no longer match school indices, so
    // selections go back through SchoolByName.
    sorted.sort(Qt::CaseInsensitive);
    schools_->addItems(sorted);
    const int user = rules_.school();
    if (user >= 0 && user < static_cast<int>(school_names.size()))
        schools_->setCurrentText(Q(school_names[static_cast<std::size_t>(user)]));

    connect(by_subject_, &QPushButton::clicked, this, &CAcademicReputationsDlg::OnBySubject);
    connect(by_school_, &QPushButton::clicked, this, &CAcademicReputationsDlg::OnBySchool);
    connect(print, &QPushButton::clicked, this, [this] { PrintGuarded(printer, this, PrintLines()); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    // These handlers are connected only after the combos are filled, so filling them starts no
    // refills. The constructor calls ShowView and Fill itself.
    connect(subjects_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Refills only when ChooseSubject accepts the choice. An empty combo reports index -1,
        // which is ignored.
        if (index >= 0 && rules_.ChooseSubject(rules_.SubjectByName(StdStr(subjects_->itemText(index)))))
            Fill();
    });
    connect(schools_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && rules_.ChooseSchool(rules_.SchoolByName(StdStr(schools_->itemText(index))))) Fill();
    });
    ShowView();
    Fill();
}

void CAcademicReputationsDlg::ShowView() {
    const bool by_subject = rules_.view() == AcademicReputations::View::BySubject;
    schools_->setEnabled(!by_subject);
    subjects_->setEnabled(by_subject);
    // The active view's button shows Pressed and the other shows Lit.
    by_subject_->state = by_subject ? CTarnBtn::Pressed : CTarnBtn::Lit;
    by_school_->state = by_subject ? CTarnBtn::Lit : CTarnBtn::Pressed;
    list_ = lists_[by_subject ? 0 : 1];
    lists_[0]->setVisible(by_subject);
    lists_[1]->setVisible(!by_subject);
    by_subject_->update();
    by_school_->update();
}

void CAcademicReputationsDlg::OnBySubject() {
    rules_.ChooseView(AcademicReputations::View::BySubject);
    ShowView();
    Fill();
}

void CAcademicReputationsDlg::OnBySchool() {
    rules_.ChooseView(AcademicReputations::View::BySchool);
    ShowView();
    Fill();
}

void CAcademicReputationsDlg::SortBy(int column) {
    // Only the four columns created above are sortable.
    if (column < 0 || column > 3) return;
    rules_.SetSortColumn(column);
    Fill();
}

void CAcademicReputationsDlg::Fill() {
    // rows_ is kept so that printing reproduces exactly the rows on screen.
    rows_ = rules_.Rows();
    list_->DeleteAllItems();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows_[r].cells[0]), rows_[r].icon);
        for (std::size_t c = 1; c < rows_[r].cells.size(); ++c)
            list_->SetItemText(row, static_cast<int>(c), Q(rows_[r].cells[c]));
        list_->SetItemData(row, rows_[r].data);
    }
    // Column widths come from the rules' part sizes relative to the whole, and are recomputed
    // after every refill.
    SizeReportColumns(*list_, {AcademicReputations::kParts.begin(), AcademicReputations::kParts.end()},
                      AcademicReputations::kWhole);
    list_->UpdateStripeBackground();
}

std::vector<std::string> CAcademicReputationsDlg::PrintLines() const { return rules_.PrintLines(rows_); }

void CAcademicReputationsDlg::resizeEvent(QResizeEvent* event) {
    // Both lists are resized, the hidden one too, so switching views shows correctly sized
    // columns.
    QDialog::resizeEvent(event);
    for (CTarnList* list : lists_)
        SizeReportColumns(*list, {AcademicReputations::kParts.begin(), AcademicReputations::kParts.end()},
                          AcademicReputations::kWhole);
}

}  // namespace elm
