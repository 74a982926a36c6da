/*
 * Builds the About dialog. A custom palette is set on the dialog, and below it come a read-only
 * title line, three pictures in a row, fixed text lines, a guide button and an OK button that
 * accepts. Each widget is created with the dialog as its parent, so Qt deletes them along with it.
 * The guide button opens the path from ReadmePath through the desktop's handler for local files,
 * and it is disabled when that path is empty.
 */
#include "app/about_dlg.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help_viewer.h"
#include "shell/command_table.h"
#include "ui/artwork.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

// kBack and kInk serve both as the palette colours and as the first two button colours; kInactive
// is only passed to SubclassWithColors.
const QColor kBack(255, 248, 208);
const QColor kInk(24, 16, 48);
const QColor kInactive(200, 16, 32);

// Builds a label that shows art::Picture(id), centred in its space.
QLabel* Picture(int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(art::Picture(id));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* Line(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Elmsworth"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    pal.setColor(QPalette::Base, kBack);
    pal.setColor(QPalette::WindowText, kInk);
    pal.setColor(QPalette::Text, kInk);
    setPalette(pal);
    // Without auto-fill, the Window colour set above would not be painted behind the dialog's
    // children.
    setAutoFillBackground(true);

    // The title is for display only: no caret, no focus.
    auto* title =
        new QLineEdit(QString::fromUtf8(kAppTitle.data(), static_cast<qsizetype>(kAppTitle.size())), this);
    // The object names give code a way to find these widgets with findChild.
    title->setObjectName(QStringLiteral("title_edit"));
    title->setReadOnly(true);
    title->setFocusPolicy(Qt::NoFocus);
    title->setFrame(false);
    title->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    title->setFont(font);

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(Picture(art::kAboutLeft, this));
    pictures->addWidget(Picture(art::kAboutPicture, this));
    pictures->addWidget(Picture(art::kAboutRight, this));

    support_ = new CTarnBtn(QStringLiteral("Open the Elmsworth guide"), this);
    support_->setObjectName(QStringLiteral("guide_button"));
    support_->SubclassWithColors(kBack, kInk, kInactive, 2);
    support_->setMinimumSize(220, 28);
    // The path is looked up once, when the dialog is built, and the lambda captures it by value,
    // so every click opens the same file.
    const QString readme = ReadmePath();
    // An empty path disables the button, so the lambda never runs with an empty path.
    support_->setEnabled(!readme.isEmpty());
    connect(support_, &QPushButton::clicked, this,
            [readme] { QDesktopServices::openUrl(QUrl::fromLocalFile(readme)); });

    auto* close = new CTarnBtn(QStringLiteral("OK"), this);
    close->setObjectName(QStringLiteral("ok_button"));
    close->SubclassWithColors(kBack, kInk, kInactive, 2);
    close->setMinimumSize(80, 26);
    // As the default button, OK is the one that Enter presses in the dialog.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(pictures);
    layout->addWidget(Line(QStringLiteral("A college-football coaching game for the Linux desktop"), this));
    layout->addWidget(
        Line(QStringLiteral("Coach your programme through seasons, recruiting and bowl games"), this));
    layout->addWidget(Line(QStringLiteral("The play guide opens with Help Topics or F1"), this));
    layout->addWidget(Line(QStringLiteral("For technical support, please visit the following link:"), this));
    // The guide button sits between the text lines and the version line, centred on its own row.
    layout->addWidget(support_, 0, Qt::AlignCenter);
    layout->addWidget(Line(QStringLiteral("Version 1.3 - CD"), this));
    layout->addWidget(close, 0, Qt::AlignCenter);
}

}  // namespace elm
