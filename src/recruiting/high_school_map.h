#pragma once
// One high school's page without its window: where its marker sits on the state's map, the
// map picture's file, the distance from every college, the preparation values, and the
// blinking marker as a small state advanced one step per timer tick.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "recruiting/recruit_info.h"

namespace elm {

inline constexpr int kStateMapWidth = 422;
inline constexpr int kStateMapHeight = 359;
// Map pictures spread the longitudes away from this column, wider toward the bottom, the way
// a globe's meridians part toward the equator.
inline constexpr int kStateMapMiddle = 211;

struct MarkerPosition {
    int x = 0;
    int y = 0;
    int x0 = 0;      // the column before the spread
    int spread = 0;  // pixels moved away from the middle column
    friend bool operator==(const MarkerPosition&, const MarkerPosition&) = default;
};

// Where a place (hundredths of a degree; longitudes west) lands on its state's map.
MarkerPosition ComputeMarkerPosition(const StateRecord& state, int latitude, int longitude);
// The same mapping in floating point, for drawing the outlines the markers must land on.
void ProjectOnStateMap(const StateRecord& state, double latitude, double longitude, double& x, double& y);
// The map picture of state 1..51 ("alab.bmp" .. "dcol.bmp"); empty for any other number.
std::string StateMapFile(int state);

struct CollegeRow {
    int school = 0;
    std::string name;  // plain; the list shows "**" in front for the user's school
    bool user = false;
    int distance = 0;
};

// What the opener knows of the high school.
struct HighSchoolInputs {
    std::string home_town;  // "Town, State"
    std::string name;
    int state = 0;  // 1..51
    int latitude = 0;
    int longitude = 0;
    int athletic = 0;
    int academic = 0;
};

// The inputs of a shipped high school (0-based), its town and state from the name lists.
HighSchoolInputs HighSchoolInputsOf(const League& league, int high_school, const RecruitingNames& names);

// The blinking marker: 8 frames of 20 x 20 in two rows of four at a pitch of 21.
class MarkerAnimation {
public:
    static constexpr int kFrames = 8;
    static constexpr int kFrameSize = 20;
    static constexpr int kPitch = 21;
    static constexpr int kFirstInterval = 250;

    // Draws the start frame: any of 312 values as drawn, folded onto the eight frames the
    // picture holds so the first paint always shows a real frame.
    void Start(CLeagueEngine& engine);
    struct Tick {
        int frame = 0;
        int interval = 0;  // milliseconds to the next tick
    };
    // The next frame and a fresh irregular interval.
    Tick OnTimer(CLeagueEngine& engine);
    int frame() const { return frame_; }
    int drawn_start() const { return drawn_start_; }
    // Top-left corner of a frame inside the marker picture.
    static int FrameColumn(int frame) { return (frame % 4) * kPitch; }
    static int FrameRow(int frame) { return (frame / 4) * kPitch; }

private:
    int frame_ = 0;
    int drawn_start_ = 0;
};

class HighSchoolMap {
public:
    HighSchoolMap(const League& league, const CLeagueEngine& engine, HighSchoolInputs inputs,
                  std::vector<std::string> school_names);

    // The name followed by " High School"; a name that already ends so is not given it twice.
    std::string Caption() const;
    const HighSchoolInputs& inputs() const { return inputs_; }
    MarkerPosition marker() const { return marker_; }
    std::string MapFile() const { return StateMapFile(inputs_.state); }
    // Every school of the league, nearest first.
    std::vector<CollegeRow> Colleges() const;
    // 0 by name without regard to case, 1 by distance; both ascending, equal keys kept in order.
    static void SortColleges(std::vector<CollegeRow>& rows, int column);
    // "Athletic Prep." and "Academic", each with its value.
    std::vector<InfoRow> Information() const;

private:
    const League& league_;
    const CLeagueEngine& engine_;
    HighSchoolInputs inputs_;
    std::vector<std::string> school_names_;
    MarkerPosition marker_;
};

}  // namespace elm
