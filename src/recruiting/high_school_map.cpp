/*
 * Computes what one high school's map page shows. It projects a latitude and longitude onto the
 * state's map picture, spreading columns away from the middle. It names the picture file, lists
 * every college by its engine distance, and steps the blinking marker. HighSchoolInputsOf gathers
 * the inputs from the league and the name lists. HighSchoolMap computes the marker once, in its
 * constructor, from the league's fixed state records. The marker animation draws its start frame
 * and each tick's interval from the engine's random numbers.
 */
#include "recruiting/high_school_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "shell/high_school_title.h"

namespace elm {

namespace {

// 1 / 13.1: a column's distance from the middle, in hundredths, becomes its spread factor.
constexpr double kSpreadFactor = 0.07633587786259542;
// The spread grows in step with the marker's row: spread = s * y / 35900.
constexpr int kSpreadDivisor = 35900;

std::string Lookup(const std::function<std::string(int)>& f, int id) { return f ? f(id) : std::string(); }

}  // namespace

// Integer steps truncate at each division. Example: north 5000, south 3000, latitude 4000 gives q1
// = -500, and with top 50 and bottom 300 that gives y = 175. East 8000, west 9000, longitude 8900,
// left 20 and right 400 give x0 = 58. From there d = 153, s = 1167, spread = 5, and x = 53.
MarkerPosition ComputeMarkerPosition(const StateRecord& st, int latitude, int longitude) {
    const int north = st[StateRecord::North], south = st[StateRecord::South];
    const int east = st[StateRecord::East], west = st[StateRecord::West];
    const int top = st[StateRecord::MapTop], bottom = st[StateRecord::MapBottom];
    const int left = st[StateRecord::MapLeft], right = st[StateRecord::MapRight];
    MarkerPosition m;
    // A box without height or width (never shipped) puts the place on its southern or eastern edge.
    const int q1 = north != south ? (south - latitude) * 1000 / (north - south) : 0;
    m.y = bottom + q1 * (bottom - top) / 1000;
    const int q2 = west != east ? (east - longitude) * 1000 / (west - east) : 0;
    m.x0 = right + q2 * (right - left) / 1000;
    const int d = std::abs(m.x0 - kStateMapMiddle);
    const int s = static_cast<int>(d * 100 * kSpreadFactor);
    m.spread = s * m.y / kSpreadDivisor;
    m.x = m.x0 < kStateMapMiddle ? m.x0 - m.spread : m.x0 + m.spread;
    return m;
}

// This follows the same formula as ComputeMarkerPosition without the truncating integer steps, so
// its result can differ slightly from the marker's.
void ProjectOnStateMap(const StateRecord& st, double latitude, double longitude, double& x, double& y) {
    const double north = st[StateRecord::North], south = st[StateRecord::South];
    const double east = st[StateRecord::East], west = st[StateRecord::West];
    const double top = st[StateRecord::MapTop], bottom = st[StateRecord::MapBottom];
    const double left = st[StateRecord::MapLeft], right = st[StateRecord::MapRight];
    y = north != south ? bottom + (south - latitude) / (north - south) * (bottom - top) : bottom;
    const double x0 = west != east ? right + (east - longitude) / (west - east) * (right - left) : right;
    const double shift = std::abs(x0 - kStateMapMiddle) * 100 * kSpreadFactor * y / kSpreadDivisor;
    x = x0 < kStateMapMiddle ? x0 - shift : x0 + shift;
}

std::string StateMapFile(int state) {
    static constexpr const char* kFiles[51] = {
        "alab", "alas", "ariz", "arka", "cali", "colo", "conn", "dela", "flor", "geor", "hawa",
        "idah", "illi", "indi", "iowa", "kans", "kent", "loui", "main", "mary", "mass", "mich",
        "minn", "miss", "mizz", "mont", "nebr", "neva", "nham", "njer", "nmex", "nyor", "ncar",
        "ndak", "ohio", "okla", "oreg", "penn", "rhod", "scar", "sdak", "tenn", "texa", "utah",
        "verm", "virg", "wash", "wvir", "wisc", "wyom", "dcol"};
    // State n maps to entry n - 1. Zero, negative numbers and anything past 51 give an empty name.
    if (state < 1 || state > 51) return {};
    return std::string(kFiles[state - 1]) + ".bmp";
}

HighSchoolInputs HighSchoolInputsOf(const League& league, int high_school, const RecruitingNames& names) {
    HighSchoolInputs in;
    // An index outside the league's high schools returns default inputs. Their state is 0, so the
    // map file is empty and no marker is computed.
    if (high_school < 0 || high_school >= static_cast<int>(league.high_schools.size())) return in;
    const HighSchoolRecord& h = league.high_school(high_school);
    // The record stores the state 0-based and the inputs hold it 1-based. Name lookups use the
    // 1-based high-school id.
    in.state = h[HighSchoolRecord::State] + 1;
    in.home_town = Lookup(names.home_town, high_school + 1) + ", " + Lookup(names.state_name, in.state);
    in.name = Lookup(names.high_school, high_school + 1);
    in.latitude = h[HighSchoolRecord::Latitude];
    in.longitude = h[HighSchoolRecord::Longitude];
    in.athletic = h[HighSchoolRecord::PlayingLevel];
    in.academic = h[HighSchoolRecord::AcademicPreparation];
    return in;
}

void MarkerAnimation::Start(CLeagueEngine& engine) {
    // Each call consumes one number from the engine's random sequence. Example: a draw of 203
    // starts at frame 203 % 8 = 3.
    drawn_start_ = engine.RandInt(0, 311);
    frame_ = drawn_start_ % kFrames;
}

MarkerAnimation::Tick MarkerAnimation::OnTimer(CLeagueEngine& engine) {
    // After frame 7 the animation wraps back to frame 0. Each tick draws a new interval, so the
    // blinking is irregular.
    frame_ = frame_ >= kFrames - 1 ? 0 : frame_ + 1;
    return {frame_, engine.RandInt(200, 1250)};
}

HighSchoolMap::HighSchoolMap(const League& league, const CLeagueEngine& engine, HighSchoolInputs inputs,
                             std::vector<std::string> school_names)
    : league_(league), engine_(engine), inputs_(std::move(inputs)), school_names_(std::move(school_names)) {
    // When the state is outside the league's state records, the marker stays at its all-zero
    // default.
    if (inputs_.state >= 1 && inputs_.state <= static_cast<int>(league_.fixed.states.size()))
        marker_ = ComputeMarkerPosition(league_.fixed.state(inputs_.state - 1), inputs_.latitude,
                                        inputs_.longitude);
}

std::string HighSchoolMap::Caption() const { return HighSchoolTitle(inputs_.name); }

std::vector<CollegeRow> HighSchoolMap::Colleges() const {
    const int user = league_.header[CLeagueHeader::UserSchool];
    std::vector<CollegeRow> rows;
    for (int s = 0; s < league_.num_schools(); ++s) {
        CollegeRow row;
        row.school = s;
        row.name =
            s < static_cast<int>(school_names_.size()) ? school_names_[static_cast<std::size_t>(s)] : "";
        row.user = s == user;
        row.distance = engine_.SchoolDistance(s, inputs_.latitude, inputs_.longitude);
        rows.push_back(std::move(row));
    }
    // The sort is stable, so colleges at equal distances stay in index order.
    SortColleges(rows, 1);
    return rows;
}

void HighSchoolMap::SortColleges(std::vector<CollegeRow>& rows, int column) {
    auto lower = [](std::string s) {
        // The character is cast to unsigned char before std::tolower, as that function requires
        // for characters with the high bit set.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const CollegeRow& a, const CollegeRow& b) {
        return column == 0 ? lower(a.name) < lower(b.name) : a.distance < b.distance;
    });
}

std::vector<InfoRow> HighSchoolMap::Information() const {
    // Both rows use icon 81 and show the raw values.
    return {{81, "Athletic Prep.", std::to_string(inputs_.athletic)},
            {81, "Academic", std::to_string(inputs_.academic)}};
}

}  // namespace elm
