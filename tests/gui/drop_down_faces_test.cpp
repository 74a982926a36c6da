// A drop-down list's face, as the game's style draws it: where the scheme's button text already
// reads on the face the platform's style paints, the list is the platform style's own, caption
// and all, but for its arrow; and the face a list is drawn with is settled once for its look, not
// searched again each time the list is painted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <string>

#include "files/game_options.h"
#include "support/scheme_number.h"
#include "ui/dialog_colors.h"
#include "ui/game_style.h"
#include "ui/scheme_colors.h"

namespace elm {
namespace {

using test::EveryScheme;
using test::NamedScheme;

// A drop-down list whose style option a test can see, as its own painting makes it.
class SeenComboBox final : public QComboBox {
public:
    using QComboBox::initStyleOption;
    using QComboBox::QComboBox;
};

// A dialog in `scheme`, in the shared dialog look or the game screens' one, with one drop-down
// list showing "Starter", shown.
struct ListDialog {
    ListDialog(const CColorScheme& scheme, bool game_screen) {
        if (game_screen)
            ApplyDialogColors(dialog, scheme);
        else
            ApplyDialogColors(dialog, &scheme);
        list = new SeenComboBox(&dialog);
        list->addItems({QStringLiteral("Starter"), QStringLiteral("Backup")});
        (new QVBoxLayout(&dialog))->addWidget(list);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
    }

    QDialog dialog;
    SeenComboBox* list = nullptr;
};

std::string Look(const NamedScheme& scheme, bool game_screen) {
    return scheme.name + (game_screen ? " (game screen)" : " (dialog)");
}

const CGameStyle& GameStyle() {
    const auto* style = qobject_cast<const CGameStyle*>(QApplication::style());
    EXPECT_NE(style, nullptr) << "the application runs without the game's style";
    return *style;
}

// A scheme whose buttons are pale with a dark caption.
bool LightButtons(const CColorScheme& scheme) {
    return Luminance(scheme[CColorScheme::ScreenText]) < Luminance(scheme[CColorScheme::ButtonBackground]);
}

// The list as the platform's own style draws it for the option it paints by: its face without
// the arrow, and that face with its caption.
struct PlatformsList {
    QImage face;
    QImage list;
};
PlatformsList PlatformsOwn(SeenComboBox& list) {
    QStyleOptionComboBox option;
    list.initStyleOption(&option);
    option.subControls &= ~QStyle::SC_ComboBoxArrow;
    const QStyle& platform = *qobject_cast<QProxyStyle*>(list.style())->baseStyle();
    QImage picture(list.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(list.font());
    platform.drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &list);
    const QImage face = picture.copy();
    platform.drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, &list);
    return {face, picture};
}

// Where the caption goes: the rows of its text across the field beside the arrow.
QRect CaptionRows(SeenComboBox& list) {
    QStyleOptionComboBox option;
    list.initStyleOption(&option);
    const QStyle& style = *list.style();
    const QRect field =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    const QRect text = style.itemTextRect(list.fontMetrics(), field, Qt::AlignLeft | Qt::AlignVCenter, true,
                                          option.currentText);
    return QRect(field.left(), text.top(), field.width(), text.height());
}

// Whether `ink` reads by kMarkContrast on every pixel of `picture` inside `area`.
bool ReadsOnAll(const QImage& picture, const QRect& area, const QColor& ink) {
    bool reads = true;
    EachShade(picture, area, [&](ColorRef shade) {
        reads = reads && ContrastRatio(shade, ToColorRef(ink)) >= kMarkContrast;
    });
    return reads;
}

// On every light scheme, in both looks, the button text already reads on the platform style's
// face under the caption: the list a player sees is the platform style's own face and caption,
// pixel for pixel, everywhere inside its frame but where the arrow goes.
TEST(DropDownFaces, ALightSchemesListIsThePlatformsOwnWhereItsCaptionAlreadyReads) {
    int light_looks = 0;
    for (const NamedScheme& scheme : EveryScheme()) {
        if (!LightButtons(scheme.colors)) continue;
        for (const bool game_screen : {false, true}) {
            const std::string look = Look(scheme, game_screen);
            ListDialog shown(scheme.colors, game_screen);
            SeenComboBox& list = *shown.list;
            const auto [face, own] = PlatformsOwn(list);
            ASSERT_TRUE(ReadsOnAll(face, CaptionRows(list), list.palette().color(QPalette::ButtonText)))
                << look << ": the button text does not read on the platform's face";
            const QImage seen = list.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(seen.size(), own.size()) << look;
            QStyleOptionComboBox option;
            list.initStyleOption(&option);
            const QRect arrow =
                list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
            const QRect inside = list.rect().adjusted(3, 3, -3, -3);
            int unlike = 0;
            QString first;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (arrow.contains(x, y) || seen.pixel(x, y) == own.pixel(x, y)) continue;
                    if (unlike++ == 0)
                        first = QStringLiteral("(%1, %2): %3 where the platform's is %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(seen.pixelColor(x, y).name(), own.pixelColor(x, y).name());
                }
            }
            EXPECT_EQ(unlike, 0) << look << ": pixels unlike the platform's own list, the first at "
                                 << first.toStdString();
            ++light_looks;
        }
    }
    EXPECT_GE(light_looks, 2 * 8) << "fewer light schemes than the presets have";
}

// The most times the platform's face is painted for twenty paintings of a list already shown.
constexpr int kHandfulOfFaces = 4;

// A drop-down list painted twenty times over in one look, in every scheme and both looks, dark
// ones with a shaded face whose button colour is stepped included: its face was settled when it
// was first shown and is not painted again.
TEST(DropDownFaces, AListPaintedAgainDoesNotSettleItsFaceAgain) {
    const CGameStyle& style = GameStyle();
    for (const NamedScheme& scheme : EveryScheme()) {
        for (const bool game_screen : {false, true}) {
            ListDialog shown(scheme.colors, game_screen);
            const int before = style.face_paints();
            for (int n = 0; n < 20; ++n) shown.list->repaint();
            EXPECT_LE(style.face_paints() - before, kHandfulOfFaces) << Look(scheme, game_screen);
        }
    }
}

}  // namespace
}  // namespace elm
