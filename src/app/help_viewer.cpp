/*
 * Finds the README in the install folder, cuts out its play guide and shows it as Markdown in a
 * modal dialog with a Close button. When the file is absent or unreadable, or the guide is blank,
 * the dialog instead names the path where the README was expected.
 */
#include "app/help_viewer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/paths.h"

namespace elm {

QString ReadmePath() {
    // The build puts the README beside the shipped data files in the install folder.
    const QString candidate = QString::fromStdString((InstallFolder() / "README.md").string());
    // An empty string means the file is missing; the constructor checks for it before opening.
    return QFileInfo::exists(candidate) ? QFileInfo(candidate).absoluteFilePath() : QString();
}

QString PlayGuideOf(const QString& readme) {
    const QStringList lines = readme.split(QLatin1Char('\n'));
    QStringList guide;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("## "))) {
            // Only a "## " heading after the guide has started ends the scan; earlier headings
            // just decide whether the guide starts there.
            if (inside) break;
            inside = line.mid(3).trimmed().compare(QStringLiteral("Play guide"), Qt::CaseInsensitive) == 0;
        }
        // The guide's own heading is kept, since the flag is set before this line.
        if (inside) guide << line;
    }
    return guide.isEmpty() ? readme : guide.join(QLatin1Char('\n'));
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Elmsworth Help"));
    resize(640, 520);
    browser_->setOpenExternalLinks(true);
    const QString path = ReadmePath();
    QFile file(path);
    QString guide;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text))
        guide = PlayGuideOf(QString::fromUtf8(file.readAll()));
    // A guide of only whitespace counts as missing.
    if (!guide.trimmed().isEmpty()) {
        browser_->setMarkdown(guide);
    } else {
        const QString expected = QString::fromStdString((InstallFolder() / "README.md").string());
        browser_->setPlainText(
            QStringLiteral("The play guide is missing from the game's install folder (%1).").arg(expected));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

}  // namespace elm
