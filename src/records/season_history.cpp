/*
 * Gives named, bounds-checked access to one SeasonHistoryRecord: its standings rows, post-season
 * slots and per-school block values. It also runs the league-wide history steps: starting a fresh
 * history, writing a post-season result into entry 0, and opening a new season by pushing every
 * entry back one. Out-of-range rows, slots and schools read as zero-filled values and are ignored
 * on write.
 */
#include "records/season_history.h"

namespace elm {

namespace {

using H = SeasonHistoryRecord;

bool InRange(int i, int n) { return i >= 0 && i < n; }

}  // namespace

StandingsRow SeasonHistory::Standing(int row) const {
    StandingsRow r;
    // An out-of-range row returns the default all-zero row.
    if (!InRange(row, H::kSchoolSlots)) return r;
    // Pointer k receives standing cell k, so this order must match the record's standings layout
    // and the values order in SetStanding; H::kStandingsRowSize must not exceed these 11 entries.
    int* const fields[] = {&r.school,
                           &r.wins,
                           &r.losses,
                           &r.ties,
                           &r.points_for,
                           &r.points_against,
                           &r.conference_wins,
                           &r.conference_losses,
                           &r.conference_ties,
                           &r.conference_points_for,
                           &r.conference_points_against};
    for (int k = 0; k < H::kStandingsRowSize; ++k) *fields[k] = entry_->standing(row, k);
    return r;
}

void SeasonHistory::SetStanding(int row, const StandingsRow& r) {
    if (!InRange(row, H::kSchoolSlots)) return;
    const int values[] = {r.school,
                          r.wins,
                          r.losses,
                          r.ties,
                          r.points_for,
                          r.points_against,
                          r.conference_wins,
                          r.conference_losses,
                          r.conference_ties,
                          r.conference_points_for,
                          r.conference_points_against};
    for (int k = 0; k < H::kStandingsRowSize; ++k) entry_->standing(row, k) = values[k];
}

PostSeasonGame SeasonHistory::PostSeason(int slot) const {
    if (!InRange(slot, H::kPostSeasonSlots)) return {};
    // Cells 0 to 3 of a slot hold school a, school b, points a and points b, the same order
    // SetPostSeason writes.
    return {entry_->post_season(slot, 0), entry_->post_season(slot, 1), entry_->post_season(slot, 2),
            entry_->post_season(slot, 3)};
}

void SeasonHistory::SetPostSeason(int slot, const PostSeasonGame& game) {
    if (!InRange(slot, H::kPostSeasonSlots)) return;
    entry_->post_season(slot, 0) = game.school_a;
    entry_->post_season(slot, 1) = game.school_b;
    entry_->post_season(slot, 2) = game.points_a;
    entry_->post_season(slot, 3) = game.points_b;
}

int SeasonHistory::School(SchoolBlock block, int school) const {
    if (!InRange(school, H::kSchoolSlots)) return 0;
    return entry_->school_value(BlockField(block), school);
}

void SeasonHistory::SetSchool(SchoolBlock block, int school, int value) {
    if (!InRange(school, H::kSchoolSlots)) return;
    entry_->school_value(BlockField(block), school) = value;
}

int PostSeasonSlotOf(int post_season_number) {
    // Number 1 maps to slot 0. Zero, negatives and numbers above kPostSeasonSlots give -1.
    if (post_season_number < 1 || post_season_number > H::kPostSeasonSlots) return -1;
    return post_season_number - 1;
}

void StartSeasonHistory(League& league) {
    // Any existing history is discarded; the single entry is all zeros except the user's school,
    // copied from the league header.
    league.season_history.assign(1, {});
    league.season_history[0][H::UserSchool] = league.header[CLeagueHeader::UserSchool];
    league.awards_history.assign(1, {});
}

bool RecordPostSeasonGame(League& league, int post_season_number, const PostSeasonGame& game) {
    const int slot = PostSeasonSlotOf(post_season_number);
    // Fails for a non-post-season number, or when the league has no history entry to write into.
    if (slot < 0 || league.season_history.empty()) return false;
    SeasonHistory(league.season_history[0]).SetPostSeason(slot, game);
    return true;
}

void OpenNewSeason(League& league) {
    // Keep the awards beside the seasons they belong to even if an older game saved fewer.
    league.awards_history.resize(league.season_history.size());
    // Inserting at the front moves entry k to k + 1 in both histories.
    league.season_history.insert(league.season_history.begin(), SeasonHistoryRecord{});
    league.awards_history.insert(league.awards_history.begin(), AwardsSeason{});
}

}  // namespace elm
