#pragma once
// An open game whose regular schools carry the widest school names the game ships and whose
// conferences the widest conference name, measured in the screens' own font: what a list or a
// caption must make room for. Qt only: for the GUI tests.
//
//   test::GiveWidestNames(shell.view(), QApplication::font());

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "app/football_view.h"

namespace elm::test {

// The `count` widest of `names` in `font`, widest first.
inline std::vector<std::string> WidestNames(std::vector<std::string> names, const QFont& font,
                                            std::size_t count) {
    const QFontMetrics metrics(font);
    const auto width = [&metrics](const std::string& s) {
        return metrics.horizontalAdvance(QString::fromStdString(s));
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return width(a) > width(b); });
    names.resize(std::min(count, names.size()));
    return names;
}

// Every regular school of the open game gets one of the four widest shipped school names, in
// turn, so that two of them meet in a game line; every conference the widest conference name.
// Screens opened afterwards show them.
inline void GiveWidestNames(CFootball& view, const QFont& font) {
    UniverseNames& universe = view.universe();
    const std::vector<std::string> schools = WidestNames(universe.schools.names, font, 4);
    const std::vector<std::string> conference = WidestNames(universe.conferences.names, font, 1);
    for (std::size_t s = 0; s < universe.schools.names.size(); ++s) {
        universe.schools.names[s] = schools[s % schools.size()];
        if (s < view.startup().game_schools.names.size())
            view.startup().game_schools.names[s] = universe.schools.names[s];
    }
    for (std::string& name : universe.conferences.names) name = conference.front();
}

}  // namespace elm::test
