#pragma once
// Game / Edit Bowl Information: a bowl game's name and host city.

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "shell/universe_editors.h"

class QLineEdit;
class QListWidget;

namespace elm {

class CTarnBtn;

class CEditBowlDlg : public QDialog {
    Q_OBJECT
public:
    // Works on copies of the bowl names, the bowls' host cities (BowlRecord::HostCity of
    // the bowl information rows) and the city tables; reads the state-names library (FatalError when
    // it cannot be loaded). After OK the view passes editor() to StoreBowlInformation.
    CEditBowlDlg(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
                 const CityNames& city_names, const std::vector<CityRecord>& cities,
                 const NameLibraries& libraries, const CColorScheme* scheme, QWidget* parent = nullptr);

    const BowlEditor& editor() const { return editor_; }
    bool was_accepted() const { return accepted_ != 0; }

    QListWidget* bowl_list() const { return bowls_; }
    QListWidget* city_list() const { return cities_; }
    QLineEdit* name_edit() const { return name_; }
    CTarnBtn* change_button() const { return change_; }
    CTarnBtn* ok_button() const { return ok_; }
    CTarnBtn* cancel_button() const { return cancel_; }
    // The city the city list shows as selected (0-based), -1 for none.
    int shown_city() const;
    // Selects the city list row of city `city`, as a click on it would.
    void SelectCity(int city);

private:
    void ShowBowl(int bowl);
    void ShowSelectedCity();
    void OnSelectBowl(int row);
    void OnSelectCity();
    void OnChange();
    void OnOK();
    void UpdateButtons();

    BowlEditor editor_;
    QListWidget* bowls_ = nullptr;
    QListWidget* cities_ = nullptr;
    QLineEdit* name_ = nullptr;
    CTarnBtn* change_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    int accepted_ = 0;
};

}  // namespace elm
