/*
 * Plays one game, either straight through or inside a window that shows a lit scoreboard and the
 * play-by-play text. PlayGameDay sets up a GameDay and reads the result straight back for an
 * unwatched game. For a watched game it runs CGameDlg modally; the dialog's timer calls Tick on
 * each timeout and then refreshes the text box, the message line and the board. CScoreboardView
 * repaints by rendering the whole board through RenderScoreboard, which paints the look's board
 * art and then lets BoardPainter light lamps from the game state. While the game is unfinished,
 * Exit, Escape and the close box refuse to close the window and request a stop instead.
 */
#include "screens/sim/game_dlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/sim/game_screen_colors.h"
#include "screens/sim/scoreboard_art.h"
#include "ui/dialog_look.h"

namespace elm {

namespace {

// Lamp groups of the board, each lit in its own colour of the game's look.
enum LampGroup : int {
    // The values index scoreboard_look().lamp_colours through Lit, so they must stay in step with
    // that array's order.
    GroupVisitorScore = 0,
    GroupHomeScore = 1,
    GroupClock = 2,
    GroupPeriod = 3,
    GroupDown = 4,
    GroupToGo = 5,
    GroupBallOn = 6,
    GroupMessage = 7,
    GroupVisitorStats = 8,
    GroupHomeStats = 9,
    GroupTimeOuts = 10,
    GroupPossession = 11,
    GroupNames = 12,
    GroupMarker = 13,
    GroupArrow = 14,
};

// Dropping carriage returns turns CRLF line ends into single line breaks in the text box.
QString FromText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.remove(QLatin1Char('\r'));
    return s;
}

// Holds references to the painter, the game and its state, so it lives only for one Paint call
// inside RenderScoreboard.
class BoardPainter {
public:
    BoardPainter(QPainter& p, const GameEngine& game) : p_(p), game_(game), s_(game.state()) {}

