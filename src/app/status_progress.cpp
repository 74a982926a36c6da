/*
 * Shows a progress bar over the status bar's message pane between Begin and End, with a wait
 * cursor while it runs.
 */
#include "app/status_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace elm {

StatusProgress::StatusProgress(QStatusBar* bar, QLabel* message_pane, QLabel* stage_pane)
    : status_bar_(bar), message_pane_(message_pane), stage_pane_(stage_pane) {}

StatusProgress::~StatusProgress() {
    if (progress_ != nullptr) End();
}

void StatusProgress::Begin(std::string_view name) {
    // A second Begin closes the first, so each override cursor pushed here is popped once.
    if (progress_ != nullptr) End();
    stage_pane_->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    stage_pane_->repaint();
    progress_ = new QProgressBar(status_bar_);
    progress_->setObjectName(QStringLiteral("progress_bar"));
    progress_->setRange(0, kMax);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    // The bar takes the pane's geometry once, at Begin.
    progress_->setGeometry(message_pane_->geometry());
    progress_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusProgress::Set(int position) {
    if (progress_ == nullptr) return;
    // Positions outside 0 to kMax are pinned: -5 shows as 0.
    progress_->setValue(std::clamp(position, 0, kMax));
    // Keep the window painted while the operation runs; no input reaches it meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void StatusProgress::End() {
    if (progress_ == nullptr) return;
    delete progress_;
    progress_ = nullptr;
    QApplication::restoreOverrideCursor();
}

}  // namespace elm
