#pragma once
// The conference window: a modeless window beside the main view for the user's conference.
// For now it carries its caption and colours; the standings and the week's games fill it with
// the season screens.

#include <QDialog>

#include "engine/league_fwd.h"
#include "files/game_options.h"

class QLabel;

namespace elm {

class CConferenceInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit CConferenceInfoWindow(const CColorScheme& scheme, QWidget* parent = nullptr);

    // Points the window at the open game (nullptr: none) and names it.
    void SetGame(const League* league, const QString& caption);
    // Refills the window from the game it was handed.
    void Refresh();
    void ApplyColors();
    // Releases what the window drew with; nothing to release while it draws through its palette.
    void ReleaseBrush() {}

    // The two start values the view clears when it creates the window.
    int start_value_one = 0;
    int start_value_two = 0;

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CColorScheme& scheme_;
    const League* league_ = nullptr;
    QLabel* placeholder_;
};

}  // namespace elm
