#pragma once
// Where a game's text goes. The game builds every line into its own reused buffers and hands
// finished text to the sink: the game log (when logging is on), the on-screen play-by-play,
// and the scoring lines of the box score (when the box score is on).

#include <string_view>

namespace elm {

class GameTextSink {
public:
    virtual ~GameTextSink() = default;
    virtual void GameLog(std::string_view text) = 0;
    virtual void PlayByPlay(std::string_view text) = 0;
    virtual void ScoringLine(std::string_view text) = 0;
};

// Throws everything away: an unwatched game with no files to write.
class NullGameTextSink final : public GameTextSink {
public:
    void GameLog(std::string_view) override {}
    void PlayByPlay(std::string_view) override {}
    void ScoringLine(std::string_view) override {}
};

}  // namespace elm
