#pragma once
// The version dialog of the draft export: the person picks the Brackwater Football version
// and the file name; the view keeps the request until year-end processing writes the file.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/draft_export.h"
#include "files/game_options.h"

namespace elm {

class CTarnBtn;

class CExportDraftDlg : public QDialog {
    Q_OBJECT
public:
    // Asks for the file with the default name proposed; nullopt when the person cancels.
    using FileChooser = std::function<std::optional<std::filesystem::path>(const std::string& default_name)>;

    // `year` is the season that is ending. Without a chooser the standard save-as dialog asks.
    CExportDraftDlg(int year, const CColorScheme* scheme, QWidget* parent = nullptr,
                    FileChooser chooser = {});

    // After exec(): version 1-5 and the path when the person asked for an export, else 0.
    int version() const { return request_.version; }
    const std::filesystem::path& path() const { return request_.path; }
    const DraftRequest& request() const { return request_; }

    CTarnBtn* version_button(int version) const { return versions_[static_cast<std::size_t>(version - 1)]; }
    CTarnBtn* cancel_button() const { return cancel_; }

    // Proposes the default name, runs the file chooser and stores the request.
    void ChooseFile(int version);

private:
    void OnVersion(int version);
    std::optional<std::filesystem::path> RunSaveAs(const std::string& default_name);

    int year_;
    FileChooser chooser_;
    DraftRequest request_;
    std::array<CTarnBtn*, kDraftVersions> versions_{};
    CTarnBtn* cancel_ = nullptr;
};

}  // namespace elm
