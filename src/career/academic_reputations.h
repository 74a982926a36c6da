#pragma once
// The rules of the Academic Reputations screen: every school's rank in each of the 48 subjects
// and the undergraduate average, the rows of its By Subject and By School views, their order
// and the printed lines. The screen only shows what these return.

#include <array>
#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

struct AcademicRow {
    std::vector<std::string> cells;  // name, GPA, overall reputation, ranking
    int data = 0;                    // school index (By Subject) or row number (By School)
    int icon = 0;
    // What the columns sort on: the GPA value, the reputation shown and the rank.
    int gpa = 0;
    int reputation = 0;
    int rank = 0;
};

class AcademicReputations {
public:
    static constexpr int kSubjects = 48;
    static constexpr int kUndergraduate = 48;  // the subject index of the undergraduate average
    static constexpr int kSubjectIndexes = kSubjects + 1;
    static constexpr int kFirstSubjectString = 14;  // subject k is string k + 14 of the library
    static constexpr int kWhole = 410;
    static constexpr int kIconOffered = 85;
    static constexpr int kIconNotOffered = 86;
    enum class View { BySubject, BySchool };

    // `subject_names` are the 48 subjects' names in subject order (missing ones read empty).
    AcademicReputations(const League& league, std::vector<std::string> school_names,
                        std::vector<std::string> subject_names);

    // "4.00", "0.07"; "NA" for a subject the school does not offer (a negative value).
    static std::string GpaText(int value);
    // The ranking key: GPA x reputation x 7; 0 GPA ranks by 1000 x reputation; -1 not offered.
    static int64_t Key(int gpa, int reputation);

    // The value and the 1-based rank of `school` in subject index k (0..48).
    int Value(int school, int subject) const;
    int Rank(int school, int subject) const { return ranks_[Slot(school, subject)]; }

    // The subject combo's entries, sorted as the combo shows them, and the one it opens on.
    std::vector<std::string> SubjectEntries() const;
    static std::string OpeningSubjectEntry() { return "Undergraduate Average"; }
    // The subject index a combo text names (the last equal one among the 49), -1 for none.
    int SubjectByName(const std::string& text) const;
    int SchoolByName(const std::string& text) const;
    std::string SubjectName(int subject) const;

    View view() const { return view_; }
    int subject() const { return subject_; }
    int school() const { return school_; }
    int sort_column() const { return sort_column_; }
    // The view buttons: each sets its default sort column; the one already chosen as well.
    void ChooseView(View view);
    // True when the choice changed (the list then refills).
    bool ChooseSubject(int subject);
    bool ChooseSchool(int school);
    void SetSortColumn(int column) { sort_column_ = column; }

    std::vector<std::string> Headings() const;
    static constexpr std::array<int, 4> kParts = {120, 50, 120, 120};
    // The rows of the current view, sorted by the current column.
    std::vector<AcademicRow> Rows() const;
    void Sort(std::vector<AcademicRow>& rows) const;
    std::string Title() const;
    std::vector<std::string> PrintLines(const std::vector<AcademicRow>& rows) const;

private:
    std::size_t Slot(int school, int subject) const {
        return static_cast<std::size_t>(subject) * static_cast<std::size_t>(schools_) +
               static_cast<std::size_t>(school);
    }
    void BuildRanks();
    std::string PlainSchoolName(int school) const;

    const League& league_;
    int schools_;
    std::vector<std::string> school_names_;
    std::vector<std::string> subject_names_;
    std::vector<int> ranks_;  // [subject][school]
    View view_ = View::BySubject;
    int subject_ = kUndergraduate;
    int school_ = 0;
    int sort_column_ = 3;
};

}  // namespace elm
