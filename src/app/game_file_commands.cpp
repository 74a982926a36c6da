#include "app/game_file_commands.h"

#include <QInputDialog>
#include <QLineEdit>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "files/saved_game_list.h"

namespace elm {
std::optional<std::string> InputDialogChooser::Description(QWidget* parent) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Save Game As"));
    dialog.setLabelText(QStringLiteral("Description of the saved game:"));
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(kDescriptionLength);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString text = dialog.textValue().trimmed().left(kDescriptionLength);
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::optional<std::string> InputDialogChooser::PickGame(QWidget* parent, const QString& title,
                                                        const std::vector<SavedGameEntry>& entries) {
    QStringList items;
    for (const auto& e : entries) {
        items << QStringLiteral("%1   (%2)")
                     .arg(QString::fromStdString(e.description), QString::fromStdString(e.key));
    }
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, title, QStringLiteral("Saved games:"), items, 0, false, &ok);
    if (!ok) return std::nullopt;
    const auto index = items.indexOf(chosen);
    if (index < 0) return std::nullopt;
    return entries[static_cast<std::size_t>(index)].key;
}

GameFileCommands::GameFileCommands(CMainFrame& frame)
    : frame_(frame),
      commands_(frame.view()->folders(), frame.view()->settings(), frame.view()->view_state(),
                frame.view()->names(), frame.view()->fixed(), frame.view()->engine(), frame.prompt(),
                frame.progress()),
      chooser_(std::make_unique<InputDialogChooser>()) {}

GameFileCommands::~GameFileCommands() = default;

bool GameFileCommands::Save() {
    CFootball& view = *frame_.view();
    const SaveResult result = commands_.SaveGame(view.league());
    if (result == SaveResult::NeedsName) return SaveAs();
    view.StateChanged();
    return result == SaveResult::Saved;
}

bool GameFileCommands::SaveAs() {
    CFootball& view = *frame_.view();
    if (view.league() == nullptr) return false;
    const auto description = chooser_->Description(&frame_);
    if (!description) return false;
    const bool saved = commands_.SaveGameAs(*view.league(), *description) == SaveResult::Saved;
    view.StateChanged();
    return saved;
}

void GameFileCommands::Load() {
    CFootball& view = *frame_.view();
    const auto entries = commands_.ListForLoad();
    if (!entries) return;
    const auto key = chooser_->PickGame(&frame_, QStringLiteral("Load Game"), *entries);
    if (!key) return;
    commands_.LoadGame(*key, view.league_slot());
    view.StateChanged();
}

void GameFileCommands::Delete() {
    CFootball& view = *frame_.view();
    const auto entries = commands_.ListForLoad();
    if (!entries) return;
    const auto key = chooser_->PickGame(&frame_, QStringLiteral("Delete Game"), *entries);
    if (!key) return;
    if (!frame_.prompt().YesNo(kDeleteConfirmText, kDeleteConfirmCaption, PromptIcon::Exclamation)) return;
    commands_.DeleteGame(*key, false);
    view.StateChanged();
}

}  // namespace elm
