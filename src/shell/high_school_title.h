#pragma once
// A high school's name as a sentence or caption names it: the shipped names end in "High
// School" already ("San Francisco High School"), a bare name from an edited library may not.

#include <string>
#include <string_view>

namespace elm {

inline constexpr std::string_view kHighSchoolWords = " High School";

// `name` followed by " High School" unless it already ends so.
inline std::string HighSchoolTitle(std::string_view name) {
    const bool has_words = name.size() >= kHighSchoolWords.size() &&
                           name.substr(name.size() - kHighSchoolWords.size()) == kHighSchoolWords;
    std::string title(name);
    if (!has_words) title += kHighSchoolWords;
    return title;
}

}  // namespace elm
