#pragma once
// What the honours screens share: the inputs their opener hands in, and a report-list dialog
// in the scheme's colours whose columns keep their shares of the list's width.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/game_options.h"
#include "season/honours_names.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace elm {

class CTarnBtn;
class CTarnList;

struct HonoursScreenInputs {
    const League* league = nullptr;
    HonoursNames names;
    const CColorScheme* scheme = nullptr;
    std::filesystem::path install;  // the pictures folder lies in it
    // Player Information over `players` at `index` (the ballot's double-click); may be empty.
    std::function<bool(QWidget*, const std::vector<int>&, int)> on_open_player;
};

class CHonoursListDlg : public QDialog {
    Q_OBJECT
public:
    struct Column {
        const char* heading;
        int part;
        Qt::Alignment align = Qt::AlignLeft;
    };

    // `print` adds a Print button (its lines come from PrintLines()).
    CHonoursListDlg(const QString& caption, const CColorScheme* scheme, bool print, QWidget* parent);

    CTarnList* list() const { return list_; }
    CTarnBtn* print_button() const { return print_; }
    CTarnBtn* exit_button() const { return exit_; }
    // What the Print button prints.
    virtual std::vector<std::string> PrintLines() const { return {}; }
    void OnPrint();

protected:
    void SetColumns(const std::vector<Column>& columns, int whole, bool keep_scroll_room);
    // The last column grows to fit its widest text after a fill.
    void FitLastColumn();
    CTarnBtn* MakeButton(const QString& text);
    bool eventFilter(QObject* watched, QEvent* event) override;

    const CColorScheme* scheme_;
    QVBoxLayout* top_ = nullptr;  // controls above the list
    QHBoxLayout* buttons_ = nullptr;

private:
    void SizeColumns();

    CTarnList* list_ = nullptr;
    CTarnBtn* print_ = nullptr;
    CTarnBtn* exit_ = nullptr;
    std::vector<Column> columns_;
    int whole_ = 1;
    bool keep_scroll_room_ = false;
};

// Copies a screen's rows into the list: cells by column, the icon and the item data.
struct ListRowText {
    std::vector<std::string> cells;
    int icon = -1;
    qint64 data = 0;
};
void FillHonoursList(CTarnList& list, const std::vector<ListRowText>& rows);

}  // namespace elm
