/*
 * Wires the four name-editing commands to the frame: each handler builds a fresh editor context
 * from the view when it runs, then hands its editor the matching universe tables, with the fixed
 * city, state and bowl tables added for the city and bowl editors.
 */
#include "app/name_editor_handlers.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "shell/command_table.h"
#include "ui/universe_editor_commands.h"

namespace elm {

void InstallNameEditorHandlers(CMainFrame& frame) {
    // Called inside each handler rather than once, so the context reflects the view at that
    // moment; the league's fixed data is passed only while a game is open, and null otherwise.
    const auto context = [&frame] {
        CFootball& view = *frame.view();
        return EditorContext{&frame,
                             view.output(),
                             view.folders(),
                             view.name_libraries(),
                             &view.color_scheme(),
                             view.game_open() ? &view.league()->fixed : nullptr};
    };
    frame.SetHandler(cmd::kEditConferences, [&frame, context] {
        OnEditConferenceNames(context(), frame.view()->universe().conferences);
    });
    frame.SetHandler(cmd::kEditCities, [&frame, context] {
        CFootball& view = *frame.view();
        OnEditCityInformation(context(), frame.prompt(), view.universe().cities, view.fixed().cities,
                              view.fixed().states);
    });
    frame.SetHandler(cmd::kEditBowls, [&frame, context] {
        CFootball& view = *frame.view();
        OnEditBowlInformation(context(), view.universe().bowls.names, view.fixed().bowls,
                              view.universe().cities, view.fixed().cities);
    });
    frame.SetHandler(cmd::kEditColleges,
                     [&frame, context] { OnEditCollegeNames(context(), frame.view()->universe().schools); });
}

}  // namespace elm
