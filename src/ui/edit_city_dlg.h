#pragma once
// Game / Edit City Information: a city's name, the abbreviation an elite school placed there
// would carry, its weather values and its location inside its state's square.

#include <QDialog>
#include <array>
#include <filesystem>
#include <vector>

#include "files/game_options.h"
#include "shell/universe_editors.h"

class QLineEdit;
class QListWidget;

namespace elm {

class CTarnBtn;
class Prompt;

class CEditCityDlg : public QDialog {
    Q_OBJECT
public:
    // Works on copies of the tables; reads the state-names library (FatalError when it cannot
    // be loaded). After OK the view passes editor() to StoreCityInformation.
    CEditCityDlg(const CityNames& names, const std::vector<CityRecord>& cities,
                 const std::vector<StateRecord>& states, const NameLibraries& libraries,
                 const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr);

    const CityEditor& editor() const { return editor_; }
    bool was_accepted() const { return accepted_ != 0; }

    QListWidget* city_list() const { return list_; }
    QLineEdit* field(CityField f) const { return fields_[static_cast<std::size_t>(f)]; }
    CTarnBtn* change_button() const { return change_; }
    CTarnBtn* ok_button() const { return ok_; }
    CTarnBtn* cancel_button() const { return cancel_; }
    // Selects the list row that shows city `city` (0-based table index).
    void SelectCity(int city);

private:
    void ShowCity(int city);
    void OnSelectCity();
    void OnChange();
    void OnOK();
    void UpdateButtons();

    CityEditor editor_;
    Prompt& prompt_;
    QListWidget* list_ = nullptr;
    std::array<QLineEdit*, kCityFields> fields_{};
    CTarnBtn* change_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    int accepted_ = 0;
};

}  // namespace elm
