#pragma once
// Player Information: one player's banner, biography, one of four views and his statistics in
// one of nine categories; Prev and Next walk the opener's list. A thin screen over
// PlayerInfoPages; Manage Player opens from it for the user's own players.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "team/player_info_pages.h"
#include "team/player_names.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;

namespace elm {

class CTarnBtn;
class CTarnList;

struct PlayerInfoSources {
    League* league = nullptr;
    CLeagueEngine* engine = nullptr;  // bound to the league
    const PlayerNameBook* names = nullptr;
    const CColorScheme* scheme = nullptr;
    std::vector<int> players;  // table indexes in the opener's display order
    int position = 0;          // the selected row's place in `players`
};

class CPlayerInfoDlg : public QDialog {
    Q_OBJECT
public:
    CPlayerInfoDlg(PlayerInfoSources sources, QWidget* parent = nullptr);
    ~CPlayerInfoDlg() override;

    // Openings of other subsystems' screens; unset ones open nothing.
    std::function<void(QWidget* parent, int high_school)> on_open_high_school;
    std::function<void(QWidget* parent, int scout)> on_open_staff_member;

    // 1 when Manage Player changed something during the visit.
    bool changed() const { return changed_; }
    int view() const { return view_; }
    int category() const { return category_; }
    int current_player() const { return walk_.player(); }
    CTarnList* biography_list() const { return bio_list_; }
    CTarnList* view_list() const { return view_list_; }
    CTarnList* statistics_list() const { return stats_list_; }
    QLineEdit* banner() const { return banner_; }

    void OnNext();
    void OnPrev();
    void OnView(int view);
    void OnCategory(int category);
    void OnManagePlayer();
    void OnViewHighSchool();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives every column its share of its list's width (again once the lists have their size).
    void SizeColumns();
    void ShowPlayer();
    void ShowStatistics();
    void SetLamps();
    void FillInfoList(CTarnList& list, const std::vector<InfoRow>& rows);

    PlayerInfoSources sources_;
    PlayerInfoPages pages_;
    PlayerInfoWalk walk_;
    int view_ = PlayerInfoPages::kScout;
    int category_ = PlayerInfoPages::kPassing;
    bool changed_ = false;
    std::vector<StatColumn> stat_columns_;

    QLineEdit* banner_ = nullptr;
    CTarnList* bio_list_ = nullptr;
    CTarnList* view_list_ = nullptr;
    CTarnList* stats_list_ = nullptr;
    QVBoxLayout* stats_box_ = nullptr;
    std::array<CTarnBtn*, 4> view_buttons_{};
    std::array<CTarnBtn*, 9> category_buttons_{};
    CTarnBtn* manage_ = nullptr;
    CTarnBtn* high_school_ = nullptr;
    CTarnBtn* prev_ = nullptr;
    CTarnBtn* next_ = nullptr;
};

}  // namespace elm
