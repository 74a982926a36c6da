#pragma once
// The national champion's trophy (trophy1.bmp, 530 x 350): a cup on a plinth whose plates leave
// the year row (x 194 to 237 at y 241) and the name band (x 137 to 391 at y 267) clear for the
// lettering.

#include <QPixmap>

namespace elm::art {

const QPixmap& ChampionTrophy();

}  // namespace elm::art
