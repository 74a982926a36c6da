#pragma once
// The High School page: the state's map with the blinking marker at the school's town, the
// distance from every college and the school's preparation.

#include <QDialog>
#include <QTimer>
#include <memory>

#include "recruiting/high_school_map.h"
#include "screens/recruiting/recruiting_screen_context.h"

namespace elm {

class CTarnList;

// The sunken surface the map and the marker are drawn on, 422 x 359 pixels.
class CStateMapView : public QWidget {
    Q_OBJECT
public:
    explicit CStateMapView(QWidget* parent = nullptr);
    // The map picture (null when the file is missing: the marker still draws).
    void SetMap(const QPixmap& map) { map_ = map; }
    void SetMarker(MarkerPosition at, int frame);
    const QPixmap& map() const { return map_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap map_;
    MarkerPosition at_;
    int frame_ = 0;
};

class CHighSchoolDlg : public QDialog {
    Q_OBJECT
public:
    CHighSchoolDlg(const RecruitingScreenContext& context, HighSchoolInputs inputs,
                   QWidget* parent = nullptr);
    ~CHighSchoolDlg() override;

    const HighSchoolMap& page() const { return page_; }
    CTarnList* colleges() const { return colleges_; }
    CTarnList* information() const { return information_; }
    CStateMapView* map_view() const { return map_view_; }
    const MarkerAnimation& marker() const { return marker_; }
    QTimer& timer() { return timer_; }
    // One tick of timer 1105.
    void OnTimer();

private:
    void FillColleges();
    void OnColumnClickColleges(int column);

    const RecruitingScreenContext& context_;
    CLeagueEngine& engine_;  // the game's own
    HighSchoolMap page_;
    MarkerAnimation marker_;
    std::vector<CollegeRow> rows_;
    CStateMapView* map_view_;
    CTarnList* colleges_;     // 1104
    CTarnList* information_;  // 1106
    QTimer timer_;            // 1105
};

}  // namespace elm
