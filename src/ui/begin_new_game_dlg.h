#pragma once
// The Begin New Game screen: the coach's name, the difficulty, six either-or options and the
// user's team. The rules live in BeginNewGameModel; this only shows them.

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "shell/begin_new_game.h"

class QComboBox;
class QLabel;
class QGridLayout;
class QLineEdit;

namespace elm {

class CTarnBtn;

class CBeginNewGameDlg : public QDialog {
    Q_OBJECT
public:
    CBeginNewGameDlg(BeginNewGameModel model, const std::vector<std::string>& state_names,
                     const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CBeginNewGameDlg(BeginNewGameModel model, const std::vector<std::string>& state_names,
                     const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;

    bool accepted() const { return accepted_; }
    const BeginNewGameModel& model() const { return model_; }
    // The names as OK stored them.
    const std::string& first_name() const { return first_; }
    const std::string& last_name() const { return last_; }
    NewGameChoices Choices(const GameOptions& base) const { return model_.Choices(base, first_, last_); }

    QLineEdit* first_name_edit() const { return first_edit_; }
    QLineEdit* last_name_edit() const { return last_edit_; }
    QComboBox* state_list() const { return state_list_; }
    QComboBox* team_list() const { return team_list_; }
    QLabel* legend() const { return legend_; }
    CTarnBtn* ok_button() const { return ok_; }
    CTarnBtn* Button(const QString& text) const;

    void accept() override;

private:
    QWidget* BuildOptions();
    QWidget* BuildTeam();
    CTarnBtn* AddButton(const QString& text);
    void AddSwitch(QGridLayout* grid, int row, const QString& caption, NewGameSwitch which);
    void SetLamps();
    void FillTeamList();
    void OnNamesEdited();
    void OnStateChanged(int index);
    void OnTeamChanged(int index);

    BeginNewGameModel model_;
    const CColorScheme& scheme_;
    bool accepted_ = false;
    std::string first_, last_;
    QLineEdit* first_edit_ = nullptr;
    QLineEdit* last_edit_ = nullptr;
    QComboBox* state_list_ = nullptr;
    QComboBox* team_list_ = nullptr;
    QLabel* legend_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    std::vector<CTarnBtn*> difficulty_;
    std::map<NewGameSwitch, std::pair<CTarnBtn*, CTarnBtn*>> switches_;  // Yes, No
    std::vector<CTarnBtn*> buttons_;
    bool filling_ = false;
};

}  // namespace elm
