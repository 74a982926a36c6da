// elmsworth-cli hire and set-prices: the user's two staff-hiring decisions from the command
// line, each as its screen makes it (Offer Job on the Staff Member screen, Set Prices on the
// Ticket Prices screen). The league is saved under its key after a change.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "career/staff_hiring.h"
#include "career/ticket_pricing.h"
#include "cli/cli_game.h"
#include "cli/staff_kinds.h"
#include "engine/league.h"

namespace elm::cli {
namespace {

// Parses and checks the arguments of the hire and set-prices commands, loads the league with a
// change lock, and hands the decision to StaffHiring::OfferJob or TicketPricing::SetPrices. Hire
// answers the job's questions through HirePrompt, which settles them from the command line instead
// of asking the user. Both commands print what changed and then save through Save. A refusal or a
// failed load returns 1 without saving, and malformed arguments return the usage exit code before
// the league is loaded.
constexpr const char* kHireUsage = "hire KEY KIND INDEX [--take-formation]";
constexpr const char* kPricesUsage = "set-prices KEY EZ UD AS PS SS LUX";

// Accepts one to nine plain digits, so atoi cannot overflow an int, since the largest, 999999999,
// fits. Leading zeros are allowed, so "007" gives 7. A place past the end of the KIND's table is
// not caught here.
bool ParseIndex(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::atoi(text.c_str());
    return true;
}

// Writes the league to the path of its key under the universe folder. Success needs both the game
// and the record book written, so a save that writes only one of them still ends the command with
// 1.
bool Save(CliGame& game, const League& league, const std::string& key) {
    const auto outcome =
        SaveGameFile(league, game.folders().universe / key, game.output(), game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written;
}

// The command line has made up its mind before it runs: Yes to the binding offer, and to the
// formation question only with --take-formation. Each answered question is written out.
class HirePrompt final : public Prompt {
public:
    explicit HirePrompt(bool take_formation) : take_formation_(take_formation) {}
    // Plain messages, which are not questions, are acknowledged with Ok and not printed. Only the
    // question captioned "Change Formation" can get No, and only when the flag was not given.
    // Every other question gets Yes.
    PromptAnswer Ask(const PromptRequest& request) override {
        if (!IsQuestion(request)) return PromptAnswer::Ok;
        const PromptAnswer answer =
            request.caption == "Change Formation" && !take_formation_ ? PromptAnswer::No : PromptAnswer::Yes;
        std::printf("%s\n", AnsweredQuestion(request, answer).c_str());
        return answer;
    }

private:
    bool take_formation_;
};

int RunHire(const CliContext& context, const CliArgs& args) {
    // Three or four arguments: KEY, KIND, INDEX and the optional flag. The key is checked before
    // the kind, so a bad key is the first thing reported.
    if (args.size() < 3 || args.size() > 4) return UsageError(kHireUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const StaffKindWord* kind = FindStaffKindWord(args[1]);
    int index = 0;
    if (!kind) return UsageError(kHireUsage, TakesWords("KIND", StaffKindWordList(), args[1]));
    if (!ParseIndex(args[2], index))
        return UsageError(kHireUsage,
                          "INDEX takes the person's place in the KIND's table, as 'report KEY staff-list' "
                          "prints it, in plain digits");
    // A fourth argument is accepted only when it is exactly --take-formation. Any other word is
    // reported as an unknown option.
    const bool take_formation = args.size() == 4;
    if (take_formation && args[3] != "--take-formation") return UsageError(kHireUsage, NoOption(args[3]));

    CliGame game(context);
    // A failed load returns 1 with nothing printed here.
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const StaffRef person{kind->kind, index};
    HirePrompt prompt(take_formation);
    const OfferJobResult r = StaffHiring::OfferJob(*league, person, prompt);
    // A refused offer prints its reason and returns before Save, so the saved game is left as it
    // was.
    if (!r.hired) {
        std::fprintf(stderr, "Offer Job: %s\n", r.refusal.c_str());
        return 1;
    }
    // A negative former school means the person came from no school. For example, -1 prints "none"
    // and 12 prints "school 12".
    const std::string from = r.former_school < 0 ? "none" : "school " + std::to_string(r.former_school);
    // The post title is read back from the league after the hire. The school printed is the user's
    // school from the league header.
    std::printf("hired\t%s\t%d\t%s\tschool %d\tfrom %s\n", kind->word, index,
                PostTitle(StaffHiring::Post(*league, person)), league->header[CLeagueHeader::UserSchool],
                from.c_str());
    // Each person the hire freed gets its own line. The two formation lines follow only when
    // OfferJob set those optional results.
    for (const StaffRef& f : r.freed) std::printf("freed\t%s\t%d\n", StaffKindWordOf(f.kind), f.index);
    if (r.team_formation) std::printf("team formation\t%s\n", FormationName(*r.team_formation));
    if (r.adopted_formation) std::printf("coordinator formation\t%s\n", FormationName(*r.adopted_formation));
    return Save(game, *league, args[0]) ? 0 : 1;
}

// A price as typed: a whole number of dollars, written plainly ("4500") or as the price lists
// show it ("$4,500"). Its digits, or nothing for any other text.
std::optional<std::string> PriceDigits(const std::string& text) {
    // At most one leading dollar sign is dropped. With any comma in the text, the number must be
    // grouped in threes from the right. For example, "4,500" has size 5 and needs its comma at
    // index 1, where (5 - 1) % 4 == 0. ",500" has size 4 and is refused at once, because its comma
    // would lead.
    std::string_view t = text;
    if (!t.empty() && t.front() == '$') t.remove_prefix(1);
    const bool grouped = t.find(',') != std::string_view::npos;
    if (grouped && t.size() % 4 == 0) return std::nullopt;  // a comma in front
    std::string digits;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Counted from the right, every fourth place of a grouped number holds its comma.
        const bool comma_place = grouped && (t.size() - i) % 4 == 0;
        // A grouped text such as "45,00" fails here: index 1 is a comma place but holds '5'.
        if (comma_place ? t[i] != ',' : (t[i] < '0' || t[i] > '9')) return std::nullopt;
        if (!comma_place) digits += t[i];
    }
    // A bare "$" or empty text leaves no digits and is refused. The digits stay text, so a long
    // number is not cut down to an int here.
    if (digits.empty()) return std::nullopt;
    return digits;
}

int RunSetPrices(const CliContext& context, const CliArgs& args) {
    // KEY comes first, then one price per seat location, in the order of kSeatLocationNames.
    if (args.size() != 1 + kSeatLocations) return UsageError(kPricesUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    std::array<std::string, kSeatLocations> chosen;
    for (int k = 0; k < kSeatLocations; ++k) {
        const std::string& typed = args[static_cast<std::size_t>(k + 1)];
        const auto digits = PriceDigits(typed);
        // The first price that is not a whole number of dollars stops the command before the
        // league is loaded.
        if (!digits) {
            std::fprintf(
                stderr,
                "elmsworth-cli: the %s price '%s' is not a whole number of dollars (as 25 or $4,500)\n",
                kSeatLocationNames[static_cast<std::size_t>(k)], typed.c_str());
            return kExitUsage;
        }
        chosen[static_cast<std::size_t>(k)] = *digits;
    }

    CliGame game(context);
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const int user = league->header[CLeagueHeader::UserSchool];
    // Because auto deduces a value, the user's school is copied before SetPrices runs, so the old
    // prices survive the change. A user school outside the school list gives a default record
    // instead.
    const auto before =
        user >= 0 && user < static_cast<int>(league->schools.size()) ? league->school(user) : SchoolRecord{};
    const TicketPricing pricing;
    // With the lists open a refusal is about a price that is not on its list: bad input.
    const bool lists_open = pricing.FillStadiumFacts(*league, user, {}).can_set;
    const TicketPricesResult r = pricing.SetPrices(*league, user, chosen);
    if (!r.ok) {
        std::fprintf(stderr, "%s: %s\n", r.caption.c_str(), r.text.c_str());
        return lists_open ? kExitUsage : 1;
    }
    const SchoolRecord& after = league->school(user);
    for (int k = 0; k < kSeatLocations; ++k) {
        // Luxury box prices are held in hundreds of dollars and the others in dollars, so a held
        // 15 shows as 1500 dollars. The product is widened to 64 bits before FormatMoney.
        const int unit = k == LuxuryBoxes ? 100 : 1;
        std::printf("%s\t%s\t%s\n", kSeatLocationNames[static_cast<std::size_t>(k)],
                    FormatMoney(static_cast<int64_t>(SeatPrice(before, k)) * unit).c_str(),
                    FormatMoney(static_cast<int64_t>(SeatPrice(after, k)) * unit).c_str());
    }
    // The league is saved only after every old and new price has been printed.
    return Save(game, *league, args[0]) ? 0 : 1;
}

const CliHelp kHireHelp = {
    "  KIND               scout, offensive, defensive or syndicate\n"
    "  INDEX              the person's place in that table ('report KEY staff-list')\n"
    "  --take-formation   an offensive coordinator's specialty becomes the team's formation",
    "the saved game KEY when he comes. Only at the staff-hiring stage (stage 4).",
    "hire 00000001 offensive 3 --take-formation",
    "The offer is binding: the post stays his for the rest of the year, and 'sim' never changes a "
    "post you filled. 'sim' fills only the posts you leave open, before Begin Scheduling."};
// Registers hire under its name with its summary, its runner and its help when the program's
// static objects are constructed.
const CliRegistration kHire(
    "hire",
    "hire KEY KIND INDEX [--take-formation]\n"
    "      offer a staff job at the user's school during staff hiring (Offer Job): KIND is scout,\n"
    "      offensive, defensive or syndicate, INDEX the person's place in that table; the offer is\n"
    "      confirmed, and an offensive coordinator's specialty becomes the team's formation only\n"
    "      with --take-formation; prints the move and saves the league, or prints why he will\n"
    "      not come",
    &RunHire, kHireHelp);

const CliHelp kSetPricesHelp = {
    "  EZ UD AS PS SS LUX   the prices of the End Zone, Upper Deck, Alumni Section, Premium\n"
    "                       Sideline, Student Section and Luxury Boxes",
    "the saved game KEY. Only at the staff-hiring stage (stage 4).",
    "set-prices 00000001 40 45 60 75 15 1500",
    "The prices a school may ask depend on the school: 'report KEY ticket-prices SCHOOL' lists "
    "the ones its price lists offer; any other price is refused."};
// Registers set-prices the same way, with RunSetPrices as its runner.
const CliRegistration kSetPrices(
    "set-prices",
    "set-prices KEY EZ UD AS PS SS LUX\n"
    "      set the user's six ticket prices during staff hiring (Set Prices), in dollars as the\n"
    "      price lists offer them (End Zone, Upper Deck, Alumni Section, Premium Sideline,\n"
    "      Student Section, Luxury Boxes; '$4,500' or 4500); prints each old and new price and\n"
    "      saves the league, or prints why a price is refused",
    &RunSetPrices, kSetPricesHelp);

}  // namespace
}  // namespace elm::cli
