#pragma once
// The game text viewer: one game log or box score in a read-only box, with printing.

#include <QDialog>
#include <filesystem>

#include "files/game_options.h"
#include "platform/prompt.h"

class QPlainTextEdit;
class QPagedPaintDevice;

namespace elm {

class CTarnBtn;

class CGameTextDlg : public QDialog {
    Q_OBJECT
public:
    CGameTextDlg(std::filesystem::path path, const QString& caption, const CColorScheme& scheme,
                 Prompt& prompt, QWidget* parent = nullptr);

    // Loads the file into the box; false (after the message) when it is missing.
    bool OnInitDialog();
    int exec() override;  // ends at once when the file is missing

    // The Print button: asks for the printer, then prints every line of the file.
    void PrintText();
    // Prints the file's lines on an open device; false when the file is missing (after the message).
    bool PrintTo(QPagedPaintDevice& device);

    QPlainTextEdit* text_box() const { return box_; }
    CTarnBtn* print_button() const { return print_; }

private:
    std::filesystem::path path_;
    Prompt& prompt_;
    QPlainTextEdit* box_ = nullptr;
    CTarnBtn* print_ = nullptr;
};

}  // namespace elm
