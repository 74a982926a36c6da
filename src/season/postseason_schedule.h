#pragma once
// The post-season, written into the schedule one week at a time: the conference title games
// of week 15, then by the league's system either the 24-team playoff, round by round from the
// previous round's results, or the 23 bowls, all arranged when week 16 begins. Week 17 also
// settles every school's run of post-season appearances.

#include <array>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// Conference groups (`ConferenceRecord::NameIndex`) that the post-season ranks.
inline constexpr int kPostseasonConferences = 13;
// Post-season game numbers (`ScheduleEntry::PostSeasonGame`) run 1..23.
inline constexpr int kPostseasonGames = 23;
inline constexpr int kTopBowls = 4;
// Unchosen schools with a winning net record needed before a losing record keeps a school
// out of the tier bowls.
inline constexpr int kWinningSchoolsForStrictBowls = 38;

// The game kind (`ScheduleEntry::Kind`) of each post-season week: 1 in week 16 up to 5 in
// week 20; the title games of week 15 are kind 9.
constexpr int kTitleGameKind = 9;
constexpr int PostseasonKindOfWeek(int week) { return week - 15; }
// The invitation e-mail's value for a bowl played in `week`.
constexpr int BowlInvitationValue(int week) { return week - 13; }

// Strength of each conference group, from one strength field of its records in table order:
// the first positive value is taken as it stands, every later one is averaged in.
std::array<int, kPostseasonConferences> ConferenceStrengths(const League& league,
                                                            ConferenceRecord::Field field);
// Rank 1.. of each group, strongest first (the lower group on equal strength), for the first
// `ranks` ranks only; a group left out, or one whose strength is below 0, has rank 0.
std::array<int, kPostseasonConferences> RankConferences(
    const std::array<int, kPostseasonConferences>& strengths, int ranks);

// The group (0..12) of a school's conference, -1 when it has none.
int ConferenceGroupOf(const League& league, int school);
// A champion is first in its standings table and either plays in an undivided conference or
// won the week-15 title game (a level title game leaves the conference without one). Reads
// the standings the engine last computed.
bool IsConferenceChampion(const League& league, const CLeagueEngine& engine, int school);
// The region of a school's home city, -1 when the city is not in the table.
int SchoolRegion(const League& league, int school);

// Wins minus losses over a school's played games; a tie counts neither way.
int NetRecord(const League& league, int school);

// Schools, in index order, that won their game of `week` of the given kind.
std::vector<int> RoundWinners(const League& league, int week, int kind);
// Places 1..`places` of the next round, best final rank first. A round short of winners
// (a level game advances nobody) puts its missing winners (-1) in the best places, so the
// pairing left without a game is the one the weakest remaining team would have played.
std::vector<int> OrderedForNextRound(const CLeagueEngine& engine, std::vector<int> winners, int places);

// A city that can host a neutral-site game: free of a school stadium, of a size that has a
// stadium range (tiers 1..8), and inside the part of the table that the draw walks.
bool QualifiesAsSiteCity(const League& league, int city_index);
// The 0-based index of a random qualifying city in `region`. When the region has none, that
// draw is still made and a second one is taken among the qualifying cities of every region;
// -1 only when the whole table has none.
int PickPostseasonSiteCity(const League& league, CLeagueEngine& engine, int region);

// The playoff's field when week 16 begins. Byes go to the champions of the eight strongest
// conferences, seeded by their conference's rank; sixteen more schools are seeded 2..17 for
// the first round, champions of the other conferences first, a school on probation last.
struct PlayoffField {
    std::array<int, 9> bye{};           // bye[r]: the champion of the conference ranked r (1..8), -1 none
    std::array<int, 18> first_round{};  // first_round[k]: the school seeded k (2..17), -1 none
};
PlayoffField SeedPlayoff(const League& league, const CLeagueEngine& engine);

// The bowl field when week 16 begins: the eight top-bowl places (the champions of the six
// strongest conferences and the two best other schools, best final rank first, none on
// probation), then the two invitations of each tier bowl (5..23) by tie-in.
struct BowlField {
    std::vector<int> places;                  // place p at p - 1; fewer than 8 when short
    std::vector<std::array<int, 2>> invited;  // bowl b at b: its int-0 and int-2 invitations, -1 open
};
BowlField SelectBowlTeams(const League& league, const CLeagueEngine& engine);

// An invitation of the user's school to a post-season game: the opponent (0 while not yet
// known) and which game, the arguments 3 and 4 of its e-mail.
struct PostseasonInvitation {
    int opponent = 0;
    int value = 0;
};
// Posts each invitation as an e-mail (type 13).
void PostInvitations(CLeagueEngine& engine, const std::vector<PostseasonInvitation>& invitations);

// Writes the post-season of the week in the header (15..20) from the results so far, with
// the standings and power ratings it computes itself; also sets every school's game strength
// to its power-rating value. Returns the user's invitations unposted: the week step schedules
// before its weekly update purges the e-mail, and posts them after it, so that the player
// finds them in the week they are made.
class PostseasonScheduler {
public:
    PostseasonScheduler(League& league, CLeagueEngine& engine);
    [[nodiscard]] std::vector<PostseasonInvitation> SchedulePostseason();

private:
    void TitleGames();
    void PlayoffFirstRound();
    void PlayoffLaterRound(int week);
    void Bowls();
    void UpdateAppearanceStreaks();

    // Writes a game into both teams' slots of `week`; false (nothing written) when either
    // school is missing or already has a game that week. `game` 0 leaves the game number.
    bool WriteGame(int a, int b, int week, int kind, int site, int game);
    void Invite(int a, int b, int value);
    // Site value of a game hosted in the region of `host`'s home city.
    int SiteNear(int host);
    int BowlSite(const BowlRecord& bowl, int first_team);

    League& league_;
    CLeagueEngine& engine_;
    int schools_ = 0;
    std::vector<PostseasonInvitation> invitations_;
};

}  // namespace elm
