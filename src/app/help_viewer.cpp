#include "app/help_viewer.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/paths.h"

namespace elm {

QString ReadmePath() {
    // The README sits in the install folder of a packaged game, or at the top of the source tree
    // two folders above build/bin.
    QDir dir(QString::fromStdString(InstallFolder().string()));
    for (int up = 0; up < 3; ++up) {
        const QString candidate = dir.filePath(QStringLiteral("README.md"));
        if (QFileInfo::exists(candidate)) return QFileInfo(candidate).absoluteFilePath();
        if (!dir.cdUp()) break;
    }
    return {};
}

QString PlayGuideOf(const QString& readme) {
    const QStringList lines = readme.split(QLatin1Char('\n'));
    QStringList guide;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("## "))) {
            if (inside) break;
            inside = line.mid(3).trimmed().compare(QStringLiteral("Play guide"), Qt::CaseInsensitive) == 0;
        }
        if (inside) guide << line;
    }
    return guide.isEmpty() ? readme : guide.join(QLatin1Char('\n'));
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Elmsworth Help"));
    resize(640, 520);
    browser_->setOpenExternalLinks(true);
    QString text = QStringLiteral("The play guide is missing from the game's install folder.");
    const QString path = ReadmePath();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = PlayGuideOf(QString::fromUtf8(file.readAll()));
    }
    browser_->setMarkdown(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

}  // namespace elm
