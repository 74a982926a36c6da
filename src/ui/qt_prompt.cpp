/*
 * Turns a prompt request into a modal QMessageBox parented to parent_: the request's icon and
 * button set pick the box's standard icon and buttons, the box blocks until it is answered, and
 * the standard button pressed is mapped back to a PromptAnswer.
 */
#include "ui/qt_prompt.h"

#include <QMessageBox>

namespace elm {

PromptAnswer QtPrompt::Ask(const PromptRequest& request) {
    QMessageBox box(parent_);
    box.setText(QString::fromStdString(request.text));
    box.setWindowTitle(QString::fromStdString(request.caption));
    switch (request.icon) {
        case PromptIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case PromptIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case PromptIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case PromptIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        // The box then shows no icon.
        case PromptIcon::None:
            break;
    }
    switch (request.buttons) {
        case PromptButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case PromptButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case PromptButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case PromptButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // A pressed Yes, No or Cancel maps to its own answer; Ok, and any other result, is reported as
    // Ok.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        case QMessageBox::Cancel:
            return PromptAnswer::Cancel;
        default:
            return PromptAnswer::Ok;
    }
}

}  // namespace elm
