#!/usr/bin/env python3
"""One-off authoring script for the readable sources in data/.

It is not part of the build: the build packs data/*.tsv with the C++ packer only. Run it
from the repository root to regenerate the bulky tables (cities, high schools, names)
after changing the hand-written facts in geo_tables.py or tables.py:

    python3 tools/datagen/make_sources.py /path/to/geo /path/to/faker/dist-packages

geo: the folder with us-cities.tsv and us-states.geojson (public data, see data/README.md).
The second argument is where the Debian package python3-fake-factory keeps its `faker`
module; its en_US (and a few other) name lists give common first and last names.
Everything is drawn from a fixed seed, so a rerun gives the same files.
"""

import csv
import importlib
import json
import math
import random
import sys
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from geo_tables import STATES, SKIP_PLACES, RENAME  # noqa: E402
from tables import (CONFERENCES, ROOT_FIRST, ROOT_SECOND, ROOT_BLOCK, BOWLS,  # noqa: E402
                    GENERAL_COURSES, DEPARTMENTS, INJURIES)

ROOT = Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
MAX_CITIES = 600
MAP_W, MAP_H, MAP_MARGIN = 422, 359, 24


# Letters that have no plain-ASCII decomposition; dropping them would leave "Nss" for "Naess".
SPELLED_OUT = str.maketrans({"\u00f8": "o", "\u00d8": "O", "\u00e6": "ae", "\u00c6": "Ae", "\u00df": "ss",
                             "\u0153": "oe", "\u0152": "Oe", "\u0111": "d", "\u0110": "D", "\u0142": "l",
                             "\u0141": "L", "\u00f0": "d", "\u00fe": "th"})


def ascii_only(s):
    s = unicodedata.normalize("NFKD", s.translate(SPELLED_OUT)).encode("ascii", "ignore").decode()
    return s


def write_tsv(name, header, rows, comment):
    with open(DATA / name, "w", newline="") as f:
        for line in comment.strip().splitlines():
            f.write("# " + line + "\n")
        f.write("\t".join(header) + "\n")
        for r in rows:
            f.write("\t".join(str(x) for x in r) + "\n")


def state_boxes(geo):
    data = json.load(open(geo / "us-states.geojson"))
    boxes = {}
    for feat in data["features"]:
        pts = []
        def walk(c):
            if isinstance(c[0], (int, float)):
                pts.append(c)
            else:
                for x in c:
                    walk(x)
        walk(feat["geometry"]["coordinates"])
        pts = [p for p in pts if p[0] < 0]  # drop the Aleutians west of the 180th meridian
        lons = [-p[0] for p in pts]
        lats = [p[1] for p in pts]
        boxes[feat["properties"]["postal"]] = (
            math.ceil(max(lats) * 100), math.floor(min(lats) * 100),
            math.floor(min(lons) * 100), math.ceil(max(lons) * 100))
    return boxes


def map_box(box):
    north, south, east, west = box
    mid = (north + south) / 200.0
    w = (west - east) * math.cos(math.radians(mid))
    h = north - south
    scale = min((MAP_W - 2 * MAP_MARGIN) / w, (MAP_H - 2 * MAP_MARGIN) / h)
    pw, ph = w * scale, h * scale
    left = int(round((MAP_W - pw) / 2))
    top = int(round((MAP_H - ph) / 2))
    return top, top + int(round(ph)), left, left + int(round(pw))


def is_part_of(name, lat, lon, pop, c):
    """True when the place is a neighbourhood or a second entry of the larger city c."""
    dlat, dlon = abs(lat - c["lat"]), abs(lon - c["lon"])
    if c["pop"] >= 1000000 and dlat < 0.15 and dlon < 0.2:
        return True
    if c["name"] in name and dlat < 0.25 and dlon < 0.3:
        return True
    return dlat < 0.05 and dlon < 0.05 and pop >= 0.6 * c["pop"]


