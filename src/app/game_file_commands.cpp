#include "app/game_file_commands.h"

#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "files/new_league_files.h"
#include "files/saved_game_list.h"
#include "shell/command_rules.h"

namespace elm {
std::optional<NewGameChoices> InputDialogChooser::NewGame(QWidget* parent, const NewGameChoices& offered) {
    static const QStringList kDifficulties = {QStringLiteral("Walk-On"), QStringLiteral("Scout Team"),
                                              QStringLiteral("Second String"),
                                              QStringLiteral("Starting Lineup"), QStringLiteral("All-Star")};
    NewGameChoices choices = offered;
    bool ok = false;
    const QString first =
        QInputDialog::getText(parent, QStringLiteral("Begin New Game"), QStringLiteral("Coach's first name:"),
                              QLineEdit::Normal, QString::fromStdString(offered.first_name), &ok);
    if (!ok) return std::nullopt;
    const QString last =
        QInputDialog::getText(parent, QStringLiteral("Begin New Game"), QStringLiteral("Coach's last name:"),
                              QLineEdit::Normal, QString::fromStdString(offered.last_name), &ok);
    if (!ok || last.trimmed().isEmpty()) return std::nullopt;
    const int current = std::clamp(offered.options[GameOptions::Difficulty], 0, 4);
    const QString level =
        QInputDialog::getItem(parent, QStringLiteral("Begin New Game"),
                              QStringLiteral("Choose Difficulty Level"), kDifficulties, current, false, &ok);
    if (!ok) return std::nullopt;
    choices.first_name = first.trimmed().toStdString();
    choices.last_name = last.trimmed().toStdString();
    choices.options[GameOptions::Difficulty] = static_cast<int32_t>(kDifficulties.indexOf(level));
    return choices;
}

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

void GameFileCommands::NewGame() {
    CFootball& view = *frame_.view();
    StartupResult& startup = view.startup();
    CLeagueEngine& engine = view.engine();
    NewGameChoices offered;
    offered.options = startup.settings.options;
    // The screen is offered a random place among the elite eight.
    offered.elite_slot = engine.RandInt(0, 7);
    const auto choices = chooser_->NewGame(&frame_, offered);
    if (!choices) return;
    if (view.game_open() && !frame_.prompt().YesNo(kNewGameConfirmText, kNewGameConfirmCaption)) return;

    // The old game is given up; the new one is open and unnamed while it is built.
    auto league = std::make_unique<League>();
    League& built = *league;
    view.OpenGame(std::move(league));
    for (int w = GameOptions::Difficulty; w <= GameOptions::PostSeason; ++w) {
        startup.settings.options.words[static_cast<std::size_t>(w)] =
            choices->options.words[static_cast<std::size_t>(w)];
    }
    engine.Bind(&built);
    BuildNewLeague(*choices, startup, view.folders().install, engine, frame_.progress());

    // The first Save As stores the game under the counter's number.
    const std::string key = FormatGameKey(startup.settings.saved_game_counter);
    startup.names.current_base = commands_.BaseOf(key);
    startup.names.next_base = commands_.BaseOf(key);
    startup.settings.saved_game_counter += 1;
    ViewState& state = startup.state;
    state.named = false;
    state.game_log_count = 0;
    state.box_score_count = 0;
    commands_.WriteSettings();
    view.StateChanged();
}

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
