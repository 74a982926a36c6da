#pragma once
// What the coaching screens build the same way: buttons and lists in the scheme's colours,
// columns sized as shares of the list with the last one filling the rest, and the big
// read-only name field of the detail screens.

#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "files/game_options.h"

class QLineEdit;
class QWidget;

namespace elm {

class CTarnBtn;
class CTarnList;

// A dialog of w x h dialog units in pixels.
int DialogUnitsX(int units);
int DialogUnitsY(int units);

// A button named `name` (ui/widget_names.h) in the scheme's colours; Enter does not press it.
CTarnBtn* MakeCareerButton(const QString& text, const char* name, const CColorScheme* scheme,
                           QWidget* parent);
// A report list with the scheme's colours and the shared 12 x 12 icon strip.
CTarnList* MakeCareerList(const char* name, const CColorScheme* scheme, QWidget* parent);

struct ColumnSpec {
    const char* heading;
    int share;
    bool right = false;
    bool centred = false;
};
void AddColumns(CTarnList& list, const std::vector<ColumnSpec>& columns);
// Each column its share of `whole`, the last one widened to fill the list.
void SizeColumns(CTarnList& list, const std::vector<ColumnSpec>& columns, int whole, bool keep_scroll_room);
// Inserts row `row`: the first text beside `icon`, the others in the columns after it; the row
// carries `data`.
void InsertTextRow(CTarnList& list, int row, int icon, std::initializer_list<std::string_view> texts,
                   qint64 data);

// The name field of a detail screen: read only, 14-point Arial, centred, no caret.
QLineEdit* MakeNameField(const char* name, QWidget* parent);

// The Prev and Next buttons of a detail screen that walks a list of records in the order the
// list it was opened from shows them; each step shows the record it comes to.
class CRecordBrowser {
public:
    CRecordBrowser(std::vector<int> records, int index, const CColorScheme* scheme, QWidget* parent);

    // Connects the buttons, enables them and shows the first record.
    void Start(std::function<void()> show);
    int position() const { return position_; }
    bool empty() const { return records_.empty(); }
    // The record at the position, or -1 when the list is empty.
    int record() const;
    CTarnBtn* prev() const { return prev_; }
    CTarnBtn* next() const { return next_; }
    void Next();
    void Prev();

private:
    void Step(int by);

    std::vector<int> records_;
    int position_ = 0;
    CTarnBtn* prev_;
    CTarnBtn* next_;
    std::function<void()> show_;
};

}  // namespace elm
