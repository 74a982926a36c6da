#pragma once
// A tabbed sheet painted in the colour scheme: background, texts, edit fields and the tabs
// themselves. The record book shows its pages in one, without the usual buttons.

#include <QDialog>
#include <QTabBar>

#include "files/game_options.h"

class QDialogButtonBox;
class QTabWidget;

namespace elm {

class CTarnTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit CTarnTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}
    QColor background{255, 255, 223};
    QColor frame{159, 223, 223};
    QColor text{0, 0, 159};

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize tabSizeHint(int index) const override;
};

class CTarnProp : public QDialog {
    Q_OBJECT
public:
    CTarnProp(const QString& caption, QWidget* parent = nullptr, int first_page = 0);

    // Set by the owner before the sheet runs.
    const CColorScheme* color_scheme = nullptr;
    bool hide_buttons = false;

    void AddPage(QWidget* page, const QString& title);
    int PageCount() const;
    QTabWidget* tabs() const { return tabs_; }
    QDialogButtonBox* buttons() const { return buttons_; }

    // Applies the scheme and the hide-buttons flag; runs when the sheet is shown.
    void OnInitDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* tabs_;
    CTarnTabBar* tab_bar_;
    QDialogButtonBox* buttons_;
    int first_page_;
};

}  // namespace elm
