#include "schedule_maker.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "platform/random.h"

namespace elm::packer {

namespace {

struct Game {
    int a = 0, b = 0;  // school indexes
    bool conference = false;
    int week = 0;   // 1-based
    int home = -1;  // school index of the home team
};

int Draw(LcgRandom& rng, int n) { return n <= 1 ? 0 : rng.Rand() % n; }

template <typename T>
void Shuffle(std::vector<T>& v, LcgRandom& rng) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(Draw(rng, i + 1))]);
}

// The pairs of every conference: a single table plays each other once; a conference of two
// divisions plays its own division once and a fixed share of the other division, rotated
// by `offset` so that the crossings change from template to template.
std::vector<Game> ConferencePairs(const LeagueShape& shape, int offset) {
    std::map<int, std::vector<int>> first_div, second_div;  // by conference name index
    std::map<int, int> layout;
    for (int s = 0; s < shape.num_schools(); ++s) {
        const auto& rec =
            shape.conferences[static_cast<std::size_t>(shape.record[static_cast<std::size_t>(s)])];
        const int conf = rec[ConferenceRecord::NameIndex];
        layout[conf] = rec[ConferenceRecord::Division1];
        (rec[ConferenceRecord::Division1] > 0 && rec[ConferenceRecord::Division2] == 2 ? second_div
                                                                                       : first_div)[conf]
            .push_back(s);
    }
    std::vector<Game> games;
    auto round_robin = [&](const std::vector<int>& m) {
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = i + 1; j < m.size(); ++j) games.push_back({m[i], m[j], true});
    };
    for (const auto& [conf, a] : first_div) {
        if (layout[conf] <= 0 && a.size() > kMaxConferenceGames + 1) {
            // Too many schools to meet them all: each plays its neighbours in a ring, four
            // on either side. The ring takes the members with a stride that changes from
            // template to template, so the pairings change too.
            const std::size_t n = a.size();
            std::size_t stride = 1 + static_cast<std::size_t>(offset);
            while (std::gcd(stride, n) != 1) ++stride;
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t d = 1; d <= kMaxConferenceGames / 2; ++d)
                    games.push_back({a[(i * stride) % n], a[((i + d) * stride) % n], true});
            continue;
        }
        round_robin(a);
        if (layout[conf] <= 0) continue;
        const auto& b = second_div[conf];
        round_robin(b);
        if (b.empty()) continue;
        // Eight conference games for the larger division's teams.
        const int per_team =
            std::max(1, std::min<int>(static_cast<int>(b.size()), 8 - (static_cast<int>(a.size()) - 1)));
        for (std::size_t i = 0; i < a.size(); ++i)
            for (int j = 0; j < per_team; ++j) {
                const std::size_t k =
                    (i * static_cast<std::size_t>(per_team) + static_cast<std::size_t>(j + offset)) %
                    b.size();
                games.push_back({a[i], b[k], true});
            }
    }
    return games;
}

// Gives every game a week from `weeks` so that no school plays twice in a week.
bool AssignWeeks(std::vector<Game>& games, const std::vector<int>& weeks, int num_schools, LcgRandom& rng) {
    for (int attempt = 0; attempt < 20000; ++attempt) {
        Shuffle(games, rng);
        std::vector<std::set<int>> busy(static_cast<std::size_t>(num_schools));
        bool ok = true;
        for (auto& g : games) {
            std::vector<int> open;
            for (int w : weeks)
                if (!busy[static_cast<std::size_t>(g.a)].count(w) &&
                    !busy[static_cast<std::size_t>(g.b)].count(w))
                    open.push_back(w);
            if (open.empty()) {
                ok = false;
                break;
            }
            g.week = open[static_cast<std::size_t>(Draw(rng, static_cast<int>(open.size())))];
            busy[static_cast<std::size_t>(g.a)].insert(g.week);
            busy[static_cast<std::size_t>(g.b)].insert(g.week);
        }
        if (ok) return true;
    }
    return false;
}

