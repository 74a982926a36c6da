/*
 * Builds the high-school dialog from the HighSchoolMap page: a fixed-size map surface with a
 * blinking marker, a sortable list of colleges with their distances, and a two-column information
 * list. The constructor copies the page's college rows into rows_, places the marker once and
 * starts the timer. Each tick asks the MarkerAnimation for the next frame and the next interval,
 * redraws the marker at the page's position and restarts the timer with that interval. A column
 * click sorts the local rows_ copy and refills the college list from it.
 */
#include "screens/recruiting/high_school_dlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include "screens/recruiting/column_shares.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

QPixmap LoadStateMap(const std::filesystem::path& install, int state) {
    const std::string file = StateMapFile(state);
    QPixmap map;
    // A missing picture is not reported: the page shows the marker on the bare surface.
    if (!file.empty()) map.load(QString::fromStdString((install / "pictures" / file).string()));
    return map;
}

}  // namespace

CStateMapView::CStateMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("state_map_picture"));
    setFixedSize(kStateMapWidth, kStateMapHeight);
}

void CStateMapView::SetMarker(MarkerPosition at, int frame) {
    at_ = at;
    frame_ = frame;
}

// Paints the map first, then the marker on top of it.
void CStateMapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!map_.isNull()) p.drawPixmap(0, 0, map_);
    const QPixmap& marker = art::Picture(art::kHighSchoolMarker);
    // Cuts one square frame out of the marker strip at the frame's column and row, and centres it
    // on the marker point by moving half a frame left and up. For example, with a 16-pixel frame
    // and a marker at (100, 50), the frame is drawn at (92, 42).
    p.drawPixmap(at_.x - MarkerAnimation::kFrameSize / 2, at_.y - MarkerAnimation::kFrameSize / 2, marker,
                 MarkerAnimation::FrameColumn(frame_), MarkerAnimation::FrameRow(frame_),
                 MarkerAnimation::kFrameSize, MarkerAnimation::kFrameSize);
}

// context_ is held by reference, so the context must outlive the dialog; the inputs are moved into
// page_.
CHighSchoolDlg::CHighSchoolDlg(const RecruitingScreenContext& context, HighSchoolInputs inputs,
                               QWidget* parent)
    : QDialog(parent),
      context_(context),
      engine_(*context.engine),
      page_(*context.league, engine_, std::move(inputs), context.names.school_names),
      map_view_(new CStateMapView(this)),
      colleges_(new CTarnList(this)),
      information_(new CTarnList(this)) {
    setWindowTitle(Q(page_.Caption()));
    // The colour scheme is optional; without one the dialog keeps its default look.
    if (context_.scheme) ApplyDialogColors(*this, context_.scheme);
    auto* town = new QLabel(Q(page_.inputs().home_town), this);
    town->setObjectName(QStringLiteral("home_town_label"));
    town->setAlignment(Qt::AlignCenter);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* frame_layout = new QGridLayout(frame);
    frame_layout->setContentsMargins(1, 1, 1, 1);
    frame_layout->addWidget(map_view_);

    colleges_->setObjectName(QStringLiteral("colleges_list"));
    information_->setObjectName(QStringLiteral("information_list"));
    for (CTarnList* list : {colleges_, information_}) {
        if (context_.scheme) list->SetColorScheme(context_.scheme);
        list->SetSmallImages(art::Picture(art::kIconStrip));
        list->suppress_highlight = true;
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(town, 0, 0);
    // The map frame spans rows 1 to 3 of column 0, so it sits beside both lists and the caption
    // between them.
    layout->addWidget(frame, 1, 0, 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("Distance (in miles) from each college"), this), 0, 1);
    layout->addWidget(colleges_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("High School Information"), this), 2, 1);
    layout->addWidget(information_, 3, 1);
    layout->setColumnMinimumWidth(1, 220);
    layout->setRowStretch(1, 1);

    // The college list.
    colleges_->InsertColumn(0, QStringLiteral("College"));
    colleges_->InsertColumn(1, QStringLiteral("Dist."), Qt::AlignRight);
    colleges_->SetHeaderItemOwnerDraw(0);
    colleges_->SetHeaderItemOwnerDraw(1);
    // Gives the college name three quarters of the list's width and the distance the last quarter.
    KeepColumnShares(*colleges_, {{75, 100, true}, {25, 100, true, true}});
    // The window widens, beside the map and within a 1024-pixel screen, until every college
    // name shows whole.
    colleges_->SetWidthFollowsContents(kListWidthLimit / 2);
    connect(colleges_, &CTarnList::columnClicked, this, &CHighSchoolDlg::OnColumnClickColleges);
    // A local copy lets a column click reorder the rows without going back to the page.
    rows_ = page_.Colleges();
    FillColleges();

    // The marker: its place once, then the blinking.
    map_view_->SetMap(LoadStateMap(context_.install, page_.inputs().state));
    // The animation starts before the first SetMarker, so the view's first frame is the
    // animation's starting frame.
    marker_.Start(engine_);
    map_view_->SetMarker(page_.marker(), marker_.frame());
    timer_.setObjectName(QStringLiteral("marker_timer"));
    connect(&timer_, &QTimer::timeout, this, &CHighSchoolDlg::OnTimer);
    // Only the first wait uses kFirstInterval; OnTimer sets each later wait from its tick.
    timer_.start(MarkerAnimation::kFirstInterval);

    // The preparation values.
    information_->InsertColumn(0, QString());
    information_->InsertColumn(1, QString());
    information_->header()->hide();
    information_->column_kinds[1] = kRatingSwatch;
    KeepColumnShares(*information_, {{50, 100, true}, {50, 100, true}});
    int r = 0;
    for (const InfoRow& row : page_.Information()) {
        const int at = information_->InsertItem(r++, Q(row.label), row.icon);
        information_->SetItemText(at, 1, Q(row.value));
    }
    // Caps the information list at 70 pixels so the college list takes the spare height.
    information_->setMaximumHeight(70);
}

// Stops the ticks before the members and child widgets are torn down.
CHighSchoolDlg::~CHighSchoolDlg() { timer_.stop(); }

// Clears the list before refilling it, so a refill after a sort never duplicates rows.
void CHighSchoolDlg::FillColleges() {
    colleges_->DeleteAllItems();
    int r = 0;
    for (const CollegeRow& row : rows_) {
        // The user's own college is marked with a "**" prefix; the school value is stored as item
        // data.
        const int at = colleges_->InsertItem(r++, Q((row.user ? "**" : "") + row.name), 80);
        colleges_->SetItemText(at, 1, QString::number(row.distance));
        colleges_->SetItemData(at, row.school);
    }
    // The stripes are applied again because the row count may have changed.
    colleges_->UpdateStripeBackground();
}

void CHighSchoolDlg::OnColumnClickColleges(int column) {
    HighSchoolMap::SortColleges(rows_, column);
    FillColleges();
}

void CHighSchoolDlg::OnTimer() {
    // Each tick supplies both the frame to draw and how long to wait before the next one; the
    // position is read from the page again on every tick.
    const MarkerAnimation::Tick tick = marker_.OnTimer(engine_);
    map_view_->SetMarker(page_.marker(), tick.frame);
    map_view_->update();
    timer_.start(tick.interval);
}

}  // namespace elm
