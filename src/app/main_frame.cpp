#include "app/main_frame.h"

namespace elm {

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Elmsworth"));
    resize(800, 600);
}

}  // namespace elm
