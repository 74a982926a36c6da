// elmsworth-cli: the headless driver. Tests, benchmarks and people use it to make and
// inspect leagues without the desktop program.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/heap.h"
#include "platform/random.h"

namespace elm::cli {

// A function-local static, so a CliRegistration in another file, which runs before main() in no
// set order across files, still finds the vector built on first use.
std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

// Every argument is looked at, not only the first, so "show KEY --help" asks for help too; so does
// an option whose value happens to be "-h".
bool AsksForHelp(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& a) { return a == "--help" || a == "-h"; });
}

namespace {

// The start of each command's usage line in CommandHelp; its trailing space separates it from
// command.Usage().
constexpr const char* kProgram = "elmsworth-cli [--home DIR] [--data DIR] [--seed N] ";

// `text` as lines of at most 90 columns, each after `indent`; a line break in `text` starts a
// new paragraph.
std::string Wrapped(const std::string& text, const std::string& indent) {
    // Words are laid greedily onto a line until the next would pass 90 columns, counting the
    // indent and one joining space. Example: indent "  " (2), line "abc" (3) and an 85-letter word
    // give 2+3+1+85 = 91, so "abc" is written out first. A single word longer than that still gets
    // a line of its own, unbroken.
    std::string out, line;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == '\n') {
            // A line break flushes the line being built; an empty line gives a bare "\n", which
            // leaves a blank line between paragraphs.
            out += (line.empty() ? std::string() : indent + line) + "\n";
            line.clear();
            ++start;
            continue;
        }
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (!line.empty() && indent.size() + line.size() + 1 + word.size() > 90) {
            out += indent + line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        // One space after a word is stepped over, while a line break is left in place for the next
        // pass to handle as a paragraph end.
        start = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
    if (!line.empty()) out += indent + line + "\n";
    return out;
}

}  // namespace

// FatalError is picked out with dynamic_cast and keeps its own caption; any other exception gets
// the unexpected-error caption, with its what() text passed through fatal::UnexpectedErrorText.
std::string ErrorText(const std::exception& e) {
    // A missing shipped file is named (shown()), so that the player knows which one to put back.
    if (const auto* known = dynamic_cast<const FatalError*>(&e))
        return known->caption() + ": " + known->shown();
    return std::string(fatal::kUnexpectedCaption) + ": " + fatal::UnexpectedErrorText(e.what());
}

// Sections come in a fixed order: usage, options ("none" when empty), the note on global options,
// changes, notes only when given, then the example.
std::string CommandHelp(const CliCommand& command) {
    std::string text = "usage: " + std::string(kProgram) + command.Usage() + "\n\noptions:\n";
    const CliHelp& help = command.help;
    text += help.options.empty() ? std::string("  none\n") : help.options + "\n";
    text += "  (--home, --data and --seed come before the command's name: see 'elmsworth-cli --help')\n";
    text += "\nchanges:\n" + Wrapped(help.changes, "  ");
    if (!help.notes.empty()) text += "\nnotes:\n" + Wrapped(help.notes, "  ");
    text += "\nexample:\n  elmsworth-cli " + help.example + "\n";
    return text;
}

namespace {

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: elmsworth-cli [--home DIR] [--data DIR] [--seed N] COMMAND [ARGS]\n"
                 "\n"
                 "Runs the game's own operations without the desktop window.\n"
                 "\n"
                 "options:\n"
                 "  --home DIR   keep settings and saved games in DIR/universe\n"
                 "               (default $ELMSWORTH_HOME/universe, else ~/.local/share/elmsworth/universe)\n"
                 "  --data DIR   read the shipped data files from DIR (default $ELMSWORTH_DATA, else the\n"
                 "               folder of this program)\n"
                 "  --seed N     start the random generator at N for a repeatable run\n"
                 "\n"
                 "Saved games are named by an eight-digit KEY (see 'list'). Errors are printed as\n"
                 "CAPTION: message. Exit code 0 on success, 1 when the command fails, 2 on a usage error,\n"
                 "3 when the user's depth chart stops a game (sim, play-game).\n"
                 "\n"
                 "commands:\n");
    // Sorted on a copy, so the registry keeps its registration order for main()'s lookup.
    auto commands = Commands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    for (const auto& c : commands) std::fprintf(out, "  %s\n", c.Usage().c_str());
    std::fprintf(out,
                 "\n'elmsworth-cli COMMAND --help' explains one command: its options, what it changes\n"
                 "and an example.\n");
}
}  // namespace

}  // namespace elm::cli

int main(int argc, char** argv) {
    using namespace elm::cli;
    elm::KeepLargeBlocksMapped();
    std::vector<std::string> args(argv + 1, argv + argc);
    // The generator is seeded from the clock first; a --seed met while reading the options reseeds
    // it, and when --seed is given twice the later value wins.
    const elm::SystemClock clock;
    // A run without --seed starts the generator from the clock, as the game does at start.
    elm::LcgRandom rng(static_cast<uint32_t>(clock.Now()));
    CliContext context;
    context.rng = &rng;
    context.clock = &clock;
    std::size_t i = 0;
    // Global options are read until the first word that is not one of them, which becomes the
    // command's name. An option with no value after it also stops the loop: "elmsworth-cli --home"
    // ends with the unknown command '--home' and exit code 2.
    for (; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            context.home = args[++i];
        } else if (args[i] == "--data" && i + 1 < args.size()) {
            context.data = args[++i];
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            const std::string& text = args[++i];
            char* end = nullptr;
            errno = 0;
            const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
            // Only plain digits: strtoull would take "" as 0 and "-1" as a huge number.
            const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // The digit check turns away "", "-1" and "12a". ERANGE catches values too large for
            // unsigned long long, and the UINT32_MAX test catches 4294967296 and anything above
            // it.
            if (!digits || errno == ERANGE || seed > UINT32_MAX) {
                std::fprintf(stderr, "elmsworth-cli: --seed takes a number from 0 to 4294967295\n");
                return kExitUsage;
            }
            rng.Seed(static_cast<uint32_t>(seed));
        } else if (args[i] == "--help" || args[i] == "-h") {
            Usage(stdout);
            return 0;
        } else {
            break;
        }
    }
    // Only global options, or none at all: the usage goes to stderr as a usage error.
    if (i >= args.size()) {
        Usage(stderr);
        return kExitUsage;
    }
    const std::string name = args[i];
    const CliArgs rest(args.begin() + static_cast<long>(i) + 1, args.end());
    // A linear search by name; if two commands were registered under one name, the first one
    // registered runs.
    for (const auto& command : Commands()) {
        if (command.name != name) continue;
        // Help reads and writes nothing, wherever among the arguments it is asked for.
        if (AsksForHelp(rest)) {
            std::fputs(CommandHelp(command).c_str(), stdout);
            return 0;
        }
        try {
            // The command's own return value is the exit code. A std::exception that escapes it
            // prints as CAPTION: message and exits with kFatalExitCode; anything not derived from
            // std::exception is not caught here.
            return command.run(context, rest);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", ErrorText(e).c_str());
            return elm::kFatalExitCode;
        }
    }
    std::fprintf(stderr, "elmsworth-cli: unknown command '%s'\n", name.c_str());
    Usage(stderr);
    return kExitUsage;
}
