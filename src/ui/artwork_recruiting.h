#pragma once
// The recruiting screens' pictures: the High School map's blinking marker and the banner
// across the top of the Top 100 High Schools list.

#include <QPixmap>

namespace elm::art {

// Eight frames of 20 x 20 in two rows of four at a pitch of 21 (83 x 41 in all): a pin whose
// glow swells and fades, on a transparent ground.
QPixmap HighSchoolMarker();
// "Scoutline Top 100 High Schools" on a pennant-striped band, 450 x 60.
QPixmap TopHighSchoolsBanner();

}  // namespace elm::art
