#include "ui/dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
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

// The property that marks a window the placement leaves alone.
constexpr const char* kLeftToItsOwner = "elm_left_to_its_owner";

// The frame's borders around a window's inside; none before a window manager has framed it.
QMargins FrameMargins(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// Whether the frame Qt reports can be believed. Just after the window manager takes a window,
// Qt may read its frame while the window manager is still building it: a frame of a pixel or
// two with borders of less than nothing, or the inside at the top-left corner of the screen
// for a moment. Borders of a plausible width are asked for before a frame is acted on; a
// reading that is still off for a moment only leads to a move to where the dialog belongs.
bool FrameBelievable(const QWidget& window) {
    if (!Framed(window)) return false;
    const QMargins m = FrameMargins(window);
    constexpr int kWidest = 64;
    return m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m.left() <= kWidest &&
           m.top() <= kWidest && m.right() <= kWidest && m.bottom() <= kWidest;
}

// The window a dialog is centred on: its parent's, when that is shown.
QWidget* Owner(const QWidget& dialog) {
    QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    return owner != nullptr && owner->isVisible() ? owner : nullptr;
}

class DialogPlacement final : public QObject {
public:
    explicit DialogPlacement(QObject* parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                return OnShow(watched, event);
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
        if (dialog == nullptr || !dialog->isWindow() || dialog->property(kLeftToItsOwner).toBool())
            return nullptr;
        return dialog;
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
        awaiting_frame_.insert(watched, !placed_by_owner);
        // Looked at again as the window manager frames the window and a moment after, as a
        // first reading of the frame may be off (see FrameBelievable). Only at these moments:
        // the window's own moves and resizes are not answered.
        for (const int ms : {50, 100, 150, 200, 300, 450, 700, 1200})
            QTimer::singleShot(ms, dialog, [this, guard, last = ms == 1200] {
                if (guard) OnFramed(guard.data(), last);
            });
        return true;
    }

    static QRect Available(const QDialog& dialog) {
        const QWidget* owner = Owner(dialog);
        QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    }

    // Where the dialog's frame belongs: centred on its owner's frame (on the screen without
    // one), inside the available area as far as it fits. `margins` are the dialog's borders.
    static QPoint Target(const QDialog& dialog, const QMargins& margins, const QRect& available) {
        const QWidget* owner = Owner(dialog);
        QRect over = available;
        if (owner != nullptr)
            over = FrameBelievable(*owner) ? owner->frameGeometry() : owner->geometry().marginsAdded(margins);
        return CentredFramePosition(dialog.size().grownBy(margins), over, available);
    }

    static void Place(QDialog& dialog) {
        const QRect available = Available(dialog);
        if (available.isEmpty()) return;
        // Before its first frame the dialog's borders are taken to be its owner's.
        const QWidget* owner = Owner(dialog);
        QMargins margins;
        if (FrameBelievable(dialog))
            margins = FrameMargins(dialog);
        else if (owner != nullptr && FrameBelievable(*owner))
            margins = FrameMargins(*owner);
        const QPoint corner = Target(dialog, margins, available);
        // Until the window manager has framed the dialog, a move places its inside: the inside
        // goes where the frame's borders leave it, so the title bar comes at `corner`.
        dialog.move(Framed(dialog) ? corner : corner + QPoint(margins.left(), margins.top()));
    }

    // A set moment after a dialog was shown: a frame that is not where the dialog belongs (the
    // window manager placed it itself, or the dialog changed its size since) is moved there,
    // centred on its owner and on the screen as far as it fits. A dialog its owner placed only
    // comes back onto the screen where it would fit.
    void OnFramed(QObject* watched, bool last_look) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        const auto waiting = awaiting_frame_.constFind(watched);
        if (dialog == nullptr || waiting == awaiting_frame_.constEnd()) return;
        const bool centred = waiting.value();
        if (last_look) awaiting_frame_.remove(watched);
        if (!FrameBelievable(*dialog)) return;
        const QRect available = Available(*dialog);
        if (available.isEmpty()) return;
        const QRect frame = dialog->frameGeometry();
        const QPoint target = centred ? Target(*dialog, FrameMargins(*dialog), available)
                                      : CentredFramePosition(frame.size(), frame, available);
        if (target != frame.topLeft()) {
            dialog->move(target);
            dialog->setAttribute(Qt::WA_Moved, false);
        }
    }

    QSet<QObject*> delivering_;
    QHash<QObject*, bool> awaiting_frame_;  // dialog -> centred by the placement
};

}  // namespace

void TakeFinalSize(QWidget& window) {
    for (CTarnList* list : window.findChildren<CTarnList*>()) list->SettleContents();
    if (QLayout* layout = window.layout()) layout->activate();
}

void LeaveToItsOwner(QWidget& window) { window.setProperty(kLeftToItsOwner, true); }

void InstallDialogPlacement() {
    static QPointer<DialogPlacement> installed;
    if (!installed.isNull() || qApp == nullptr) return;
    installed = new DialogPlacement(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace elm
