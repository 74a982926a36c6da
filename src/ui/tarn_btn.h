#pragma once
// The game's push button: a bevelled face in the colour scheme's button colours. The same class
// draws the indicator lamps of either-or choices and a shaded ball.

#include <QColor>
#include <QPushButton>

namespace elm {

class CTarnBtn : public QPushButton {
    Q_OBJECT
public:
    enum Style : int { Caption = 0, GreyLamp = 1, RedLamp = 2, BlueLamp = 3, GreenLamp = 4, Ball = 99 };
    enum State : int { Normal = 0, Lit = 1, Pressed = 2 };

    explicit CTarnBtn(QWidget* parent = nullptr);
    CTarnBtn(const QString& text, QWidget* parent = nullptr);

    // Stores the face, text and disabled-text colours and the bevel width (negative: sunken).
    // Returns 1 like the attachment it stands for; a null button is the only failure.
    int SubclassWithColors(QColor face, QColor text, QColor disabled_text, int bevel);

    // The owning dialog sets style and state directly, then repaints.
    int style = Caption;
    int state = Normal;
    int ball_red = 0;
    int ball_green = 0;
    int ball_blue = 0;

    QColor face_color() const { return face_; }
    QColor text_color() const { return text_; }
    int bevel_width() const { return bevel_; }

    // A caption keeps clear of the bevel and of the focus frame inside it: a caption button is
    // never narrower than its caption and this room on either side.
    static constexpr int kCaptionRoom = 10;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Rings of a bevel of width w inside r (negative w: sunken). Shared with other painted controls.
    static void DrawBevel(class QPainter& p, const QRect& r, int w);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the button that has the keys, as Space does, whether or not the
    // screen makes it a default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsLamp() const { return style >= GreyLamp && style <= GreenLamp; }
    void DrawItem(QPainter& p, bool selected);
    void DrawContent(QPainter& p, const QRect& face, const QColor& color);
    void DrawLamp(QPainter& p, const QRect& face, const QColor& rim);
    void DrawBall(QPainter& p, const QRect& face, bool pressed);
    void DrawPressed(QPainter& p, const QRect& face);
    // The colour the caption is drawn in while the button is enabled.
    QColor Ink() const;

    QColor face_{255, 255, 207};
    QColor text_{0, 0, 159};
    QColor disabled_{159, 223, 223};
    int bevel_ = 2;
};

}  // namespace elm
