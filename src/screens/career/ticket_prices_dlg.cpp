/*
 * Builds the Ticket Prices screen: a school picker, a two-column list of stadium facts, and one
 * seat-count label and one price combo per seat location, with Set Prices and Cancel. Every figure
 * comes from ticket_pricing_. FillStadiumFacts asks it for the chosen school's facts and rewrites
 * every widget from them, and OnSetPrices sends it the texts shown in the price combos. The chosen
 * school lives in school_, which starts at the league header's user school and changes only when
 * the combo names a different school. Set Prices closes the dialog only when the prices are
 * accepted; otherwise the returned message is shown and the dialog stays open.
 */
#include "screens/career/ticket_prices_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/league.h"
#include "shell/list_rules.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

// The names are moved in and kept, because OnSelChangeSchool maps combo texts back to school
// numbers through them. school_ is read from the league header before the combo exists.
CTicketPricesDlg::CTicketPricesDlg(League& league, const CColorScheme& scheme,
                                   std::vector<std::string> school_names,
                                   std::function<std::string(int)> home_town, Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(std::move(school_names)),
      home_town_(std::move(home_town)),
      prompt_(prompt),
      school_(league.header[CLeagueHeader::UserSchool]) {
    ApplyDialogColors(*this, &scheme);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("school_combo"));
    facts_ = new CTarnList(this);
    facts_->setObjectName(QStringLiteral("facts_list"));
    facts_->setHeaderHidden(true);
    PrepareReportList(*facts_, &scheme);
    facts_->InsertColumn(0, QString());
    facts_->InsertColumn(1, QString());
    // The four support values are drawn as ten-step ratings; every other row stays text.
    facts_->column_kinds[1] = kTenStepRating;

    auto* group = new QGroupBox(QStringLiteral("Ticket Prices"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Ticket Location"), group), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Number of Seats"), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Price per Ticket"), group), 0, 2);
    // Each seat location gets one grid row below the headings: its name, a seats label and a price
    // combo, stored at the same index in seats_ and prices_.
    for (int k = 0; k < kSeatLocations; ++k) {
        const auto i = static_cast<std::size_t>(k);
        grid->addWidget(new QLabel(QString::fromLatin1(kSeatLocationNames[i]), group), k + 1, 0);
        // This text is overwritten by every FillStadiumFacts call.
        seats_[i] = new QLabel(QStringLiteral("999,999"), group);
        seats_[i]->setObjectName(SnakeName(kSeatLocationNames[i]) + QStringLiteral("_seats_label"));
        grid->addWidget(seats_[i], k + 1, 1);
        prices_[i] = new QComboBox(group);
        prices_[i]->setObjectName(SnakeName(kSeatLocationNames[i]) + QStringLiteral("_price_combo"));
        grid->addWidget(prices_[i], k + 1, 2);
    }
    set_prices_ = MakeReportButton("set_prices_button", QStringLiteral("&Set Prices"), &scheme, this);
    auto* cancel = MakeReportButton("cancel_button", QStringLiteral("&Cancel"), &scheme, this);
    // Cancel closes the screen the way OK does; it stores nothing.
    connect(cancel, &QPushButton::clicked, this, &QDialog::accept);
    connect(set_prices_, &QPushButton::clicked, this, &CTicketPricesDlg::OnSetPrices);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(combo_);
    layout->addWidget(facts_, 1);
    layout->addWidget(group);
    layout->addLayout(RightAlignedRow({set_prices_, cancel}));
    resize(460, 600);

    // Only names whose index is below both num_schools() and the name count are offered. They are
    // then sorted case-insensitively, so a combo index is not a school number.
    QStringList sorted;
    for (int s = 0; s < league_.num_schools() && s < static_cast<int>(names_.size()); ++s)
        sorted << Q(names_[static_cast<std::size_t>(s)]);
    sorted.sort(Qt::CaseInsensitive);
    combo_->addItems(sorted);
    // The user's school is preselected only when it indexes names_. Otherwise the combo shows the
    // first sorted name while school_ keeps the header value.
    if (school_ >= 0 && school_ < static_cast<int>(names_.size()))
        combo_->setCurrentText(Q(names_[static_cast<std::size_t>(school_)]));
    // This is connected after the initial selection, so that selection fires no refill. The one
    // first fill is the FillStadiumFacts call below.
    connect(combo_, &QComboBox::currentIndexChanged, this, &CTicketPricesDlg::OnSelChangeSchool);
    setWindowTitle(Q(TicketPricing::Caption(league_)));
    FillStadiumFacts();
}

// Index -1 (an emptied combo), a name that resolves to no school, and the school already shown all
// leave the facts untouched. Only a real change rebuilds them.
void CTicketPricesDlg::OnSelChangeSchool(int index) {
    if (index < 0) return;
    const int school = TicketPricing::SchoolByName(names_, StdStr(combo_->itemText(index)));
    if (school < 0 || school == school_) return;
    school_ = school;
    FillStadiumFacts();
}

// When home_town_ is empty, an empty string is passed as the home town. Each row stores its fact
// index as item data.
void CTicketPricesDlg::FillStadiumFacts() {
    const StadiumFacts facts =
        ticket_pricing_.FillStadiumFacts(league_, school_, home_town_ ? home_town_(school_) : std::string());
    facts_->DeleteAllItems();
    for (std::size_t r = 0; r < facts.facts.size(); ++r) {
        const int row = facts_->InsertItem(static_cast<int>(r), Q(facts.facts[r].label));
        facts_->SetItemCell(row, 1, facts.facts[r].value);
        facts_->SetItemData(row, static_cast<qint64>(r));
    }
    // The two columns each take 50 of a whole of 100, so they split the width in half.
    SizeReportColumns(*facts_, {50, 50}, 100);
    facts_->UpdateStripeBackground();
    for (int k = 0; k < kSeatLocations; ++k) {
        const auto i = static_cast<std::size_t>(k);
        seats_[i]->setText(Q(facts.seats[i]));
        const PriceList& list = facts.prices[i];
        // Signals are blocked while a combo is cleared and refilled, so the clear, the adds and
        // the reselection emit no change notifications.
        prices_[i]->blockSignals(true);
        prices_[i]->clear();
        for (const std::string& e : list.entries) prices_[i]->addItem(Q(e));
        prices_[i]->setCurrentIndex(list.selected);
        prices_[i]->setEnabled(list.enabled);
        prices_[i]->blockSignals(false);
    }
    // Set Prices follows the can_set flag of the facts just loaded, so it is re-decided each time
    // the school changes.
    set_prices_->setEnabled(facts.can_set);
}

// The half-and-half column shares are reapplied after every resize.
void CTicketPricesDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeReportColumns(*facts_, {50, 50}, 100);
}

// The chosen prices are the combos' current texts, in location order. They are re-parsed by
// SetPrices rather than taken as indexes.
void CTicketPricesDlg::OnSetPrices() {
    std::array<std::string, kSeatLocations> chosen;
    for (int k = 0; k < kSeatLocations; ++k)
        chosen[static_cast<std::size_t>(k)] = StdStr(prices_[static_cast<std::size_t>(k)]->currentText());
    const TicketPricesResult result = ticket_pricing_.SetPrices(league_, school_, chosen);
    if (!result.ok) {
        prompt_.Message(result.text, result.caption, PromptIcon::Exclamation);
        return;
    }
    accept();
}

}  // namespace elm
