// elmsworth-cli options: the Global Game Options screen from the command line. It prints every
// option the screen sets, and sets them as its buttons do: the screen's values and legend texts,
// stored as OK stores them (the program's options in the settings file and the open game's own
// copy, saved under its key).

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_game.h"
#include "files/game_options.h"
#include "files/settings_file.h"
#include "shell/options_rules.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "options KEY [WORD=VALUE ...]";

// The words the command line gives the screen's groups, in the screen's order.
struct GroupWord {
    const char* word;
    OptionButton group;
};
constexpr GroupWord kGroupWords[] = {
    {"game-logs", OptionButton::GameLogs},
    {"box-scores", OptionButton::BoxScores},
    {"autosave", OptionButton::Autosave},
    {"depth-charts", OptionButton::DepthCharts},
    {"minor-decisions", OptionButton::MinorDecisions},
    {"recruiting", OptionButton::Recruiting},
    {"game-plan", OptionButton::GamePlan},
    {"hire-staff", OptionButton::PresidentHires},
    {"movement", OptionButton::Movement},
};
constexpr const char* kSchemeWord = "color-scheme";

std::string Text(std::string_view s) { return std::string(s); }

// A button's text as a word: lower case, a blank as '-', other marks left out ("Don't Save"
// is "dont-save").
std::string AsWord(std::string_view label) {
    std::string word;
    for (const char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == ' ')
            word += '-';
    }
    return word;
}

// One WORD=VALUE as typed: the group (or the colour scheme) and the value its button sets.
struct Choice {
    std::optional<OptionButton> group;  // none: the colour scheme
    int value = 0;
    std::string word;
};

// The values a group takes, as its buttons offer them: "0 (Don't Save), 1 (Your Team) or 2 (Save All)".
std::string ValuesText(OptionButton group) {
    std::vector<int> values = OptionButtonValues(group);
    std::sort(values.begin(), values.end());
    std::string text;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0) text += k + 1 == values.size() ? " or " : ", ";
        text += std::to_string(values[k]) + " (" + AsWord(OptionValueLabel(group, values[k])) + ")";
    }
    return text;
}

// Reads one WORD=VALUE; on a word or value the screen has no button for, says why.
std::optional<Choice> ParseChoice(const std::string& arg) {
    const auto eq = arg.find('=');
    const std::string word = arg.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : arg.substr(eq + 1);
    if (eq == std::string::npos || value.empty()) {
        std::fprintf(stderr, "elmsworth-cli: '%s' is not WORD=VALUE\n", arg.c_str());
        return std::nullopt;
    }
    Choice choice;
    choice.word = word;
    if (word == kSchemeWord) {
        const auto scheme = ParseNumber(value, 0, kCustomColorScheme);
        if (!scheme) {
            std::fprintf(stderr,
                         "elmsworth-cli: %s takes a scheme from 0 to %d (see 'options KEY'), not '%s'\n",
                         kSchemeWord, kCustomColorScheme, value.c_str());
            return std::nullopt;
        }
        choice.value = *scheme;
        return choice;
    }
    for (const GroupWord& g : kGroupWords) {
        if (word != g.word) continue;
        choice.group = g.group;
        for (const int v : OptionButtonValues(g.group))
            if (value == std::to_string(v) || value == AsWord(OptionValueLabel(g.group, v))) {
                choice.value = v;
                return choice;
            }
        std::fprintf(stderr, "elmsworth-cli: %s takes %s, not '%s'\n", g.word, ValuesText(g.group).c_str(),
                     value.c_str());
        return std::nullopt;
    }
    std::string words;
    for (const GroupWord& g : kGroupWords) words += std::string(g.word) + ", ";
    std::fprintf(stderr, "elmsworth-cli: there is no option '%s'; the options are %s%s\n", word.c_str(),
                 words.c_str(), kSchemeWord);
    return std::nullopt;
}

