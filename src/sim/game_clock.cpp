// The game clock, time-outs, the drive chart and the small text formats every play uses.

#include <algorithm>

#include "sim/game_engine.h"
#include "sim/text_append.h"

namespace elm {

// The clock runs the play's seconds plus any pending runoff. A time-out that is actually taken
// cuts this to 7 to 12 seconds.
void GameEngine::RunClock(int seconds) {
    const int offense = s_.Possession;
    // In the no-huddle, a total above 15 is redrawn to 16 to 24 seconds. For example, 6 seconds of
    // play with 20 of runoff becomes a runoff of RandInt(16,24) minus 6.
    if (s_.NoHuddle == 1 && seconds + s_.Runoff > 15) s_.Runoff = RandInt(16, 24) - seconds;
    // A time-out is only worth calling while there is time to save.
    if (s_.Runoff <= 0) s_.WantsTimeOut = {0, 0};
    for (int side = 0; side < kSides; ++side) {
        if (s_.TimeOutsLeft[side] <= 0) s_.WantsTimeOut[side] = 0;
    }
    // The offense does not call a time-out on fourth down in the second quarter.
    if (s_.Period == 2 && s_.Down == 4) s_.WantsTimeOut[offense] = 0;

    bool time_out = false;
    int taken;
    // A time-out is only taken when at least 13 seconds would otherwise run.
    if ((s_.WantsTimeOut[0] || s_.WantsTimeOut[1]) && seconds + s_.Runoff >= 13) {
        taken = RandInt(7, 12);
        time_out = true;
    } else {
        taken = seconds + s_.Runoff;
    }
    s_.Runoff = 0;
    // The sum can fall below zero when the no-huddle redraw is smaller than the play's seconds.
    if (taken < 0) taken = 0;

    // Capping at the time left makes the clock stop exactly at 0:00.
    const int left = ClockSecondsLeft();
    if (taken > left) taken = left;
    const int now = left - taken;
    s_.ClockMinutes = now / 60;
    s_.ClockSeconds = now % 60;

    if (now == 0) {
        time_out = false;  // nobody calls a time-out at 0:00
        const PlayResult& r = s_.result;
        // A running play that ends the period with a penalty against the defence earns an untimed
        // down.
        if (s_.PlayType == ScrimmagePlay && s_.PassCalled == 0 && r.PenaltyYards > 0 &&
            r.PenaltySide != offense) {
            s_.UntimedDown = 1;
        }
    }
    // Each side that wanted a time-out spends one. When both did, TimeOutCalled ends at 2.
    if (time_out) {
        for (int side = 0; side < kSides; ++side) {
            if (!s_.WantsTimeOut[side]) continue;
            --s_.TimeOutsLeft[side];
            s_.TimeOutCalled = side + 1;
        }
    }
    // Time of possession includes the seconds of a time-out play.
    s_.TeamGameTotals[offense][TimeOfPossession] += taken;
}

void GameEngine::CheckTimeOut() {
    if (s_.TimeOutCalled == 1 || s_.TimeOutCalled == 2) {
        scratch_.clear();
        scratch_ += setup_.abbreviations[static_cast<std::size_t>(s_.TimeOutCalled - 1)];
        scratch_ += " called time out.\r\n";
        ScreenText(scratch_);
        LogText(scratch_);
        s_.TimeOutCalled = 0;
    }
    // Drive summaries are kept only through the fourth quarter.
    if (s_.Period < 5) WriteDriveSummary();
}

void GameEngine::TrackDriveStart() {
    auto open_drive = [this](int side) {
        const int n = s_.DriveCount[side];
        // Once a side's drive table is full, further drives are not opened and the drive counters
        // are left alone.
        if (n >= kDrivesPerSide) return;
        DriveRecord& d = s_.Drives[side][static_cast<std::size_t>(n)];
        d = DriveRecord{};
        d.start_period = s_.Period;
        d.start_minutes = s_.ClockMinutes;
        d.start_seconds = s_.ClockSeconds;
        d.start_spot = s_.BallSpot;
        s_.DrivePlays = 0;
        s_.DriveYards = 0;
        s_.DriveSide = side;
    };
    // On a kickoff the drive opens for the receiving team. Its start spot is set after the return,
    // in WriteDriveSummary.
    if (s_.KickoffPending == 1) {
        s_.DriveResult = DriveAwaitingReturn;
        open_drive(1 - s_.Possession);
    }
    if (s_.DriveResult == DriveUnderWay && s_.InRedZone == 0) {
        // Side 0 attacks toward spot 0 and side 1 toward 100. A drive counts one red-zone visit,
        // guarded by InRedZone.
        const bool inside = s_.Possession == 0 ? s_.BallSpot < 20 : s_.BallSpot > 80;
        if (inside) {
            ++s_.TeamGameTotals[s_.Possession][RedZoneVisits];
            s_.InRedZone = 1;
        }
    }
    if (s_.DriveResult == DriveStartsNext || s_.DriveResult == DriveStartsNextAfterChange) {
        open_drive(s_.Possession);
        s_.DriveResult = DriveUnderWay;
    }
}

void GameEngine::WriteDriveSummary() {
    const int side = s_.DriveSide;
    const int n = s_.DriveCount[side];
    DriveRecord* d = n < kDrivesPerSide ? &s_.Drives[side][static_cast<std::size_t>(n)] : nullptr;
    // A clock that expires on a drive under way ends the half. At the end of the fourth quarter a
    // tie is treated as a half so that overtime follows; otherwise the game is over.
    if (s_.DriveResult == DriveUnderWay && ClockSecondsLeft() == 0) {
        if (s_.Period == 2) s_.DriveResult = DriveHalf;
        if (s_.Period == 4) s_.DriveResult = s_.Score[0] == s_.Score[1] ? DriveHalf : DriveGame;
    }
    if (s_.DriveResult == DriveAwaitingReturn) {
        if (d) d->start_spot = s_.BallSpot;
        s_.DriveResult = DriveUnderWay;
        return;
    }
    // Only results numbered from DrivePunt to DriveMissedFieldGoal close a drive; the record at
    // index DriveCount is closed and the count is advanced.
    if (s_.DriveResult < DrivePunt || s_.DriveResult > DriveMissedFieldGoal) return;

    const int result = s_.DriveResult;
    if (d) {
        d->end_period = s_.Period;
        d->end_minutes = s_.ClockMinutes;
        d->end_seconds = s_.ClockSeconds;
        d->plays = s_.DrivePlays;
        d->yards = s_.DriveYards;
        d->result = result;
        ++s_.DriveCount[side];
    }
    if (s_.InRedZone == 1) {
        if (result == DriveTouchdown) ++s_.TeamGameTotals[side][RedZoneTouchdowns];
        if (result == DriveFieldGoal) ++s_.TeamGameTotals[side][RedZoneFieldGoals];
    }
    s_.InRedZone = 0;
    if ((result == DriveFieldGoal || result == DriveTouchdown) && d) {
        // For example, a drive from 3:10 to 1:45 gives -35 seconds, which becomes 25 with one
        // minute borrowed: 1:25. A drive from 0:30 in one quarter to 14:00 in the next gives 30
        // seconds and -14 minutes, plus 15, for 1:30.
        int minutes = d->start_minutes - d->end_minutes;
        int seconds = d->start_seconds - d->end_seconds;
        if (seconds < 0) {
            seconds += 60;
            --minutes;
        }
        if (minutes < 0) minutes += 15;  // a drive across the end of a quarter
        scoreboard_lines_[0] = "DRIVE: ";
        std::string& line = scoreboard_lines_[1];
        line.clear();
        AppendInt(line, d->plays);
        line += " PLYS, ";
        AppendInt(line, d->yards);
        line += " YDS, ";
        AppendInt(line, minutes);
        line += ':';
        AppendTwoDigits(line, seconds);
        s_.ScoreboardMessagePending = 1;
    }
    const bool kickoff_follows = result == DriveHalf || result == DriveGame || result == DriveSafety ||
                                 result == DriveFieldGoal || result == DriveTouchdown;
    // Scores, safeties and ends of half or game lead to a kickoff. Every other ending opens the
    // next drive at the next snap, for the side then in possession.
    s_.DriveResult = kickoff_follows ? DriveAwaitingReturn : DriveStartsNextAfterChange;
}

void GameEngine::FormatGameClock(std::string& out) const {
    if (s_.Period <= 4) {
        AppendInt(out, s_.Period);
        out += 'Q';
    } else {
        // Periods past four count as overtimes: period 5 at 3:07 reads "1OT: 03:07 ".
        AppendInt(out, s_.Period - 4);
        out += "OT";
    }
    out += ": ";
    AppendTwoDigits(out, s_.ClockMinutes);
    out += ':';
    AppendTwoDigits(out, s_.ClockSeconds);
    out += ' ';
}

void GameEngine::FormatPlayClock(std::string& out) const {
    out += '(';
    AppendTwoDigits(out, s_.ClockMinutes);
    out += ':';
    AppendTwoDigits(out, s_.ClockSeconds);
    out += ") ";
}

void GameEngine::FormatYardLine(std::string& out, int spot) const {
    // A spot below 50 lies in side 1's half, so it takes side 1's abbreviation and the distance
    // from its goal. For example, spot 30 reads side 1's abbreviation followed by 30, and spot 70
    // reads side 0's followed by 30. Spot 50 goes to side 0.
    const std::string& abbr = setup_.abbreviations[spot < 50 ? 1 : 0];
    out.append(abbr, 0, std::min<std::size_t>(abbr.size(), 4));
    AppendTwoDigits(out, spot < 50 ? spot : 100 - spot);
}

void GameEngine::WritePlayHeader() {
    log_line_.clear();
    // With text off, the line stays empty and the header size is 0.
    play_header_size_ = 0;
    if (!text_on_) return;
    AppendInt(log_line_, s_.Down);
    log_line_ += '-';
    AppendTwoDigits(log_line_, s_.ToGo);
    log_line_ += '-';
    FormatYardLine(log_line_, s_.BallSpot);
    log_line_ += ' ';
    FormatPlayClock(log_line_);
    log_line_ += "  ";
    play_header_size_ = log_line_.size();
}

void GameEngine::AppendPlayerRef(std::string& out, int slot) const {
    // Nothing is written for a slot outside the game's slots.
    if (!text_on_ || slot < 0 || slot >= kGameSlots) return;
    out += setup_.abbreviations[static_cast<std::size_t>(SideOfSlot(slot))];
    out += ' ';
    AppendInt(out, s_.players[static_cast<std::size_t>(slot)][GamePlayer::Uniform]);
    out += ' ';
    out += last_names_[static_cast<std::size_t>(slot)].data();
}

// Which defensive-unit position blitz flag k names.
static int BlitzPosition(int alignment, int flag) {
    // In the 3-4, flag k names unit position 3 plus k. Elsewhere, flags 0 to 2 name positions 4 to
    // 6 and later flags name 3 plus k.
    if (alignment == Align34) return 3 + flag;
    return flag <= 2 ? 4 + flag : 3 + flag;
}

void GameEngine::DescribeDefense() {
    static constexpr const char* kAlignments[] = {"8-Man Front, ", "43 Alignment, ", "34 Alignment, ",
                                                  "Nickel, ",      "Dime, ",         "Prevent, ",
                                                  "50 Alignment, "};
    static constexpr const char* kCoverages[] = {"Man-to-Man (Loose), ", "Man-to-Man (Bump & Run), ",
                                                 "2-Deep Zone, ", "3-Deep Zone, ", "4-Deep Zone, "};
    if (!text_on_) return;
    play_text_ += "Defense: ";
    play_text_ += kAlignments[std::clamp(s_.DefensiveAlignment, 0, 6)];
    play_text_ += kCoverages[std::clamp(s_.CoverageScheme, 0, 4)];
    // Key 0 is run and key 1 is pass; any other value prints "Straight Up."
    if (s_.DefensiveKey == 0) {
        play_text_ += s_.RunAggressive ? "Run - Aggressive. " : "Run - Normal. ";
    } else if (s_.DefensiveKey == 1) {
        play_text_ += s_.PassAggressive ? "Pass - Aggressive. " : "Pass - Normal. ";
    } else {
        play_text_ += "Straight Up.";
    }
    if (s_.BlitzCount > 0) {
        play_text_ += " Blitzing: ";
        bool first = true;
        for (int k = 0; k < 8; ++k) {
            if (!s_.BlitzFlags[static_cast<std::size_t>(k)]) continue;
            const int pos = BlitzPosition(s_.DefensiveAlignment, k);
            if (pos < 0 || pos >= kUnitSize) continue;
            // Defenders' on-field slots start at kUnitSize. Positions outside the unit were
            // already skipped.
            const int slot = s_.OnField[static_cast<std::size_t>(kUnitSize + pos)];
            if (!first) play_text_ += ", ";
            first = false;
            AppendInt(play_text_, s_.players[static_cast<std::size_t>(slot)][GamePlayer::Uniform]);
            play_text_ += ' ';
            play_text_ += last_names_[static_cast<std::size_t>(slot)].data();
        }
    }
    play_text_ += "\r\n";
}

}  // namespace elm
