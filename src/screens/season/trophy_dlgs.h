#pragma once
// The two trophy screens: the trophy picture engraved with the season's year and the winner's
// name, and View List for every winner kept.

#include <QDialog>
#include <QImage>

#include "screens/season/honours_list_dlg.h"
#include "season/trophy_screens.h"

class QLabel;

namespace elm {

// Paints a trophy: the picture, then each glyph copied from the lettering sheet.
QImage PaintTrophy(const QImage& trophy, const QImage& letters, const std::vector<GlyphPlacement>& glyphs);

class CTrophyDlg : public QDialog {
    Q_OBJECT
public:
    const Trophy& trophy() const { return trophy_; }
    QImage picture() const { return picture_; }

protected:
    CTrophyDlg(const QString& caption, HonoursScreenInputs inputs, const TrophyLayout& layout,
               int fallback_picture, Trophy trophy, QWidget* parent);
    virtual void OnViewList() = 0;
    HonoursScreenInputs in_;

private:
    Trophy trophy_;
    QImage picture_;
};

class CCoachOfYearDlg : public CTrophyDlg {
    Q_OBJECT
public:
    CCoachOfYearDlg(HonoursScreenInputs inputs, QWidget* parent = nullptr);
    void OnViewList() override;
};

class CPlayerOfYearDlg : public CTrophyDlg {
    Q_OBJECT
public:
    CPlayerOfYearDlg(HonoursScreenInputs inputs, QWidget* parent = nullptr);
    void OnViewList() override;
};

}  // namespace elm
