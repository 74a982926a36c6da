#pragma once
// The conference window: a modeless window beside the main view with the standings of the
// user's conference, the results of the week just played and the coming week's games of the
// conference. It takes no input and changes nothing; Refresh rebuilds it from the game.

#include <QDialog>
#include <functional>
#include <memory>

#include "engine/league_fwd.h"
#include "files/game_options.h"
#include "shell/conference_window_content.h"

class QLabel;

namespace elm {

class CTarnList;

class CConferenceInfoWindow : public QDialog {
    Q_OBJECT
public:
    explicit CConferenceInfoWindow(const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    explicit CConferenceInfoWindow(const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;
    ~CConferenceInfoWindow() override;

    // Points the window at the open game (nullptr: none) and names it.
    void SetGame(League* league, const QString& caption);
    // What the window shows of a game; without a source it stays empty.
    using ContentSource = std::function<ConferenceWindowContent(League&)>;
    void SetContentSource(ContentSource source) { source_ = std::move(source); }
    // Refills the window from the game it was handed.
    void Refresh();
    // A shown window narrower than its texts grows to them: to the right as far as the screen
    // lets it, then to the left, never past the screen's edges.
    void WidenToTexts();
    void ApplyColors();
    // As wide as its texts ask (the caption, every standings column and each game line
    // whole), never less than its least size; as high as its lists' least sizes.
    QSize sizeHint() const override;
    // The width the caption needs in a title bar, with the window's icon and buttons beside it.
    int CaptionWidth() const;
    // Releases what the window drew with; nothing to release while it draws through its palette.
    void ReleaseBrush() {}

    // The two start values the view clears when it creates the window.
    int start_value_one = 0;
    int start_value_two = 0;

    CTarnList* standings() const { return standings_; }
    CTarnList* results() const { return results_; }
    CTarnList* coming() const { return coming_; }
    QLabel* results_heading() const { return results_heading_; }
    QLabel* coming_heading() const { return coming_heading_; }

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeColumns();

    const CColorScheme& scheme_;
    League* league_ = nullptr;
    ContentSource source_;
    CTarnList* standings_;
    QLabel* results_heading_;
    CTarnList* results_;
    QLabel* coming_heading_;
    CTarnList* coming_;
};

}  // namespace elm
