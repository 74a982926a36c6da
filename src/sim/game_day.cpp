#include "sim/game_day.h"

#include <algorithm>

namespace elm {

namespace {

constexpr const char* kWeatherWords[] = {"fair", "rain", "stormy", "snow"};

std::string NameOr(const std::function<std::string(int)>& lookup, int id, const char* prefix) {
    return lookup ? lookup(id) : prefix + std::to_string(id);
}

}  // namespace

GameDay::GameDay(League& league, CLeagueEngine& engine, Prompt& prompt)
    : league_(league), prompt_(prompt), game_(league, engine, sink_) {}

void GameDay::SetUp(const GameDayInputs& inputs) {
    inputs_ = inputs;
    GameSetup& setup = inputs_.setup;
    sink_.log.clear();
    sink_.box.clear();
    screen_.clear();
    files_written_ = false;
    // Each file takes its number before kick-off, made empty where no other file is: a number
    // another program took since the week looked goes to it, and this game takes the next. A file
    // that cannot be made is turned off for this game; the game itself goes on.
    if (setup.game_log_on) {
        const bool made = log_file_.Take(inputs_.folder, inputs_.log_number, kGameLogExtension, inputs_.sync);
        inputs_.log_number = log_file_.number();
        if (!made) {
            prompt_.Message(kGameLogNotSaved, kFileCreationCaption, PromptIcon::Error);
            setup.game_log_on = false;
        }
    }
    if (setup.box_score_on) {
        const bool made =
            box_file_.Take(inputs_.folder, inputs_.box_number, kBoxScoreExtension, inputs_.sync);
        inputs_.box_number = box_file_.number();
        if (!made) {
            prompt_.Message(kBoxScoreNotSaved, kFileCreationCaption, PromptIcon::Error);
            setup.box_score_on = false;
        }
    }
    game_log_written_ = setup.game_log_on;
    box_score_written_ = setup.box_score_on;
    game_.SetUp(setup);
    NameSlots();

    const int toss_winner = 1 - game_.state().OpeningSide;
    if (setup.game_log_on) AppendGameLogHead(sink_.log, setup, toss_winner);
    if (setup.box_score_on) AppendBoxScoreHead(sink_.box, setup, inputs_.site_line, inputs_.title_line);
    preamble_ = "\r\nWeather: " + std::to_string(setup.temperature) + " degrees, " +
                kWeatherWords[std::clamp(setup.weather_kind, 0, 3)] + ".\r\n" +
                setup.names[static_cast<std::size_t>(toss_winner)] +
                " won the toss and elected to receive.\r\n";
    game_.StartGame();
    if (!setup.watched) WriteFiles();
}

void GameDay::NameSlots() {
    if (!game_.text_on()) return;  // the names appear in the texts alone
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const int idx = game_.state().players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
        if (idx < 0 || idx >= static_cast<int>(league_.players.size())) continue;
        const PlayerRecord& p = league_.player(idx);
        game_.SetSlotNames(slot, NameOr(inputs_.names.first_name, p[PlayerRecord::FirstName], "F"),
                           NameOr(inputs_.names.last_name, p[PlayerRecord::LastName], "L"));
    }
}

void GameDay::Tick() {
    if (game_.state().GameFinished != 0) return;
    game_.Tick();
    if (game_.state().GameFinished != 0) WriteFiles();
}

const std::string& GameDay::ScreenText() {
    GameState& s = game_.state();
    if (s.PreambleShown == 1 && s.FirstKickDone == 1) {
        screen_ = preamble_;
        screen_ += game_.play_text();
        s.PreambleShown = 0;
    } else {
        screen_ = game_.play_text();
    }
    return screen_;
}

void GameDay::WriteFiles() {
    if (files_written_) return;
    files_written_ = true;
    const GameSetup& setup = game_.setup();
    if (setup.box_score_on) AppendBoxScoreBody(sink_.box, game_);
    if (setup.game_log_on && !log_file_.Fill(sink_.log, inputs_.sync)) {
        prompt_.Message(kGameLogNotSaved, kFileCreationCaption, PromptIcon::Error);
        game_log_written_ = false;
        RemoveEmptyFile(log_file_);
    }
    if (setup.box_score_on && !box_file_.Fill(sink_.box, inputs_.sync)) {
        prompt_.Message(kBoxScoreNotSaved, kFileCreationCaption, PromptIcon::Error);
        box_score_written_ = false;
        RemoveEmptyFile(box_file_);
    }
}

void GameDay::RemoveEmptyFile(GameFileReservation& file) {
    // The file made before kick-off is still in place, empty: no index is to list it, and its
    // number goes to the next game. Only that very file goes, never one another program put at
    // the name; one that cannot be removed is passed over by the next game.
    file.Release(inputs_.sync);
}

}  // namespace elm
