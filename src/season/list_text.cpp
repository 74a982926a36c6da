/*
 * Text helpers: hundreds counts with one thousands comma, fixed-width print fields, a
 * bounds-checked school-name lookup and ASCII upper-casing.
 */
#include "season/list_text.h"

#include <algorithm>
#include <cctype>

namespace elm {

std::string HundredsCount(int hundreds) {
    std::string text;
    // hundreds / 10 is the thousands part, so 10 gives "1," then "0" and "00", making "1,000".
    if (hundreds > 9) text = std::to_string(hundreds / 10) + ",";
    text += std::to_string(hundreds % 10);
    if (hundreds > 0) text += "00";
    return text;
}

std::string PrintField(std::string_view text, int width, bool empty_adds_nothing) {
    // A zero or negative width gives empty text whatever the text, so such a column adds nothing
    // to the line.
    if (width <= 0 || (empty_adds_nothing && text.empty())) return {};
    std::string field(text.substr(0, static_cast<std::size_t>(width)));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

const std::string& SchoolNameOf(const std::vector<std::string>& names, int school) {
    // The static empty string lets a missing school return a reference that stays valid after the
    // call.
    static const std::string kNone;
    return school >= 0 && school < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(school)]
                                                                  : kNone;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // Casting through unsigned char keeps std::toupper defined for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace elm
