#pragma once
// The Global Game Options screen. It edits a copy of the options and custom colours; the opener
// stores them (StoreOptions) only after OK.

#include <QColor>
#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "files/game_options.h"
#include "shell/options_rules.h"

class QComboBox;
class QGridLayout;
class QLabel;

namespace elm {

class CTarnBtn;

class CGameOptionsDlg : public QDialog {
    Q_OBJECT
public:
    // Picks a colour starting from the given one; the result is kept by either button.
    using ColorPicker = std::function<QColor(QColor start, QWidget* parent)>;

    CGameOptionsDlg(const OptionsDialogValues& values, const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CGameOptionsDlg(const OptionsDialogValues& values, const CColorScheme&& scheme,
                    QWidget* parent = nullptr) = delete;

    bool accepted() const { return accepted_; }
    const OptionsDialogValues& values() const { return values_; }
    void SetColorPicker(ColorPicker picker) { picker_ = std::move(picker); }

    QComboBox* scheme_list() const { return scheme_list_; }
    QLabel* legend() const { return legend_; }
    // A setting button of `group` for `value`, and colour button k.
    CTarnBtn* Button(OptionButton group, int value) const;
    CTarnBtn* ColorButton(int k) const { return color_buttons_[static_cast<std::size_t>(k)]; }

    void accept() override;

private:
    CTarnBtn* AddButton(const QString& text);
    void AddGroup(QGridLayout* grid, int row, const QString& caption, OptionButton group,
                  const std::vector<std::pair<QString, int>>& buttons);
    void SetLamps();
    void OnSchemeChanged(int index);
    void PickColor(int k);

    OptionsDialogValues values_;
    const CColorScheme& scheme_;
    bool accepted_ = false;
    ColorPicker picker_;
    QComboBox* scheme_list_ = nullptr;
    QLabel* legend_ = nullptr;
    std::map<std::pair<OptionButton, int>, CTarnBtn*> setting_buttons_;
    std::vector<CTarnBtn*> color_buttons_;
};

}  // namespace elm