// Adds games between schools of different conferences until every school has a full
// season, using the weeks 1-14 each school has free.
bool AddOutsideGames(const LeagueShape& shape, std::vector<Game>& games, LcgRandom& rng) {
    const int n = shape.num_schools();
    const std::vector<Game> conference_games = games;
    for (int attempt = 0; attempt < 5000; ++attempt) {
        games = conference_games;
        std::vector<std::set<int>> busy(static_cast<std::size_t>(n));
        std::vector<std::set<int>> met(static_cast<std::size_t>(n));
        std::vector<int> need(static_cast<std::size_t>(n), kGamesPerSeason);
        // An odd number of schools cannot all play an odd number of games: the last school
        // plays one more.
        if (n % 2 == 1 && kGamesPerSeason % 2 == 1) ++need[static_cast<std::size_t>(n - 1)];
        for (const auto& g : games) {
            busy[static_cast<std::size_t>(g.a)].insert(g.week);
            busy[static_cast<std::size_t>(g.b)].insert(g.week);
            met[static_cast<std::size_t>(g.a)].insert(g.b);
            met[static_cast<std::size_t>(g.b)].insert(g.a);
            --need[static_cast<std::size_t>(g.a)];
            --need[static_cast<std::size_t>(g.b)];
        }
        auto conf_of = [&](int s) {
            return shape.conferences[static_cast<std::size_t>(shape.record[static_cast<std::size_t>(s)])]
                                    [ConferenceRecord::NameIndex];
        };
        // Slack: free weeks left beyond the games still needed; the tightest go first.
        auto slack = [&](int s, int from_week) {
            int free = 0;
            for (int w = from_week; w <= 14; ++w) free += busy[static_cast<std::size_t>(s)].count(w) ? 0 : 1;
            return free - need[static_cast<std::size_t>(s)];
        };
        for (int week = 1; week <= 14; ++week) {
            std::vector<int> open;
            for (int s = 0; s < n; ++s)
                if (need[static_cast<std::size_t>(s)] > 0 && !busy[static_cast<std::size_t>(s)].count(week))
                    open.push_back(s);
            Shuffle(open, rng);
            std::stable_sort(open.begin(), open.end(),
                             [&](int x, int y) { return slack(x, week) < slack(y, week); });
            std::set<int> taken;
            for (int s : open) {
                if (taken.count(s)) continue;
                int partner = -1;
                for (int t : open) {
                    if (t == s || taken.count(t) || conf_of(t) == conf_of(s) ||
                        met[static_cast<std::size_t>(s)].count(t))
                        continue;
                    partner = t;
                    break;
                }
                if (partner < 0) continue;
                taken.insert(s);
                taken.insert(partner);
                games.push_back({s, partner, false, week});
                busy[static_cast<std::size_t>(s)].insert(week);
                busy[static_cast<std::size_t>(partner)].insert(week);
                met[static_cast<std::size_t>(s)].insert(partner);
                met[static_cast<std::size_t>(partner)].insert(s);
                --need[static_cast<std::size_t>(s)];
                --need[static_cast<std::size_t>(partner)];
            }
        }
        if (std::all_of(need.begin(), need.end(), [](int v) { return v == 0; })) return true;
    }
    return false;
}

