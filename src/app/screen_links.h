#pragma once
// Screens that open another subsystem's screen (a double-click on a player, a school's
// schedule, the week dialog's Recruit Players, the year end's grades) reach it through these
// links. Each subsystem's installer sets the links it provides; an opener calls a link only
// when it is set, so a screen that does not exist yet simply opens nothing.

#include <functional>
#include <memory>
#include <vector>

#include "career/staff_hiring.h"

class QWidget;

namespace elm {

class CoachingOpportunitiesScreen;
class GradesScreen;
class PlayerOfYearBallot;

struct ScreenLinks {
    // Player Information walking `players` (player-table indexes in the opener's list order),
    // opened at `index`. True when something of a player changed, so the opener refills.
    std::function<bool(QWidget* parent, const std::vector<int>& players, int index)> player_info;
    // The schedule viewer on school `school`.
    std::function<void(QWidget* parent, int school)> schedule;
    // Staff Member walking `people`, opened at `index`. True when a hire changed the staff.
    std::function<bool(QWidget* parent, const std::vector<StaffRef>& people, int index)> staff_member;
    // High School `high_school` (1-based, as player and recruit records name it) and Recruit
    // Information on recruit `recruit` (recruit-table index).
    std::function<void(QWidget* parent, int high_school)> high_school;
    std::function<void(QWidget* parent, int recruit)> recruit_info;
    // The week dialog's Re&cruit Players: the recruiting board over the view's settings.
    std::function<void(QWidget* parent)> recruiting_board;
    // The ballot the week's Player of the Year vote runs through.
    std::function<std::unique_ptr<PlayerOfYearBallot>(QWidget* parent)> player_of_year_ballot;
    // Year-end processing's grades screen, and New Coaching Opportunities.
    std::function<std::unique_ptr<GradesScreen>(QWidget* parent)> grades;
    std::function<std::unique_ptr<CoachingOpportunitiesScreen>(QWidget* parent)> coaching_opportunities;
};

}  // namespace elm
