// The game log's and the box score's texts, and writing them to disk.

#include "sim/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "files/atomic_file.h"
#include "files/saved_game.h"
#include "platform/test_fault.h"
#include "sim/text_append.h"

namespace elm {

namespace {

using GP = GamePlayer;

// Indexed by the setup's weather_kind after it is clamped to 0..3, so a kind of -1 prints "fair"
// and a kind of 7 prints "snow".
constexpr const char* kWeatherWords[] = {"fair", "rain", "stormy", "snow"};

// Prints the temperature and weather word, e.g. 72 and kind 1 give "Weather: 72 degrees, rain."
// with a blank line before the next text.
void AppendWeather(std::string& out, const GameSetup& setup) {
    out += "\r\nWeather: ";
    AppendInt(out, setup.temperature);
    out += " degrees, ";
    out += kWeatherWords[std::clamp(setup.weather_kind, 0, 3)];
    out += ".\r\n\r\n";
}

// Reads one attendance entry, giving 0 for any index outside the vector, so a short or empty
// attendance list prints zeros rather than reading past its end.
int Figure(const GameSetup& setup, int index) {
    return index >= 0 && index < static_cast<int>(setup.attendance.size())
               ? setup.attendance[static_cast<std::size_t>(index)]
               : 0;
}

// Hundreds of spectators as "52,300".
void AppendHundreds(std::string& out, int hundreds) {
    // The figure is counted in hundreds: 523 prints "52" for the thousands, then the last digit
    // and "00", giving "52,300"; 5 gives "0,500". The remainder's sign is dropped so only the
    // thousands part can carry a minus.
    AppendInt(out, hundreds / 10);
    out += ',';
    AppendInt(out, std::abs(hundreds % 10));
    out += "00";
}

// The small sections leave out the thousands for figures of 9 hundred or fewer.
void AppendSmallHundreds(std::string& out, int hundreds) {
    // Figures of 10 hundreds or more go through the full form; 4 prints "400" and 10 prints
    // "1,000".
    if (hundreds > 9) {
        AppendHundreds(out, hundreds);
        return;
    }
    AppendInt(out, hundreds % 10);
    out += "00";
}

// Prints a label with two adjacent attendance entries, the one at `first` and the one after it in
// parentheses, e.g. "End Zone: 12,300 (15,000).".
void AppendSection(std::string& out, const GameSetup& setup, const char* label, int first, bool small) {
    // Both helpers share one signature, so a plain function pointer picks the form once for both
    // figures.
    auto put = small ? AppendSmallHundreds : AppendHundreds;
    out += label;
    put(out, Figure(setup, first));
    out += " (";
    put(out, Figure(setup, first + 1));
    out += ").\r\n";
}

// Minutes are printed as they are, seconds through AppendTwoDigits.
void AppendClock(std::string& out, int minutes, int seconds) {
    AppendInt(out, minutes);
    out += ':';
    AppendTwoDigits(out, seconds);
}

// A spot as seen from a side's own goal line n yards away.
void AppendOwnView(std::string& out, int n) {
    // Below 50 the spot is on the side's own half, above 50 it is counted back from the far goal
    // line: 65 prints "OPP 35", 30 prints "OWN 30".
    if (n < 50) {
        out += "OWN ";
        AppendInt(out, n);
    } else if (n == 50) {
        out += "50";
    } else {
        out += "OPP ";
        AppendInt(out, 100 - n);
    }
}

// Spots are kept from side 1's goal line, so side 1's view is the spot itself and side 0's is
// mirrored: spot 30 is side 0's own 70.
int OwnYardLine(int side, int spot) { return side == 0 ? 100 - spot : spot; }

// Eleven result words indexed by a drive's result, which is clamped to 0..10 before use.
constexpr const char* kDriveResults[] = {"",           "Punt",      "Downs",        "Half",
                                         "Game",       "Fumble",    "Interception", "Safety",
                                         "Field Goal", "Touchdown", "Missed FG"};

// Writes one box-score body for a finished game.
class BoxScoreWriter {
public:
    // Holds references only; the engine, its state and its setup must outlive the writer, and the
    // output string is appended to, never cleared.
    BoxScoreWriter(std::string& out, const GameEngine& game)
        : out_(out), game_(game), s_(game.state()), setup_(game.setup()) {}

    // Side 1 is printed before side 0 in every section, matching the heads, which name side 1
    // first; the team sections come before either side's individual statistics and both drive
    // charts come last.
    void Write() {
        LineScore();
        TeamStatistics();
        for (int side : {1, 0}) IndividualStatistics(side);
        for (int side : {1, 0}) DriveChart(side);
    }

private:
    // Slot numbers are absolute indexes into the state's player array, not offsets within a side.
    const GamePlayer& Slot(int slot) const { return s_.players[static_cast<std::size_t>(slot)]; }
    // A negative PlayerIndex marks an empty slot, which every list skips.
    bool HasPlayer(int slot) const { return Slot(slot)[GP::PlayerIndex] >= 0; }
    int V(int slot, GP::Field field) const { return Slot(slot)[field]; }
    const std::string& Name(int side) const { return setup_.names[static_cast<std::size_t>(side)]; }
    const std::string& Abbr(int side) const { return setup_.abbreviations[static_cast<std::size_t>(side)]; }
    int Total(int side, int k) const { return s_.TeamGameTotals[side][static_cast<std::size_t>(k)]; }