    void Paint(const std::string& message_line) {
        using namespace board;
        Scores();
        Clock();
        Period();
        DownLine();
        TimeOuts();
        Stats();
        Names();
        // The spot is clamped to 0–100 before it is mapped to a marker position, so an
        // out-of-range spot still draws on the board.
        scoreboard_art::BallMarker(p_, BallMarkerX(std::clamp(s_.BallSpot, 0, 100), s_.Possession), kMarkerY,
                                   Lit(GroupMarker));
        // The message is cut to kMessageColumns characters; a shorter line leaves the rest of the
        // row as the board art painted it.
        for (int i = 0; i < kMessageColumns && i < static_cast<int>(message_line.size()); ++i)
            scoreboard_art::SmallGlyph(p_, kMessageX + i * kGlyphW, kMessageY,
                                       ScoreboardGlyph(message_line[static_cast<std::size_t>(i)]),
                                       Lit(GroupMessage));
    }

private:
    QColor Lit(int group) const {
        return scoreboard_art::LampColour(
            game_.scoreboard_look().lamp_colours[static_cast<std::size_t>(group)]);
    }
    // Shows the value modulo 100 on two digits. With lead_dark a zero tens digit is passed as -1:
    // 7 shows a dark lead and 7, while 123 shows 2 and 3.
    void Digits(const std::array<int, 2>& xs, int y, int value, bool lead_dark, const QColor& c) {
        const int tens = value / 10 % 10;
        scoreboard_art::LargeDigit(p_, xs[0], y, lead_dark && tens == 0 ? -1 : tens, c);
        scoreboard_art::LargeDigit(p_, xs[1], y, value % 10, c);
    }
    // ScoreDigits splits the score into hundreds, tens and ones. The side's possession lamp is lit
    // only while that side has the ball.
    void Score(const std::array<int, 3>& xs, int lamp_x, int side, int group) {
        const auto digits = ScoreDigits(s_.Score[static_cast<std::size_t>(side)]);
        const QColor c = Lit(group);
        // The hundreds lamp is a narrow one: it only ever shows a one or more.
        p_.fillRect(xs[0] + 4, board::kScoreY + 3, 3, 25, digits[0] > 0 ? c : scoreboard_art::DarkLamp());
        scoreboard_art::LargeDigit(p_, xs[1], board::kScoreY, digits[1], c);
        scoreboard_art::LargeDigit(p_, xs[2], board::kScoreY, digits[2], c);
        scoreboard_art::Lamp(p_, lamp_x, board::kScoreY + 9, 12,
                             s_.Possession == side ? Lit(GroupPossession) : scoreboard_art::DarkLamp());
    }
    void Scores() {
        // Side 1 is the visitor and side 0 the home team, matching the window title "names[1] at
        // names[0]".
        Score(board::kVisitorScoreX, board::kVisitorLampX, 1, GroupVisitorScore);
        Score(board::kHomeScoreX, board::kHomeLampX, 0, GroupHomeScore);
    }
    void Clock() {
        using namespace board;
        // Past the fourth period the clock is drawn in the dark lamp colour. Minutes are clamped
        // to 0–99 with a dark lead and seconds to 0–59 with no dark lead, so 5:07 shows " 5:07".
        const bool overtime = s_.Period > 4;
        const QColor c = overtime ? scoreboard_art::DarkLamp() : Lit(GroupClock);
        Digits(kMinutesX, kClockY, std::clamp(s_.ClockMinutes, 0, 99), true, c);
        p_.fillRect(kColonX + 1, kClockY + 9, 3, 3, c);
        p_.fillRect(kColonX + 1, kClockY + 19, 3, 3, c);
        Digits(kSecondsX, kClockY, std::clamp(s_.ClockSeconds, 0, 59), false, c);
    }
    void Period() {
        using namespace board;
        // Periods up to 4 show as one digit, with 0 shown as 1; later periods show the letters O
        // and T instead.
        if (s_.Period <= 4) {
            scoreboard_art::LargeDigit(p_, kPeriodX, kPeriodY, std::max(s_.Period, 1), Lit(GroupPeriod));
            return;
        }
        scoreboard_art::SmallGlyph(p_, kPeriodX - 6, kPeriodY + 6, ScoreboardGlyph('O'), Lit(GroupPeriod));
        scoreboard_art::SmallGlyph(p_, kPeriodX + 9, kPeriodY + 6, ScoreboardGlyph('T'), Lit(GroupPeriod));
    }
    void DownLine() {
        using namespace board;
        // The down is clamped to 1–4 and the yards to go to 0–99. The arrow points to the visitor
        // half when on.half is negative and to the home half when it is positive; at zero no arrow
        // is drawn.
        scoreboard_art::LargeDigit(p_, kDownX, kDownLineY, std::clamp(s_.Down, 1, 4), Lit(GroupDown));
        Digits(kToGoX, kDownLineY, std::clamp(s_.ToGo, 0, 99), true, Lit(GroupToGo));
        const BallOn on = BallOnFromSpot(s_.BallSpot);
        if (on.half < 0) scoreboard_art::Arrow(p_, kArrowVisitorHalfX, kDownLineY, -1, Lit(GroupArrow));
        if (on.half > 0) scoreboard_art::Arrow(p_, kArrowHomeHalfX, kDownLineY, 1, Lit(GroupArrow));
        Digits(kBallOnX, kDownLineY, on.yard_line, true, Lit(GroupBallOn));
    }
    void TimeOuts() {
        using namespace board;
        for (int side = 0; side < 2; ++side) {
            const auto& xs = side == 1 ? kVisitorTimeOutX : kHomeTimeOutX;
            // Clamped to 0–3, the first `left` lamps are lit: with 2 left, two are lit and the
            // third is dark.
            const int left = std::clamp(s_.TimeOutsLeft[static_cast<std::size_t>(side)], 0, 3);
            for (int k = 0; k < 3; ++k)
                scoreboard_art::Lamp(p_, xs[static_cast<std::size_t>(k)], kTimeOutY, 10,
                                     k < left ? Lit(GroupTimeOuts) : scoreboard_art::DarkLamp());
        }
    }
    void Stats() {
        using namespace board;
        // Three stat rows for each side, each value drawn as the three glyph cells that StatCells
        // gives.
        static constexpr int kRows[3] = {FirstDowns, NetRushingYards, PassingYards};
        for (int side = 0; side < 2; ++side) {
            const auto& xs = side == 1 ? kVisitorStatX : kHomeStatX;
            const QColor c = Lit(side == 1 ? GroupVisitorStats : GroupHomeStats);
            for (int row = 0; row < 3; ++row) {
                const auto cells = StatCells(
                    s_.TeamGameTotals[static_cast<std::size_t>(side)][static_cast<std::size_t>(kRows[row])]);
                for (int k = 0; k < 3; ++k)
                    scoreboard_art::SmallGlyph(p_, xs[static_cast<std::size_t>(k)],
                                               kStatRowY[static_cast<std::size_t>(row)],
                                               cells[static_cast<std::size_t>(k)], c);
            }
        }
    }
    void Names() {
        using namespace board;
        for (int side = 0; side < 2; ++side) {
            const std::string& name = game_.setup().names[static_cast<std::size_t>(side)];
            const int x = side == 1 ? kVisitorNameX : kHomeNameX;
            // Names longer than kNameLetters are cut to fit.
            const int n = std::min(static_cast<int>(name.size()), kNameLetters);
            for (int i = 0; i < n; ++i)
                scoreboard_art::NameLetter(p_, x + i * kNameLetterW, kNameY,
                                           ScoreboardGlyph(name[static_cast<std::size_t>(i)]),
                                           Lit(GroupNames));
        }
    }

