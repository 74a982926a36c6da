#pragma once
// The year-end report card: six grades and the overall grade painted on Professor Vurorur's
// grade sheet, and the draft export of the graduating players. Only Continue closes it.

#include <QDialog>
#include <QImage>
#include <array>
#include <filesystem>

#include "career/grades_sheet.h"
#include "files/draft_export.h"
#include "files/game_options.h"
#include "ui/export_draft_dlg.h"

namespace elm {

class CTarnBtn;

// The grade sheet with the grades painted on it, as the dialog's picture frame shows it.
// Pictures in `install`/pictures replace the drawn ones when they are there.
QImage PaintGradeSheet(const std::filesystem::path& install,
                       const std::array<int, GradesSheet::kGrades>& grades);

class CGradesDlg : public QDialog {
    Q_OBJECT
public:
    // `grades` in painting order, the overall grade last; `year` the finished season. The
    // chooser, when given, stands in for the draft export's save-as dialog.
    CGradesDlg(const std::array<int, GradesSheet::kGrades>& grades, int year, const CColorScheme* scheme,
               std::filesystem::path install, QWidget* parent = nullptr,
               CExportDraftDlg::FileChooser chooser = {});

    // The export asked for; version 0 when none.
    const DraftRequest& request() const { return request_; }
    CTarnBtn* continue_button() const { return continue_; }
    CTarnBtn* export_button() const { return export_; }
    QWidget* picture_frame() const { return frame_; }

    void OnExportDraft();

public slots:
    // Escape and the title bar's close do nothing: the year goes on only through Continue.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int year_;
    const CColorScheme* scheme_;
    CExportDraftDlg::FileChooser chooser_;
    DraftRequest request_;
    QWidget* frame_;
    CTarnBtn* continue_;
    CTarnBtn* export_;
};

}  // namespace elm