    // Each side's row has the four quarters, one overtime column only when the game went past
    // period 4, then "-" and the final Score, which is read directly rather than summed from the
    // columns.
    void LineScore() {
        const bool overtime = s_.Period > 4;
        for (int side : {1, 0}) {
            out_ += "\r\n";
            out_ += Name(side);
            out_ += '\t';
            for (int q = 1; q <= 4; ++q) {
                AppendInt(out_, s_.PeriodPoints[side][static_cast<std::size_t>(q)]);
                out_ += '\t';
            }
            if (overtime) {
                int sum = 0;
                // All overtime periods share one column: with Period 6 it holds the points of
                // periods 5 and 6; the min keeps the loop within kMaxPeriods.
                for (int p = 5; p <= std::min(s_.Period, kMaxPeriods); ++p)
                    sum += s_.PeriodPoints[side][static_cast<std::size_t>(p)];
                AppendInt(out_, sum);
                out_ += '\t';
            }
            out_ += "-\t";
            AppendInt(out_, s_.Score[side]);
        }
        out_ += "\r\n\r\n";
        if (overtime) {
            // The count of overtimes comes from the unclamped Period: period 5 prints "Overtime.",
            // period 6 prints "2 Overtimes.".
            const int n = s_.Period - 4;
            out_ += "Final in ";
            if (n == 1) {
                out_ += "Overtime.";
            } else {
                AppendInt(out_, n);
                out_ += " Overtimes.";
            }
            out_ += "\r\n\r\n";
        }
    }

    // One statistic row: label, side 1's figure, two tabs, side 0's figure; a group end adds a
    // blank line after it.
    template <typename F>
    void Row(const char* label, F side_figure, bool end_of_group = false) {
        out_ += label;
        side_figure(1);
        out_ += "\t\t";
        side_figure(0);
        out_ += end_of_group ? "\r\n\r\n" : "\r\n";
    }
    void IntRow(const char* label, int k, bool end = false) {
        Row(
            label, [&](int side) { AppendInt(out_, Total(side, k)); }, end);
    }

    // The header uses the abbreviations in the same side order as the rows beneath it.
    void TeamStatistics() {
        out_ += "Team Statistics\t\t";
        out_ += Abbr(1);
        out_ += "\t\t";
        out_ += Abbr(0);
        out_ += "\r\n\r\n";
        IntRow("First Downs\t\t", FirstDowns, true);
        IntRow("Total Rushes\t\t", TotalRushes);
        IntRow("Net Rushing Yards\t\t", NetRushingYards);
        // One decimal place by truncation: 95 yards on 22 carries gives 950/22 = 43, printed
        // "4.3"; no carries prints "0.0".
        Row("Yards Per Carry\t\t",
            [&](int s) { AppendTenths(out_, Total(s, NetRushingYards), Total(s, TotalRushes)); });
        IntRow("Rushing Yards\t\t", GrossRushingYards);
        Row("Tckld Loss/Yards\t\t", [&](int s) {
            AppendInt(out_, Total(s, RunsForLoss));
            out_ += '-';
            AppendInt(out_, Total(s, RushYardsLost));
        });
        Row(
            "Sacked/Yards Lost\t\t",
            [&](int s) {
                AppendInt(out_, Total(s, TotalSacked));
                out_ += '-';
                AppendInt(out_, Total(s, TotalSackYards));
            },
            true);
        IntRow("Pass Attempts\t\t", TotalPassAttempts);
        IntRow("Completions\t\t", TotalCompletions);
        IntRow("Passing Yards\t\t", PassingYards);
        Row("Yards Per Attempt\t\t",
            [&](int s) { AppendTenths(out_, Total(s, PassingYards), Total(s, TotalPassAttempts)); });
        IntRow("Interceptions\t\t", TotalInterceptions);
        Row(
            "Fumbles/Lost\t\t",
            [&](int s) {
                AppendInt(out_, Total(s, TotalFumbles));
                out_ += '/';
                AppendInt(out_, Total(s, TotalFumblesLost));
            },
            true);
        // Plays are rushes plus pass attempts and yards are net rushing plus passing yards; both
        // feed the per-play average below, so the three rows always agree.
        auto plays = [&](int s) { return Total(s, TotalRushes) + Total(s, TotalPassAttempts); };
        auto yards = [&](int s) { return Total(s, NetRushingYards) + Total(s, PassingYards); };
        Row("Total Plays\t\t", [&](int s) { AppendInt(out_, plays(s)); });
        Row("Total Yards\t\t", [&](int s) { AppendInt(out_, yards(s)); });
        Row(
            "Yards Per Play\t\t", [&](int s) { AppendTenths(out_, yards(s), plays(s)); }, true);
        // Printed as conversions over attempts, e.g. "4/11".
        Row("3rd Down Plays\t\t", [&](int s) {
            AppendInt(out_, Total(s, ThirdDownConversions));
            out_ += '/';
            AppendInt(out_, Total(s, ThirdDownAttempts));
        });
        IntRow("Penalties\t\t", TotalPenalties);
        IntRow("Penalty Yards\t\t", TotalPenaltyYards, true);
        // The average is shown in the side's own view, e.g. a 31 prints "OWN 31".
        Row("Avg. Drive Start\t\t", [&](int s) { AppendOwnView(out_, AverageDriveStart(s)); });
        Row("Time Of Possession\t\t", [&](int s) {
            // Possession is kept in seconds: 1834 prints as 30:34.
            const int t = Total(s, TimeOfPossession);
            AppendClock(out_, t / 60, t % 60);
        });
    }

