/*
 * Declares the Primary Formations dialog and the small widget that paints a formation picture. The
 * dialog wraps a PrimaryFormationsEditor built from the starting offense, defense and game stage.
 * Its getters report the editor's current choices and expose the child widgets.
 */
#pragma once
// The Primary Formations editor: the offensive formation and the defensive front, each with
// its picture and description.

#include <QDialog>

#include "files/game_options.h"
#include "team/primary_formations.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnBtn;

// Draws the background and one tile of the formation sheet.
class CFormationPicture final : public QWidget {
    Q_OBJECT
public:
    explicit CFormationPicture(QWidget* parent = nullptr);
    void SetTile(TileOrigin tile);
    TileOrigin tile() const { return tile_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Starts at the sheet's top-left tile until SetTile is called.
    TileOrigin tile_{0, 0};
};

class CPrimaryFormationsDlg final : public QDialog {
    Q_OBJECT
public:
    // offense and defense are the starting combo indexes; all three numbers go to the editor.
    CPrimaryFormationsDlg(int offense, int defense, int game_stage, const std::string& school_name,
                          const CColorScheme* scheme, QWidget* parent = nullptr);

    // Reports the editor's accepted state, which OnOK updates through the editor before the dialog
    // closes.
    bool accepted_flag() const { return editor_.accepted(); }
    int offense() const { return editor_.offense(); }
    int defense() const { return editor_.defense(); }
    QComboBox* offense_combo() const { return offense_combo_; }
    QComboBox* defense_combo() const { return defense_combo_; }
    CFormationPicture* offense_picture() const { return offense_picture_; }
    CFormationPicture* defense_picture() const { return defense_picture_; }
    QLabel* offense_text() const { return offense_text_; }
    QLabel* defense_text() const { return defense_text_; }
    CTarnBtn* ok_button() const { return ok_; }

    // Rereads both choices from the editor and redraws both descriptions and both pictures.
    void GetFormationDescription();
    void OnOK();

private:
    PrimaryFormationsEditor editor_;
    QComboBox* offense_combo_ = nullptr;
    QComboBox* defense_combo_ = nullptr;
    CFormationPicture* offense_picture_ = nullptr;
    CFormationPicture* defense_picture_ = nullptr;
    QLabel* offense_text_ = nullptr;
    QLabel* defense_text_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
};

}  // namespace elm
