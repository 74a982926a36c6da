// elmsworth-state-maps DATA_DIR PICTURES_DIR: draws the 51 state maps of the High School
// screen ("alab.bmp" .. "dcol.bmp", 422 x 359) from the projected outlines in
// DATA_DIR/state_outlines.tsv, each state filled on a plain ground with a darker rim. The
// outlines are already on the map's pixels, so a high school's marker lands on its town.
//
// The pictures are 8-bit paletted BMP files; the output is the same byte for byte on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "recruiting/high_school_map.h"

namespace {

namespace fs = std::filesystem;

constexpr int kW = elm::kStateMapWidth;
constexpr int kH = elm::kStateMapHeight;

// These values double as palette indexes, and WriteBmp writes them directly as pixel bytes.
enum Colour : uint8_t { Ground = 0, Fill = 1, Rim = 2 };
// Palette entries as blue, green, red.
constexpr uint8_t kPalette[3][3] = {{0xE6, 0xDC, 0xCF}, {0x8C, 0xC8, 0xDC}, {0x30, 0x50, 0x70}};

// Coordinates are already in map pixels, with y growing downward in picture rows.
struct Point {
    double x, y;
};
using Ring = std::vector<Point>;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "elmsworth-state-maps: %s\n", what.c_str());
    std::exit(1);
}

// Skips blank and '#' lines and drops the first remaining line as the header. Each other line is
// split on tabs.
std::vector<std::vector<std::string>> ReadRows(const fs::path& path) {
    std::ifstream in(path);
    if (!in) Fail("cannot read " + path.string());
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Even-odd fill at the pixel centres, so shared rims of islands and lakes come out right.
void FillRings(std::vector<uint8_t>& px, const std::vector<Ring>& rings) {
    // Scanline fill at each row's pixel centre. An edge counts only when exactly one end lies
    // above cy. This counts a shared vertex once, skips horizontal edges, and keeps b.y - a.y
    // nonzero in the division.
    std::vector<double> cuts;
    for (int y = 0; y < kH; ++y) {
        const double cy = y + 0.5;
        cuts.clear();
        for (const Ring& r : rings) {
            for (std::size_t i = 0; i < r.size(); ++i) {
                const Point& a = r[i];
                const Point& b = r[(i + 1) % r.size()];
                if ((a.y > cy) != (b.y > cy)) cuts.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        // Sorted crossings pair up as inside spans. Cuts at 10.2 and 20.7 give x0 = ceil(9.7) = 10
        // and x1 = floor(20.2) = 20, filling the pixels whose centres 10.5..20.5 lie inside. The
        // spans are clipped to the picture.
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
            const int x0 = std::max(0, static_cast<int>(std::ceil(cuts[i] - 0.5)));
            const int x1 = std::min(kW - 1, static_cast<int>(std::floor(cuts[i + 1] - 0.5)));
            for (int x = x0; x <= x1; ++x) px[static_cast<std::size_t>(y * kW + x)] = Fill;
        }
    }
}

// Runs after FillRings so rim pixels overwrite fill.
void DrawRim(std::vector<uint8_t>& px, const std::vector<Ring>& rings) {
    for (const Ring& r : rings) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            const Point& a = r[i];
            const Point& b = r[(i + 1) % r.size()];
            // steps is the longer axis span rounded up, so samples are at most a pixel apart. For
            // a = (0,0) and b = (3.5,1), steps is 4 and t moves by 0.25. floor picks the pixel
            // containing each sample.
            const int steps = std::max(
                1, static_cast<int>(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)))));
            for (int k = 0; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                const int x = static_cast<int>(std::floor(a.x + t * (b.x - a.x)));
                const int y = static_cast<int>(std::floor(a.y + t * (b.y - a.y)));
                if (x >= 0 && x < kW && y >= 0 && y < kH) px[static_cast<std::size_t>(y * kW + x)] = Rim;
            }
        }
    }
}

// BMP fields are little-endian, lowest byte first.
void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

