#include "ui/dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "ui/tarn_list.h"

namespace elm {

QPoint CentredFramePosition(const QSize& outer, const QRect& over, const QRect& available) {
    QPoint p(over.center().x() + 1 - outer.width() / 2, over.center().y() + 1 - outer.height() / 2);
    p.setX(std::max(available.left(), std::min(p.x(), available.right() + 1 - outer.width())));
    p.setY(std::max(available.top(), std::min(p.y(), available.bottom() + 1 - outer.height())));
    return p;
}

namespace {

// The frame's borders around a window's inside; none before a window manager has framed it.
QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

class DialogPlacement final : public QObject {
public:
    explicit DialogPlacement(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                return OnShow(watched, event);
            case QEvent::Move:
            case QEvent::Resize:
                if (!awaiting_frame_.isEmpty()) OnFramed(watched);
                return false;
            case QEvent::Hide:
                awaiting_frame_.remove(watched);
                return false;
            default:
                return false;
        }
    }

private:
    static QDialog* PlacedDialog(QObject* watched, QEvent* event) {
        if (!watched->isWidgetType() || event->spontaneous()) return nullptr;
        auto* dialog = qobject_cast<QDialog*>(watched);
        return dialog != nullptr && dialog->isWindow() ? dialog : nullptr;
    }

    // The dialog's own show handling runs first (its pages fill, its lists learn their
    // texts); then the dialog takes the size that follows and is placed by its frame, all
    // before the window is mapped.
    bool OnShow(QObject* watched, QEvent* event) {
        QDialog* dialog = PlacedDialog(watched, event);
        if (dialog == nullptr || delivering_.contains(watched)) return false;
        const bool placed_by_owner = dialog->testAttribute(Qt::WA_Moved);
        delivering_.insert(watched);
        QPointer<QDialog> guard = dialog;
        QCoreApplication::sendEvent(watched, event);
        delivering_.remove(watched);
        if (guard.isNull() || !dialog->isVisible()) return true;
        TakeFinalSize(*dialog);
        if (!placed_by_owner) {
            Place(*dialog);
            dialog->setAttribute(Qt::WA_Moved, false);  // not a place the owner chose
        }
        if (!Framed(*dialog)) {
            awaiting_frame_.insert(watched);
            // Looked at again a moment after the window manager has had the window, should no
            // move or resize tell of its frame.
            for (const int ms : {100, 300, 700})
                QTimer::singleShot(ms, dialog, [this, guard] {
                    if (guard) OnFramed(guard.data());
                });
        }
        return true;
    }

    static void TakeFinalSize(QDialog& dialog) {
        for (CTarnList* list : dialog.findChildren<CTarnList*>()) list->SettleContents();
        if (QLayout* layout = dialog.layout()) layout->activate();
    }

    static void Place(QDialog& dialog) {
        QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
        QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return;
        const QRect available = screen->availableGeometry();
        // Before its first frame the dialog's borders are taken to be its owner's.
        const QMargins margins =
            Framed(dialog) || owner == nullptr ? FrameMargins(dialog) : FrameMargins(*owner);
        const QSize outer = dialog.size().grownBy(margins);
        const QRect over = owner != nullptr && owner->isVisible() ? owner->frameGeometry() : available;
        const QPoint corner = CentredFramePosition(outer, over, available);
        // Until the window manager has framed the dialog, a move places its inside: the inside
        // goes where the frame's borders leave it, so the title bar comes at `corner`.
        dialog.move(Framed(dialog) ? corner : corner + QPoint(margins.left(), margins.top()));
    }

    // The window manager has framed a dialog shown a moment ago: a frame that lies off the
    // screen where it would fit comes back on it.
    void OnFramed(QObject* watched) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr || !awaiting_frame_.contains(watched) || !Framed(*dialog)) return;
        awaiting_frame_.remove(watched);
        QScreen* screen = dialog->screen();
        if (screen == nullptr) return;
        const QRect available = screen->availableGeometry();
        const QRect frame = dialog->frameGeometry();
        if (available.contains(frame)) return;
        const QPoint inside = CentredFramePosition(frame.size(), frame, available);
        if (inside != frame.topLeft()) {
            dialog->move(inside);
            dialog->setAttribute(Qt::WA_Moved, false);
        }
    }

    QSet<QObject*> delivering_;
    QSet<QObject*> awaiting_frame_;
};

}  // namespace

void InstallDialogPlacement() {
    static QPointer<DialogPlacement> installed;
    if (!installed.isNull() || qApp == nullptr) return;
    installed = new DialogPlacement(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace elm
