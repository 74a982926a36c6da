#pragma once
// Help / About: the game's title, pictures, version and a button that opens the README.

#include <QDialog>

namespace elm {

class CTarnBtn;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    CTarnBtn* support_button() const { return support_; }

private:
    CTarnBtn* support_;
};

}  // namespace elm
