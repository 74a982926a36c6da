#pragma once
// The game's pictures. They are our own artwork, drawn by this code at the sizes the screens
// expect, so there are no binary picture files to ship or keep in step.

#include <QIcon>
#include <QPixmap>

namespace elm::art {

inline constexpr int kToolbar = 128;              // toolbar strip, 16 x 15 per button
inline constexpr int kOpenGameBackground = 130;   // 700 x 494
inline constexpr int kIconStrip = 137;            // 101 icons of 12 x 12
inline constexpr int kTvStrip = 192;              // 11 x 11 pictures
inline constexpr int kSmallStrip = 193;           // 11 x 11 pictures
inline constexpr int kWeatherStrip = 194;         // 11 x 11 pictures
inline constexpr int kFormationSheet = 199;       // 8 x 2 tiles of 120 x 50, pitch 121 x 51
inline constexpr int kFormationBackground = 200;  // 120 x 50
inline constexpr int kPositionStrip = 209;        // 32 pictures of 30 x 11
inline constexpr int kClassStrip = 210;           // 9 pictures of 23 x 11
inline constexpr int kGridStrip = 212;            // 23 x 11 pictures, 10 per row
inline constexpr int kNoGameBackground = 221;     // 700 x 494
inline constexpr int kAboutPicture = 223;
inline constexpr int kAboutLeft = 225;
inline constexpr int kAboutRight = 226;
inline constexpr int kTopHighSchoolsBanner = 261;  // 450 x 60
inline constexpr int kHighSchoolMarker = 264;      // 8 frames of 20 x 20 at a pitch of 21, 83 x 41
inline constexpr int kTrophy2 = 902;               // trophy2.bmp, Player of the Year, 530 x 350
inline constexpr int kTrophy4 = 904;               // trophy4.bmp, Coach of the Year, 530 x 350
inline constexpr int kLetters = 905;               // letters.bmp, the lettering sheet, 231 x 214

inline constexpr int kIconCount = 101;
inline constexpr int kIconSize = 12;
inline constexpr int kBackgroundWidth = 700;
inline constexpr int kBackgroundHeight = 494;

// The whole picture of a resource number (a strip for the strips); a null pixmap for an unknown id.
const QPixmap& Picture(int id);

// One picture of a strip: `index` counts left to right (and, for the grid strip, row by row).
QPixmap StripPicture(int id, int index);

// Size of one picture of a strip.
QSize StripCellSize(int id);

// The toolbar button picture of a command.
QIcon ToolbarIcon(int command_id);

}  // namespace elm::art