    QPainter& p_;
    const GameEngine& game_;
    const GameState& s_;
};

}  // namespace

// Starts from the look's board art and paints the lit lamps over it.
QImage RenderScoreboard(const GameEngine& game, const std::string& message_line) {
    QImage img = scoreboard_art::Board(game.scoreboard_look().board);
    QPainter p(&img);
    BoardPainter(p, game).Paint(message_line);
    return img;
}

// Keeps references to the game and the message, so both must outlive the view. The fixed size
// matches the board image.
CScoreboardView::CScoreboardView(const GameEngine& game, const ScoreboardMessage& message, QWidget* parent)
    : QWidget(parent), game_(game), message_(message) {
    setFixedSize(board::kWidth, board::kHeight);
}

void CScoreboardView::paintEvent(QPaintEvent*) {
    // Drawn off screen first and copied at once, so the board never flickers.
    const QImage img = RenderScoreboard(game_, message_.Line());
    QPainter p(this);
    p.drawImage(0, 0, img);
}

CGameDlg::CGameDlg(League& league, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs,
                   const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), prompt_(prompt), scheme_(scheme), day_(league, engine, prompt) {
    // The copy forces the watched flag, so the window always runs a watched game whatever the
    // caller passed.
    GameDayInputs watched = inputs;
    watched.setup.watched = true;
    day_.SetUp(watched);
    const GameSetup& setup = day_.game().setup();

    ApplySchemeBackground(*this, scheme_);
    board_ = new CScoreboardView(day_.game(), message_, this);
    play_box_ = new QPlainTextEdit(this);
    play_box_->setReadOnly(true);
    play_box_->setMinimumHeight(110);
    SetTextBoxColours(*play_box_, QColor(143, 0, 0));
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("speed_slider"));
    // Slider positions 0–10 are speeds that GameEngine converts to and from timer intervals. The
    // slider starts from the interval saved in the state.
    slider_->setRange(0, 10);
    slider_->setPageStep(1);
    slider_->setAccessibleName(QStringLiteral("Game Speed"));
    pause_ = MakeSchemeButton(this, QStringLiteral("Pause"), &scheme_);
    exit_ = MakeSchemeButton(this, QStringLiteral("E&xit"), &scheme_);
    emergency_ = new QPushButton(QStringLiteral("Emergency"), this);
    emergency_->setObjectName(QStringLiteral("emergency_button"));
    connect(pause_, &QPushButton::clicked, this, &CGameDlg::OnPause);
    connect(exit_, &QPushButton::clicked, this, &CGameDlg::OnOK);
    connect(emergency_, &QPushButton::clicked, this, &CGameDlg::OnEmergency);
    connect(&timer_, &QTimer::timeout, this, &CGameDlg::OnTimer);

    auto* speed_label = new QLabel(QStringLiteral("Game Speed"), this);
    auto* controls = new QHBoxLayout;
    controls->addWidget(speed_label);
    controls->addWidget(slider_, 1);
    controls->addWidget(pause_);
    controls->addWidget(exit_);
    controls->addWidget(emergency_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board_, 0, Qt::AlignHCenter);
    layout->addWidget(play_box_, 1);
    layout->addLayout(controls);
    pause_->setMinimumSize(80, 26);
    exit_->setMinimumSize(80, 26);

    // A watched game: the Emergency button is hidden, the timer runs at the last speed used.
    emergency_->hide();
    GameState& s = day_.game().state();
    slider_->setValue(GameEngine::SpeedForInterval(s.TimerInterval));
    setWindowTitle(QString::fromStdString(setup.names[1] + " at " + setup.names[0]));
    timer_.start(s.TimerInterval);
}

