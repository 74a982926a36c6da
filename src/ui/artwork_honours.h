#pragma once
// The honours pictures: the Player of the Year trophy (trophy2.bmp), the Coach of the Year
// trophy (trophy4.bmp), both 530 x 350 with a brass plate whose year row and name band are left
// clear for the lettering, and the lettering sheet (letters.bmp) with every glyph at its place.

#include <QImage>
#include <QPixmap>
#include <filesystem>

namespace elm::art {

QPixmap PlayerOfYearTrophy();
QPixmap CoachOfYearTrophy();
QPixmap LetteringSheet();

// A picture from the install folder's pictures folder when there is a readable one, else ours.
QImage PictureFile(const std::filesystem::path& install, const char* file, int fallback_id);

}  // namespace elm::art
