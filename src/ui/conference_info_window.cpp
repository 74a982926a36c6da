#include "ui/conference_info_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialog_colors.h"

namespace elm {

CConferenceInfoWindow::CConferenceInfoWindow(const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), scheme_(scheme) {
    setModal(false);
    // Shown beside the main window as a game opens; the keys stay with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    placeholder_ = new QLabel(this);
    placeholder_->setMinimumSize(260, 180);
    layout->addWidget(placeholder_);
    ApplyColors();
}

void CConferenceInfoWindow::SetGame(const League* league, const QString& caption) {
    league_ = league;
    setWindowTitle(caption);
}

void CConferenceInfoWindow::Refresh() { update(); }

void CConferenceInfoWindow::ApplyColors() {
    ApplyDialogColors(*this, scheme_);
    update();
}

void CConferenceInfoWindow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    emit closedByUser();
}

void CConferenceInfoWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace elm
