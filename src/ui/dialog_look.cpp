/*
 * Helpers for the look shared by the game dialogs: they colour CTarnBtn and QToolButton buttons
 * and dialog palettes from a CColorScheme, make named buttons, build a right-aligned button row,
 * and fill and select list rows by a stored value. Every function that takes a scheme pointer
 * leaves the widget in its plain look when the pointer is null. The list helpers work as a pair:
 * AddValueRow stores each row's value under Qt::UserRole, and SelectValueRow finds rows by that
 * value rather than by position.
 */
#include "ui/dialog_look.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {

void StyleTarnButton(CTarnBtn& button, const CColorScheme* scheme) {
    // A null scheme leaves the button in its plain look.
    if (scheme == nullptr) return;
    button.SubclassWithColors(SchemeColor(*scheme, CColorScheme::ButtonBackground),
                              SchemeColor(*scheme, CColorScheme::ScreenText),
                              SchemeColor(*scheme, CColorScheme::InactiveText), kDialogBevel);
}

CTarnBtn* MakeSchemeButton(QWidget* parent, const QString& text, const CColorScheme* scheme,
                           const QString& name) {
    auto* button = new CTarnBtn(text, parent);
    // Naming follows this precedence: an explicit name, else the text's SnakeName plus "_button";
    // with both empty the button stays unnamed.
    if (!name.isEmpty())
        button->setObjectName(name);
    else if (!text.isEmpty())
        button->setObjectName(SnakeName(text) + QStringLiteral("_button"));
    StyleTarnButton(*button, scheme);
    return button;
}

void StyleArrowButton(QToolButton& button, const CColorScheme* scheme) {
    if (scheme == nullptr) return;
    QPalette pal = button.palette();
    pal.setColor(QPalette::Button, SchemeColor(*scheme, CColorScheme::ButtonBackground));
    pal.setColor(QPalette::ButtonText, SchemeColor(*scheme, CColorScheme::ScreenText));
    // A disabled arrow button draws its arrow in the scheme's inactive text colour.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, SchemeColor(*scheme, CColorScheme::InactiveText));
    button.setPalette(pal);
}

QToolButton* MakeArrowButton(QWidget* parent, Qt::ArrowType arrow, const CColorScheme* scheme,
                             const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setObjectName(name);
    StyleArrowButton(*button, scheme);
    return button;
}

void ApplyDialogColors(QWidget& dialog, const CColorScheme* scheme) {
    if (scheme == nullptr) return;
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, SchemeColor(*scheme, CColorScheme::ScreenBackground));
    // Static texts, box titles and check boxes: the screen text, kept readable on the screen.
    pal.setColor(QPalette::WindowText, ReadableOn(SchemeColor(*scheme, CColorScheme::ScreenBackground),
                                                  SchemeColor(*scheme, CColorScheme::ScreenText)));
    // Base is the background of edit fields and lists, so they sit on the button colour rather
    // than the screen colour.
    pal.setColor(QPalette::Base, SchemeColor(*scheme, CColorScheme::ButtonBackground));
    // Edit fields, combo boxes and their drop-down lists draw on the button background: their
    // text is kept readable there whatever the scheme, and a chosen row's highlight under its
    // text.
    pal.setColor(QPalette::Text, ReadableOn(SchemeColor(*scheme, CColorScheme::ButtonBackground),
                                            SchemeColor(*scheme, CColorScheme::ScreenText)));
    // Reads the palette's current Highlight and HighlightedText, so the style's own highlight is
    // adjusted rather than replaced by a scheme colour.
    pal.setColor(QPalette::Highlight,
                 ReadableOn(pal.color(QPalette::HighlightedText), pal.color(QPalette::Highlight)));
    dialog.setPalette(pal);
    // Without this the Window colour set above would not be painted behind the dialog's children.
    dialog.setAutoFillBackground(true);
}

void MakeChangeOkCancel(QWidget& dialog, const CColorScheme* scheme, CTarnBtn*& change, CTarnBtn*& ok,
                        CTarnBtn*& cancel) {
    change = new CTarnBtn(QDialog::tr("&Change"), &dialog);
    ok = new CTarnBtn(QDialog::tr("OK"), &dialog);
    cancel = new CTarnBtn(QDialog::tr("Cancel"), &dialog);
    change->setObjectName(QStringLiteral("change_button"));
    ok->setObjectName(QStringLiteral("ok_button"));
    cancel->setObjectName(QStringLiteral("cancel_button"));
    for (CTarnBtn* b : {change, ok, cancel}) StyleTarnButton(*b, scheme);
}

QHBoxLayout* RightAlignedRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    // The leading stretch takes the spare width, pushing the widgets to the right end.
    row->addStretch();
    for (QWidget* w : widgets) row->addWidget(w);
    return row;
}

void AddValueRow(QListWidget& list, const std::string& text, int value) {
    auto* item = new QListWidgetItem(Q(text), &list);
    // The value rides in Qt::UserRole, so rows can be found by value even when the list order
    // differs from the value order.
    item->setData(Qt::UserRole, value);
}

void SelectValueRow(QListWidget& list, int value) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->data(Qt::UserRole).toInt() == value) list.setCurrentRow(row);
}

}  // namespace elm
