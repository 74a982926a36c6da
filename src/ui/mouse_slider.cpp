#include "ui/mouse_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace elm {

CMouseSlider::CMouseSlider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void CMouseSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    // The slider takes the release that ends a press it took: a drag of the handle (which alone
    // reports sliderReleased) or a press on the groove, which stepped it a page.
    if (event->isAccepted()) emit letGo(value());
}

void CMouseSlider::wheelEvent(QWheelEvent* event) {
    // Left to the widgets around it, as if the slider had no wheel.
    event->ignore();
}

void CMouseSlider::keyPressEvent(QKeyEvent* event) {
    // No key moves the slider: the arrows, the page keys, Home and End pass on to the screen as
    // every other key does. Tab and Backtab move the keys on before they reach here.
    event->ignore();
}

}  // namespace elm