    // Averages the own yard line of each recorded drive begun in periods 1-4, with integer
    // division: starts at 25, 30 and 40 give 95/3 = 31. With no such drive it returns 0, which
    // prints "OWN 0".
    int AverageDriveStart(int side) const {
        int sum = 0, n = 0;
        const int count = std::min(s_.DriveCount[side], kDrivesPerSide);
        for (int k = 0; k < count; ++k) {
            const DriveRecord& d = s_.Drives[side][static_cast<std::size_t>(k)];
            // Overtime drives are left out of the average.
            if (d.start_period > 4) continue;
            sum += OwnYardLine(side, d.start_spot);
            ++n;
        }
        return n == 0 ? 0 : sum / n;
    }

    // Lists a side's players by falling key: again and again the one not yet listed with the
    // highest key (the earlier slot on equal keys), while the key is above 0. `always` lets a
    // player in with a key of 0; `compare` gives the key a candidate shows against the best.
    template <typename Key, typename Compare, typename Always, typename Put>
    void List(int side, Key key, Compare compare, Always always, Put put) {
        // Marks by offset within the side which slots are already printed, so each player appears
        // at most once per list.
        std::bitset<kSlotsPerSide> listed;
        const int base = SideBase(side);
        for (;;) {
            // The best's own key, not its compare value, is what later candidates are measured
            // against.
            int best = -1, best_key = 0;
            for (int k = 0; k < kSlotsPerSide; ++k) {
                const int slot = base + k;
                if (listed[static_cast<std::size_t>(k)] || !HasPlayer(slot)) continue;
                const int own = key(slot);
                // A key of 0 or less keeps a player out unless `always` admits them.
                if (own <= 0 && !always(slot)) continue;
                // The first admitted candidate is always taken; a later one replaces it only when
                // its compare value is strictly greater, so equal values keep the earlier slot.
                if (best < 0 || compare(slot) > best_key) {
                    best = slot;
                    best_key = own;
                }
            }
            // Each pass lists one slot, so the loop ends after at most kSlotsPerSide listings and
            // one empty pass.
            if (best < 0) return;
            listed.set(static_cast<std::size_t>(best - base));
            put(best);
        }
    }
    // The common case: the key is also the comparison and no one is admitted with a key of 0.
    template <typename Key, typename Put>
    void List(int side, Key key, Put put) {
        List(
            side, key, key, [](int) { return false; }, put);
    }

    // Uniform number, a space and the last name, then two tabs to reach the first column.
    void PlayerName(int slot) {
        AppendInt(out_, V(slot, GP::Uniform));
        out_ += ' ';
        out_ += game_.last_name(slot);
        out_ += "\t\t";
    }
    void IndividualStatistics(int side) {
        OffenceStatistics(side);
        ReturnAndPuntStatistics(side);
        KickingAndDefenceStatistics(side);
    }

    // Rushing, passing and receiving.
    void OffenceStatistics(int side) {
        out_ += "\r\n";
        out_ += Name(side);
        out_ += " Individual Statistics\r\n\r\n";
        // Builds a key that reads one player field, so a list can be ordered by that field alone.
        auto field = [this](GP::Field f) { return [this, f](int slot) { return V(slot, f); }; };

        out_ += "Rushing\t\tAtt\tYards\tAvg\tLong\tTD\tStufd\tSackd\r\n";
        List(side, field(GP::Carries), [&](int s) {
            PlayerName(s);
            Put(s, GP::Carries, GP::RushYards);
            AppendTenths(out_, V(s, GP::RushYards), V(s, GP::Carries));
            out_ += '\t';
            Put(s, GP::LongestRun, GP::RushTouchdowns, GP::RunsNoGain);
            AppendInt(out_, V(s, GP::TimesSacked));
            out_ += "\r\n";
        });

        out_ += "\r\nPassing\t\tAtt\tComp\tYards\tYd/Att\tLong\tTD\tInt\r\n";
        // Quarterbacks whose Played value is 1 are listed even with no pass attempts; everyone
        // else needs at least one attempt.
        List(
            side, field(GP::PassAttempts), field(GP::PassAttempts),
            [this](int s) { return V(s, GP::Position) == QB && V(s, GP::Played) == 1; },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::PassAttempts, GP::PassCompletions, GP::PassYards);
                AppendTenths(out_, V(s, GP::PassYards), V(s, GP::PassAttempts));
                out_ += '\t';
                Put(s, GP::PassLongest, GP::PassTouchdowns);
                AppendInt(out_, V(s, GP::InterceptionsThrown));
                out_ += "\r\n";
            });