// Home and away: in week order each game goes home to the school with fewer home games.
void SetSites(std::vector<Game>& games, int num_schools, LcgRandom& rng) {
    std::stable_sort(games.begin(), games.end(), [](const Game& x, const Game& y) {
        return x.week != y.week ? x.week < y.week : (x.a != y.a ? x.a < y.a : x.b < y.b);
    });
    std::vector<int> homes(static_cast<std::size_t>(num_schools), 0);
    for (auto& g : games) {
        const int ha = homes[static_cast<std::size_t>(g.a)], hb = homes[static_cast<std::size_t>(g.b)];
        g.home = ha < hb ? g.a : (hb < ha ? g.b : (Draw(rng, 2) == 0 ? g.a : g.b));
        ++homes[static_cast<std::size_t>(g.home)];
    }
    // Then even the home games out: a school with more home games than another hands one
    // over along a chain of games (each host of the chain becomes the guest), which changes
    // no one else's count. Each hand-over lowers the sum of squared imbalances, so this ends.
    const int n = num_schools;
    std::vector<int> played(static_cast<std::size_t>(n), 0);
    for (const auto& g : games) {
        ++played[static_cast<std::size_t>(g.a)];
        ++played[static_cast<std::size_t>(g.b)];
    }
    auto excess = [&](int s) {
        return 2 * homes[static_cast<std::size_t>(s)] - played[static_cast<std::size_t>(s)];
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int u = 0; u < n && !changed; ++u) {
            // Breadth-first over the games u hosts, then the games its guests host, ...
            std::vector<int> via(static_cast<std::size_t>(n), -1);  // game index that reached a school
            std::vector<int> queue{u};
            std::vector<bool> seen(static_cast<std::size_t>(n), false);
            seen[static_cast<std::size_t>(u)] = true;
            int target = -1;
            for (std::size_t q = 0; q < queue.size() && target < 0; ++q) {
                const int x = queue[q];
                for (std::size_t gi = 0; gi < games.size(); ++gi) {
                    const auto& g = games[gi];
                    if (g.home != x) continue;
                    const int y = g.a == x ? g.b : g.a;
                    if (seen[static_cast<std::size_t>(y)]) continue;
                    seen[static_cast<std::size_t>(y)] = true;
                    via[static_cast<std::size_t>(y)] = static_cast<int>(gi);
                    if (excess(u) - excess(y) > 2) {
                        target = y;
                        break;
                    }
                    queue.push_back(y);
                }
            }
            if (target < 0) continue;
            --homes[static_cast<std::size_t>(u)];
            ++homes[static_cast<std::size_t>(target)];
            for (int y = target; y != u;) {
                auto& g = games[static_cast<std::size_t>(via[static_cast<std::size_t>(y)])];
                const int host = g.home;
                g.home = y;
                y = host;
            }
            changed = true;
        }
    }
}

std::vector<int> Weeks(int first, int last) {
    std::vector<int> w;
    for (int i = first; i <= last; ++i) w.push_back(i);
    return w;
}

}  // namespace

ScheduleTemplate MakeScheduleTemplate(const LeagueShape& shape, uint32_t seed) {
    LcgRandom rng(seed);
    auto games = ConferencePairs(shape, static_cast<int>(seed % 6));
    if (!AssignWeeks(games, Weeks(kTemplateFirstWeek, kTemplateFirstWeek + kTemplateWeeks - 1),
                     shape.num_schools(), rng))
        throw std::runtime_error("conference games do not fit into weeks 2-14");
    SetSites(games, shape.num_schools(), rng);
    ScheduleTemplate t(static_cast<std::size_t>(shape.num_schools()));
    for (const auto& g : games) {
        const std::size_t slot = static_cast<std::size_t>(g.week - kTemplateFirstWeek);
        t[static_cast<std::size_t>(g.a)][slot] = {g.home == g.a ? 1 : 0, 1, g.b + 1};
        t[static_cast<std::size_t>(g.b)][slot] = {g.home == g.b ? 1 : 0, 1, g.a + 1};
    }
    return t;
}

std::vector<ScheduleEntry> MakeFirstSeason(const LeagueShape& shape, uint32_t seed) {
    LcgRandom rng(seed);
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto games = ConferencePairs(shape, attempt % 6);
        if (!AssignWeeks(games, Weeks(2, 14), shape.num_schools(), rng)) continue;
        if (!AddOutsideGames(shape, games, rng)) continue;
        SetSites(games, shape.num_schools(), rng);
        std::vector<ScheduleEntry> schedule(static_cast<std::size_t>(shape.num_schools()) * kWeeksPerSeason);
        for (auto& e : schedule) {
            e[ScheduleEntry::Site] = kOpenWeek;
            e[ScheduleEntry::ConferenceGame] = kOpenWeek;
            e[ScheduleEntry::Opponent] = kOpenWeek;
        }
        for (const auto& g : games) {
            auto& ea = schedule[static_cast<std::size_t>(ScheduleIndex(g.a, g.week))];
            auto& eb = schedule[static_cast<std::size_t>(ScheduleIndex(g.b, g.week))];
            ea[ScheduleEntry::Site] = g.home == g.a ? 1 : 0;
            eb[ScheduleEntry::Site] = g.home == g.b ? 1 : 0;
            ea[ScheduleEntry::ConferenceGame] = eb[ScheduleEntry::ConferenceGame] = g.conference ? 1 : 0;
            ea[ScheduleEntry::Opponent] = g.b + 1;
            eb[ScheduleEntry::Opponent] = g.a + 1;
        }
        return schedule;
    }
    throw std::runtime_error("no full first season could be scheduled");
}

}  // namespace elm::packer
