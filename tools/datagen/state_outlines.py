#!/usr/bin/env python3
"""Writes data/state_outlines.tsv: every state's outline projected onto its 422 x 359 map
picture, simplified, for the build's state-map renderer (tools/state_maps).

Authoring only, not part of the build. Run it again after a change of a state's box in
data/states.tsv:

    python3 tools/datagen/state_outlines.py GEO_DIR data/

GEO_DIR holds us-states.geojson (public data, see data/README.md). Each point is projected
with the High School dialog's own marker mapping, in floating point: the state's
latitude/longitude box onto its pixel box, then the spread away from column 211. A high
school's marker then lands where its town lies on the picture.

The script also checks every box: it must not distort its state (east-west scaled by the
cosine of the middle latitude, within 3 percent) and the projected outline must stay 10
pixels inside the picture so a marker anywhere in the state lies whole on it.
"""

import json
import math
import sys
from pathlib import Path

MAP_W, MAP_H = 422, 359
MIDDLE = 211
SPREAD = 0.07633587786259542  # 1 / 13.1
MARGIN = 10
TOLERANCE = 0.6  # pixels a simplified outline may stray from the true one
MIN_AREA = 4.0  # square pixels; smaller islands are left out unless a city lies on them


def read_states(path):
    rows = []
    header = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
            continue
        rows.append(dict(zip(header, cells)))
    return rows


def read_cities(path):
    cities = {}
    header = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
            continue
        row = dict(zip(header, cells))
        cities.setdefault(row["state"], []).append((float(row["north"]) * 100, float(row["west"]) * 100))
    return cities


def projector(st):
    north = round(float(st["north"]) * 100)
    south = round(float(st["south"]) * 100)
    east = round(float(st["east"]) * 100)
    west = round(float(st["west"]) * 100)
    top, bottom = int(st["map_top"]), int(st["map_bottom"])
    left, right = int(st["map_left"]), int(st["map_right"])

    def project(lat, lon):  # hundredths; longitude west
        y = bottom + (south - lat) / (north - south) * (bottom - top)
        x0 = right + (east - lon) / (west - east) * (right - left)
        shift = abs(x0 - MIDDLE) * 100 * SPREAD * y / 35900
        return (x0 - shift if x0 < MIDDLE else x0 + shift), y

    return project


def simplify(points, tol):
    """Douglas-Peucker on a closed ring (first point kept)."""
    if len(points) < 4:
        return points
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        a, b = stack.pop()
        ax, ay = points[a]
        bx, by = points[b]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        best, far = -1.0, -1
        for i in range(a + 1, b):
            px, py = points[i]
            d = abs(dy * (px - ax) - dx * (py - ay)) / length if length > 0 else math.hypot(px - ax, py - ay)
            if d > best:
                best, far = d, i
        if best > tol:
            keep[far] = True
            stack.append((a, far))
            stack.append((far, b))
    return [p for p, k in zip(points, keep) if k]


def area(ring):
    s = 0.0
    for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


def inside(ring, x, y):
    hit = False
    n = len(ring)
    for i in range(n):
        x1, y1 = ring[i]
        x2, y2 = ring[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def main():
    geo, data = Path(sys.argv[1]), Path(sys.argv[2])
    features = {f["properties"]["postal"]: f for f in json.load(open(geo / "us-states.geojson"))["features"]}
    states = read_states(data / "states.tsv")
    cities = read_cities(data / "cities.tsv")
    lines = [
        "# Every state's outline on its 422 x 359 map picture, one ring a line: state (postal),",
        "# then the ring's points as x,y pixels (one decimal), projected from us-states.geojson",
        "# (U.S. Census Bureau, public domain; see README.md) with the marker's own mapping and",
        "# simplified. Written by tools/datagen/state_outlines.py; the build draws the state maps",
        "# from it (tools/state_maps).",
        "state\tpoints",
    ]
    problems = []
    for st in states:
        postal = st["postal"]
        project = projector(st)
        north, south = float(st["north"]), float(st["south"])
        east, west = float(st["east"]), float(st["west"])
        # The box keeps the state's shape: its pixel aspect is the ground's.
        ground = (west - east) * math.cos(math.radians((north + south) / 2)) / (north - south)
        pixels = (int(st["map_right"]) - int(st["map_left"])) / (int(st["map_bottom"]) - int(st["map_top"]))
        if abs(pixels / ground - 1) > 0.03:
            problems.append(f"{postal}: box aspect {pixels:.3f} against the ground's {ground:.3f}")
        geometry = features[postal]["geometry"]
        polygons = geometry["coordinates"] if geometry["type"] == "MultiPolygon" else [geometry["coordinates"]]
        town_points = [project(lat, lon) for lat, lon in cities.get(postal, [])]
        xs, ys = [], []
        for polygon in polygons:
            for ring in polygon:
                # Islands west of the 180th meridian (positive longitudes) lie off the map.
                if any(lon > 0 for lon, _ in ring):
                    continue
                pts = [project(lat * 100, -lon * 100) for lon, lat in ring]
                if pts[0] == pts[-1]:
                    pts = pts[:-1]
                simple = simplify(pts + [pts[0]], TOLERANCE)[:-1]
                if len(simple) < 3:
                    continue
                keeps_town = any(inside(pts, x, y) for x, y in town_points)
                if area(simple) < MIN_AREA and not keeps_town:
                    continue
                xs += [x for x, _ in simple]
                ys += [y for _, y in simple]
                lines.append(postal + "\t" + " ".join(f"{x:.1f},{y:.1f}" for x, y in simple))
        if xs and (min(xs) < MARGIN or max(xs) > MAP_W - MARGIN or min(ys) < MARGIN or max(ys) > MAP_H - MARGIN):
            problems.append(f"{postal}: outline spans x {min(xs):.1f}-{max(xs):.1f}, y {min(ys):.1f}-{max(ys):.1f}")
    (data / "state_outlines.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
