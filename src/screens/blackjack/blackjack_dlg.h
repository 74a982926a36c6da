#pragma once
// Tarnwick Blackjack: the table dealt one card a tick. The dialog owns the table and its own
// generator, forwards its buttons and its timer to the table and copies the table's sprites.

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <map>

#include "blackjack/blackjack_table.h"
#include "engine/draws.h"
#include "platform/prompt.h"
#include "platform/random.h"

class QLabel;

namespace elm {

struct CColorScheme;
class CTarnBtn;

class CBlackjackDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1106;
    static constexpr int kTickMs = 750;

    // `seed` starts the table's own generator (the opener passes the clock, so every visit
    // deals differently); `scheme` may be null.
    CBlackjackDlg(uint32_t seed, const CColorScheme* scheme, QWidget* parent = nullptr);

    blackjack::BlackjackTable& table() { return table_; }
    int Winnings() const { return table_.Winnings; }
    CTarnBtn* button(int id) const;
    QWidget* table_surface() const { return surface_; }
    QLabel* text_line() const { return text_; }
    QTimer& timer() { return timer_; }

    // One tick of timer 1106, as the timer calls it.
    void OnTimer();
    // Paints the felt and the table's sprites (the surface's paint event calls it).
    void PaintTable(class QPainter& painter);

private:
    void Press(int id);
    // Button enabling and held-down states from the table; starts or stops the timer.
    void Sync();

    LcgRandom rng_;
    Draws draws_;
    blackjack::BlackjackTable table_;
    std::map<int, CTarnBtn*> buttons_;
    QWidget* surface_ = nullptr;
    QLabel* text_ = nullptr;
    QTimer timer_;
};

}  // namespace elm
