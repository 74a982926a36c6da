#pragma once
// What the coaching screens build the same way: buttons and lists in the scheme's colours,
// columns sized as shares of the list with the last one filling the rest, and the big
// read-only name field of the detail screens.

#include <QString>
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

CTarnBtn* MakeCareerButton(const QString& text, int id, const CColorScheme* scheme, QWidget* parent);
// A report list with the scheme's colours and the shared 12 x 12 icon strip.
CTarnList* MakeCareerList(int id, const CColorScheme* scheme, QWidget* parent);

struct ColumnSpec {
    const char* heading;
    int share;
    bool right = false;
    bool centred = false;
};
void AddColumns(CTarnList& list, const std::vector<ColumnSpec>& columns);
// Each column its share of `whole`, the last one widened to fill the list.
void SizeColumns(CTarnList& list, const std::vector<ColumnSpec>& columns, int whole, bool keep_scroll_room);

// The name field of a detail screen: read only, 14-point Arial, centred, no caret.
QLineEdit* MakeNameField(int id, QWidget* parent);

}  // namespace elm
