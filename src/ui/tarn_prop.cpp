/*
 * Builds a tabbed dialog whose tab bar paints itself in colour-scheme colours. The constructor
 * puts a SchemeTabs widget carrying a CTarnTabBar above an OK/Cancel/Help button box, and AddPage
 * appends pages to it. OnInitDialog applies the scheme's colours, the button visibility and the
 * starting page, and showEvent calls it on every show, so the owner must set color_scheme and
 * hide_buttons before showing the sheet. The tab bar reads its three colour fields each time it
 * paints.
 */
#include "ui/tarn_prop.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionTab>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialog_look.h"
#include "ui/scheme_colors.h"

namespace elm {
namespace {

// The tab widget only lets a subclass install its own tab bar.
class SchemeTabs : public QTabWidget {
public:
    SchemeTabs(QWidget* parent, QTabBar* bar) : QTabWidget(parent) { setTabBar(bar); }
};

}  // namespace

// Pads the caption 10 pixels on each side and 3 above and below; for example, a 60 x 13 caption
// gives an 80 x 19 tab.
QSize CTarnTabBar::tabSizeHint(int index) const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, tabText(index));
    return {text.width() + 2 * 10, text.height() + 2 * 3};
}

// Paints every tab itself: the current one gets a double frame, inset 2 pixels at the sides, and
// each tab's caption is centred near its top.
void CTarnTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        if (i == currentIndex()) {
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            const QRect outer = r.adjusted(2, 1, -2, 0);
            p.drawRect(outer.adjusted(0, 0, -1, -1));
            p.drawRect(outer.adjusted(1, 1, -2, -1));
        }
        const QRect inside = r.adjusted(1, 1, -1, -1);
        // The current tab's fill is inset inside its frame so it does not paint over the frame
        // lines drawn just above.
        p.fillRect(i == currentIndex() ? inside.adjusted(2, 1, -2, 0) : inside, background);
        p.setPen(text);
        p.drawText(inside.adjusted(2, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   tabText(i));
    }
}

CTarnProp::CTarnProp(const QString& caption, QWidget* parent, int first_page)
    : QDialog(parent), tab_bar_(new CTarnTabBar), first_page_(first_page) {
    setWindowTitle(caption);
    tabs_ = new SchemeTabs(this, tab_bar_);
    // Every tab shows its whole caption: the sheet widens for them instead of hiding the last
    // behind scroll arrows.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    buttons_ =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons_);
}

void CTarnProp::AddPage(QWidget* page, const QString& title) { tabs_->addTab(page, title); }

int CTarnProp::PageCount() const { return tabs_->count(); }

void CTarnProp::OnInitDialog() {
    // Without a scheme the tab bar keeps its default colours.
    if (color_scheme != nullptr) {
        const CColorScheme& s = *color_scheme;
        ApplyDialogColors(*this, color_scheme);
        tab_bar_->background = SchemeColor(s, CColorScheme::ScreenBackground);
        tab_bar_->frame = SchemeColor(s, CColorScheme::InactiveText);
        // The captions are read as the static texts are: kept readable on the tabs.
        tab_bar_->text = ReadableOn(tab_bar_->background, SchemeColor(s, CColorScheme::ScreenText));
        tab_bar_->update();
    }
    buttons_->setVisible(!hide_buttons);
    // This runs on every show, so a reshown sheet returns to first_page_; an out-of-range index
    // leaves the current tab as it is.
    if (first_page_ >= 0 && first_page_ < tabs_->count()) tabs_->setCurrentIndex(first_page_);
}

void CTarnProp::showEvent(QShowEvent* event) {
    OnInitDialog();
    QDialog::showEvent(event);
}

}  // namespace elm
