// elmsworth-cli report: the lines a screen's Print button sends to the printer, on standard
// output. The screens register their report names in cli/views.h.

#include <algorithm>
#include <cstdio>

#include "cli/cli_game.h"
#include "cli/views.h"

namespace elm::cli {

// The list is a function-local static, built on first use. Registrations held in other files'
// static objects can then add to it whatever order those files are initialized in.
std::vector<CliView>& ShowViews() {
    static std::vector<CliView> views;
    return views;
}

// The report views are kept apart from the show views, so each command lists and finds only its
// own.
std::vector<CliView>& ReportViews() {
    static std::vector<CliView> views;
    return views;
}

// Pointers are sorted by name so the registry itself keeps its order. Each line of every usage is
// indented six spaces. For example, "a\nb" gives "      a\n      b\n". A usage ending in '\n' also
// gives one final line of six spaces.
std::string ViewUsage(const std::vector<CliView>& views) {
    std::vector<const CliView*> sorted;
    for (const auto& v : views) sorted.push_back(&v);
    std::sort(sorted.begin(), sorted.end(),
              [](const CliView* a, const CliView* b) { return a->name < b->name; });
    std::string text;
    for (const CliView* v : sorted) {
        std::size_t start = 0;
        while (start <= v->usage.size()) {
            const std::size_t end = v->usage.find('\n', start);
            // At the last line, end is npos, which substr takes as "the rest of the string".
            text += "      " + v->usage.substr(start, end == std::string::npos ? end : end - start) + "\n";
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return text;
}

void PrintReportLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // Only a full trailing CR-LF is cut. A line ending in a bare '\n' keeps it and prints an
        // empty line after it.
        const bool crlf = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
        std::printf("%.*s\n", static_cast<int>(crlf ? line.size() - 2 : line.size()), line.c_str());
    }
}

// The name is the second argument, after KEY. With duplicate names, the first one registered wins.
const CliView* FindView(const std::vector<CliView>& views, const CliArgs& args) {
    if (args.size() < 2) return nullptr;
    for (const auto& v : views)
        if (v.name == args[1]) return &v;
    return nullptr;
}

// Only two shapes are accepted: KEY NAME alone, or KEY NAME followed by the option name and its
// value. With nothing after NAME, value stays null and the call succeeds.
bool OptionalOption(const CliArgs& args, const std::string& name, const std::string*& value,
                    std::string& why) {
    value = nullptr;
    if (args.size() <= 2) return true;
    if (args[2] != name) {
        why = NoOption(args[2]);
        return false;
    }
    if (args.size() == 3) {
        why = TakesValue(name);
        return false;
    }
    if (args.size() > 4) {
        // A repeated option gets its own message, so it is not reported as an unknown option.
        why = args[4] == name ? name + " is given once" : NoOption(args[4]);
        return false;
    }
    value = &args[3];
    return true;
}

bool OptionalNumber(const CliArgs& args, const std::string& name, long low, long high, int& number,
                    std::string& why) {
    const std::string* value = nullptr;
    if (!OptionalOption(args, name, value, why)) return false;
    // A null value means the option was not given, so number is left as the caller set it.
    return value == nullptr || ReadNumber(name, *value, low, high, number, why);
}

namespace {

constexpr const char* kUsage = "report KEY NAME [OPTIONS]";

// The key is checked here, so a view's own runner can assume a well-formed KEY.
int RunReport(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const CliView* view = FindView(ReportViews(), args);
    if (view == nullptr) {
        std::fprintf(stderr, "elmsworth-cli: no report named '%s'; the reports are:\n%s", args[1].c_str(),
                     ViewUsage(ReportViews()).c_str());
        return kExitUsage;
    }
    return view->run(context, args);
}

std::string ReportUsage() {
    std::string text =
        "report KEY NAME [OPTIONS]\n"
        "      print a screen's report, the lines its Print button sends to the printer (or\n"
        "      its list rows where the screen has no Print); NAME is one of:\n" +
        ViewUsage(ReportViews());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

const CliHelp kReportHelp = {
    "  NAME      the report (listed above)\n"
    "  OPTIONS   the report's own (listed beside it)",
    "nothing.", "report 00000001 ticket-prices 40", ""};

// The usage string is empty because ReportUsage builds it each time from the registered reports.
const CliRegistration kRegistration("report", "", &RunReport, kReportHelp, &ReportUsage);

}  // namespace
}  // namespace elm::cli
