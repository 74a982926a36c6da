#pragma once
// The Game menu's four name-editing commands, wired to the frame.

namespace elm {

class CMainFrame;

// Gives Edit Conference Names, Edit City Information, Edit Bowl Information and Edit College
// Names their handlers: each edits the view's universe tables and rewrites the universe copy
// of its file after OK.
void InstallNameEditorHandlers(CMainFrame& frame);

}  // namespace elm
