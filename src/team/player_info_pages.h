#pragma once
// What the Player Information screen shows of one player: the banner, the biography, the
// statistics of one of nine categories and the four views (the scout or staff report, honours,
// academics, time use). Every page is built afresh from the tables; nothing is written.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "team/player_names.h"

namespace elm {

// One row of the biography or of a view: an icon of the shared strip, a label and a value.
// `cell` is the number a bar cell draws (the scout report's rows); `data` the row's item data
// (the reporting scout on the first row of a report, else -1).
struct InfoRow {
    int icon = 9;
    std::string label;
    std::string value;
    int cell = 0;
    int data = -1;
    friend bool operator==(const InfoRow&, const InfoRow&) = default;
};

struct InfoPage {
    bool bar_cells = false;  // the value column draws two-part bars (the scout report)
    std::vector<InfoRow> rows;
};

// A view row's two columns as the view list draws them: the label without its colour marker
// ("##Grade" is drawn "Grade", in green) and the value, a bar cell's as the figures written
// beside its bar ("55/70"). The first row of a page with bar cells is plain text.
struct ShownInfoRow {
    std::string label;
    std::string value;
    friend bool operator==(const ShownInfoRow&, const ShownInfoRow&) = default;
};
std::vector<ShownInfoRow> ShownRows(const InfoPage& page);

enum class StatAlign { Left, Centre, Right };

struct StatColumn {
    std::string header;
    int share = 0;
    int whole = 555;
    StatAlign align = StatAlign::Right;
};

struct StatRow {
    int icon = 2;
    std::vector<std::string> cells;
};

struct StatTable {
    std::vector<StatColumn> columns;
    std::vector<StatRow> rows;
};

// Fixed-point texts: a value kept in tenths ("-0.7") or hundredths ("-12.34").
std::string TenthsFigure(int64_t tenths);
std::string HundredthsFigure(int64_t hundredths);

// The Prev and Next walk through the opener's list, in its display order.
class PlayerInfoWalk {
public:
    PlayerInfoWalk(std::vector<int> players, int position);
    int player() const;
    int position() const { return position_; }
    bool prev_enabled() const { return position_ > 0; }
    bool next_enabled() const { return position_ + 1 < static_cast<int>(players_.size()); }
    void Next();
    void Prev();

private:
    std::vector<int> players_;
    int position_ = 0;
};

class PlayerInfoPages {
public:
    enum View : int { kScout = 1, kHonors = 2, kAcademic = 3, kTime = 4 };
    enum Category : int {
        kPassing = 1,
        kRushing = 2,
        kReceiving = 3,
        kReturns = 4,
        kKicking = 5,
        kDefense = 6,
        kPassCover = 7,
        kBlocking = 8,
        kMisc = 9,
    };

    // `engine` is bound to `league`; the pages set its default region for the estimates.
    PlayerInfoPages(const League& league, CLeagueEngine& engine, const PlayerNameBook& names);

    // Makes `player` (a table index) the shown player: his career totals and the region whose
    // scout judges him.
    void ShowPlayer(int player);
    int player() const { return player_; }
    int region() const { return region_; }

    static int DefaultCategory(int position);
    // Manage Player is offered only for the user's own players.
    bool CanManage() const;

    std::string FullName() const;
    std::string Banner() const;
    std::string HomeTownText() const;
    std::string HighSchoolName() const;
    int HighSchool() const;
    std::vector<InfoRow> Biography() const;

    StatTable Statistics(int category) const;

    // View 1 is the scout report on one of the user's players and the staff report otherwise.
    InfoPage ViewPage(int view) const;
    InfoPage ScoutReport() const;
    InfoPage StaffReport() const;
    InfoPage Honours() const;
    InfoPage Academics() const;
    InfoPage TimeUse() const;

    // The reporting scout's ScoutRecord index, -1 when the post is vacant.
    int ReportingScout() const;

private:
    const PlayerRecord& p() const { return league_.player(player_); }
    int user() const { return league_.header[CLeagueHeader::UserSchool]; }
    std::string ScoutName(int scout) const;
    PlayerSeasonRecord CurrentSeason() const;

    const League& league_;
    CLeagueEngine& engine_;
    const PlayerNameBook& names_;
    int player_ = 0;
    int region_ = 0;
    std::array<PlayerSeasonRecord, CLeagueEngine::kCareerRows> blocks_{};
};

}  // namespace elm