int CGameDlg::IntervalFromSlider() const { return GameEngine::TimerIntervalForSpeed(slider_->value()); }

void CGameDlg::OnTimer() {
    GameState& s = day_.game().state();
    // Does nothing once the game is finished, so a timeout still queued after the last step is
    // harmless.
    if (s.GameFinished != 0) return;
    day_.Tick();
    RefreshAfterStep();
    if (s.GameFinished == 0) return;
    timer_.stop();
    pause_->setEnabled(false);
    // After the finishing step the window closes by itself only when a stop was requested or
    // AutoClose is set; otherwise it waits for Exit.
    if (s.StopRequested == 1 || s.AutoClose == 1) EndDialog();
}

void CGameDlg::RefreshAfterStep() {
    GameState& s = day_.game().state();
    play_box_->setPlainText(FromText(day_.ScreenText()));
    // The text colour follows the side that has the ball.
    SetTextBoxColours(*play_box_, s.Possession == 0 ? QColor(143, 0, 0) : QColor(0, 0, 143));
    message_.Update(day_.game());
    const int interval = IntervalFromSlider();
    // A slider change takes effect at the next tick, not when it is moved. It is skipped while
    // paused, and resuming reads the slider anyway. It is stored in the state so PlayGameDay
    // returns it as the last speed.
    if (interval != s.TimerInterval && s.GameFinished == 0 && s.Paused == 0) {
        s.TimerInterval = interval;
        timer_.start(interval);
    }
    board_->update();
}

void CGameDlg::OnPause() {
    GameState& s = day_.game().state();
    if (s.Paused == 0) {
        timer_.stop();
        s.Paused = 1;
        pause_->setText(QStringLiteral("Resume"));
        return;
    }
    // Resume takes the slider's current speed and restarts the timer only if the game is not
    // finished.
    s.TimerInterval = IntervalFromSlider();
    s.Paused = 0;
    pause_->setText(QStringLiteral("Pause"));
    if (s.GameFinished == 0) timer_.start(s.TimerInterval);
}

void CGameDlg::AskToStop() {
    // Does nothing when the engine refuses the request. Otherwise the game keeps ticking until it
    // finishes, and OnTimer then closes the window because StopRequested is 1.
    if (!day_.game().RequestStop()) return;
    prompt_.Message(GameEngine::kStopMessage, GameEngine::kStopCaption, PromptIcon::Information);
    exit_->setEnabled(false);
}

void CGameDlg::OnOK() {
    if (day_.game().state().GameFinished == 0) {
        AskToStop();
        return;
    }
    EndDialog();
}

// Escape follows the same path as Exit.
void CGameDlg::reject() {
    if (day_.game().state().GameFinished == 0) {
        AskToStop();
        return;
    }
    EndDialog();
}

void CGameDlg::closeEvent(QCloseEvent* event) {
    if (day_.game().state().GameFinished == 0) {
        // The close box is ignored while the game runs, and a stop is requested instead.
        event->ignore();
        AskToStop();
        return;
    }
    QDialog::closeEvent(event);
}

// Ends the dialog at once, without checking whether the game is finished.
void CGameDlg::OnEmergency() { EndDialog(); }

GameDayResult PlayGameDay(League& league, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs,
                          const CColorScheme& scheme, QWidget* parent) {
    // Copies the state into the result: Score[0] is the home score and Score[1] the visitor's, and
    // GameFinished becomes a bool.
    auto read = [](GameDay& day) {
        const GameState& s = day.game().state();
        return GameDayResult{
            {s.Score[0], s.Score[1]}, s.StopRequested,        s.TimerInterval,         s.MvpPlayer,
            s.GameFinished != 0,      day.game_log_written(), day.box_score_written(), day.log_number(),
            day.box_number()};
    };
    // An unwatched game is only set up and then read, with no window.
    if (!inputs.setup.watched) {
        GameDay day(league, engine, prompt);
        day.SetUp(inputs);
        return read(day);
    }
    CGameDlg dlg(league, engine, prompt, inputs, scheme, parent);
    dlg.exec();
    // Read from the dialog's own GameDay after the modal loop ends.
    return read(dlg.game_day());
}

}  // namespace elm
