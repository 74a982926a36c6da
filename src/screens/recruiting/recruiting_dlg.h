#pragma once
// The recruiting board the week dialog opens: every recruit of the class under the filters in
// one of six column views, the week's remaining contacts and the six recruiting actions. The
// rules are the RecruitingBoard's; this window shows them and passes the person's clicks on.

#include <QDialog>
#include <array>
#include <memory>

#include "recruiting/recruiting_board.h"
#include "screens/recruiting/recruiting_screen_context.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace elm {

class CTarnBtn;
class CTarnList;

class CRecruitingDlg : public QDialog {
    Q_OBJECT
public:
    CRecruitingDlg(const RecruitingScreenContext& context, const RecruitingBoardSettings& settings,
                   QWidget* parent = nullptr);
    ~CRecruitingDlg() override;

    // The 14 settings as the board leaves them, for the week dialog to keep.
    const RecruitingBoardSettings& settings() const { return board_->settings(); }
    RecruitingBoard& board() { return *board_; }

    void FillList();
    void UpdateActionButtons();
    // The recruit of the selected row, -1 for none.
    int SelectedRecruit() const;
    void SelectRecruit(int recruit);
    void OnColumnClick(int column);
    void OnDblClkList();
    void OnPrint();

    CTarnList* list() const { return list_; }
    CTarnBtn* view_mode_button(int mode) const { return mode_buttons_[static_cast<std::size_t>(mode)]; }
    CTarnBtn* column_view_button(int view) const { return view_buttons_[static_cast<std::size_t>(view)]; }
    CTarnBtn* committed_button(int committed) const {
        return committed_buttons_[static_cast<std::size_t>(committed)];
    }
    CTarnBtn* colour_button(int category) const {
        return colour_buttons_[static_cast<std::size_t>(category)];
    }
    // 0 phone, 1 visit, 2 request, 3 offer, 4 bribe, 5 revoke.
    CTarnBtn* action_button(int action) const { return action_buttons_[static_cast<std::size_t>(action)]; }
    QCheckBox* state_check() const { return state_check_; }
    QCheckBox* position_check() const { return position_check_; }
    QComboBox* state_combo() const { return state_combo_; }
    QComboBox* position_combo() const { return position_combo_; }
    QLineEdit* remaining(int i) const { return remaining_[static_cast<std::size_t>(i)]; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildFilters();
    void BuildActions();
    void LayOut();
    // Ranks the class, builds every row, fills the combos and shows the saved settings.
    void OpenBoard();
    void ConnectFilters();
    void ConnectActions();
    void ApplyControls();
    void ShowRemaining();
    void Act(RecruitReply (RecruitingBoard::*action)(int));
    void OnTestScores();
    CTarnBtn* Button(const QString& caption, const char* name);

    const RecruitingScreenContext& context_;
    std::unique_ptr<RecruitingBoard> board_;
    QVBoxLayout* list_holder_ = nullptr;
    CTarnList* list_ = nullptr;  // 1051
    std::array<CTarnBtn*, 3> mode_buttons_{};
    std::array<CTarnBtn*, 2> committed_buttons_{};
    std::array<CTarnBtn*, kBoardViews> view_buttons_{};
    std::array<CTarnBtn*, 4> colour_buttons_{};
    std::array<CTarnBtn*, 6> action_buttons_{};
    std::array<QLineEdit*, 5> remaining_{};
    CTarnBtn* print_ = nullptr;
    CTarnBtn* exit_ = nullptr;
    QCheckBox* state_check_ = nullptr;
    QCheckBox* position_check_ = nullptr;
    QComboBox* state_combo_ = nullptr;
    QComboBox* position_combo_ = nullptr;
    QLineEdit* lowest_test_ = nullptr;
    QLineEdit* highest_test_ = nullptr;
    int selected_ = -1;
    bool filling_ = false;
};

}  // namespace elm
