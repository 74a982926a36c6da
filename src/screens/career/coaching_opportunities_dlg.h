#pragma once
// College / New Coaching Opportunities: every other school with its prestige and academic
// reputation, the ones offering the user their post marked; Accept Job moves him for good.

#include <QDialog>
#include <string>
#include <vector>

#include "career/coaching_opportunities.h"
#include "files/game_options.h"

namespace elm {

class CTarnBtn;
class CTarnList;
class Prompt;

class CCoachingOpportunitiesDlg : public QDialog {
    Q_OBJECT
public:
    // The offers and the move are made on `league` itself (the offers live in it, so there is
    // no copy of them to hand back). `school_names` by school index.
    CCoachingOpportunitiesDlg(League& league, std::vector<std::string> school_names,
                              const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr);

    CTarnList* list() const { return list_; }
    CTarnBtn* accept_button() const { return accept_; }
    // The user's school before he accepted; -1 while he has accepted nothing.
    int former_school() const { return former_school_; }

    void OnColumnClick(int column);
    void OnClickRow(int row);
    void OnAcceptJob();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    int SelectedSchool() const;

    League& league_;
    CoachingOpportunities rules_;
    std::vector<std::string> school_names_;
    Prompt& prompt_;
    CTarnList* list_;
    CTarnBtn* accept_;
    CTarnBtn* exit_;
    int former_school_ = -1;
};

}  // namespace elm