        out_ += "\r\nReceiving\t\tCatch\tYards\tAvg\tYAC\tLong\tTD\r\n";
        List(side, field(GP::Receptions), [&](int s) {
            PlayerName(s);
            Put(s, GP::Receptions, GP::ReceivingYards);
            AppendTenths(out_, V(s, GP::ReceivingYards), V(s, GP::Receptions));
            out_ += '\t';
            Put(s, GP::YardsAfterCatch, GP::LongestReception);
            AppendInt(out_, V(s, GP::ReceivingTouchdowns));
            out_ += "\r\n";
        });
    }

    void ReturnAndPuntStatistics(int side) {
        auto field = [this](GP::Field f) { return [this, f](int slot) { return V(slot, f); }; };
        auto returns = [&](const char* header, GP::Field att, GP::Field yards, GP::Field td) {
            out_ += header;
            List(side, field(att), [&, att, yards, td](int s) {
                PlayerName(s);
                Put(s, att, yards);
                AppendTenths(out_, V(s, yards), V(s, att));
                out_ += '\t';
                AppendInt(out_, V(s, td));
                out_ += "\r\n";
            });
        };
        returns("\r\nPunt Returns\t\tAtt\tYards\tAvg\tTD\r\n", GP::PuntReturns, GP::PuntReturnYards,
                GP::PuntReturnTouchdowns);
        returns("\r\nKick Returns\t\tAtt\tYards\tAvg\tTD\r\n", GP::KickReturns, GP::KickReturnYards,
                GP::KickReturnTouchdowns);

        out_ += "\r\nPunting\t\tPunts\tYards\tAvg\tLong\tIn20\r\n";
        List(side, field(GP::Punts), [&](int s) {
            PlayerName(s);
            Put(s, GP::Punts, GP::PuntYards);
            AppendTenths(out_, V(s, GP::PuntYards), V(s, GP::Punts));
            out_ += '\t';
            Put(s, GP::LongestPunt);
            AppendInt(out_, V(s, GP::PuntsInside20));
            out_ += "\r\n";
        });
    }

