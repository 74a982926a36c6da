// elmsworth-cli vegas: a visit to the blackjack table played by the table's own advice, then
// the letter that reports the night's winnings, as Diversion in Vegas posts it.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "blackjack/blackjack_table.h"
#include "cli/cli_game.h"
#include "files/saved_game.h"
#include "season/year_stages.h"

namespace elm::cli {
namespace {

using namespace blackjack;

// Plays a headless blackjack visit for a saved game and saves the league afterwards. RunVegas
// parses the options, loads the league for change and passes an AdvisedVisit to
// OnDiversionInVegas. AdvisedVisit drives the BlackjackTable by calling its handlers and then
// ticking its timer until it stops. It answers every question from the table's own advice. Each
// round prints one tab-separated row, and the table's summary follows the last round.
constexpr const char* kUsage = "vegas KEY [--rounds R] [--bet B] [--decks D] [--count]";

// These defaults apply when an option is not given: 10 rounds at a bet of 10 on one deck, without
// counting.
struct VegasOptions {
    int rounds = 10;
    int bet = 10;
    int decks = 1;
    bool count = false;
};
// The largest value --rounds accepts.
constexpr int kMostRounds = 100000;

std::string CardText(int card) {
    static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                             "8", "9", "10", "J", "Q", "K"};
    static constexpr char kSuits[] = {'C', 'D', 'H', 'S'};
    // Rank indexes the thirteen rank words and Suit indexes the four letters, so a card with rank
    // 0 and suit 3 shows as "AS".
    return std::string(kRanks[Rank(card)]) + kSuits[Suit(card)];
}

std::string HandText(const BlackjackTable& t, int h) {
    std::string text;
    for (int i = 0; i < t.HandCardCount[h]; ++i)
        text += (i > 0 ? " " : "") + CardText(t.HandCards[h][static_cast<std::size_t>(i)]);
    // An empty hand shows as "-", so no tab-separated column comes out empty.
    return text.empty() ? "-" : text;
}

const char* OutcomeText(HandOutcome o) {
    switch (o) {
        case HandOutcome::Over21:
            return "over 21";
        case HandOutcome::Push:
            return "push";
        case HandOutcome::Win:
            return "win";
        case HandOutcome::Loss:
            return "loss";
        // Any other outcome shows as "-".
        default:
            return "-";
    }
}

// Plays the visit headless: every question answered as the table advises.
class AdvisedVisit final : public BlackjackScreen {
public:
    AdvisedVisit(Draws& draws, const VegasOptions& options) : table_(draws), options_(options) {}

