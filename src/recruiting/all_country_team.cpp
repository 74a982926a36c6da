/*
 * Builds the All-Country list. Positions run from 1 to kPositionCount, and within each position
 * recruits appear in table order. Only recruits whose ValueOrHonours is kAllCountryHonours are
 * taken. Each row gets the icon 29 + position and a name cut by CutListName, with a marker that
 * reflects the user school's standing with the recruit. It also gets a home-town, state and
 * high-school line. The last column shows the college the recruit committed to (followed by "*"),
 * or else the schools whose visits he granted, or "None".
 */
#include "recruiting/all_country_team.h"

#include <algorithm>

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;

// Only 3 counts here. The recruit page's honours tables read 3 as both All-State and All-Country,
// and 2 as All-State alone.
constexpr int kAllCountryHonours = 3;

// An unset name function yields an empty string rather than a call.
std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

}  // namespace

void CutListName(std::string& last, std::string& first) {
    const std::size_t L = last.size(), F = first.size();
    // Names are cut only when both tests fail. Last 16 letters and first 12 give 28 > 25 with a
    // last name over 15, so the first name becomes 10 letters and the last becomes min(16, 15) =
    // 15. Last 14 and first 14 are kept whole despite totalling 28.
    if (L + F <= 25 || L <= 15) return;
    const std::size_t f = std::min<std::size_t>(F, 10);
    first.resize(f);
    last.resize(std::min(L, 25 - f));
}

std::vector<AllCountryRow> AllCountryTeam(const League& league, const RecruitingNames& names) {
    // Standings exist only for the first kMaxSchools schools, so the loop over schools stops at
    // the smaller count.
    const int n = std::min(league.num_schools(), RecruitRecord::kMaxSchools);
    const int user = league.header[CLeagueHeader::UserSchool];
    auto name_of = [&](const std::vector<std::string>& list, int s) {
        return s >= 0 && s < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(s)]
                                                           : std::string();
    };
    std::vector<AllCountryRow> rows;
    for (int position = 1; position <= kPositionCount; ++position) {
        for (std::size_t i = 0; i < league.recruits.size(); ++i) {
            const R& r = league.recruits[i];
            if (r[R::Position] != position || r[R::ValueOrHonours] != kAllCountryHonours) continue;
            AllCountryRow row;
            row.recruit = static_cast<int>(i);
            row.icon = 29 + position;

            std::string last = Lookup(names.last_name, r[R::LastName]);
            if (r[R::Legacy] == 1) last += " Jr.";
            std::string first = Lookup(names.first_name, r[R::FirstName]);
            CutListName(last, first);
            // A user index outside 0..n-1 reads as standing 0, which gives no marker. "**" for a
            // commitment takes precedence over "$$" for a granted visit.
            const int with_user = user >= 0 && user < n ? r.standing(user) : 0;
            const char* marker = with_user == RS::kCommitted                     ? "**"
                                 : with_user >= 0 && RS::VisitGranted(with_user) ? "$$"
                                                                                 : "";
            row.player = marker + last + ", " + first;

            const int hs = r[R::HighSchool];
            // The recruit's HighSchool is 1-based. The home town and high-school names are looked
            // up by that raw id, while the state comes from the record at hs - 1. An unknown id
            // leaves the state at 0.
            const bool known = hs >= 1 && hs <= static_cast<int>(league.high_schools.size());
            const int state = known ? league.high_school(hs - 1)[HighSchoolRecord::State] : 0;
            row.high_school = Lookup(names.home_town, hs) + ", " + Lookup(names.state_name, state + 52) +
                              " - " + Lookup(names.high_school, hs);

            // The first committed school in index order wins. Once a commitment is found, the
            // collected visit list is dropped in favour of that school's name.
            int committed = -1;
            std::string visiting;
            for (int s = 0; s < n; ++s) {
                const int st = r.standing(s);
                if (st == RS::kCommitted && committed < 0) committed = s;
                if (st >= 0 && st != RS::kCommitted && RS::VisitGranted(st)) {
                    if (!visiting.empty()) visiting += ", ";
                    visiting += name_of(names.school_abbrevs, s);
                }
            }
            row.visiting = committed >= 0     ? name_of(names.school_names, committed) + "*"
                           : visiting.empty() ? std::string("None")
                                              : visiting;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace elm