    // Kicking, defence, the loose-ball plays and the play credits.
    void KickingAndDefenceStatistics(int side) {
        auto field = [this](GP::Field f) { return [this, f](int slot) { return V(slot, f); }; };
        out_ += "\r\nKicking\t\tFG\tFGA\tLong\tPAT\tAtt\r\n";
        List(
            side, [this](int s) { return V(s, GP::FieldGoalAttempts) + V(s, GP::ExtraPointAttempts); },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::FieldGoalsMade, GP::FieldGoalAttempts, GP::LongestFieldGoal, GP::ExtraPointsMade);
                AppendInt(out_, V(s, GP::ExtraPointAttempts));
                out_ += "\r\n";
            });

        out_ += "\r\nDefense\t\tTackle\tAssist\tSack\tInt\tIntYds\tIntTD\r\n";
        List(
            side,
            [this](int s) {
                // Tackles weigh a hundredfold, so they mostly decide the order: 5 tackles, 2
                // assists and 15 sack tenths give 15 + 500 + 2 = 517.
                return V(s, GP::SacksTenths) + 100 * V(s, GP::Tackles) + V(s, GP::Interceptions) +
                       V(s, GP::InterceptionReturnTouchdowns) + V(s, GP::AssistedTackles);
            },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::Tackles, GP::AssistedTackles);
                // Sacks are kept in tenths, so 15 prints "1.5".
                AppendTenthsValue(out_, V(s, GP::SacksTenths));
                out_ += '\t';
                Put(s, GP::Interceptions, GP::InterceptionReturnYards);
                AppendInt(out_, V(s, GP::InterceptionReturnTouchdowns));
                out_ += "\r\n";
            });

        out_ += "\r\nMiscellaneous\t\tFumb\tFForc\tRecov\tMiscTD\tKeyRBlk\tSckAlwd\r\n";
        auto misc = [this](int s) {
            return V(s, GP::Fumbles) + V(s, GP::FumblesRecovered) + V(s, GP::FumbleReturnTouchdowns) +
                   V(s, GP::KeyBlocks) + V(s, GP::SacksAllowed) + V(s, GP::ForcedFumbles);
        };
        // Against the best so far, a candidate's sacks allowed weigh a hundredfold.
        auto misc_against = [this, misc](int s) { return misc(s) + 99 * V(s, GP::SacksAllowed); };
        // With misc_against, a candidate with one sack allowed and nothing else scores 1 + 99 =
        // 100 and so displaces a best whose misc key is 50.
        List(
            side, misc, misc_against, [](int) { return false; },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::Fumbles, GP::ForcedFumbles, GP::FumblesRecovered, GP::FumbleReturnTouchdowns,
                    GP::KeyBlocks);
                AppendInt(out_, V(s, GP::SacksAllowed));
                out_ += "\r\n";
            });

        // Ordered by PlayCredit; unlike the other lists it prints the first name as well as the
        // last.
        out_ += "\r\nPlayer\t\tStokes Awarded\r\n";
        List(side, field(GP::PlayCredit), [&](int s) {
            AppendInt(out_, V(s, GP::Uniform));
            out_ += ' ';
            out_ += game_.first_name(s);
            out_ += ' ';
            out_ += game_.last_name(s);
            out_ += "\t\t";
            AppendInt(out_, V(s, GP::PlayCredit));
            out_ += "\r\n";
        });
    }

    // Slot ints, each followed by a tab.
    void Put(int slot, std::initializer_list<GP::Field> fields) {
        // Every value, the last included, is followed by a tab, so callers append the final column
        // themselves with AppendInt.
        for (GP::Field f : fields) {
            AppendInt(out_, V(slot, f));
            out_ += '\t';
        }
    }
    // Lets callers pass fields as plain arguments instead of a braced list.
    template <typename... F>
    void Put(int slot, F... fields) {
        Put(slot, {fields...});
    }

    // The drive list, red-zone line, rushing breakdown, run blocking, passing breakdown and
    // passing players are printed in that order for one side.
    void DriveChart(int side) {
        DriveList(side);
        RedZoneProfile(side);
        RushingBreakdown(side);
        RunBlocking(side);
        PassingBreakdown(side);
        PassingPlayers(side);
    }

    // Every drive: when it began, how long it took, from where, its plays, yards and result.
    void DriveList(int side) {
        // One row per recorded drive, capped at kDrivesPerSide.
        out_ += "\r\n";
        out_ += Name(side);
        out_ += " Drive Chart\r\n\r\n";
        out_ += "\tQuar\tBegan\tPoss\tFrom\t\tPlays\tYards\tResult\r\n";
        const int count = std::min(s_.DriveCount[side], kDrivesPerSide);
        for (int k = 0; k < count; ++k) {
            const DriveRecord& d = s_.Drives[side][static_cast<std::size_t>(k)];
            out_ += '\t';
            // Periods 5 and up are shown as overtimes: period 6 prints "OT2".
            if (d.start_period >= 5) {
                out_ += "OT";
                AppendInt(out_, d.start_period - 4);
            } else {
                AppendInt(out_, d.start_period);
            }
            out_ += '\t';
            AppendClock(out_, d.start_minutes, d.start_seconds);
            out_ += '\t';
            // The game clock runs down, so time used is start minus end with a borrowed minute
            // when the seconds go negative; a drive from 2:10 to 14:40 of the next quarter gives
            // -30 seconds, then 30 and -13 minutes, and adding 15 gives 2:30.
            int minutes = d.start_minutes - d.end_minutes;
            int seconds = d.start_seconds - d.end_seconds;
            if (seconds < 0) {
                seconds += 60;
                --minutes;
            }
            if (minutes < 0) minutes += 15;
            AppendClock(out_, minutes, seconds);
            out_ += '\t';
            // The drive start uses the same own-view form as the team's average start.
            AppendOwnView(out_, OwnYardLine(side, d.start_spot));
            out_ += "\t\t";
            AppendInt(out_, d.plays);
            out_ += '\t';
            AppendInt(out_, d.yards);
            out_ += '\t';
            // Results outside 0..10 are clamped to the table's ends.
            out_ += kDriveResults[std::clamp(d.result, 0, 10)];
            out_ += "\r\n";
        }
    }

    void RedZoneProfile(int side) {
        out_ += "\r\n";
        out_ += Name(side);
        out_ += " Red Zone Profile\r\n\r\n\t\tVisits\tTDs\tFGs\r\n\t\t";
        AppendInt(out_, Total(side, RedZoneVisits));
        out_ += '\t';
        AppendInt(out_, Total(side, RedZoneTouchdowns));
        out_ += '\t';
        AppendInt(out_, Total(side, RedZoneFieldGoals));
        out_ += "\r\n";
    }

    // Runs and yards by the hole the play was called to.
    void RushingBreakdown(int side) {
        // Each row pairs a hole label with that hole's count of rushes (row[0]) and yards
        // (row[1]), averaged to one decimal.
        out_ += "\r\n";
        out_ += Name(side);
        out_ += " Rushing Breakdown\r\n\r\n\r\nDirection\t\tRush\tYards\tAve\r\n";
        static constexpr const char* kHoles[] = {"LE\t\t", "LT\t\t", "LG\t\t", "C\t\t",
                                                 "RG\t\t", "RT\t\t", "RE\t\t", "None\t\t"};
        for (int h = 0; h < kRushBreakdownRows; ++h) {
            const auto& row = s_.RushingBreakdown[side][static_cast<std::size_t>(h)];
            out_ += kHoles[h];
            AppendInt(out_, row[0]);
            out_ += '\t';
            AppendInt(out_, row[1]);
            out_ += '\t';
            AppendTenths(out_, row[1], row[0]);
            out_ += "\r\n";
        }
    }

    void RunBlocking(int side) {
        auto none = [](int) { return false; };
        out_ += "\r\nRun Blocking\t\tKeyBlks\tBlkOpps\tRunPlays\r\n";
        // Only tight ends, receivers and linemen get a key; others score 0 and are left out. Key
        // blocks weigh 100, drawn key blocks 10 and run plays 1: 2, 3 and 40 give 270.
        auto blocking = [&](int s) {
            return PositionIn(s, {TE, WR, C, G, T})
                       ? V(s, GP::RunPlaysOnField) + 10 * V(s, GP::DrawnKeyBlocks) + 100 * V(s, GP::KeyBlocks)
                       : 0;
        };
        List(side, blocking, blocking, none, [&](int s) {
            PlayerName(s);
            Put(s, GP::KeyBlocks, GP::DrawnKeyBlocks);
            AppendInt(out_, V(s, GP::RunPlaysOnField));
            out_ += "\r\n";
        });
    }

    // Passes, completions and yards by the depth called.
    void PassingBreakdown(int side) {
        // Row columns are passes (row[0]), completions (row[1]) and yards (row[2]); the average is
        // yards per pass thrown, not per completion.
        out_ += "\r\n";
        out_ += Name(side);
        out_ += " Passing Breakdown\r\n\r\n\r\nDistance\t\tPass\tComp\tYards\tAve\r\n";
        static constexpr const char* kDepths[] = {"Screen\t\t", "1-10 Yds\t\t", "11-20 Yds\t\t",
                                                  "21-30 Yds\t\t", "31+ Yds\t\t"};
        for (int k = 0; k < kPassKinds; ++k) {
            const auto& row = s_.PassingBreakdown[side][static_cast<std::size_t>(k)];
            out_ += kDepths[k];
            AppendInt(out_, row[0]);
            out_ += '\t';
            AppendInt(out_, row[1]);
            out_ += '\t';
            AppendInt(out_, row[2]);
            out_ += '\t';
            AppendTenths(out_, row[2], row[0]);
            out_ += "\r\n";
        }
    }

    // The passers, receivers, pass blockers, rushers and defenders of the passing game.
    void PassingPlayers(int side) {
        // Each list here is a weighted sum with at most one section per player.
        auto field = [this](GP::Field f) { return [this, f](int slot) { return V(slot, f); }; };
        out_ += "\r\nPassing\t\tAttempt\tComp\tBdThrw\tDropd\tDefnsd\tBlockd\tHurried\tIntrcpt\r\n";
        List(side, field(GP::PassAttempts), [&](int s) {
            PlayerName(s);
            Put(s, GP::PassAttempts, GP::PassCompletions, GP::YardsAfterCatch, GP::Drops, GP::PassesDefended,
                GP::PassesBlocked, GP::Hurries);
            AppendInt(out_, V(s, GP::InterceptionsThrown));
            out_ += "\r\n";
        });
        out_ += "\r\nReceiving\t\tTarget\tCaught\tDropd\tYards\tPassPlay\r\n";
        List(
            side, [&](int s) { return V(s, GP::Position) == QB ? 0 : V(s, GP::TimesTargeted); },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::TimesTargeted, GP::Receptions, GP::Drops, GP::ReceivingYards);
                AppendInt(out_, V(s, GP::PassPlaysOnField));
                out_ += "\r\n";
            });
        out_ += "\r\nPassBlock\t\tSckAlwd\tPassPlay\r\n";
        List(
            side,
            [&](int s) {
                // The factor 11 does not change the order, which goes by pass plays on the field
                // among fullbacks and linemen.
                return PositionIn(s, {FB, C, G, T}) ? 11 * V(s, GP::PassPlaysOnField) : 0;
            },
            [&](int s) {
                PlayerName(s);
                AppendInt(out_, V(s, GP::SacksAllowed));
                out_ += "\t\t";
                AppendInt(out_, V(s, GP::PassPlaysOnField));
                out_ += "\r\n";
            });
        // Only players whose position IsDefender accepts score in the three defensive lists below;
        // others get 0 and are skipped.
        auto defender = [this](int s) { return IsDefender(V(s, GP::Position)); };
        out_ += "\r\nPass Rush\t\tSacks\tPsBlks\tHurries\tPassPlay\r\n";
        List(
            side,
            [&](int s) {
                // Sack tenths and passes blocked weigh 100 and hurries 10: 15 sack tenths, 2
                // hurries and 30 pass plays give 1500 + 20 + 30 = 1550.
                return defender(s) ? V(s, GP::PassPlaysOnField) + 10 * V(s, GP::Hurries) +
                                         100 * V(s, GP::SacksTenths) + 100 * V(s, GP::PassesBlocked)
                                   : 0;
            },
            [&](int s) {
                PlayerName(s);
                AppendTenthsValue(out_, V(s, GP::SacksTenths));
                out_ += '\t';
                Put(s, GP::PassesBlocked, GP::Hurries);
                AppendInt(out_, V(s, GP::PassPlaysOnField));
                out_ += "\r\n";
            });
        out_ += "\r\nPass Defense\t\tCaught\tDefnsd\tIntrcpt\tPassPlay\r\n";
        List(
            side,
            [&](int s) {
                // Completions allowed weigh 1000, passes defended 100 and interceptions 10 over
                // pass plays.
                return defender(s) ? V(s, GP::PassPlaysOnField) + 10 * V(s, GP::Interceptions) +
                                         100 * V(s, GP::PassesDefended) + 1000 * V(s, GP::CompletionsAllowed)
                                   : 0;
            },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::CompletionsAllowed, GP::PassesDefended, GP::Interceptions);
                AppendInt(out_, V(s, GP::PassPlaysOnField));
                out_ += "\r\n";
            });
        out_ += "\r\nDefense\t\tTackles\tAssists\tTFLoss\tRunPlay\tPassPlay\r\n";
        List(
            side,
            [&](int s) {
                // Tackles weigh 1000, the Drops field 100 and tackles for loss 10 over all plays
                // on the field.
                return defender(s) ? V(s, GP::PassPlaysOnField) + V(s, GP::RunPlaysOnField) +
                                         10 * V(s, GP::TacklesForLoss) + 100 * V(s, GP::Drops) +
                                         1000 * V(s, GP::Tackles)
                                   : 0;
            },
            [&](int s) {
                PlayerName(s);
                Put(s, GP::Tackles, GP::Drops, GP::TacklesForLoss, GP::RunPlaysOnField);
                AppendInt(out_, V(s, GP::PassPlaysOnField));
                out_ += "\r\n";
            });
    }

    // True when the slot's position is among the listed ones.
    bool PositionIn(int slot, std::initializer_list<int> positions) const {
        const int p = V(slot, GP::Position);
        return std::find(positions.begin(), positions.end(), p) != positions.end();
    }

    // Appended to by every section; the writer never clears it.
    std::string& out_;
    const GameEngine& game_;
    const GameState& s_;
    const GameSetup& setup_;
};

}  // namespace

