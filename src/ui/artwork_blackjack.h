#pragma once
// The blackjack table's two pictures: the felt (cardbord.bmp, 400 x 260) and the sprite sheet
// the table is painted from (cardmap.bmp, 135 x 221), every sprite at the place the table's
// painter copies it from.

#include <QPixmap>

namespace elm::art {

inline constexpr int kCardBoardWidth = 400;
inline constexpr int kCardBoardHeight = 260;
inline constexpr int kCardMapWidth = 135;
inline constexpr int kCardMapHeight = 221;

const QPixmap& CardBoard();
const QPixmap& CardMap();

}  // namespace elm::art
