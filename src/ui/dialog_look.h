#pragma once
// The look every game dialog shares: push buttons drawn in the scheme's button colours and a
// window in the screen colours, with edit fields in screen text on the button background.

#include <QString>
#include <initializer_list>
#include <string>

#include "files/game_options.h"
#include "ui/qt_text.h"

class QHBoxLayout;
class QListWidget;
class QToolButton;
class QWidget;

namespace elm {

class CTarnBtn;

inline constexpr int kDialogBevel = 2;

// Button background, screen text and inactive text of the scheme, bevel 2.
void StyleTarnButton(CTarnBtn& button, const CColorScheme* scheme);
// The one maker of a game dialog's buttons: a child of `parent` showing `text`, in the scheme's
// colours (StyleTarnButton; no scheme, the plain look), named `name` for the code and tests
// that find it (ui/widget_names.h). An empty name is made from the text: "&Print" is
// "print_button". A screen adds its own sizes and default-button rule.
CTarnBtn* MakeSchemeButton(QWidget* parent, const QString& text, const CColorScheme* scheme,
                           const QString& name = {});
// The scheme's button background, screen text and inactive text for an up or down button, as
// StyleTarnButton gives them to a game button: the game's style (ui/game_style.h) draws its face
// and arrow from them as it draws the game's buttons.
void StyleArrowButton(QToolButton& button, const CColorScheme* scheme);
// The one maker of the up and down buttons beside a dialog's fields: a child of `parent` showing
// `arrow`, in the scheme's button colours (StyleArrowButton), named `name`.
QToolButton* MakeArrowButton(QWidget* parent, Qt::ArrowType arrow, const CColorScheme* scheme,
                             const QString& name);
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

}  // namespace elm
