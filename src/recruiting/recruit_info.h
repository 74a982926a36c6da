#pragma once
// One recruit's page without its window: the name box, the biography with his standing in his
// major, the schools in contact with him, his high-school statistics page by page, the
// rankings and what he looks for (Additional Info) and the regional scout's report.
//
// The Qt page owns one RecruitInfo and one RecruitBrowser; every text it shows comes from here.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "recruiting/recruiting_board.h"

namespace elm {

// A row of a two-column page: icon of the shared strip, label (markers included) and value.
// `data` is the row's item data (the reporting scout on the report's first row, else -1).
struct InfoRow {
    int icon = 81;
    std::string label;
    std::string value;
    int data = -1;
    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};

// A school in contact with the recruit, with the numbers its columns sort on.
struct RecruitSchoolRow {
    int school = 0;
    std::string name;  // plain name; the list shows "**" in front for the user's school
    bool user = false;
    int distance = 0;
    int major = 0;  // the school's score in his major, 0 when it does not offer it
    int prestige = 0;
    int from_high_school = 0;
    bool offer = false;
    int status = 1;  // 1 contacted, 2 considering, 3 visiting, 4 committed
    std::string status_text;
    std::vector<std::string> Cells() const;
};

// The five statistics pages.
enum RecruitStatsPage : int {
    PassingPage = 1,
    RushingPage = 2,
    ReceivingPage = 3,
    DefensePage = 4,
    KickingPage = 5
};
// The two information pages.
enum RecruitInfoPage : int { AdditionalInfoPage = 1, ScoutsOpinionPage = 2 };

struct StatsColumn {
    std::string heading;
    int width = 0;  // of 540
};

struct StatsTable {
    std::vector<StatsColumn> columns;
    std::vector<std::string> values;  // one row
};

class RecruitInfo {
public:
    // `engine` measures the distances (its league must be `league`).
    RecruitInfo(const League& league, const CLeagueEngine& engine, const RecruitingNames& names);

    std::string NameBox(int recruit) const;
    std::vector<InfoRow> Biography(int recruit) const;
    // Row 7 of the biography: "79/100 (26th)" or "Not Offered".
    std::string MajorStanding(int recruit) const;
    // Schools with a standing above 0, sorted by name.
    std::vector<RecruitSchoolRow> Schools(int recruit) const;
    std::string MajorName(int recruit) const;
    StatsTable Statistics(int recruit, int page) const;
    std::vector<InfoRow> AdditionalInfo(int recruit) const;
    // Empty without a scout of the user's school in the recruit's region.
    std::vector<InfoRow> ScoutsOpinion(int recruit) const;
    // The scout table index of the user's scout for the recruit's region, -1 for none.
    int ReportingScout(int recruit) const;
    // The high school (0-based), -1 when the record names none.
    int HighSchoolOf(int recruit) const;

    // The statistics page his position opens on.
    static int StatisticsPageFor(int position);
    // Orders the school rows by a column of the list: 0 name (ascending, without regard to
    // case), 1 distance (ascending), 2-6 larger first; equal keys keep their order.
    static void SortSchools(std::vector<RecruitSchoolRow>& rows, int column);

private:
    const RecruitRecord& recruit_record(int recruit) const;
    const HighSchoolRecord* high_school(int recruit) const;
    std::string SchoolName(int school) const;
    std::vector<InfoRow> Emphasis(const RecruitRecord& r, int recruit) const;

    const League& league_;
    const CLeagueEngine& engine_;
    const RecruitingNames& names_;
};

// The Prev/Next walk along the opener's list.
class RecruitBrowser {
public:
    RecruitBrowser(std::vector<int> recruits, int position);
    int recruit() const;
    int position() const { return position_; }
    bool can_prev() const { return position_ > 0; }
    bool can_next() const { return position_ + 1 < static_cast<int>(list_.size()); }
    bool Next();
    bool Prev();

private:
    std::vector<int> list_;
    int position_ = 0;
};

// Every school's rank in a major (1 best; the first in table order wins a tie; schools
// without the major rank after those with it) and its value (-1 without the major).
struct MajorRanking {
    std::vector<int> value;
    std::vector<int> rank;
};
MajorRanking RankMajor(const League& league, int major);
// "st)", "nd)", "rd)" or "th)" after a rank.
const char* RankSuffix(int rank);
// One-decimal percentage and two-decimal average of whole counts (0 for a count of 0).
std::string PercentText(int part, int count);
std::string PerCountText(int yards, int count);
// The word of a 0..100 quality (attitude, scout skill).
const char* QualityWord(int value);
// The rank text of the Additional Info page: "---" above `shown_up_to`.
std::string RankText(int rank, int shown_up_to);

}  // namespace elm
