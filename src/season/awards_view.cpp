/*
 * Decides what the Awards screen lists: which slots of a season's award history a category and
 * scope cover, the label and holder text of each row, and the printed report. AwardFirstSlot lays
 * the history out as one league block followed by one block per conference, and Rows reads
 * AwardRowCount consecutive entries from that start. The button and combo handlers only adjust
 * AwardsView's category, conference and season, clamping them into range; Rows and PrintLines read
 * that state when called.
 */
#include "season/awards_view.h"

#include <algorithm>

#include "platform/index.h"

namespace elm {

namespace {

constexpr int kTeamRows = 24;
constexpr int kMajorRows = 5;
constexpr int kLastWeekBeforeAwards = 20;

constexpr const char* kMajorLabels[kMajorRows] = {"League MVP", "Top Offensive Player",
                                                  "Top Defensive Player", "Top Offensive Freshman",
                                                  "Top Defensive Freshman"};
constexpr const char* kPlaceLabels[kTeamRows] = {"Quarterback",
                                                 "Running Back",
                                                 "Fullback",
                                                 "Tight End",
                                                 "Wide Receiver",
                                                 "Wide Receiver",
                                                 "Center",
                                                 "Offensive Guard",
                                                 "Offensive Guard",
                                                 "Offensive Tackle",
                                                 "Offensive Tackle",
                                                 "Punter",
                                                 "Kicker",
                                                 "Defensive End",
                                                 "Defensive End",
                                                 "Defensive Tackle",
                                                 "Inside Linebacker",
                                                 "Inside Linebacker",
                                                 "Outside Linebacker",
                                                 "Outside Linebacker",
                                                 "Cornerback",
                                                 "Cornerback",
                                                 "Safety",
                                                 "Safety"};
constexpr const char* kCaptions[kAwardCategories] = {"Major Awards",  "First Team",    "Second Team",
                                                     "Academic Team", "Freshman Team", "Senior Team"};
constexpr const char* kPrintTitles[kAwardCategories] = {
    " Major Awards for ",         " First-Team Awards for ",    " Second-Team Awards for ",
    " Academic Team Awards for ", " Freshman Team Awards for ", " Senior Team Awards for "};
constexpr int kIcons[kAwardCategories] = {75, 70, 71, 72, 73, 74};

}  // namespace

int AwardFirstSlot(int category, int conference) {
    // League slots: 5 major awards at 0-4, then 24 rows per team, so category k starts at 24k - 19
    // (First Team 5, Second 29, Academic 53, Freshman 77, Senior 101), filling slots 0-124.
    if (conference == 0) return category == kMajorAwards ? 0 : 24 * category - 19;
    // Each conference takes 77 slots after the league's 125: 5 major, then First, Second and
    // Academic teams of 24. Conference 1 starts at 125 with its First Team at 130; conference 13
    // runs from 1049 to 1125. Freshman and Senior are shown only league-wide, as OnCategory resets
    // the conference for them.
    return category == kMajorAwards ? 48 + 77 * conference : 77 * conference + 29 + 24 * category;
}

int AwardRowCount(int category) { return category == kMajorAwards ? kMajorRows : kTeamRows; }
int AwardIcon(int category) { return kIcons[At(std::clamp(category, 0, kAwardCategories - 1))]; }
const char* AwardCategoryCaption(int category) {
    return kCaptions[At(std::clamp(category, 0, kAwardCategories - 1))];
}

std::string AwardLabel(int category, int row, bool conference) {
    if (category == kMajorAwards) {
        // The first major award is named for the conference when one is shown; any row outside the
        // tables gets an empty label.
        if (row == 0 && conference) return "Conference MVP";
        return row >= 0 && row < kMajorRows ? kMajorLabels[row] : "";
    }
    return row >= 0 && row < kTeamRows ? kPlaceLabels[row] : "";
}

AwardsView::AwardsView(const League& league) : league_(league) {
    // Through week 20 the current season's awards are still open, so the screen starts on the
    // previous season, index 1.
    season_shown_ = league.header[CLeagueHeader::Week] <= kLastWeekBeforeAwards ? 1 : 0;
    const int kept = static_cast<int>(std::min(league.season_history.size(), league.awards_history.size()));
    // Only seasons present in both histories can be shown; with one or none kept, index 0 is used.
    season_shown_ = std::clamp(season_shown_, 0, std::max(kept - 1, 0));
}

void AwardsView::OnCategory(int category) {
    category_ = std::clamp(category, 0, kAwardCategories - 1);
    // The league's own teams have no conference counterpart; the last conference chosen comes
    // back with the next category that has one.
    conference_shown_ = conference_combo_enabled() ? conference_chosen_ : 0;
}

void AwardsView::OnSelectConference(int index) {
    // Sets both the shown and the remembered conference; a negative index, as a combo with no
    // selection reports, is taken as the league.
    conference_shown_ = conference_chosen_ = std::max(index, 0);
}

void AwardsView::OnSelectYear(int season) { season_shown_ = std::max(season, 0); }

std::vector<std::string> AwardsView::ConferenceEntries(const HonoursNames& names) {
    std::vector<std::string> entries{kLeagueWideAwards};
    entries.insert(entries.end(), names.conferences.begin(), names.conferences.end());
    return entries;
}

std::vector<int> AwardsView::Years() const {
    std::vector<int> years;
    for (std::size_t s = 0; s < league_.season_history.size(); ++s)
        years.push_back(league_.header[CLeagueHeader::Year] - static_cast<int>(s));
    return years;
}

std::vector<AwardLine> AwardsView::Rows(const HonoursNames& names) const {
    std::vector<AwardLine> rows;
    const int user = league_.header[CLeagueHeader::UserSchool];
    // A conference past the thirteenth has no award slots: nobody was ever honoured there.
    const bool has_slots =
        conference_shown_ <= kAwardConferences && At(season_shown_) < league_.awards_history.size();
    const int first = AwardFirstSlot(category_, conference_shown_);
    for (int i = 0; i < AwardRowCount(category_); ++i) {
        AwardLine row;
        row.icon = AwardIcon(category_);
        const std::string label = AwardLabel(category_, i, conference_shown_ > 0);
        // Without slots each row keeps its label and shows No Award Given, with no team.
        if (!has_slots) {
            row.label = label;
            row.name = kNoAwardGiven;
            rows.push_back(row);
            continue;
        }
        const AwardsEntry& e = league_.awards_season(season_shown_).entries[At(first + i)];
        const int last = e[AwardsEntry::LastName];
        // The ** mark needs both the user's school and a last name other than 0, so an open slot
        // is never marked.
        row.label = (e[AwardsEntry::School] == user && last != 0 ? "**" : "") + label;
        // kNobody marks an award left ungiven and 0 one not yet chosen; only other values are
        // looked up as names.
        if (last == AwardsEntry::kNobody) {
            row.name = kNoAwardGiven;
        } else if (last == 0) {
            row.name = kNotYetSelected;
        } else {
            row.name = names.First(e[AwardsEntry::FirstName]) + " " + names.Last(last);
            row.team = names.School(e[AwardsEntry::School]);
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> AwardsView::PrintLines(const HonoursNames& names) const {
    const std::vector<std::string> entries = ConferenceEntries(names);
    // The title starts with the scope's combo entry, League-Wide Awards for index 0, or nothing
    // when the index is beyond the entries.
    const std::string scope = At(conference_shown_) < entries.size() ? entries[At(conference_shown_)] : "";
    std::vector<std::string> lines;
    lines.push_back(scope + kPrintTitles[At(category_)] +
                    std::to_string(league_.header[CLeagueHeader::Year] - season_shown_));
    lines.push_back("   ");
    lines.push_back("  Award                  Player                  Team\r\n");
    for (const AwardLine& r : Rows(names))
        lines.push_back(PrintCell(r.label, 25) + PrintCell(r.name, 24) + PrintCell(r.team, 25) + "\r\n");
    return lines;
}

}  // namespace elm
