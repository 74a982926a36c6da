#pragma once
// A slider set with the mouse alone. Its value counts once the mouse lets it go, whether the
// handle was dragged or the groove clicked, and `letGo` then carries it to the screen, which
// sets the slider back to what it makes of it. The wheel and the keys move nothing, so between
// two releases the slider shows what it was last set to. Tab still takes the keys to it and on.

#include <QSlider>

namespace elm {

class CMouseSlider final : public QSlider {
    Q_OBJECT
public:
    explicit CMouseSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    // The mouse let the slider go at `value`.
    void letGo(int value);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace elm
