#pragma once
// What the blackjack table shows, as copies from the sprite sheet onto the felt: the painter
// copies each rectangle unscaled and does nothing else.

#include <vector>

#include "blackjack/blackjack_table.h"

namespace elm::blackjack {

struct SpriteCopy {
    int src_x, src_y, width, height;  // on the sprite sheet
    int x, y;                         // on the table
    friend bool operator==(const SpriteCopy&, const SpriteCopy&) = default;
};

// Where card i of n lies in hand h (x; the hand's y is fixed).
int CardX(int h, int i, int n);

std::vector<SpriteCopy> TableSprites(const BlackjackTable& table);

}  // namespace elm::blackjack
