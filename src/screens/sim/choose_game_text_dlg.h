#pragma once
// The box-score and game-log choosers: the saved game's entries, newest first, and the text
// viewer on a double click.

#include <QDialog>
#include <filesystem>

#include "files/game_options.h"
#include "platform/prompt.h"
#include "sim/game_text_index.h"

namespace elm {

class CTarnList;

class CChooseGameTextDlg : public QDialog {
    Q_OBJECT
public:
    CChooseGameTextDlg(GameTextKind kind, std::filesystem::path index_path, std::filesystem::path folder,
                       const CColorScheme& scheme, Prompt& prompt, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CChooseGameTextDlg(GameTextKind kind, std::filesystem::path index_path, std::filesystem::path folder,
                       const CColorScheme&& scheme, Prompt& prompt, QWidget* parent = nullptr) = delete;

    // Reads the index into the list; false (after the message) when it is missing or damaged.
    bool OnInitDialog();
    int exec() override;  // ends at once when the index cannot be read

    int CompareItems(qint64 a, qint64 b) const { return CompareGameTextEntries(flag(), a, b); }
    void OnReverse();
    // A double click: the selected entry in the viewer. The viewer is made by `open_viewer`
    // (tests replace it); nothing happens without a selection.
    void OnOpenEntry();
    std::function<void(const std::filesystem::path&, const QString&)> open_viewer;

    CTarnList* list() const { return list_; }
    GameTextKind kind() const { return kind_; }

private:
    int& flag() const;

    GameTextKind kind_;
    std::filesystem::path index_path_;
    std::filesystem::path folder_;
    const CColorScheme& scheme_;
    Prompt& prompt_;
    CTarnList* list_ = nullptr;
};

class CChooseBoxScoreDlg : public CChooseGameTextDlg {
    Q_OBJECT
public:
    CChooseBoxScoreDlg(std::filesystem::path index_path, std::filesystem::path folder,
                       const CColorScheme& scheme, Prompt& prompt, QWidget* parent = nullptr)
        : CChooseGameTextDlg(GameTextKind::BoxScore, std::move(index_path), std::move(folder), scheme, prompt,
                             parent) {}
    CChooseBoxScoreDlg(std::filesystem::path index_path, std::filesystem::path folder,
                       const CColorScheme&& scheme, Prompt& prompt, QWidget* parent = nullptr) = delete;
};

class CChooseLogFileDlg : public CChooseGameTextDlg {
    Q_OBJECT
public:
    CChooseLogFileDlg(std::filesystem::path index_path, std::filesystem::path folder,
                      const CColorScheme& scheme, Prompt& prompt, QWidget* parent = nullptr)
        : CChooseGameTextDlg(GameTextKind::GameLog, std::move(index_path), std::move(folder), scheme, prompt,
                             parent) {}
    CChooseLogFileDlg(std::filesystem::path index_path, std::filesystem::path folder,
                      const CColorScheme&& scheme, Prompt& prompt, QWidget* parent = nullptr) = delete;
};

}  // namespace elm
