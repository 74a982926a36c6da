// The 51 state maps the build draws, read back: each is 422 x 359, and every shipped high
// school's marker lands on its own state's fill with the whole marker on the picture.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "files/universe_files.h"
#include "recruiting/high_school_map.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

// The ELMSWORTH_DATA environment variable takes priority. Without it the test reads the bin folder
// of the build tree named by the ELMSWORTH_BUILD_DIR macro.
fs::path InstallDir() {
    if (const char* env = std::getenv("ELMSWORTH_DATA")) return env;
    return fs::path(ELMSWORTH_BUILD_DIR) / "bin";
}

// An 8-bit paletted picture, as the map renderer writes it: palette indexes, top row first.
struct IndexedPicture {
    int width = 0, height = 0;
    // The pixels are stored row-major, width x height. at() does no bounds check, so callers must
    // keep x and y inside the picture.
    std::vector<uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads `bytes` bytes at `at` as a little-endian number. The last byte is shifted in first, so the
// bytes 0x36 0x04 give 0x0436.
uint32_t Le(const std::vector<char>& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Reads a BMP file. Bytes 10, 18, 22 and 28 hold the pixel-data offset, the width, the height and
// the bits per pixel. Anything that is not an 8-bit BMP at least 54 bytes long is rejected.
std::optional<IndexedPicture> ReadPicture(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || Le(b, 28, 2) != 8) return std::nullopt;
    IndexedPicture p;
    p.width = static_cast<int>(Le(b, 18, 4));
    p.height = static_cast<int>(Le(b, 22, 4));
    const std::size_t offset = Le(b, 10, 4);
    // Each BMP row is padded to a multiple of 4 bytes. A width of 422 therefore gives (422 + 3) &
    // ~3 = 424.
    const std::size_t stride = (static_cast<std::size_t>(p.width) + 3) & ~std::size_t{3};
    // A file too short for every padded row is rejected, not read past its end.
    if (b.size() < offset + stride * static_cast<std::size_t>(p.height)) return std::nullopt;
    p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
    // BMP rows are stored bottom row first. Row y of the picture is therefore read from file row
    // height - 1 - y.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels[static_cast<std::size_t>(y * p.width + x)] =
                static_cast<uint8_t>(b[offset + static_cast<std::size_t>(p.height - 1 - y) * stride +
                                       static_cast<std::size_t>(x)]);
    return p;
}

// The test treats palette index 0 as the ground around a state and index 1 as the state's fill.
constexpr int kGround = 0;
constexpr int kFill = 1;
constexpr int kCoastTolerance = 3;

// Returns true when any fill pixel lies within a disc of radius kCoastTolerance around (x, y). The
// disc holds 29 pixels, those with dx² + dy² ≤ 9, so a marker just off a coast still passes.
// Neighbours outside the picture are skipped.
bool OnFill(const IndexedPicture& p, int x, int y) {
    for (int dy = -kCoastTolerance; dy <= kCoastTolerance; ++dy)
        for (int dx = -kCoastTolerance; dx <= kCoastTolerance; ++dx) {
            const int px = x + dx, py = y + dy;
            if (dx * dx + dy * dy <= kCoastTolerance * kCoastTolerance && px >= 0 && py >= 0 &&
                px < p.width && py < p.height && p.at(px, py) == kFill)
                return true;
        }
    return false;
}

TEST(StateMaps, EveryPictureIsDrawnAtTheMapSize) {
    for (int s = 1; s <= kStates; ++s) {
        const auto picture = ReadPicture(InstallDir() / "pictures" / StateMapFile(s));
        ASSERT_TRUE(picture.has_value()) << StateMapFile(s);
        EXPECT_EQ(picture->width, kStateMapWidth) << StateMapFile(s);
        EXPECT_EQ(picture->height, kStateMapHeight) << StateMapFile(s);
        // The top-left corner must be ground. Together with more than 1000 fill pixels, this
        // rejects a blank or fully filled picture.
        EXPECT_EQ(picture->at(0, 0), kGround) << StateMapFile(s);
        int filled = 0;
        for (uint8_t v : picture->pixels) filled += v == kFill;
        EXPECT_GT(filled, 1000) << StateMapFile(s);
    }
}

TEST(StateMaps, EveryShippedHighSchoolsMarkerLiesOnItsState) {
    const fs::path dir = InstallDir();
    // Loads the shipped states, the city names, the city records and the high-school locations,
    // all from the install folder.
    const std::vector<StateRecord> states = ReadStates(dir / kStatesFile);
    const NameTable city_names = ReadCityNames({dir / kCityNamesFile, false});
    const std::vector<CityRecord> cities =
        ReadCityInformation({dir / kCityInformationFile, false}, city_names.count());
    const std::vector<HighSchoolLocation> schools =
        ReadHighSchoolLocations(dir / kHighSchoolsFile, static_cast<int>(cities.size()));
    ASSERT_EQ(states.size(), static_cast<std::size_t>(kStates));
    // The pictures are indexed by state number 1 to kStates. Slot 0 stays empty.
    std::vector<std::optional<IndexedPicture>> pictures(kStates + 1);
    for (int s = 1; s <= kStates; ++s)
        pictures[static_cast<std::size_t>(s)] = ReadPicture(dir / "pictures" / StateMapFile(s));
    // Half of the marker frame, used to check that the frame's full extent fits on the picture.
    const int half = MarkerAnimation::kFrameSize / 2;
    for (std::size_t k = 0; k < schools.size(); ++k) {
        // High school k + 1 stands in city k + 1.
        const int state = cities[k][CityRecord::State];
        ASSERT_GE(state, 1);
        ASSERT_LE(state, kStates);
        const MarkerPosition m = ComputeMarkerPosition(states[static_cast<std::size_t>(state - 1)],
                                                       schools[k].latitude, schools[k].longitude);
        const auto& picture = pictures[static_cast<std::size_t>(state)];
        ASSERT_TRUE(picture.has_value()) << StateMapFile(state);
        const std::string where = "high school " + std::to_string(k + 1) + " (" + city_names.names[k] + ", " +
                                  StateMapFile(state) + ") at " + std::to_string(m.x) + "," +
                                  std::to_string(m.y);
        // Each edge of the marker frame must stay within 0 and the map size, so no part of the
        // marker is cut off.
        EXPECT_TRUE(m.x - half >= 0 && m.x + half <= kStateMapWidth && m.y - half >= 0 &&
                    m.y + half <= kStateMapHeight)
            << where;
        // The marker's centre must be on its own state's fill, or within the coast tolerance of
        // it.
        EXPECT_TRUE(OnFill(*picture, m.x, m.y)) << where;
    }
}

}  // namespace
}  // namespace elm
