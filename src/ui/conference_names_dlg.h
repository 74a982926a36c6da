#pragma once
// Game / Edit Conference Names: the 13 conference names and their three-letter
// abbreviations, with the fixed number of schools and championship game of each.

#include <QDialog>
#include <array>

#include "files/game_options.h"
#include "shell/universe_editors.h"

class QLineEdit;

namespace elm {

class CTarnBtn;

class CConferenceNamesDlg : public QDialog {
    Q_OBJECT
public:
    // Works on a copy of `names`; after OK the view passes editor() to StoreConferenceNames.
    CConferenceNamesDlg(const ConferenceNames& names, const CColorScheme* scheme, QWidget* parent = nullptr);

    const ConferenceNamesEditor& editor() const { return editor_; }
    // Set by OK; the view copies the names back only then.
    bool was_accepted() const { return accepted_ != 0; }

    QLineEdit* name_edit(int row) const { return names_[static_cast<std::size_t>(row)]; }
    QLineEdit* abbrev_edit(int row) const { return abbrevs_[static_cast<std::size_t>(row)]; }
    QLineEdit* teams_field(int row) const { return teams_[static_cast<std::size_t>(row)]; }
    QLineEdit* champ_field(int row) const { return champs_[static_cast<std::size_t>(row)]; }
    CTarnBtn* ok_button() const { return ok_; }
    CTarnBtn* cancel_button() const { return cancel_; }

private:
    void UpdateOkButton();
    void OnOK();

    ConferenceNamesEditor editor_;
    std::array<QLineEdit*, kConferenceRows> names_{};
    std::array<QLineEdit*, kConferenceRows> abbrevs_{};
    std::array<QLineEdit*, kConferenceRows> teams_{};
    std::array<QLineEdit*, kConferenceRows> champs_{};
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    int accepted_ = 0;
};

}  // namespace elm