// Prints tenths as one decimal. Division truncates toward zero, so -5 gives a quotient of 0 and
// needs the sign added here: -5 prints "-0.5", while -15 prints "-1.5" with the sign coming from
// the quotient.
void AppendTenthsValue(std::string& out, int v) {
    if (v < 0 && v > -10) out += '-';
    AppendInt(out, v / 10);
    out += '.';
    AppendInt(out, std::abs(v % 10));
}

// Truncated average to one decimal: total 95, count 22 gives 950/22 = 43, printed "4.3"; a count
// of 0 prints "0.0" instead of dividing.
void AppendTenths(std::string& out, int total, int count) {
    AppendTenthsValue(out, count == 0 ? 0 : total * 10 / count);
}

// The total attendance pair in full form, with no line break after it.
void AppendAttendancePair(std::string& out, const GameSetup& setup, int first) {
    out += "Attendance: ";
    AppendHundreds(out, Figure(setup, first));
    out += " (";
    AppendHundreds(out, Figure(setup, first + 1));
    out += ").";
}

// Side 1 is named first, "vs" on a neutral site and "at" otherwise. The four main sections are
// always printed; student seating and luxury boxes only when their first figure is above 0, and
// then in the short form. The toss winner is clamped to 0 or 1 before indexing the names.
void AppendGameLogHead(std::string& out, const GameSetup& setup, int toss_winner) {
    out += "Game Log: ";
    out += setup.names[1];
    out += setup.neutral_site ? " vs " : " at ";
    out += setup.names[0];
    out += ".\r\n\r\n";
    AppendAttendancePair(out, setup, AttendanceTotal);
    out += "\r\n\r\n";
    AppendSection(out, setup, "Upper Deck: ", AttendanceUpperDeck, false);
    AppendSection(out, setup, "End Zone: ", AttendanceEndZone, false);
    AppendSection(out, setup, "Alumni Mezzanine: ", AttendanceAlumniMezzanine, false);
    AppendSection(out, setup, "Premium Sideline: ", AttendancePremiumSideline, false);
    if (Figure(setup, AttendanceStudentSeating) > 0)
        AppendSection(out, setup, "Student Seating: ", AttendanceStudentSeating, true);
    if (Figure(setup, AttendanceLuxuryBoxes) > 0)
        AppendSection(out, setup, "Luxury Boxes: ", AttendanceLuxuryBoxes, true);
    AppendWeather(out, setup);
    out += setup.names[static_cast<std::size_t>(std::clamp(toss_winner, 0, 1))];
    out += " won the toss and elected to receive.\r\n";
}

