/*
 * Formats a season evaluation as text: one heading line, then one tab-separated line per school
 * index. kColumns pairs each heading with a pointer to the SchoolEvaluation field it prints, so
 * headings and values come out in the same order. The last three columns come from the league
 * after the evaluation and from the Coach of the Year school.
 */
#include <string>

#include "engine/league.h"
#include "season/season_evaluation.h"

namespace elm {

namespace {

// Adding a column needs only a new kColumns entry, because the heading loop and the value loop
// walk the same table.
struct Column {
    const char* name;
    int SchoolEvaluation::*value;
};
constexpr Column kColumns[] = {
    {"final rank", &SchoolEvaluation::final_rank},
    {"academic place", &SchoolEvaluation::academic_place},
    {"recruiting-class place", &SchoolEvaluation::class_place},
    {"tv place", &SchoolEvaluation::tv_place},
    {"ticket-revenue place", &SchoolEvaluation::ticket_place},
    {"donations place", &SchoolEvaluation::donations_place},
    {"grade point average", &SchoolEvaluation::grade_point_average},
    {"average attendance", &SchoolEvaluation::average_attendance},
    {"percent of capacity", &SchoolEvaluation::percent_of_capacity},
    {"level place", &SchoolEvaluation::level_place},
    {"prestige place", &SchoolEvaluation::prestige_place},
    {"last tv place", &SchoolEvaluation::last_tv_place},
    {"last donations place", &SchoolEvaluation::last_donations_place},
    {"capacity place", &SchoolEvaluation::capacity_place},
    {"above-target place", &SchoolEvaluation::above_target_place},
    {"perf", &SchoolEvaluation::perf},
    {"acad", &SchoolEvaluation::acad},
    {"recr", &SchoolEvaluation::recr},
    {"tv", &SchoolEvaluation::tv},
    {"tick", &SchoolEvaluation::tick},
    {"don", &SchoolEvaluation::don},
    {"coaching score", &SchoolEvaluation::coaching_score},
    {"prestige change", &SchoolEvaluation::prestige_change},
    {"academic change", &SchoolEvaluation::academic_change},
};

}  // namespace

// Expects `after.schools` to hold at least as many schools as the evaluation. A
// coach_of_the_year_school of -1 matches no row, so every flag is then 0.
std::string SeasonEvaluationText(const League& after, const SeasonEvaluation& evaluation) {
    std::string text = "school";
    for (const Column& c : kColumns) text += std::string("\t") + c.name;
    text += "\tprestige\tacademic level\tcoach of the year\n";
    for (std::size_t s = 0; s < evaluation.schools.size(); ++s) {
        const SchoolEvaluation& e = evaluation.schools[s];
        text += std::to_string(s);
        for (const Column& c : kColumns) text += "\t" + std::to_string(e.*c.value);
        const SchoolRecord& school = after.schools[s];
        text += "\t" + std::to_string(school[SchoolRecord::Prestige]) + "\t" +
                std::to_string(school[SchoolRecord::AcademicLevel]) + "\t" +
                (static_cast<int>(s) == evaluation.coach_of_the_year_school ? "1" : "0") + "\n";
    }
    return text;
}

}  // namespace elm
