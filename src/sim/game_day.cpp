#include "sim/game_day.h"

#include <algorithm>
#include <system_error>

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
    // A file that cannot be made is turned off for this game; the game itself goes on.
    if (setup.game_log_on && !WriteGameTextFile(log_path(), {}, inputs_.sync)) {
        prompt_.Message(kGameLogNotSaved, kFileCreationCaption, PromptIcon::Error);
        setup.game_log_on = false;
    }
    if (setup.box_score_on && !WriteGameTextFile(box_path(), {}, inputs_.sync)) {
        prompt_.Message(kBoxScoreNotSaved, kFileCreationCaption, PromptIcon::Error);
        setup.box_score_on = false;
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
    if (setup.game_log_on && !WriteGameTextFile(log_path(), sink_.log, inputs_.sync)) {
        prompt_.Message(kGameLogNotSaved, kFileCreationCaption, PromptIcon::Error);
        game_log_written_ = false;
        RemoveEmptyFile(log_path());
    }
    if (setup.box_score_on && !WriteGameTextFile(box_path(), sink_.box, inputs_.sync)) {
        prompt_.Message(kBoxScoreNotSaved, kFileCreationCaption, PromptIcon::Error);
        box_score_written_ = false;
        RemoveEmptyFile(box_path());
    }
}

void GameDay::RemoveEmptyFile(const std::filesystem::path& path) {
    // The file made before kick-off is still in place, empty: no index is to list it, and its
    // number goes to the next game. One that cannot be removed is passed over by the next game
    // and goes at the next start, which removes the game files no index lists.
    if (inputs_.sync) inputs_.sync->Forget(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
        std::filesystem::file_size(path, ec) == 0 && !ec)
        std::filesystem::remove(path, ec);
}

}  // namespace elm
