#pragma once
// Long operations take over the status bar: their name in the stage pane and a 0-1,000
// progress bar over the message pane. The window keeps painting while they run.

#include <QPointer>
#include <QProgressBar>
#include <QString>

#include "platform/progress.h"

class QLabel;
class QStatusBar;

namespace elm {

class StatusProgress final : public Progress {
public:
    StatusProgress(QStatusBar* bar, QLabel* message_pane, QLabel* stage_pane);
    ~StatusProgress() override;

    void Begin(std::string_view name) override;
    void Set(int position) override;
    void End() override;

    QProgressBar* bar() const { return progress_; }
    bool active() const { return progress_ != nullptr; }

private:
    QStatusBar* status_bar_;
    QLabel* message_pane_;
    QLabel* stage_pane_;
    QPointer<QProgressBar> progress_;
};

}  // namespace elm
