#include "app/vegas_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "screens/blackjack/blackjack_dlg.h"
#include "season/year_stages.h"
#include "shell/command_table.h"

namespace elm {

// In its own file: the e-mail window's header and the year's stage names both name the letters.
void RefreshMailWindow(CMainFrame& frame);

namespace {

class TableVisit final : public BlackjackScreen {
public:
    TableVisit(CFootball& view, QWidget* parent) : view_(view), parent_(parent) {}
    int Visit() override {
        // Every visit deals a new shoe: the table's generator starts from the clock.
        CBlackjackDlg dlg(static_cast<uint32_t>(view_.clock().Now()), &view_.color_scheme(), parent_);
        dlg.exec();
        return dlg.Winnings();
    }

private:
    CFootball& view_;
    QWidget* parent_;
};

}  // namespace

void InstallVegasHandler(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kVegas, [f] {
        CFootball& view = *f->view();
        League* league = view.league();
        if (league == nullptr) return;
        YearServices services{
            .engine = view.engine(), .prompt = f->prompt(), .progress = f->progress(), .clock = view.clock()};
        services.refresh_windows = [f] { RefreshMailWindow(*f); };
        TableVisit visit(view, f);
        OnDiversionInVegas(*league, services, visit);
        view.StateChanged();
    });
}

}  // namespace elm