def gazetteer(geo, required):
    by_state = {}
    for r in csv.DictReader(open(geo / "us-cities.tsv"), delimiter="\t"):
        st = r["state"]
        if (st, r["name"]) in SKIP_PLACES:
            continue
        name = RENAME.get((st, r["name"]), ascii_only(r["name"]))
        if len(name) > 24 or name.endswith(" Township") or " CDP" in name:
            continue
        lat, lon = float(r["latitude"]), -float(r["longitude"])
        lst = by_state.setdefault(st, [])
        pop = int(r["population"])
        if (st, name) not in required and any(is_part_of(name, lat, lon, pop, c) for c in lst):
            continue
        if any(c["name"] == name for c in lst):
            continue
        lst.append({"name": name, "pop": int(r["population"]), "lat": lat, "lon": lon})
    return by_state


def tier(pop):
    for t, limit in ((8, 1000000), (7, 500000), (6, 250000), (5, 100000), (4, 50000),
                     (3, 25000), (2, 10000)):
        if pop >= limit:
            return t
    return 1


def abbrev4(name, used):
    letters = [c for c in name.upper() if c.isalpha()]
    cands = []
    if len(letters) >= 4:
        cands.append("".join(letters[:4]))
        cons = [letters[0]] + [c for c in letters[1:] if c not in "AEIOU"]
        if len(cons) >= 4:
            cands.append("".join(cons[:4]))
        for i in range(3, len(letters)):
            cands.append("".join(letters[:3]) + letters[i])
    cands += ["".join(letters[:2]) + a + b for a in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
              for b in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"] if len(letters) >= 2 else []
    for c in cands:
        if len(c) == 4 and c not in used:
            used.add(c)
            return c
    raise SystemExit("no abbreviation for " + name)


def school_names(rng, count):
    roots = []
    combos = [a + b for a in ROOT_FIRST for b in ROOT_SECOND]
    rng.shuffle(combos)
    seen_first = {}
    for c in combos:
        first = next(a for a in ROOT_FIRST if c.startswith(a))
        if c in ROOT_BLOCK or seen_first.get(first, 0) >= 3:
            continue
        if c[len(first) - 1] == c[len(first)]:  # "Hollinnwood"-like doubled letters
            continue
        seen_first[first] = seen_first.get(first, 0) + 1
        roots.append(c)
        if len(roots) == count:
            break
    forms = ["{} University"] * 4 + ["{} State"] * 3 + ["University of {}"] * 2 + \
            ["{} College"] + ["{} Tech"]
    names = []
    for r in roots:
        n = rng.choice(forms).format(r)
        if len(n) > 25:
            n = r + " State"
        names.append((n, r))
    return names


def main():
    geo = Path(sys.argv[1])
    sys.path.insert(0, sys.argv[2])
    rng = random.Random(20040901)
    boxes = state_boxes(geo)
    gaz = gazetteer(geo, {(b[6], b[5]) for b in BOWLS})
    state_index = {s[0]: i for i, s in enumerate(STATES)}

    # ---- schools: conference, state, city ----------------------------------------
    school_count = sum(c[3] for c in CONFERENCES if c[0] < 12)
    assert school_count == 117, school_count
    per_state_schools = {}
    for conf in CONFERENCES:
        for st, n in conf[6]:
            per_state_schools[st] = per_state_schools.get(st, 0) + n
    bowl_cities = {}
    for b in BOWLS:
        bowl_cities.setdefault(b[6], []).append(b[5])

    # School home cities: spread over each state's list, skipping its largest city so
    # that an elite school can take the state's biggest free city.
    school_city = {}
    for st, n in per_state_schools.items():
        lst = gaz[st]
        picks, k = [], 1
        while len(picks) < n:
            c = lst[k]
            if c["name"] not in bowl_cities.get(st, []):
                picks.append(c["name"])
            k += 2 if n > 2 else 3
        school_city[st] = picks

    # ---- city allocation ---------------------------------------------------------
    alloc = {}
    for s in STATES:
        st = s[0]
        if st == "DC":
            alloc[st] = 1
            continue
        need_free = 8 + per_state_schools.get(st, 0)
        extra = int(round(2.1 * math.sqrt(s[4])))
        alloc[st] = max(need_free + 1, 9 + extra // 2, extra)
    total = sum(alloc.values())
    while total > MAX_CITIES - 6:
        st = max(alloc, key=lambda k: alloc[k] - 9 - per_state_schools.get(k, 0))
        alloc[st] -= 1
        total -= 1

    cities = []  # dicts in final order
    state_rows = []
    for si, s in enumerate(STATES):
        st, name, short, region, pop, share, sep, dec, svol, dvol, prec, storm = s
        lst = gaz[st]
        required = set(school_city.get(st, [])) | set(bowl_cities.get(st, []))
        chosen = [c for c in lst if c["name"] in required]
        for c in lst:
            if len(chosen) >= alloc[st]:
                break
            if c not in chosen:
                chosen.append(c)
        missing = required - {c["name"] for c in chosen}
        assert not missing, (st, missing)
        chosen.sort(key=lambda c: -c["pop"])
        n = len(chosen)
        n_large = max(1, round(n * 0.15))
        n_mid = round(n * 0.35) if n > 1 else 0
        box = boxes[st]
        ref_lat = chosen[0]["lat"]
        used_abbr = set()
        for i, c in enumerate(chosen):
            band = "L" if i < n_large else ("M" if i < n_large + n_mid else "S")
            dlat = c["lat"] - ref_lat
            jit = rng.randint(-2, 2)
            lat = min(max(int(round(c["lat"] * 100)), box[1]), box[0])
            lon = min(max(int(round(c["lon"] * 100)), box[2]), box[3])
            cities.append({
                "state": st, "name": c["name"], "abbr": abbrev4(c["name"], used_abbr),
                "band": band, "tier": tier(c["pop"]),
                "sep": int(round(sep - 0.9 * dlat)) + jit,
                "svol": max(0, min(120, svol + rng.randint(-5, 5))),
                "dec": int(round(dec - 1.6 * dlat)) + jit,
                "dvol": max(0, min(120, dvol + rng.randint(-5, 5))),
                "prec": max(0, min(150, prec + rng.randint(-6, 6))),
                "storm": max(0, min(150, storm + rng.randint(-6, 6))),
                "lat": lat, "lon": lon, "pop": c["pop"],
            })
        top, bottom, left, right = map_box(box)
        # Players come from where people live, and more so where football is big.
        weight = max(1, int(round(pop * (0.5 + share / 45.0))))
        state_rows.append([st, name, short, region, share, weight, box[0], box[1], box[2],
                           box[3], top, bottom, left, right])
    assert len(cities) <= MAX_CITIES, len(cities)

    def deg(v):
        return "%d.%02d" % (v // 100, v % 100)

    write_tsv("states.tsv",
              ["postal", "name", "short", "region", "home_share", "weight", "north", "south",
               "east", "west", "map_top", "map_bottom", "map_left", "map_right"],
              [r[:6] + [deg(r[6]), deg(r[7]), deg(r[8]), deg(r[9])] + r[10:] for r in state_rows],
              """The 51 states in the order of the state-name library (ids 1-51; DC last,
it is not offered as a home state). region: 0 Mid-Atlantic, 1 Northeast, 2 Great Lakes,
3 Southeast, 4 Deep South, 5 Mid-West, 6 Southwest, 7 Northwest. home_share: how much a
school recruits its own state; weight: the state's weight as a home state of players and
its votes in the player-of-the-year ballot. north/south: latitude bounds, east/west:
longitude bounds in degrees west. map_*: the state's box on its 422 x 359 map picture.
City bands (large, middle, small) come from cities.tsv.""")

    write_tsv("cities.tsv",
              ["state", "name", "abbrev", "band", "size", "sep_high", "sep_vol", "dec_high",
               "dec_vol", "precip", "storms", "north", "west"],
              [[c["state"], c["name"], c["abbr"], c["band"], c["tier"], c["sep"], c["svol"],
                c["dec"], c["dvol"], c["prec"], c["storm"], deg(c["lat"]), deg(c["lon"])]
               for c in cities],
              """Cities, numbered from 1 in file order: state by state (the order of states.tsv),
each state's large (L), then middle (M), then small (S) cities. High school k is in city k.
abbrev: the 4 letters an elite school placed there would carry (a city that is home to a
regular school gets "----" in the packed file). size: 1 (small town) to 8 (over a million).
sep_high/dec_high: average September and December highs (F); *_vol, precip and storms:
50 is average. north/west: location in degrees (west longitude positive).""")

    # ---- high schools -----------------------------------------------------------
    hs_rows = []
    kinds = ["High School", "High School", "High School", "Central High School",
             "Senior High School", "North High School", "South High School",
             "East High School", "West High School", "Regional High School"]
    for c in cities:
        base = c["name"]
        kind = kinds[rng.randrange(len(kinds))] if c["band"] != "S" else "High School"
        nm = base + " " + kind
        if len(nm) > 60:
            nm = base + " High School"
        hs_rows.append([c["state"], c["name"], nm])
    write_tsv("high_schools.tsv", ["state", "city", "name"], hs_rows,
              """One high school per city, in city order (high school k is in city k; its home
town is the city's name and its location the city's).""")

    # ---- conferences and schools ---------------------------------------------------
    write_tsv("conferences.tsv",
              ["index", "name", "abbrev", "teams", "divisions", "strength"],
              [[c[0], c[1], c[2], c[3], c[4], c[5]] for c in CONFERENCES],
              """The 13 conferences in the order of the conference-name table. divisions:
0 one table, 1 North and South, 2 East and West (a title game in week 15). strength: the
conference's strength at the start of a league. The last one is the elite conference,
whose eight schools are named after their cities when a league is built.""")

    names = school_names(rng, 117)
    used_abbr = set()
    schools = []
    city_lookup = {(c["state"], c["name"]): c for c in cities}
    ni = 0
    for conf in CONFERENCES[:12]:
        idx, cname, cab, teams, divs, strength, states = conf
        members = []
        for st, n in states:
            for k in range(n):
                members.append((st, school_city[st].pop(0)))
        # powerhouses in the strong conferences
        n_power = 3 if strength >= 88 else (2 if strength >= 80 else (1 if strength >= 70 else 0))
        rows = []
        for j, (st, cty) in enumerate(members):
            sname, root = names[ni]
            ni += 1
            c = city_lookup[(st, cty)]
            power = j < n_power and rng.random() < 0.9
            if power:
                prestige = rng.randint(92, 99)
                cap = rng.randint(850, 1070)
            else:
                prestige = max(55, min(95, strength + rng.randint(-14, 6)))
                cap = max(180, min(900, int(prestige * 9 - 300 + rng.randint(-120, 120))))
            rows.append({
                "name": sname, "abbr": abbrev4(root, used_abbr), "conf": idx,
                "state": st, "city": cty, "prestige": prestige,
                "turf": 1 if rng.random() < 0.4 else 0,
                "opened": rng.randint(1905, 1998), "capacity": cap,
                "academics": max(18, min(83, int(rng.gauss(52, 15)))),
                "style": [rng.randint(32, 68) for _ in range(3)],
                "lat": c["lat"], "lon": c["lon"],
            })
        if divs:
            if divs == 1:
                rows.sort(key=lambda r: -r["lat"])
            else:
                rows.sort(key=lambda r: r["lon"])
            half = (len(rows) + 1) // 2
            for j, r in enumerate(rows):
                r["div"] = 1 if j < half else 2
        else:
            for r in rows:
                r["div"] = 0
        rng.shuffle(rows)
        rows.sort(key=lambda r: r["div"])
        # rivals: nearest unpaired school of the same conference
        unpaired = list(range(len(rows)))
        while len(unpaired) > 1:
            a = unpaired.pop(0)
            b = min(unpaired, key=lambda k: (rows[a]["lat"] - rows[k]["lat"]) ** 2 +
                    (rows[a]["lon"] - rows[k]["lon"]) ** 2)
            unpaired.remove(b)
            rows[a]["rival"] = rows[b]["name"]
            rows[b]["rival"] = rows[a]["name"]
        for a in unpaired:
            b = min((k for k in range(len(rows)) if k != a),
                    key=lambda k: (rows[a]["lat"] - rows[k]["lat"]) ** 2 +
                    (rows[a]["lon"] - rows[k]["lon"]) ** 2)
            rows[a]["rival"] = rows[b]["name"]
        schools += rows
    write_tsv("schools.tsv",
              ["name", "abbrev", "conference", "division", "city", "state", "prestige", "turf",
               "opened", "capacity", "academics", "coach_style1", "coach_style2",
               "coach_style3", "rival"],
              [[s["name"], s["abbr"], s["conf"], s["div"], s["city"], s["state"], s["prestige"],
                s["turf"], s["opened"], s["capacity"], s["academics"]] + s["style"] + [s["rival"]]
               for s in schools],
              """The 117 regular schools in league order, grouped by conference (conferences.tsv
index) and division (1 or 2, 0 when the conference has none). city/state: the home city
(cities.tsv). prestige 55-99; turf 1 = artificial; opened: the stadium's year;
capacity in hundreds of seats; academics 18-83; coach_style*: the head coach's three
style values (32-68); rival: another school of this table.""")

    # ---- bowls, courses, injuries ----------------------------------------------------
    write_tsv("bowls.tsv",
              ["name", "tie_in1", "place1", "tie_in2", "place2", "city", "state", "payout"],
              [list(b) for b in BOWLS],
              """Post-season bowls; the order is the bowl number. Bowls 1-4 take the final-ranking
places named by place1/place2 (tie-in 0); bowls 5-23 invite the team in the given place of
the conference ranked tie_in by strength (1-13), or an at-large team (14). city/state: host
city (cities.tsv). payout: the payout base (the game pays it times the league's economy
level, in units of $10,000, times the tier's share).""")

    rows = [[i + 1, n, 1, lvl, w] for i, (n, lvl, w) in enumerate(GENERAL_COURSES)]
    rows += [[14 + i, n, k, lvl, w] for i, (n, k, lvl, w) in enumerate(DEPARTMENTS)]
    write_tsv("courses.tsv", ["number", "name", "kind", "level", "weight"], rows,
              """Courses 1-13 are general courses (kind 1); 14-61 the 48 departments, which are
also the fields of study a player majors in (kind 2: arts, business and social studies;
kind 3: sciences and engineering). level: the aptitude group 1-5; weight: how often the
course is drawn.""")

    inj_index = {n: i + 1 for i, (n, *_rest) in enumerate(INJURIES)}
    write_tsv("injuries.tsv",
              ["number", "name", "class", "weight", "recovery", "threshold", "lasting",
               "aggravation", "follow_up"],
              [[i + 1, n, c, w, r, t, l, a, inj_index[f] if f else 0]
               for i, (n, c, w, r, t, l, a, f) in enumerate(INJURIES)],
              """Injury types. class: 1 (1-3 weeks) to 7 (35-50 weeks), 8 out for good, 9 60-85 weeks.
weight: how often the type is drawn; recovery: percent of strength back while it heals;
threshold: below it the player cannot play; lasting 1: can cost ability; aggravation: how
easily it worsens (x6 percent); follow_up: the type it worsens into (0 none).""")

    # ---- names -----------------------------------------------------------------------
    def provider(loc):
        return importlib.import_module("faker.providers.person." + loc).Provider

    def clean(lst):
        out = []
        for n in lst:
            n = ascii_only(n).strip()
            if n.startswith("Mc") and len(n) > 2:
                n = "Mc" + n[2].upper() + n[3:]
            if n and n.replace("-", "").replace("'", "").replace(" ", "").isalpha() \
                    and len(n) <= 20 and n not in out:
                out.append(n)
        return out

    us = provider("en_US")
    # Common in American locker rooms but missing from the lists above.
    more_male = ["Deshawn", "Jamal", "Darnell", "Marquis", "Tre", "Demarcus", "Jalen", "Malik",
                 "Terrell", "Darius", "Cedric", "Reggie", "Andre", "Lamar", "Dwayne", "Rashad",
                 "Jermaine", "Dante", "Kendrick", "Trey", "Chase", "Cody", "Brock", "Colby",
                 "Landon", "Garrett", "Drew", "Blake", "Bryce", "Cole", "Tanner", "Hunter",
                 "Logan", "Mason", "Carson", "Dalton", "Grady", "Holden", "Jace", "Kyler",
                 "Parker", "Reid", "Ty", "Zach", "Marcus", "Devin", "Jordan", "Isaiah", "Elijah",
                 "Desmond", "Cornell", "Lamont", "Tyree", "Keshawn", "Javon", "Devonte",
                 "Antoine", "Jaylen", "Kendall", "Khalil", "Rodney", "Roderick", "Earl", "Cecil",
                 "Leon", "Clarence", "Demetrius", "Terrance", "Quincy", "Maurice", "Reginald",
                 "Cortez", "Deion", "Jarvis", "Torrey", "Marlon", "Rashaan", "Jabari", "Tavon",
                 "Brady", "Colt", "Heath", "Bryant", "Stefan", "Owen", "Aiden", "Grayson", "Eli",
                 "Micah", "Josiah", "Ezra", "Caleb", "Nolan", "Wade", "Keegan", "Trent", "Tyson",
                 "Quinn", "Roman", "Finn", "Felix", "Hudson", "Lincoln", "Brayden", "Cooper"]
    male = clean(list(us.first_names_male) + list(provider("en_GB").first_names_male) + more_male)
    female = clean(list(us.first_names_female))
    rare = ["Bubba", "Tex", "Duke", "Rocky", "Boomer", "Buck", "Dusty", "Sonny", "Skip",
            "Chip", "Butch", "Moose", "Red", "Hoss", "Cletus", "Jebediah", "Zeke", "Thaddeus",
            "Ezekiel", "Obadiah", "Percival", "Cornelius", "Ignatius", "Barnabas", "Mack",
            "Rusty", "Lefty", "Tank", "Bo", "Hank", "Cotton", "Beau", "Boone", "Colt", "Wade",
            "Clay", "Buddy", "Booker", "Cash", "Jethro", "Elmo", "Ulysses", "Virgil", "Homer",
            "Otis", "Roscoe", "Amos", "Lafayette", "Leroy", "Alonzo"]
    initials = ["A.J.", "B.J.", "C.J.", "D.J.", "E.J.", "J.B.", "J.C.", "J.D.", "J.J.",
                "J.P.", "J.R.", "J.T.", "K.C.", "L.J.", "M.J.", "P.J.", "R.J.", "T.J.", "T.Y.",
                "C.W.", "J.W.", "R.W.", "T.D.", "D.K.", "A.D."]
    british = {"Iain", "Martyn", "Garry", "Antony", "Gareth", "Rhys", "Callum", "Clive", "Nigel",
               "Alistair", "Graeme", "Reece", "Leigh", "Kieran", "Terence"}
    male = [n for n in male if n not in rare and n not in british]
    first_rows = [[i + 1, n] for i, n in enumerate(male[:998])]
    first_rows += [[1001 + i, n] for i, n in enumerate(rare)]
    first_rows += [[2001 + i, n] for i, n in enumerate(initials)]
    first_rows += [[3001 + i, n] for i, n in enumerate(female[:998])]
    write_tsv("first_names.tsv", ["id", "name"], first_rows,
              """First-name library. Four groups, each numbered from its base without gaps:
1-998 common men's first names (most players); 1001-1998 rare ones; 2001-2998 initials;
3001-3998 women's names (partners, and a few kickers). The counts are derived.""")

    last = clean(list(us.last_names))
    common = last[:998]
    extra = []
    for loc in ("en_GB", "en_NZ", "es_MX", "es_ES", "de_DE", "it_IT", "fr_FR", "sv_SE",
                "no_NO"):
        for n in clean(list(provider(loc).last_names)):
            if n not in common and n not in extra and " " not in n:
                extra.append(n)
    extra = last[998:] + [n for n in extra if n not in last]
    extra = extra[:7998]
    last_rows = [[i + 1, n] for i, n in enumerate(common)]
    last_rows += [[1001 + i, n] for i, n in enumerate(extra)]
    write_tsv("last_names.tsv", ["id", "name"], last_rows,
              """Last-name library. Two groups numbered from their bases without gaps:
1-998 the most common US last names (about 6 in 10 people), from 1001 on a longer list of
less common ones (English, Hispanic, German, Italian, French and Scandinavian origins). The counts are derived.""")

    print("cities", len(cities), "schools", len(schools), "first", len(first_rows),
          "last", len(last_rows))


if __name__ == "__main__":
    main()
