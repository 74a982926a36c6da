#pragma once
// The program's main window. For now an empty frame; the menu, toolbar, status bar and the
// view that owns the league are filled in as the shell grows.

#include <QMainWindow>

namespace elm {

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};

}  // namespace elm
