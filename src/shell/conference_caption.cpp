/*
 * Builds the conference window's caption from the league. The user's school gives a 1-based
 * conference number, and that conference's record supplies a name index into the loaded names and
 * a division pair. ConferenceName and DivisionSuffix each turn one of those into text, and
 * ConferenceWindowCaption joins them.
 */
#include "shell/conference_caption.h"

#include <array>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

std::string DivisionSuffix(int division1, int division2) {
    static constexpr std::array<const char*, 4> kSuffixes = {" - North", " - South", " - East", " - West"};
    // A value outside 1..2 in either field means an undivided conference, so there is no suffix;
    // (2,1) maps to index 2, " - East".
    if (division1 < 1 || division1 > 2 || division2 < 1 || division2 > 2) return {};
    return kSuffixes[static_cast<std::size_t>((division1 - 1) * 2 + (division2 - 1))];
}

std::string ConferenceName(const League& league, const ConferenceNames& names, int conference) {
    if (conference < 1 || conference > kConferences) return {};
    const int name_index = league.conference(conference - 1)[ConferenceRecord::NameIndex];
    if (name_index >= 0 && name_index < names.count())
        return names.names[static_cast<std::size_t>(name_index)];
    return conference == kConferences ? kEliteConferenceName : "";
}

std::string ConferenceWindowCaption(const League& league, const ConferenceNames& names) {
    const int user = league.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= static_cast<int>(league.schools.size())) return {};
    const int conference = league.school(user)[SchoolRecord::Conference];
    if (conference < 1 || conference > kConferences) return {};
    const ConferenceRecord& record = league.conference(conference - 1);
    return ConferenceName(league, names, conference) +
           DivisionSuffix(record[ConferenceRecord::Division1], record[ConferenceRecord::Division2]);
}

}  // namespace elm
