#pragma once
// The Primary Formations pictures: a sheet of twelve offensive formations and four defensive
// fronts (bitmap 199) and the field they are drawn over (bitmap 200). Our own drawings.

#include <QPixmap>

namespace elm::art {

// 8 x 2 tiles of 120 x 50 at a pitch of 121 x 51; everything but the players is transparent.
QPixmap FormationSheet();
// 120 x 50: a strip of turf with the line of scrimmage.
QPixmap FormationBackground();

}  // namespace elm::art
