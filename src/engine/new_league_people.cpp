#include "engine/new_league_people.h"

#include <algorithm>
#include <cmath>

namespace elm {

namespace {

constexpr std::array<PositionBody, 17> kBodies = {{
    {0, 0, 0, 0},
    {207, 14, 74, 14},
    {204, 15, 71, 15},
    {231, 20, 72, 10},
    {248, 17, 76, 9},
    {198, 18, 73, 10},
    {286, 18, 75, 10},
    {298, 16, 76, 11},
    {300, 19, 77, 10},
    {199, 19, 73, 13},
    {189, 19, 72, 10},
    {254, 19, 75, 12},
    {279, 16, 75, 15},
    {231, 12, 74, 15},
    {225, 15, 73, 13},
    {183, 10, 71, 16},
    {196, 11, 72, 16},
}};

constexpr std::array<int, 7> kValuesDrawn = {0, 14, 18, 18, 3, 4, 7};

}  // namespace

const PositionBody& BodyOf(int position) {
    return kBodies[static_cast<std::size_t>(std::clamp(position, 1, kPositionCount))];
}

int ValuesDrawn(int group) { return kValuesDrawn[static_cast<std::size_t>(std::clamp(group, 1, 6))]; }

int HeightFromTenths(int h) { return (h + 5) / 120 * 100 + ((h + 5) / 10) % 12; }

Body DrawBody(CLeagueEngine& e, int position) {
    const PositionBody& b = BodyOf(position);
    Body body;
    if (e.RandInt(0, 10) > 5)
        body.weight = b.mean_weight + e.RandLow(0, static_cast<int>(b.weight_spread * 1.8));
    else
        body.weight = b.mean_weight - e.RandLow(0, static_cast<int>(b.weight_spread * 1.2));
    // Heavier players of a position run taller, lighter ones shorter (the light side more so).
    const int pct = body.weight * 100 / b.mean_weight - 100;
    const double f = pct >= 0 ? 0.3846153846 : 0.5555555556;
    const int base = b.mean_height * (100 + static_cast<int>(std::floor(pct * f))) / 10;
    const int swing = e.RandLow(0, static_cast<int>(b.height_spread * 1.9));
    const int tenths = e.RandInt(0, 1) == 1 ? base - swing : base + swing;
    body.height = HeightFromTenths(tenths);
    return body;
}

int TalentFromBands(CLeagueEngine& e, int p, const TalentBand* bands, int count) {
    if (p < bands[0].start) return 300 - e.RandInt(0, 50);
    int i = 0;
    while (i + 1 < count && p >= bands[i + 1].start) ++i;
    return bands[i].top - static_cast<int>(std::floor((p - bands[i].start) * bands[i].slope));
}

std::vector<int> DrawTalentValues(CLeagueEngine& e, int t, int n) {
    const int high = t < 200 ? std::min(2 * t, 250) : (t < 250 ? t + 50 : 300);
    const int low = t < 50 ? 0 : (t < 100 ? t - 50 : 50 + static_cast<int>(0.4 * (t - 100)));
    std::vector<int> x(static_cast<std::size_t>(std::max(n, 0)));
    // Every value keeps its own draw: capping a draw by what is left of the budget would starve
    // the values drawn last, and those are always the same ratings of a position.
    for (int& v : x) v = std::min(e.RandInt(low, high), kMaxTalentValue);
    SpreadTalentBudget(x, t * n);
    return x;
}

void SpreadTalentBudget(std::vector<int>& x, int budget) {
    long long left = budget;
    for (const int v : x) left -= v;
    // Share the difference evenly; a value that meets 300 or 0 drops out and the rest of its
    // share goes round again, so the total reaches the budget whenever the limits allow.
    std::vector<int*> open;
    while (left != 0) {
        open.clear();
        for (int& v : x)
            if (v < kMaxTalentValue && (left > 0 || v > 0)) open.push_back(&v);
        if (open.empty()) break;
        const long long count = static_cast<long long>(open.size());
        const long long share = left / count;
        long long odd = left % count;  // the remainder, one point each to the first values
        for (int* v : open) {
            long long step = share;
            if (odd > 0) step += 1, --odd;
            if (odd < 0) step -= 1, ++odd;
            const int moved = static_cast<int>(std::clamp<long long>(*v + step, 0, kMaxTalentValue));
            left -= moved - *v;
            *v = moved;
        }
    }
}

int ChooseMajor(CLeagueEngine& e, int a, int b) {
    const int F = e.RandInt(0, 99);
    const int V = e.RandInt(0, 99);
    const int B = e.RandInt(0, 99);
    // (kind, level): kind 3 courses are the demanding ones, levels 3 to 5 rising.
    struct Choice {
        int kind, level;
    };
    Choice choice{2, 3};
    if (a < 40 && b >= 40) {
        choice = V > 49 ? Choice{3, 4} : Choice{2, B < 115 - b ? 3 : 4};
    } else if (a < 40) {
        choice = Choice{2, (B < 90 || a < 20 || b < 20) ? 3 : 4};
    } else if (b >= 40) {
        const int c = (a + b - 80) / 2;
        choice =
            F > 49 ? Choice{3, V >= 100 - c ? 5 : 4} : Choice{2, V < 45 - c ? 3 : (V >= 103 - c ? 5 : 4)};
    } else {
        choice = B > 49 ? Choice{3, 4} : Choice{2, V < 125 - a ? 3 : 4};
    }
    const int kind = choice.kind;
    const int level = choice.level;
    const auto& courses = e.league().fixed.courses;
    auto fits = [&](const CourseRecord& c) {
        return c[CourseRecord::Kind] == kind && c[CourseRecord::AptitudeLevel] == level;
    };
    int total = 0;
    for (const CourseRecord& c : courses)
        if (fits(c)) total += std::max(0, c[CourseRecord::Weight]);
    if (total <= 0) return 0;
    const int r = e.RandInt(1, total);
    int running = 0;
    for (std::size_t i = 0; i < courses.size(); ++i) {
        if (!fits(courses[i])) continue;
        running += std::max(0, courses[i][CourseRecord::Weight]);
        if (running >= r) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace elm
