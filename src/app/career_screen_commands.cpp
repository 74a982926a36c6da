/*
 * Installs the main frame's handlers for the coaching screens, and the links through which other
 * screens open a staff member, the grades or the coaching opportunities. Each handler takes the
 * view from the frame and, apart from the head coach hall, returns when no league is open. It then
 * gathers the name readers and school names the screen needs and runs its dialog modally. Grades
 * and opportunities are wrapped in small screen classes so that code holding only the interface
 * can show them. Name lookups come before the dialog is built, so a failing lookup leaves before
 * any window appears.
 */
#include "app/career_screen_commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <optional>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "career/head_coach_hall_of_fame.h"
#include "files/program_settings.h"
#include "platform/fatal_error.h"
#include "screens/career/coach_list_dlgs.h"
#include "screens/career/coaching_opportunities_dlg.h"
#include "screens/career/grades_dlg.h"
#include "screens/career/hall_of_fame_dlgs.h"
#include "screens/career/staff_dlgs.h"
#include "season/year_stages.h"
#include "shell/command_table.h"
#include "ui/qt_print_device.h"

namespace elm {

namespace {

// This game's school names: the start-up names with the elite schools named after their cities.
std::vector<std::string> SchoolNames(CFootball& view, const League& league) {
    // A local copy: renaming the elite schools here leaves the universe's start-up list as it was.
    TeamNames schools = view.universe().schools;
    NameEliteSchoolsAfterCities(league, view.universe().cities, schools);
    return schools.names;
}

// The name libraries a screen reads are looked up before it opens: a missing one is fatal, and
// loading first means the error leaves before any dialog is up.
std::function<std::string(int)> Reader(const CFootball& view, NameLibraryKind kind) {
    return view.name_libraries().Reader(kind);
}

// `schools` is taken by value and moved in, so callers pass the freshly built list without a
// second copy.
StaffNames StaffNamesOf(const CFootball& view, std::vector<std::string> schools) {
    return {Reader(view, NameLibraryKind::FirstNames), Reader(view, NameLibraryKind::LastNames),
            std::move(schools)};
}

// A fatal error inside another screen's event loop cannot travel through Qt: it is shown here
// and every event loop ends with the fatal exit code, as the command handlers' guard does.
void EndOnFatal(CMainFrame& frame, const FatalError& e) {
    // At loop level zero no event loop is running, so only the box is shown and the caller's
    // return decides what follows.
    frame.prompt().Message(e.shown(), e.caption(), PromptIcon::Error);
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(kFatalExitCode);
}

// Lets the year-end code show the grades through the GradesScreen interface; it keeps the parent
// and scheme without owning them.
class GradesDialogScreen final : public GradesScreen {
public:
    GradesDialogScreen(QWidget* parent, const CColorScheme* scheme, std::filesystem::path install)
        : parent_(parent), scheme_(scheme), install_(std::move(install)) {}
    DraftRequest Show(const YearEndGrades& g) override {
        // The seven grades go in this order, overall last; the draft request is read only after
        // the dialog has closed.
        CGradesDlg dlg(
            {g.performance, g.academics, g.recruiting, g.television, g.donations, g.tickets, g.overall},
            g.year, scheme_, install_, parent_);
        dlg.exec();
        return dlg.request();
    }

private:
    QWidget* parent_;
    const CColorScheme* scheme_;
    std::filesystem::path install_;
};

// Reads the view from the frame at each Show, so the school names follow the league it is handed.
class OpportunitiesDialogScreen final : public CoachingOpportunitiesScreen {
public:
    OpportunitiesDialogScreen(QWidget* parent, CMainFrame& frame) : parent_(parent), frame_(frame) {}
    int Show(League& league) override {
        CFootball& view = *frame_.view();
        CCoachingOpportunitiesDlg dlg(league, SchoolNames(view, league), &view.color_scheme(),
                                      frame_.prompt(), parent_);
        dlg.exec();
        // The dialog's former school is what the opportunities code receives as the result.
        return dlg.former_school();
    }

private:
    QWidget* parent_;
    CMainFrame& frame_;
};

void OpenCoachingOpportunities(CMainFrame& frame) {
    CFootball& view = *frame.view();
    League* league = view.league();
    if (league == nullptr) return;
    // The league check above means a session is open, so engine() does not throw here.
    YearServices services{view.engine(), frame.prompt(), frame.progress(), view.clock()};
    services.options = view.settings().options;
    // Taking a post posts no e-mail, so the side windows have nothing new to show.
    OpportunitiesDialogScreen screen(&frame, frame);
    // The view is told of a change only when the run reports that it ran.
    if (OnNewCoachingOpportunities(*league, services, screen).ran) view.StateChanged();
}

void OpenStaffOverview(CMainFrame& frame) {
    CFootball& view = *frame.view();
    League* league = view.league();
    if (league == nullptr) return;
    // No catch here: a FatalError from a missing library leaves this handler before the dialog is
    // built.
    const StaffNames names = StaffNamesOf(view, SchoolNames(view, *league));
    CStaffListDlg dlg(*league, names, &view.color_scheme(), frame.prompt(), &frame);
    dlg.exec();
}

bool OpenStaffMember(CMainFrame& frame, QWidget* parent, const std::vector<StaffRef>& people, int index) {
    CFootball& view = *frame.view();
    League* league = view.league();
    // Nothing to show: no league, or an empty list where `index` could point at no one; false
    // before any name lookup.
    if (league == nullptr || people.empty()) return false;
    std::optional<StaffNames> names;
    // This is reached through the frame's links from inside another dialog, so the error is
    // handled here rather than left to escape.
    try {
        names = StaffNamesOf(view, SchoolNames(view, *league));
    } catch (const FatalError& e) {
        EndOnFatal(frame, e);
        return false;
    }
    CStaffMemberDlg dlg(*league, *names, people, index, &view.color_scheme(), frame.prompt(), parent);
    dlg.exec();
    // The caller learns whether someone was hired through this return value.
    return dlg.hired();
}

void OpenCoachingPerformances(CMainFrame& frame) {
    CFootball& view = *frame.view();
    const League* league = view.league();
    if (league == nullptr) return;
    // The fourth field is the player's own coach name, taken from the league.
    const CoachNames names{Reader(view, NameLibraryKind::FirstNames),
                           Reader(view, NameLibraryKind::LastNames), SchoolNames(view, *league),
                           league->coach_name.str()};
    CCoachListDlg dlg(*league, names, &view.color_scheme(), &frame);
    dlg.exec();
}

void OpenHeadCoachHall(CMainFrame& frame) {
    CFootball& view = *frame.view();
    // No league check: the hall is kept in the settings, so it opens with or without a game.
    CCoachHallOfFameDlg dlg(view.settings(), &view.color_scheme(), frame.prompt(), &frame);
    dlg.exec();
    if (!dlg.erase_requested()) return;
    // The hall is erased only when the player asked for it, and the settings file is then written
    // through the checked output.
    HeadCoachHallOfFame::EraseAll(view.settings());
    view.program_settings().Write(view.output(), frame.prompt());
}

void OpenHallOfFame(CMainFrame& frame) {
    CFootball& view = *frame.view();
    const League* league = view.league();
    if (league == nullptr) return;
    // Six readers in this order, then the school names, as HallOfFameNames takes them.
    const HallOfFameNames names{Reader(view, NameLibraryKind::FirstNames),
                                Reader(view, NameLibraryKind::LastNames),
                                Reader(view, NameLibraryKind::HighSchoolNames),
                                Reader(view, NameLibraryKind::HighSchoolTowns),
                                Reader(view, NameLibraryKind::StateNames),
                                Reader(view, NameLibraryKind::MajorNames),
                                SchoolNames(view, *league)};
    CHallOfFameDlg dlg(
        *league, names, &view.color_scheme(),
        [&frame](const std::vector<std::string>& lines) {
            QStringList printed;
            for (const std::string& line : lines) printed << QString::fromStdString(line);
            PrintReport(&frame, printed);
        },
        &frame);
    dlg.exec();
}

}  // namespace

// Every handler captures a raw pointer to the frame that stores it, so none can run after the
// frame is gone.
void InstallCareerScreenHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kCoachingOpportunities, [f] { OpenCoachingOpportunities(*f); });
    frame.SetHandler(cmd::kStaffOverview, [f] { OpenStaffOverview(*f); });
    frame.SetHandler(cmd::kCoachingPerformances, [f] { OpenCoachingPerformances(*f); });
    frame.SetHandler(cmd::kHeadCoach, [f] { OpenHeadCoachHall(*f); });
    frame.SetHandler(cmd::kHallOfFame, [f] { OpenHallOfFame(*f); });

    frame.links().staff_member = [f](QWidget* parent, const std::vector<StaffRef>& people, int index) {
        return OpenStaffMember(*f, parent, people, index);
    };
    // A null parent falls back to the frame itself, so the dialog always has an owner window.
    frame.links().grades = [f](QWidget* parent) -> std::unique_ptr<GradesScreen> {
        CFootball& view = *f->view();
        return std::make_unique<GradesDialogScreen>(parent ? parent : f, &view.color_scheme(),
                                                    view.folders().install);
    };
    frame.links().coaching_opportunities =
        [f](QWidget* parent) -> std::unique_ptr<CoachingOpportunitiesScreen> {
        return std::make_unique<OpportunitiesDialogScreen>(parent ? parent : f, *f);
    };
}

}  // namespace elm
