// elmsworth-cli report KEY mail: the e-mail in the e-mail window's words, each message's
// subject and then its text, newest first (`show KEY mail` gives the raw slots).

#include <cstdio>
#include <string>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "shell/mail_names.h"
#include "shell/mail_window.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "report KEY mail";

// A body as the window's text box shows it: its CR LF line ends become plain line ends.
std::string PlainLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

int RunMail(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kUsage);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const UniverseNames& universe = game.startup().universe;
    const LibraryMailNames names(game.name_libraries(), *league, universe.schools, universe.cities);
    const MailTextFormatter formatter(*league, names.lookup());
    CLeagueEngine& engine = game.engine();
    const MailWindowView view = BuildMailWindowView(*league, engine, formatter, true);
    std::printf("Electronic Mail Window\n");
    if (view.rows.empty()) std::printf("\nNo messages.\n");
    // A message is posted into the first free slot after the current one and carries no date,
    // so the later slot holds the later message: the window's rows read from the last.
    for (auto it = view.rows.rbegin(); it != view.rows.rend(); ++it) {
        const MailRow& row = *it;
        const MailEntry entry = MailEntryAt(league->header, row.slot);
        std::string body = PlainLines(formatter.Body(entry));
        while (!body.empty() && body.back() == '\n') body.pop_back();
        std::printf("\n%s\n%s\n", row.subject.c_str(), body.c_str());
    }
    return 0;
}

const ReportViewRegistration kMail("mail",
                                   "mail\n  the e-mail in the e-mail window's words: each message's subject, "
                                   "then its text,\n  newest first",
                                   &RunMail);

}  // namespace
}  // namespace elm::cli
