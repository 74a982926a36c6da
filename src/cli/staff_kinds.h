#pragma once
// The words `hire` takes for the four staff tables, shared with the staff list that prints
// them beside each person's index.

#include <array>
#include <string>
#include <vector>

#include "career/staff_hiring.h"

namespace elm::cli {

struct StaffKindWord {
    const char* word;
    StaffKind kind;
};
inline constexpr std::array<StaffKindWord, 4> kStaffKindWords = {
    {{"scout", StaffKind::Scout},
     {"offensive", StaffKind::OffensiveCoordinator},
     {"defensive", StaffKind::DefensiveCoordinator},
     {"syndicate", StaffKind::SyndicateCoordinator}}};

// The table `word` names; null when it names none.
inline const StaffKindWord* FindStaffKindWord(const std::string& word) {
    for (const StaffKindWord& k : kStaffKindWords)
        if (word == k.word) return &k;
    return nullptr;
}

// The four words, in order, for a refusal to list.
inline std::vector<std::string> StaffKindWordList() {
    std::vector<std::string> words;
    for (const StaffKindWord& k : kStaffKindWords) words.emplace_back(k.word);
    return words;
}

inline const char* StaffKindWordOf(StaffKind kind) {
    for (const StaffKindWord& k : kStaffKindWords)
        if (k.kind == kind) return k.word;
    return "";
}

}  // namespace elm::cli