// The site and title lines are copied unchanged; only the attendance total is shown, not the
// sections.
void AppendBoxScoreHead(std::string& out, const GameSetup& setup, std::string_view site_line,
                        std::string_view title_line) {
    out += "Box Score: ";
    out += setup.names[1];
    out += setup.neutral_site ? " vs " : " at ";
    out += setup.names[0];
    out += "\r\n";
    out += site_line;
    out += ".\r\n\r\n";
    out += title_line;
    out += "\r\n\r\n";
    AppendAttendancePair(out, setup, AttendanceTotal);
    out += "\r\n\r\n";
    AppendWeather(out, setup);
}

// A temporary writer builds the whole body in one call and keeps no state between games.
void AppendBoxScoreBody(std::string& out, const GameEngine& game) { BoxScoreWriter(out, game).Write(); }

// The number is zero-padded to eight digits before the extension: 42 with ".txt" gives
// "00000042.txt".
std::filesystem::path GameFilePath(const std::filesystem::path& folder, int number, const char* extension) {
    char name[32];
    std::snprintf(name, sizeof name, "%08d%s", number, extension);
    return folder / name;
}

// Only names of exactly eight digits followed by the extension count, so "00000007.txt" and
// "00000012.txt" give 13, while "7.txt" or a name with other letters is ignored. With no such file
// the result is 1.
int NextGameFileNumber(const std::filesystem::path& folder, const char* extension) {
    int highest = 0;
    const std::string_view ending(extension);
    // The names alone: no path is built for each of the folder's files.
    for (const std::string& name : FolderNames(folder)) {
        if (name.size() != 8 + ending.size() || name.compare(8, std::string::npos, ending) != 0 ||
            !std::all_of(name.begin(), name.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // Eight decimal digits are at most 99,999,999, which atoi returns without overflow.
        highest = std::max(highest, std::atoi(name.substr(0, 8).c_str()));
    }
    return highest + 1;
}

namespace {

// Writes `text` whole to a temporary file beside `path` and puts it in place there when the write
// held and `still_ours()` says the name may still be replaced.
template <class StillOurs>
bool ReplaceGameTextFile(const std::filesystem::path& path, std::string_view text, GameFileSync* later,
                         StillOurs still_ours) {
    AtomicFile file(path);
    // A file that cannot be opened ends the write with nothing replaced.
    if (!file.is_open()) return false;
    // An empty text may come with no buffer at all, which fwrite must not be handed.
    const bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), file.file()) == text.size();
    // A test stops the file taking its name here, as a refused write or rename would.
    if (!file.Commit(ok && still_ours() && !TestFaultFires("game-file"),
                     later ? AtomicFile::Sync::Later : AtomicFile::Sync::Now))
        return false;
    // The path is queued for a later sync only after it has taken its name.
    if (later) later->Add(path);
    return true;
}

}  // namespace