// Every option the screen sets: the command line's word, the value, the button that shows it
// lit, the option word it is kept in, and the screen's caption.
void PrintOptions(const GameOptions& options) {
    std::string out;
    for (const GroupWord& g : kGroupWords) {
        const int value = OptionValue(options, g.group);
        out += std::string(g.word) + "\t" + std::to_string(value) + "\t" +
               Text(OptionValueLabel(g.group, value)) + "\tword " +
               std::to_string(static_cast<int>(OptionWordOf(g.group))) + "\t" + Text(OptionTitle(g.group)) +
               "\n";
    }
    const int scheme = options[GameOptions::ColorSchemeChoice];
    out += std::string(kSchemeWord) + "\t" + std::to_string(scheme) + "\t" + Text(ColorSchemeName(scheme)) +
           "\tword " + std::to_string(static_cast<int>(GameOptions::ColorSchemeChoice)) + "\t" +
           kColorSchemeTitle + "\n";
    std::fputs(out.c_str(), stdout);
}

int RunOptions(const CliContext& context, const CliArgs& args) {
    if (args.empty()) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    std::vector<Choice> choices;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto choice = ParseChoice(args[i]);
        if (!choice) return UsageError(kUsage);
        choices.push_back(*choice);
    }

    CliGame game(context);
    const auto league = game.Load(args[0], choices.empty() ? LockUse::Read : LockUse::Change);
    if (!league) return 1;
    Settings& settings = game.settings();
    if (choices.empty()) {
        PrintOptions(settings.options);
        return 0;
    }
    // The screen works on a copy; each button shows its legend, and OK stores the copy.
    OptionsDialogValues values{settings.options, settings.custom_colors};
    for (const Choice& c : choices) {
        if (c.group) {
            SetOptionValue(values.options, *c.group, c.value);
            std::printf("%s\t%s\n", c.word.c_str(), Text(OptionLegend(*c.group, c.value)).c_str());
        } else {
            values.options[GameOptions::ColorSchemeChoice] = c.value;
        }
    }
    CColorScheme scheme = StartColorScheme();
    StoreOptions(values, settings.options, settings.custom_colors, scheme, &league->header);
    const auto saved = SaveGameFile(*league, game.folders().universe / args[0], game.output(), game.prompt(),
                                    game.progress());
    if (!saved.game_written || !saved.record_book_written) return 1;
    if (!game.WriteSettings(settings)) return 1;
    PrintOptions(settings.options);
    return 0;
}

const CliHelp kOptionsHelp = {
    "  WORD=VALUE   game-logs and box-scores 0 (dont-save), 1 (your-team) or 2 (save-all);\n"
    "               autosave, depth-charts, minor-decisions, recruiting, game-plan and\n"
    "               hire-staff 1 (yes) or 0 (no); movement 0 (low) or 1 (high); color-scheme\n"
    "               0-14 (the schemes of Game > Options, 14 custom)",
    "nothing without WORD=VALUE; with it the settings file (the options of every game of the "
    "universe) and the saved game KEY (its own copy of the options), as OK on the screen stores "
    "them. A word or value the screen has no button for changes nothing.",
    "options 00000001 depth-charts=no game-plan=no",
    "Each line shows the command line's word, the value, the button lit on the screen, the "
    "option word it is kept in and the screen's caption. Setting prints the legend of each button "
    "pressed, then every option. The six custom colours are chosen in the desktop program.\n"
    "With depth-charts (Scouts manage depth charts) or game-plan (Scouts adjust game plan) on, "
    "the scouts set the depth chart or the game plan again before each game: turn both off to "
    "keep what 'edit-plan' sets."};

const CliRegistration kOptions(
    "options",
    "options KEY [WORD=VALUE ...]\n"
    "      the Global Game Options screen: prints every option (its word, value, the button\n"
    "      lit, the option word and the screen's caption); WORD=VALUE presses that button\n"
    "      (depth-charts=no, game-logs=2, color-scheme=3, ...), prints its legend and stores\n"
    "      the options as OK does, in the settings file and the saved game KEY",
    &RunOptions, kOptionsHelp);

}  // namespace
}  // namespace elm::cli
