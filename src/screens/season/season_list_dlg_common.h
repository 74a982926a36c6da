#pragma once
// What the season's list screens share: the report list in the scheme's colours with the
// shared icon strip, scheme buttons, and printing a report's lines through the print dialog.

#include <QString>
#include <string>
#include <vector>

#include "files/game_options.h"

class QWidget;

namespace elm {

class CTarnBtn;
class CTarnList;

// A button drawn in the scheme's button, text and inactive colours with a bevel of 2.
CTarnBtn* MakeListScreenButton(const QString& text, const CColorScheme& scheme, QWidget* parent);
// A report list in the scheme with the shared 12 x 12 icon strip as its small images.
CTarnList* MakeListScreenList(const CColorScheme& scheme, bool highlight, QWidget* parent);
// The scheme is kept by address: a temporary one is refused.
CTarnList* MakeListScreenList(const CColorScheme&& scheme, bool highlight, QWidget* parent) = delete;
// Shows the print dialog and prints the lines; a printer that fails ends the printout quietly,
// as the screens' printing never takes the screen down.
void PrintListReport(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace elm
