/*
 * Offers one button per draft version plus Cancel. A version click runs ChooseFile, which builds
 * the default file name from the version and year and gets a path from the injected chooser or a
 * save-as dialog. It then stores what ChooseDraftFile makes of that version and path. The dialog
 * closes as accepted only when that request reports requested(), and the caller reads version(),
 * path() or request() after exec().
 */
#include "ui/export_draft_dlg.h"

#include <QFileDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

CExportDraftDlg::CExportDraftDlg(int year, const CColorScheme* scheme, QWidget* parent, FileChooser chooser)
    : QDialog(parent), year_(year), chooser_(std::move(chooser)) {
    setWindowTitle(QString::fromLatin1(kExportDraftCaption));
    ApplyDialogColors(*this, scheme);

    auto* layout = new QVBoxLayout(this);
    // The intro and the aging note become two word-wrapped labels above the buttons.
    for (const char* text : {kExportDraftIntro, kExportDraftAgingNote}) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    for (int v = 1; v <= kDraftVersions; ++v) {
        auto* button = new CTarnBtn(Q(DraftVersionButtonCaption(v)), this);
        button->setObjectName(QStringLiteral("version_%1_button").arg(v));
        StyleTarnButton(*button, scheme);
        // Version v goes into slot v - 1, which version_button(v) indexes back, so versions run
        // from 1 to kDraftVersions.
        versions_[static_cast<std::size_t>(v - 1)] = button;
        layout->addWidget(button);
        // v is captured by value, so each button exports its own version.
        connect(button, &QPushButton::clicked, this, [this, v] { OnVersion(v); });
    }
    cancel_ = new CTarnBtn(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel_button"));
    StyleTarnButton(*cancel_, scheme);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(420);
}

void CExportDraftDlg::OnVersion(int version) {
    ChooseFile(version);
    // A cancelled file choice brings the person back to the versions rather than exporting
    // into whatever folder happens to be current.
    if (request_.requested()) accept();
}

void CExportDraftDlg::ChooseFile(int version) {
    const std::string default_name = DraftDefaultFileName(version, year_);
    // An empty chooser_ falls back to RunSaveAs. Either one yields nullopt when the person
    // cancels, and that is passed to ChooseDraftFile.
    request_ = ChooseDraftFile(version, chooser_ ? chooser_(default_name) : RunSaveAs(default_name));
}

std::optional<std::filesystem::path> CExportDraftDlg::RunSaveAs(const std::string& default_name) {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the person type a new name. The default suffix is added when they give none.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(kDraftFileSuffix));
    dialog.setNameFilter(QString::fromLatin1(kDraftFileFilter));
    dialog.selectFile(Q(default_name));
    // Cancelling or selecting nothing yields nullopt, and only the first selected file is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

}  // namespace elm