// The name is always treated as replaceable, so any file already there is overwritten.
bool WriteGameTextFile(const std::filesystem::path& path, std::string_view text, GameFileSync* later) {
    return ReplaceGameTextFile(path, text, later, [] { return true; });
}

// The moved-from object is left with fd -1, so only one of the two ever closes the descriptor.
GameFileReservation::GameFileReservation(GameFileReservation&& other) noexcept
    : path_(std::move(other.path_)), number_(other.number_), fd_(std::exchange(other.fd_, -1)) {}

// The old descriptor is closed first; the self check keeps self-assignment from closing the
// descriptor it would then take over.
GameFileReservation& GameFileReservation::operator=(GameFileReservation&& other) noexcept {
    if (this != &other) {
        LetGo();
        path_ = std::move(other.path_);
        number_ = other.number_;
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

// Closes the descriptor but leaves the file on disk; removing it is Release's job.
void GameFileReservation::LetGo() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool GameFileReservation::Take(const std::filesystem::path& folder, int32_t number, const char* extension,
                               GameFileSync* later) {
    // A previous reservation's descriptor is closed, but its file stays where it was made.
    LetGo();
    number_ = number;
    path_ = GameFilePath(folder, number, extension);
    // A test refuses the creation here, as a folder that cannot be written to would.
    if (TestFaultFires("game-file")) return false;
    // The name is taken by creating the file only where none is: a check of the name followed by
    // a write would let another program make the same number's file in between, and the game
    // finished later would replace it. O_EXCL also refuses a link at the name, never following it.
    number_ = NextFreeFileNumber(number, [&](int32_t candidate) {
        // The descriptor is opened read-only: it serves only to identify the made file through
        // fstat, never to write through.
        path_ = GameFilePath(folder, candidate, extension);
        fd_ = open(path_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Another file's number; any other refusal ends the search.
        return fd_ < 0 && errno == EEXIST;
    });
    // The path is rebuilt from the number the search settled on, so path_ and number_ agree even
    // after a failure.
    path_ = GameFilePath(folder, number_, extension);
    // When no file could be made, fd_ stays -1, so later Fill calls fail and Release does nothing.
    if (fd_ < 0) return false;
    // The new empty file is synced now or queued; if the sync fails, Release removes the empty
    // file and the reservation is given up.
    if (later) {
        later->Add(path_);
    } else if (!SyncWrittenFiles({path_})) {
        Release();
        return false;
    }
    return true;
}

// The file is the made one when the name, looked up without following links, is a regular file
// with the same device and inode as the open descriptor; with `empty_only` it must also still be
// empty. Without a descriptor the answer is false.
bool GameFileReservation::NameHoldsMadeFile(bool empty_only) const {
    struct stat made {};
    struct stat named {};
    return fd_ >= 0 && fstat(fd_, &made) == 0 && lstat(path_.c_str(), &named) == 0 &&
           S_ISREG(named.st_mode) && named.st_dev == made.st_dev && named.st_ino == made.st_ino &&
           (!empty_only || named.st_size == 0);
}

bool GameFileReservation::Fill(std::string_view text, GameFileSync* later) {
    if (fd_ < 0) return false;
    // Only the file made for this game is replaced: no other program makes a file where one is,
    // so the name changes hands only when that file was removed, and what stands there then is
    // another game's.
    if (!ReplaceGameTextFile(path_, text, later, [this] { return NameHoldsMadeFile(false); })) return false;
    // The descriptor is closed only on success, so a failed fill still holds the reservation and
    // Release can remove the empty file.
    LetGo();
    return true;
}

void GameFileReservation::Release(GameFileSync* later) {
    // A filled or never-taken reservation has no descriptor, so its file is left alone.
    if (fd_ < 0) return;
    // The path is dropped from the pending sync so a removed file is not synced.
    if (later) later->Forget(path_);
    // Only the still-empty file this reservation made is removed; a file filled or put there by
    // another program stays.
    if (NameHoldsMadeFile(true)) unlink(path_.c_str());
    LetGo();
}

// An empty list succeeds at once; otherwise the list is cleared even when the sync fails, so the
// same files are not synced twice.
bool GameFileSync::Sync() {
    if (files_.empty()) return true;
    const bool ok = SyncWrittenFiles(files_);
    files_.clear();
    return ok;
}

}  // namespace elm
