/*
 * Builds the Academic Reputations report from the league's school records: a GPA per school per
 * subject, the place of every school in every subject, and the rows, order, title and printed
 * lines of the two views. The constructor fixes the school count, pads the name lists and fills
 * ranks_ once through BuildRanks. After that, ChooseView, ChooseSubject and ChooseSchool only
 * change which rows Rows builds and how Sort orders them. Rows reads GPAs and reputations from the
 * league at each call.
 */
#include "career/academic_reputations.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/league.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using SR = SchoolRecord;

constexpr int kFirstDepartment = 30;  // subject k is department k + 30
constexpr const char* kUndergraduateName = "Undergraduate Average";

// Gives the case-insensitive order used for subject entries and school names.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// schools_ is the header's count clamped to 0 up to the smaller of kMaxSchools and the stored
// records, so a count beyond the records is cut down.
AcademicReputations::AcademicReputations(const League& league, std::vector<std::string> school_names,
                                         std::vector<std::string> subject_names)
    : league_(league),
      schools_(std::clamp(league.num_schools(), 0,
                          std::min<int>(kMaxSchools, static_cast<int>(league.schools.size())))),
      school_names_(std::move(school_names)),
      subject_names_(std::move(subject_names)) {
    // Pads missing names with empty strings and drops extras, so every subject and school index
    // below the counts has a name.
    subject_names_.resize(kSubjects);
    school_names_.resize(static_cast<std::size_t>(schools_));
    const int user = league.header[CLeagueHeader::UserSchool];
    // An out-of-range user school falls back to school 0.
    school_ = user >= 0 && user < schools_ ? user : 0;
    BuildRanks();
}

std::string AcademicReputations::GpaText(int value) {
    if (value < 0) return "NA";
    // The value is in hundredths: 345 gives "3.45" and 307 gives "3.07". A negative value, meaning
    // the subject is not offered, gives "NA".
    return std::to_string(value / 100) + "." + (value % 100 < 10 ? "0" : "") + std::to_string(value % 100);
}

// The key is the GPA times seven times the reputation; GPA 300 with reputation 5 gives 10500. A
// zero product falls back to reputation times 1000 (GPA 0 with reputation 5 gives 5000). An
// unoffered subject gets -1 and ranks below every school that offers it.
int64_t AcademicReputations::Key(int gpa, int reputation) {
    if (gpa < 0) return -1;
    const int64_t key = int64_t{gpa} * (int64_t{reputation} * 7);
    return key == 0 ? int64_t{reputation} * 1000 : key;
}

// Out-of-range schools give -1. The undergraduate index reads the grade average, and subject k
// reads department k + 30.
int AcademicReputations::Value(int school, int subject) const {
    if (school < 0 || school >= schools_) return -1;
    const SchoolRecord& s = league_.school(school);
    return subject == kUndergraduate ? s[SR::GradeAverage] : s.department_value(subject + kFirstDepartment);
}

void AcademicReputations::BuildRanks() {
    // Holds one rank per school for every subject index, the undergraduate one included.
    ranks_.assign(static_cast<std::size_t>(kSubjectIndexes) * static_cast<std::size_t>(schools_), 0);
    std::vector<int> order(static_cast<std::size_t>(schools_));
    std::vector<int64_t> keys(order.size());
    for (int k = 0; k < kSubjectIndexes; ++k) {
        for (int s = 0; s < schools_; ++s)
            keys[static_cast<std::size_t>(s)] = Key(Value(s, k), league_.school(s)[SR::AcademicLevel]);
        // Largest key first; equal keys keep index order, so the lower index ranks better.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
            return keys[static_cast<std::size_t>(a)] > keys[static_cast<std::size_t>(b)];
        });
        // Rank 1 is the largest key.
        for (int r = 0; r < schools_; ++r) ranks_[Slot(order[static_cast<std::size_t>(r)], k)] = r + 1;
    }
}

std::string AcademicReputations::SubjectName(int subject) const {
    if (subject == kUndergraduate) return kUndergraduateName;
    if (subject < 0 || subject >= kSubjects) return {};
    return subject_names_[static_cast<std::size_t>(subject)];
}

std::vector<std::string> AcademicReputations::SubjectEntries() const {
    std::vector<std::string> entries = {kUndergraduateName};
    entries.insert(entries.end(), subject_names_.begin(), subject_names_.end());
    // The combo keeps its entries sorted, so the undergraduate average is found by its text.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    return entries;
}

// A later match wins, so a subject named like the undergraduate entry overrides it. The result is
// -1 when nothing matches.
int AcademicReputations::SubjectByName(const std::string& text) const {
    int found = -1;
    if (text == kUndergraduateName) found = kUndergraduate;
    for (int k = 0; k < kSubjects; ++k)
        if (subject_names_[static_cast<std::size_t>(k)] == text) found = k;
    return found;
}

