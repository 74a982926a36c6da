#pragma once
// Season honours: bowls and playoffs, awards, coach and player of the year, players of
// the week, and the Player of the Year ballot.

namespace elm {

class CMainFrame;

void InstallHonoursHandlers(CMainFrame& frame);

}  // namespace elm
