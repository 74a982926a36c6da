#pragma once
// College / Ticket Prices: any school's stadium and support facts and its six seat prices; the
// user sets his own school's prices during staff hiring.

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "career/ticket_pricing.h"
#include "files/game_options.h"
#include "platform/prompt.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnBtn;
class CTarnList;

class CTicketPricesDlg : public QDialog {
    Q_OBJECT
public:
    // `home_town` gives a school's "Home Town" text (its city and state).
    CTicketPricesDlg(League& league, const CColorScheme& scheme, std::vector<std::string> school_names,
                     std::function<std::string(int school)> home_town, Prompt& prompt,
                     QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CTicketPricesDlg(League& league, const CColorScheme&& scheme, std::vector<std::string> school_names,
                     std::function<std::string(int school)> home_town, Prompt& prompt,
                     QWidget* parent = nullptr) = delete;

    int school() const { return school_; }
    QComboBox* school_combo() const { return combo_; }
    CTarnList* facts() const { return facts_; }
    QLabel* seats(int location) const { return seats_[static_cast<std::size_t>(location)]; }
    QComboBox* price(int location) const { return prices_[static_cast<std::size_t>(location)]; }
    CTarnBtn* set_prices() const { return set_prices_; }

    void FillStadiumFacts();
    void OnSetPrices();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSelChangeSchool(int index);

    League& league_;
    std::vector<std::string> names_;
    std::function<std::string(int)> home_town_;
    Prompt& prompt_;
    TicketPricing ticket_pricing_;
    int school_;
    QComboBox* combo_;
    CTarnList* facts_;
    std::array<QLabel*, kSeatLocations> seats_{};
    std::array<QComboBox*, kSeatLocations> prices_{};
    CTarnBtn* set_prices_;
};

}  // namespace elm