// The last school with that name wins; -1 when none has it.
int AcademicReputations::SchoolByName(const std::string& text) const {
    int found = -1;
    for (int s = 0; s < schools_; ++s)
        if (school_names_[static_cast<std::size_t>(s)] == text) found = s;
    return found;
}

void AcademicReputations::ChooseView(View view) {
    view_ = view;
    // By Subject starts sorted by ranking (column 3), By School by name (column 0).
    sort_column_ = view == View::BySubject ? 3 : 0;
}

bool AcademicReputations::ChooseSubject(int subject) {
    // Returns true only when the choice is in range and differs from the current one.
    if (subject < 0 || subject >= kSubjectIndexes || subject == subject_) return false;
    subject_ = subject;
    return true;
}

bool AcademicReputations::ChooseSchool(int school) {
    if (school < 0 || school >= schools_ || school == school_) return false;
    school_ = school;
    return true;
}

std::vector<std::string> AcademicReputations::Headings() const {
    return {view_ == View::BySubject ? "School" : "Subject", "GPA", "Overall Reputation",
            "Ranking in Subject"};
}

std::string AcademicReputations::PlainSchoolName(int school) const {
    return school >= 0 && school < schools_ ? school_names_[static_cast<std::size_t>(school)] : std::string();
}

std::vector<AcademicRow> AcademicReputations::Rows() const {
    std::vector<AcademicRow> rows;
    // data holds the school index By Subject, and subject + 1 By School, with 0 for the
    // undergraduate row. An unoffered subject shows "NA" and "---".
    auto row = [this](std::string name, int data, int school, int subject) {
        AcademicRow r;
        r.data = data;
        r.gpa = Value(school, subject);
        r.reputation = league_.school(school)[SR::AcademicLevel];
        r.rank = Rank(school, subject);
        const bool offered = r.gpa >= 0;
        r.icon = offered ? kIconOffered : kIconNotOffered;
        r.cells = {std::move(name), GpaText(r.gpa), std::to_string(r.reputation),
                   offered ? std::to_string(r.rank) : "---"};
        return r;
    };
    // With no schools there is no row, and league_.school(school_) is never read.
    if (schools_ == 0) return rows;
    const int user = league_.header[CLeagueHeader::UserSchool];
    if (view_ == View::BySubject) {
        for (int s = 0; s < schools_; ++s)
            rows.push_back(row((s == user ? "**" : "") + PlainSchoolName(s), s, s, subject_));
    } else {
        rows.push_back(row(std::string("$$") + kUndergraduateName, 0, school_, kUndergraduate));
        for (int k = 0; k < kSubjects; ++k) rows.push_back(row(SubjectName(k), k + 1, school_, k));
    }
    Sort(rows);
    return rows;
}

void AcademicReputations::Sort(std::vector<AcademicRow>& rows) const {
    const auto name = [this](const AcademicRow& r) {
        // By School the texts compare as shown, so the "$$" row leads; By Subject the names
        // compare without the user's marker.
        return Lower(view_ == View::BySchool ? r.cells[0] : PlainSchoolName(r.data));
    };
    // Every sort is stable. GPA and reputation sort high first, so an "NA" GPA of -1 goes last;
    // rank sorts low first. The default covers column 3 and any other value.
    switch (sort_column_) {
        case 0:
            std::stable_sort(rows.begin(), rows.end(),
                             [&](const AcademicRow& a, const AcademicRow& b) { return name(a) < name(b); });
            break;
        case 1:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const AcademicRow& a, const AcademicRow& b) { return a.gpa > b.gpa; });
            break;
        case 2:
            std::stable_sort(rows.begin(), rows.end(), [](const AcademicRow& a, const AcademicRow& b) {
                return a.reputation > b.reputation;
            });
            break;
        default:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const AcademicRow& a, const AcademicRow& b) { return a.rank < b.rank; });
            break;
    }
}

std::string AcademicReputations::Title() const {
    return "Academic Reputations, " +
           (view_ == View::BySchool ? PlainSchoolName(school_) : SubjectName(subject_));
}

// A title, a blank line and the headings, then each row's four cells in widths 25, 10, 20 and 20.
std::vector<std::string> AcademicReputations::PrintLines(const std::vector<AcademicRow>& rows) const {
    std::vector<std::string> lines = {
        ReportLine(Title()), ReportLine("   "),
        ReportLine(view_ == View::BySubject
                       ? "  School                 GPA       Overall Reputation  Ranking in Subject"
                       : "  Subject                GPA       Overall Reputation  Ranking in Subject")};
    for (const AcademicRow& r : rows)
        lines.push_back(ReportLine(ReportRow()
                                       .Whole(r.cells[0], 25)
                                       .Figure(r.cells[1], 10)
                                       .Whole(r.cells[2], 20)
                                       .Figure(r.cells[3], 20)
                                       .text()));
    return lines;
}

}  // namespace elm
