/*
 * Builds the parts the season's list screens share: buttons in the scheme with one minimum size,
 * report lists set up in the scheme with the icon strip, and printing. Printing turns the given
 * lines into a QStringList inside a callback handed to PrintGuarded.
 */
#include "screens/season/season_list_dlg_common.h"

#include <QStringList>

#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

CTarnBtn* MakeListScreenButton(const QString& text, const CColorScheme& scheme, QWidget* parent) {
    CTarnBtn* button = MakeSchemeButton(parent, text, &scheme);
    button->setMinimumSize(90, 26);
    return button;
}

CTarnList* MakeListScreenList(const CColorScheme& scheme, bool highlight, QWidget* parent) {
    auto* list = new CTarnList(parent);
    list->SetColorScheme(&scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    // A list asked for with highlight false gets suppress_highlight set, and one asked for with
    // highlight true gets it cleared.
    list->suppress_highlight = !highlight;
    return list;
}

void PrintListReport(QWidget* parent, const std::vector<std::string>& lines) {
    PrintGuarded(parent, [&lines] {
        QStringList list;
        for (const std::string& line : lines) list << QString::fromStdString(line);
        return list;
    });
}

}  // namespace elm
