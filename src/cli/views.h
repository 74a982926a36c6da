#pragma once
// The screens' views on the command line. Each screen registers the names it answers under
// `show KEY NAME` (its rows) and `report KEY NAME` (its printed lines) from its own file, the
// way commands register themselves, so adding a view never touches the dispatch.

#include <string>
#include <vector>

#include "cli/command.h"

namespace elm::cli {

// `run` gets the whole argument list after the command name: KEY, NAME, then the options.
struct CliView {
    std::string name;
    std::string usage;  // "NAME ARGS" and what it prints, wrapped at about 90 columns
    CliRun run;
};

std::vector<CliView>& ShowViews();
std::vector<CliView>& ReportViews();

struct ShowViewRegistration {
    ShowViewRegistration(std::string name, std::string usage, CliRun run) {
        ShowViews().push_back({std::move(name), std::move(usage), run});
    }
};

struct ReportViewRegistration {
    ReportViewRegistration(std::string name, std::string usage, CliRun run) {
        ReportViews().push_back({std::move(name), std::move(usage), run});
    }
};

// The registered views' usage lines, sorted by name, each indented by six spaces.
std::string ViewUsage(const std::vector<CliView>& views);
// Prints a report's lines on standard output, each without the printer's CR LF.
void PrintReportLines(const std::vector<std::string>& lines);

// The view registered under args[1], or null.
const CliView* FindView(const std::vector<CliView>& views, const CliArgs& args);

// A view's one optional "--NAME VALUE" after KEY and the view's name. False when the words are
// not that, with `why` saying what is wrong; otherwise `value` points at the value given, or is
// null without the option.
bool OptionalOption(const CliArgs& args, const std::string& name, const std::string*& value,
                    std::string& why);
// The same for a number in [low, high]; `number` keeps its default without the option.
bool OptionalNumber(const CliArgs& args, const std::string& name, long low, long high, int& number,
                    std::string& why);

}  // namespace elm::cli
