/*
 * Composes the year-end grade sheet and shows it in a fixed-size dialog. PaintGradeSheet loads the
 * sheet and digit-strip pictures, or draws them when the files are absent. It then copies one
 * digit glyph for each rectangle that GradesSheet::Paint computes from the grades. The dialog's
 * picture widget repaints through it. Continue accepts the dialog, and Export Draft opens the
 * export dialog and keeps the request it returns.
 */
#include "screens/career/grades_dlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/career/career_dialog_parts.h"
#include "screens/career/grades_artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

namespace {

// The picture file when the install folder has one, else our own drawing of it.
QImage LoadPicture(const std::filesystem::path& install, const char* file, QPixmap (*drawn)()) {
    QImage image;
    // Looks in install/pictures; a file that is missing or fails to load falls back to the drawn
    // picture.
    if (image.load(QString::fromStdString((install / "pictures" / file).string()))) return image;
    return drawn().toImage();
}

}  // namespace

QImage PaintGradeSheet(const std::filesystem::path& install,
                       const std::array<int, GradesSheet::kGrades>& grades) {
    // Loaded at every paint, as the pictures may be swapped while the game runs.
    const QImage sheet = LoadPicture(install, "vurorur.bmp", art::GradeSheetPicture);
    const QImage digits = LoadPicture(install, "numref.bmp", art::GradeDigitsPicture);
    QImage out(GradesSheet::kSheetWidth, GradesSheet::kSheetHeight, QImage::Format_RGB32);
    // White under everything, so a sheet picture smaller than the sheet leaves white at its edges.
    out.fill(Qt::white);
    QPainter p(&out);
    // Only the sheet-sized corner of the picture is copied, so a larger file is cut off at the
    // right and bottom.
    p.drawImage(QPoint(0, 0), sheet, QRect(0, 0, GradesSheet::kSheetWidth, GradesSheet::kSheetHeight));
    // Each glyph names its source rectangle in the digit strip (source x, band row, width and the
    // fixed glyph height) and the point on the sheet where it goes.
    for (const GradeGlyph& g : GradesSheet::Paint(grades))
        p.drawImage(QPoint(g.x, g.y), digits,
                    QRect(g.source_x, g.band_row, g.width, GradesSheet::kGlyphHeight));
    return out;
}

namespace {

class GradePicture : public QWidget {
public:
    GradePicture(std::filesystem::path install, const std::array<int, GradesSheet::kGrades>& grades,
                 QWidget* parent)
        : QWidget(parent), install_(std::move(install)), grades_(grades) {
        setObjectName(QStringLiteral("grades_picture"));
        // The widget is exactly the sheet's size, so the image is drawn unscaled at the origin.
        setFixedSize(GradesSheet::kSheetWidth, GradesSheet::kSheetHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), PaintGradeSheet(install_, grades_));
    }

private:
    std::filesystem::path install_;
    std::array<int, GradesSheet::kGrades> grades_;
};

}  // namespace

CGradesDlg::CGradesDlg(const std::array<int, GradesSheet::kGrades>& grades, int year,
                       const CColorScheme* scheme, std::filesystem::path install, QWidget* parent,
                       CExportDraftDlg::FileChooser chooser)
    : QDialog(parent),
      year_(year),
      scheme_(scheme),
      chooser_(std::move(chooser)),
      frame_(new GradePicture(std::move(install), grades, this)),
      continue_(MakeCareerButton(tr("&Continue to Next Season"), "continue_button", scheme, this)),
      export_(MakeCareerButton(tr("&Export Draft"), "export_draft_button", scheme, this)) {
    setWindowTitle(Q(GradesSheet::Caption(year)));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(continue_);
    buttons->addStretch();
    buttons->addWidget(export_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Enter goes on to the next season, as the dialog's OK would.
    continue_->setDefault(true);
    connect(continue_, &QPushButton::clicked, this, &QDialog::accept);
    connect(export_, &QPushButton::clicked, this, &CGradesDlg::OnExportDraft);
}

void CGradesDlg::OnExportDraft() {
    CExportDraftDlg dlg(year_, scheme_, this, chooser_);
    // If the export dialog is cancelled or asks for no export, both the kept request and the
    // button stay as they were.
    if (dlg.exec() != QDialog::Accepted || !dlg.request().requested()) return;
    request_ = dlg.request();
    // One export a year: the file is written once the departures are settled.
    export_->setEnabled(false);
}

// A close request from the title bar is ignored; Continue to Next Season ends the dialog with
// accept.
void CGradesDlg::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace elm
