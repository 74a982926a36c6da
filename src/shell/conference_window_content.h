#pragma once
// What the conference window shows, as its lists take it: the standings rows of the user's
// conference and the two game lists with their headings. The season's rules fill it.

#include <string>
#include <vector>

namespace elm {

struct ConferenceStandingRow {
    int school = 0;
    int icon = 0;  // the standings row's race mark
    std::string team;
    std::string record;
    std::string conference;
};

struct ConferenceGameLine {
    std::string text;  // "**" first when the user's school plays
    int icon = 0;
};

struct ConferenceWindowContent {
    std::vector<ConferenceStandingRow> standings;
    std::string results_heading;
    std::vector<ConferenceGameLine> results;
    std::string coming_heading;
    std::vector<ConferenceGameLine> coming;
};

}  // namespace elm
