#pragma once
// The year-end grade pictures: Professor Vurorur's grade sheet and the strip of coloured
// digits the grades are cut from. Drawn by our code at the positions the grades screen copies.

#include <QPixmap>

namespace elm::art {

// 530 x 350: the six grade labels and "Overall" left of the digit rows.
QPixmap GradeSheetPicture();
// The ten digits in six colour bands, 15 pixels high, at rows 5, 35, 65, 95, 125 and 155.
QPixmap GradeDigitsPicture();

}  // namespace elm::art