    // Setup runs before the first bet. The dialog is opened and its timer drained. The four-deck
    // shoe is chosen only when asked for, so one deck leaves the table as it starts. Then the
    // count mode is set and the timer drained again.
    int Visit() override {
        table_.OnInitDialog();
        Run();
        if (options_.decks == 4) table_.OnDeckCount(4);
        table_.OnCountMode(options_.count ? Counting::CardCount : Counting::NoCount);
        Run();
        std::printf("round\tplayer\tdealer\tplays\tresult\twinnings\n");
        for (int round = 1; round <= options_.rounds; ++round) {
            std::string plays;
            table_.OnBet(options_.bet);
            Run();
            // At most 100 plays are made per round, so a state that never reaches RoundSettled
            // cannot hang the command. Outside the insurance offer and the player's turn,
            // kNoAction is sent.
            for (int k = 0; k < 100 && table_.TableState != TableStep::RoundSettled; ++k) {
                Play play = kNoAction;
                if (table_.TableState == TableStep::OfferingInsurance)
                    play = options_.count && table_.CountIndex() > 2 ? kBuyInsurance : kRejectInsurance;
                else if (table_.TableState == TableStep::PlayerTurn)
                    play = static_cast<Play>(table_.HandAdvice[static_cast<std::size_t>(table_.CurrentHand)]);
                // kPlays is indexed by the play's value, so its order has to match the values of
                // Play.
                static constexpr const char* kPlays[] = {"",      "hit",    "stand",       "double",
                                                         "split", "insure", "no insurance"};
                plays += (plays.empty() ? "" : ",") + std::string(kPlays[play]);
                table_.OnPlay(play);
                Run();
            }
            // A split is recognised by cards in the first split hand. In that case hands 1 and 2
            // are shown and scored; otherwise only hand 0 is.
            const bool split = table_.HandCardCount[kSplitHand1] > 0;
            std::string player =
                split ? HandText(table_, 1) + " | " + HandText(table_, 2) : HandText(table_, 0);
            std::string result = split ? std::string(OutcomeText(table_.HandResult[1])) + " | " +
                                             OutcomeText(table_.HandResult[2])
                                       : OutcomeText(table_.HandResult[0]);
            std::printf("%d\t%s\t%s\t%s\t%s\t%d\n", round, player.c_str(),
                        HandText(table_, kDealerHand).c_str(), plays.empty() ? "-" : plays.c_str(),
                        result.c_str(), table_.Winnings);
        }
        std::printf("%s\n", table_.SummaryText().c_str());
        // The table's winnings after the last round are returned to the caller.
        return table_.Winnings;
    }

private:
    // Ticks the table's timer until it stops running, at most 100 ticks, so the steps the last
    // handler started finish before the next call.
    void Run() {
        for (int k = 0; k < 100 && table_.TimerRunning; ++k) table_.OnTimer();
    }
    BlackjackTable table_;
    VegasOptions options_;
};

int RunVegas(const CliContext& context, const CliArgs& args) {
    // A missing key prints the usage line. A bad key returns the usage code without it.
    if (args.empty() || !CheckGameKey(args[0])) return args.empty() ? UsageError(kUsage) : kExitUsage;
    VegasOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next argument is read as the value before the option is known. --count takes no
        // value; the other options consume theirs through the ++i at the end of the loop.
        const bool has_value = i + 1 < args.size();
        const std::string value = has_value ? args[i + 1] : std::string();
        if (a == "--count") {
            options.count = true;
            continue;
        }
        const bool known = a == "--rounds" || a == "--bet" || a == "--decks";
        if (!known) return UsageError(kUsage, NoOption(a));
        if (!has_value) return UsageError(kUsage, TakesValue(a));
        if (a == "--rounds") {
            if (!ParseNumber(value, 1, kMostRounds, options.rounds))
                return UsageError(kUsage, TakesNumber("--rounds", 1, kMostRounds));
        } else if (a == "--bet") {
            // --bet must lie between 10 and 50 and be a multiple of ten. For example, 25 passes
            // the range check but fails the modulus check.
            if (!ParseNumber(value, 10, 50, options.bet) || options.bet % 10 != 0)
                return UsageError(kUsage, "--bet takes 10, 20, 30, 40 or 50");
        } else if (a == "--decks") {
            // --decks parses in the range 1 to 4, but only 1 and 4 are accepted, so 2 or 3 is
            // refused.
            if (!ParseNumber(value, 1, 4, options.decks) || (options.decks != 1 && options.decks != 4))
                return UsageError(kUsage, "--decks takes 1 or 4 (one deck or a shoe of four)");
        }
        ++i;
    }
    CliGame game(context);
    auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    CLeagueEngine& engine = game.engine();
    // The table draws as the dialog's does: on draws of its own, which need no league.
    Draws table_draws(*context.rng);
    AdvisedVisit visit(table_draws, options);
    // Lends the game's engine, prompt, progress and clock to OnDiversionInVegas.
    YearServices services{
        .engine = engine, .prompt = game.prompt(), .progress = game.progress(), .clock = game.clock()};
    OnDiversionInVegas(*league, services, visit);
    // The exit code is 0 only when both the game and the record book are written.
    const auto outcome = SaveGameFile(*league, game.folders().universe / args[0], game.output(),
                                      game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

const CliHelp kVegasHelp = {
    "  --rounds R   rounds to play (default 10)\n"
    "  --bet B      the bet, 10 to 50 in tens (default 10)\n"
    "  --decks D    a shoe of 1 or 4 decks (default 1)\n"
    "  --count      play by the card-count advice",
    "the saved game KEY: the letter with the night's winnings is posted to the e-mail.",
    "vegas 00000001 --rounds 20 --bet 50 --decks 4 --count", ""};

// Registers vegas with its usage line followed by the longer description.
const CliRegistration kRegistration(
    "vegas",
    std::string(kUsage) +
        "\n      a visit to the blackjack table: R rounds (default 10) at bet B (10 to 50 in tens,\n"
        "      default 10) with D decks (1 or 4), every play as the table advises (the card-count\n"
        "      advice with --count, else the advice without a count); one line per round, then the\n"
        "      table's summary; the letter with the net winnings is posted and the game saved",
    &RunVegas, kVegasHelp);

}  // namespace
}  // namespace elm::cli
