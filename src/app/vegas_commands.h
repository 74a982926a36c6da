#pragma once
// Progress / Diversion in Vegas: the blackjack table, then the letter with the night's winnings.

namespace elm {

class CMainFrame;

void InstallVegasHandler(CMainFrame& frame);

}  // namespace elm
