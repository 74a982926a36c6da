#pragma once
// The four saved-game screens: Load Saved Game, Save Game As, Delete Saved Game and Exit
// Program. The list file and the game files are the core's (SavedGameCommands); these screens
// show the list, collect the player's choice and pass it on.

#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "platform/prompt.h"
#include "shell/saved_game_screens.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace elm {

class CTarnBtn;
class CTarnList;

// Fills a saved-game list: description, key, and the row's icon.
void FillSavedGameList(CTarnList& list, const std::vector<SavedGameEntry>& entries, int icon);

class CLoadGameDlg : public QDialog {
    Q_OBJECT
public:
    CLoadGameDlg(const std::vector<SavedGameEntry>& entries, const CColorScheme& scheme,
                 QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CLoadGameDlg(const std::vector<SavedGameEntry>& entries, const CColorScheme&& scheme,
                 QWidget* parent = nullptr) = delete;
    bool chosen() const { return chosen_; }
    const std::string& key() const { return key_; }
    CTarnList* list() const { return list_; }
    CTarnBtn* ok_button() const { return ok_; }

    void accept() override;

private:
    CTarnList* list_;
    CTarnBtn* ok_;
    bool chosen_ = false;
    std::string key_;
};

class CSaveGameDlg : public QDialog {
    Q_OBJECT
public:
    CSaveGameDlg(const std::string& default_description, const CColorScheme& scheme,
                 QWidget* parent = nullptr);
    bool accepted() const { return accepted_; }
    const std::string& description() const { return description_; }
    QLineEdit* edit() const { return edit_; }
    CTarnBtn* ok_button() const { return ok_; }

    void accept() override;

private:
    QLineEdit* edit_;
    CTarnBtn* ok_;
    bool accepted_ = false;
    std::string description_;
};

class CDeleteGameDlg : public QDialog {
    Q_OBJECT
public:
    using DeleteAction = std::function<DeleteResult(const std::string& key, bool with_logs)>;

    // `entries` is the list as read on opening; `list_path` is read again after each delete.
    CDeleteGameDlg(const std::vector<SavedGameEntry>& entries, std::filesystem::path list_path,
                   DeleteAction action, Prompt& prompt, const CColorScheme& scheme,
                   QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CDeleteGameDlg(const std::vector<SavedGameEntry>& entries, std::filesystem::path list_path,
                   DeleteAction action, Prompt& prompt, const CColorScheme&& scheme,
                   QWidget* parent = nullptr) = delete;
    bool deleted_open_game() const { return deleted_open_game_; }
    bool list_now_empty() const { return list_now_empty_; }
    CTarnList* list() const { return list_; }
    QCheckBox* with_logs() const { return with_logs_; }
    CTarnBtn* ok_button() const { return ok_; }

    void accept() override;

private:
    void Reload();

    CTarnList* list_;
    QCheckBox* with_logs_;
    CTarnBtn* ok_;
    std::filesystem::path list_path_;
    DeleteAction action_;
    Prompt& prompt_;
    bool deleted_open_game_ = false;
    bool list_now_empty_ = false;
};

class CExitProgramDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExitProgramDlg(const CColorScheme& scheme, QWidget* parent = nullptr);
    ExitChoice choice() const { return choice_; }
    QRadioButton* Option(ExitChoice choice) const;
    const CColorScheme& colors() const { return colors_; }

    void accept() override;
    void reject() override;

private:
    CColorScheme colors_;
    QRadioButton* options_[3];
    ExitChoice choice_ = ExitChoice::None;
};

}  // namespace elm
