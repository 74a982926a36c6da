/*
 * Each command opens a modal editor dialog over the caller's tables. It returns false unless the
 * dialog both ended as Accepted and reports was_accepted. On success, it writes the editor's
 * result to the universe folder through context.output. The city and bowl commands then also copy
 * the result into the open game's fixed tables when a game is open.
 */
#include "ui/universe_editor_commands.h"

#include "shell/universe_editors.h"
#include "ui/conference_names_dlg.h"
#include "ui/edit_bowl_dlg.h"
#include "ui/edit_city_dlg.h"
#include "ui/edit_team_names_dlg.h"

namespace elm {

bool OnEditConferenceNames(const EditorContext& context, ConferenceNames& names) {
    CConferenceNamesDlg dlg(names, context.scheme, context.parent);
    // Both checks must pass: exec's result alone does not count as OK here.
    if (dlg.exec() != QDialog::Accepted || !dlg.was_accepted()) return false;
    StoreConferenceNames(context.output, context.folders.universe, dlg.editor(), names);
    return true;
}

bool OnEditCityInformation(const EditorContext& context, Prompt& prompt, CityNames& names,
                           std::vector<CityRecord>& cities, const std::vector<StateRecord>& states) {
    CEditCityDlg dlg(names, cities, states, context.name_libraries, context.scheme, prompt, context.parent);
    if (dlg.exec() != QDialog::Accepted || !dlg.was_accepted()) return false;
    StoreCityInformation(context.output, context.folders.universe, dlg.editor(), names, cities);
    // The copy comes after the store; when no game is open, only the caller's tables and the file
    // change.
    if (context.open_game != nullptr) dlg.editor().CopyToOpenGame(context.open_game->cities);
    return true;
}

bool OnEditBowlInformation(const EditorContext& context, std::vector<std::string>& bowl_names,
                           std::vector<BowlRecord>& bowls, const CityNames& city_names,
                           const std::vector<CityRecord>& cities) {
    CEditBowlDlg dlg(bowl_names, bowls, city_names, cities, context.name_libraries, context.scheme,
                     context.parent);
    if (dlg.exec() != QDialog::Accepted || !dlg.was_accepted()) return false;
    StoreBowlInformation(context.output, context.folders.universe, dlg.editor(), bowl_names, bowls);
    if (context.open_game != nullptr) dlg.editor().CopyToOpenGame(context.open_game->bowls);
    return true;
}

bool OnEditCollegeNames(const EditorContext& context, TeamNames& names) {
    CEditTeamNamesDlg dlg(names, context.scheme, context.parent);
    if (dlg.exec() != QDialog::Accepted || !dlg.was_accepted()) return false;
    StoreTeamNames(context.output, context.folders.universe, dlg.editor(), names);
    return true;
}

}  // namespace elm