void WriteBmp(const fs::path& path, const std::vector<uint8_t>& px) {
    // Each pixel row is padded to a multiple of 4 bytes; a width of 422 gives a stride of 424.
    const uint32_t stride = (kW + 3) & ~3u;
    const uint32_t palette_bytes = 256 * 4;
    // The pixels start after the 14-byte file header, the 40-byte info header and 1024 palette
    // bytes, at offset 1078.
    const uint32_t offset = 14 + 40 + palette_bytes;
    const uint32_t size = offset + stride * kH;
    std::string out;
    out += "BM";
    Put32(out, size);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, kW);
    Put32(out, kH);  // bottom-up rows
    Put16(out, 1);
    Put16(out, 8);
    // Compression 0 means uncompressed pixels, 2835 pixels per metre is about 72 dpi, and all 256
    // palette entries are declared.
    Put32(out, 0);
    Put32(out, stride * kH);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        // Entries beyond the three colours repeat the ground colour.
        const uint8_t* c = i < 3 ? kPalette[i] : kPalette[0];
        out += static_cast<char>(c[0]);
        out += static_cast<char>(c[1]);
        out += static_cast<char>(c[2]);
        out += '\0';
    }
    // A positive height means the rows are stored bottom-up, so the last picture row is written
    // first.
    for (int y = kH - 1; y >= 0; --y) {
        for (int x = 0; x < kW; ++x) out += static_cast<char>(px[static_cast<std::size_t>(y * kW + x)]);
        for (uint32_t pad = kW; pad < stride; ++pad) out += '\0';
    }
    // Writing to a temporary file and renaming it keeps a half-written picture from appearing
    // under the final name.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary);
        if (!f.write(out.data(), static_cast<std::streamsize>(out.size())))
            Fail("cannot write " + temp.string());
    }
    fs::rename(temp, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: elmsworth-state-maps DATA_DIR PICTURES_DIR");
    const fs::path data = argv[1], pictures = argv[2];
    std::map<std::string, int> state_number;
    int n = 0;
    // States are numbered 1..51 in the file order of their first column.
    for (const auto& row : ReadRows(data / "states.tsv")) state_number[row.at(0)] = ++n;
    if (n != 51) Fail("states.tsv: expected 51 states");

    // There are 52 slots so state numbers index directly; slot 0 stays empty.
    std::vector<std::vector<Ring>> rings(52);
    int line = 0;
    for (const auto& row : ReadRows(data / "state_outlines.tsv")) {
        ++line;
        // A row must hold exactly a known state name and its point list. A state can have several
        // rings, such as islands or lakes.
        if (row.size() != 2 || !state_number.count(row[0]))
            Fail("state_outlines.tsv: ring " + std::to_string(line) + " names no state of states.tsv");
        Ring ring;
        std::stringstream ss(row[1]);
        std::string pair;
        // Points are separated by whitespace, and each one is written as "x,y".
        while (ss >> pair) {
            Point p{};
            if (std::sscanf(pair.c_str(), "%lf,%lf", &p.x, &p.y) != 2)
                Fail("state_outlines.tsv: ring " + std::to_string(line) + ": bad point '" + pair + "'");
            ring.push_back(p);
        }
        if (ring.size() < 3)
            Fail("state_outlines.tsv: ring " + std::to_string(line) + " has fewer than 3 points");
        rings[static_cast<std::size_t>(state_number[row[0]])].push_back(std::move(ring));
    }

    fs::create_directories(pictures);
    for (int s = 1; s <= 51; ++s) {
        // Each state is drawn on a fresh ground-coloured picture, filled first and then rimmed.
        std::vector<uint8_t> px(static_cast<std::size_t>(kW * kH), Ground);
        FillRings(px, rings[static_cast<std::size_t>(s)]);
        DrawRim(px, rings[static_cast<std::size_t>(s)]);
        WriteBmp(pictures / elm::StateMapFile(s), px);
    }
    return 0;
}
