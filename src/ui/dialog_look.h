#pragma once
// The look every game dialog shares: push buttons drawn in the scheme's button colours and a
// window in the screen colours, with edit fields in screen text on the button background.

#include <QString>
#include <initializer_list>
#include <string>

#include "files/game_options.h"

class QHBoxLayout;
class QListWidget;
class QWidget;

namespace elm {

class CTarnBtn;

inline constexpr int kDialogBevel = 2;

// Button background, screen text and inactive text of the scheme, bevel 2.
void StyleTarnButton(CTarnBtn& button, const CColorScheme* scheme);
// Screen background behind static texts in screen text; edit fields on the button background.
void ApplyDialogColors(QWidget& dialog, const CColorScheme* scheme);

// The Change, OK and Cancel buttons of a name editor, made children of `dialog` and styled.
void MakeChangeOkCancel(QWidget& dialog, const CColorScheme* scheme, CTarnBtn*& change, CTarnBtn*& ok,
                        CTarnBtn*& cancel);
// A row holding `widgets` at its right end, in order.
QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> widgets);
// Adds a row showing `text` that carries `value` (the index of what it stands for).
void AddValueRow(QListWidget& list, const std::string& text, int value);
// Makes the row carrying `value` current, as a click on it would (the last such row, if several).
void SelectValueRow(QListWidget& list, int value);

inline QString QStr(const std::string& s) { return QString::fromStdString(s); }
inline std::string StdStr(const QString& s) { return s.toStdString(); }

}  // namespace elm
