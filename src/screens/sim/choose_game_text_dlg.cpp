/*
 * Lists the entries of a saved game's box-score or game-log index and opens the chosen one in a
 * text viewer. exec first runs OnInitDialog, which loads the index and fills the list; if the load
 * fails it shows the message and returns Rejected without showing the window. Each row keeps its
 * position in the index as item data. Sorting goes through CompareItems, which uses a direction
 * flag shared by every chooser of the same kind. A double click turns the selected row's number
 * into a file path and hands it, with the description, to open_viewer.
 */
#include "screens/sim/choose_game_text_dlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/sim/game_screen_colors.h"
#include "screens/sim/game_text_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {
// The sort direction of each chooser, kept for the program's run.
int g_box_flag = 0;
int g_log_flag = 0;
// Positions in the icon strip given to the list as small images, one for each kind of entry.
constexpr int kBoxIcon = 80;
constexpr int kLogIcon = 81;
}  // namespace

CChooseGameTextDlg::CChooseGameTextDlg(GameTextKind kind, std::filesystem::path index_path,
                                       std::filesystem::path folder, const CColorScheme& scheme,
                                       Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      index_path_(std::move(index_path)),
      folder_(std::move(folder)),
      scheme_(scheme),
      prompt_(prompt) {
    const bool box = kind_ == GameTextKind::BoxScore;
    setWindowTitle(box ? QStringLiteral("Choose Box Score") : QStringLiteral("Choose Log File"));
    ApplySchemeBackground(*this, scheme_);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("games_list"));
    list_->SetColorScheme(&scheme_);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->InsertColumn(0, QStringLiteral("Description"), Qt::AlignLeft, 380);
    list_->InsertColumn(1, QStringLiteral("Number"), Qt::AlignLeft, 20);
    auto* text = new QLabel(box ? QStringLiteral("Double-click on an entry to view the saved box")
                                : QStringLiteral("Double-click on an entry to view the saved log"),
                            this);
    auto* reverse = MakeSchemeButton(this, QStringLiteral("Reverse"), &scheme_);
    auto* exit = MakeSchemeButton(this, QStringLiteral("Exit"), &scheme_);
    reverse->setMinimumSize(80, 26);
    exit->setMinimumSize(80, 26);
    connect(reverse, &QPushButton::clicked, this, &CChooseGameTextDlg::OnReverse);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { OnOpenEntry(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(text, 1);
    buttons->addWidget(reverse);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(560, 360);
    // The description takes 95 parts of 100 of the width; the number gets at least the room of
    // its eight digits, and the description then takes what is left.
    list_->header()->setMinimumSectionSize(1);
    list_->SetColumnWidth(0, 0);
    list_->SetColumnTakesRest(0);
    list_->SetColumnShare(1, 5, 100, false);
    list_->SetColumnFitsContents(1);

    // The default viewer runs modally with this chooser as parent and returns when it is closed;
    // assigning open_viewer after construction replaces it.
    open_viewer = [this](const std::filesystem::path& path, const QString& caption) {
        CGameTextDlg viewer(path, caption, scheme_, prompt_, this);
        viewer.exec();
    };
}

// Returns a reference to the file-level flag for this kind, so a direction written here lasts
// across openings and across instances of the same kind.
int& CChooseGameTextDlg::flag() const { return kind_ == GameTextKind::BoxScore ? g_box_flag : g_log_flag; }

bool CChooseGameTextDlg::OnInitDialog() {
    const GameTextIndex index = LoadGameTextIndex(kind_, index_path_);
    if (!index.ok) {
        prompt_.Message(index.message, index.caption, PromptIcon::Error);
        return false;
    }
    list_->DeleteAllItems();
    const int icon = kind_ == GameTextKind::BoxScore ? kBoxIcon : kLogIcon;
    for (std::size_t i = 0; i < index.entries.size(); ++i) {
        const int row = list_->InsertItem(static_cast<int>(i),
                                          QString::fromStdString(index.entries[i].description), icon);
        list_->SetItemText(row, 1, QString::fromStdString(index.entries[i].number));
        // The entry's position in the index is what CompareItems later receives as a and b.
        list_->SetItemData(row, static_cast<qint64>(i));
    }
    // Newest first on every opening.
    flag() = 0;
    // Zeroing first makes OnReverse always leave the flag at 1 here, whatever an earlier opening
    // left it at.
    OnReverse();
    return true;
}

int CChooseGameTextDlg::exec() {
    if (!OnInitDialog()) return QDialog::Rejected;
    return QDialog::exec();
}

void CChooseGameTextDlg::OnReverse() {
    // Toggles between 0 and 1 and then re-sorts every row with the new direction.
    flag() = flag() == 0 ? 1 : 0;
    list_->SortItems([this](qint64 a, qint64 b) { return CompareItems(a, b); });
}

void CChooseGameTextDlg::OnOpenEntry() {
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    // Only the first 10 characters of the number and the first 40 of the description are used.
    const std::string number = list_->GetItemText(row, 1).left(10).toStdString();
    const QString description = list_->GetItemText(row, 0).left(40);
    if (open_viewer) open_viewer(GameTextPath(kind_, folder_, number), description);
}

}  // namespace elm
