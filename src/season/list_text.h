#pragma once
// Text helpers shared by the season's list screens and their printed reports.

#include <string>
#include <string_view>
#include <vector>

#include "shell/list_rules.h"  // CompareNoCase, which the list screens sort names with

namespace elm {

// A count kept in hundreds as the screens write it: "52,300" for 523, "700" for 7, "0" for 0.
std::string HundredsCount(int hundreds);

// A fixed-width field of a printed line: the text cut at `width` and padded with blanks to it.
// With `empty_adds_nothing` an empty text adds no blanks (the list reports skip empty cells).
std::string PrintField(std::string_view text, int width, bool empty_adds_nothing = false);

// The name of school `school` in a name table, empty when the table has no such school.
const std::string& SchoolNameOf(const std::vector<std::string>& names, int school);

// ASCII upper case, as the home opponents' names are shown.
std::string UpperCase(std::string_view text);

}  // namespace elm
