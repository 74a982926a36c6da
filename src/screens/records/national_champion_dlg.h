#pragma once
// Records / Tarnwick Champions: the trophy lettered with the latest champion, and the list of
// every champion it opens.

#include <QDialog>
#include <QPixmap>
#include <string>
#include <vector>

#include "engine/league.h"
#include "records/champion_trophy.h"

namespace elm {

struct CColorScheme;
class CTarnBtn;
class CTarnList;

class CNationalChampionsDlg : public QDialog {
    Q_OBJECT
public:
    CNationalChampionsDlg(std::vector<ChampionRow> rows, const CColorScheme* scheme,
                          QWidget* parent = nullptr);
    CTarnList* list() const { return list_; }
    CTarnBtn* print_button() const { return print_; }
    std::vector<std::string> PrintLines() const { return ChampionPrintLines(rows_); }

private:
    std::vector<ChampionRow> rows_;
    CTarnList* list_;
    CTarnBtn* print_;
};

class CNationalChampionDlg : public QDialog {
    Q_OBJECT
public:
    // `letters` is the lettering sheet the year and name are copied from.
    CNationalChampionDlg(const League& league, std::vector<std::string> school_names,
                         const CColorScheme* scheme, QPixmap letters, QWidget* parent = nullptr);
    const ChampionTrophy& trophy() const { return trophy_; }
    QWidget* picture() const { return picture_; }
    CTarnBtn* view_list_button() const { return view_list_; }
    // Paints the trophy and its lettering (the picture's paint event calls it).
    void PaintTrophy(class QPainter& painter) const;
    // View List: the champions list over the same season history.
    void OnViewList();

private:
    const League& league_;
    std::vector<std::string> school_names_;
    const CColorScheme* scheme_;
    QPixmap letters_;
    ChampionTrophy trophy_;
    QWidget* picture_;
    CTarnBtn* view_list_;
};

}  // namespace elm
