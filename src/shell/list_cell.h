#pragma once
// What the rules hand a report list for one cell: text, or a rating that the list draws in its
// rating kind. Ratings stay numbers until a list or a printed line shows them.

#include <string>
#include <variant>

namespace elm {

// A rating, 0 to 100. A ten-step rating column (list kind 11) draws it as a swatch and its word
// ("Decent" for 40); any other column shows the number.
struct RatingCell {
    int value = 0;
    bool operator==(const RatingCell&) const = default;
};

// One cell of a row the rules fill for a list.
using ListCell = std::variant<std::string, RatingCell>;

}  // namespace elm
