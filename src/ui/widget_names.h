#pragma once
// How the screens name their widgets. Every objectName says what the widget is, in snake_case:
// "<what>_<kind>" for a single control ("schools_combo", "ok_button", "players_list",
// "scholarships_edit", "formation_label", "team_summary_dialog"), and "<row>_<choice>" for a
// button among a row of choices ("category_passing", "view_standard", "game_logs_save_all").
// The kinds are button, combo, list, edit, check, radio, label, slider, up, down, picture and
// dialog. Tests and tools find widgets by these names. Where a screen still needs a number for
// a widget (a command id the core answers to, a caption the core switches), the number lives in
// a named table beside the name, never in the objectName.

#include <QString>

namespace elm {

// A caption in snake_case: the mnemonic '&' and apostrophes dropped, letters lowered, every
// other run of non-alphanumerics one '_' ("Pa&ssing" -> "passing", "Don't Save" -> "dont_save",
// "1-10 Yards" -> "1_10_yards").
QString SnakeName(const char* caption);
QString SnakeName(const QString& caption);

}  // namespace elm
